#pragma once
// What the progression features use of parts built elsewhere: the game
// manager (its feature managers, its rewarded video, its item grant and
// whether purchases work) and the main-level number. The game manager
// installs itself when it starts; until then, and once it is gone, there is
// none: the feature views show nothing and a break asks for no video.
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/DateTime.h"
#include "core/GameItem.h"
#include "core/IAnalyticsExtraDataProvider.h"
#include "engine/core/Delegate.h"
#include "engine/core/Object.h"
#include "services/ManagerLinks.h"

class BaseL10NManager;
class GameDailyChallengeManager;
class GameEnergyManager;
class GameMainLevelManager;
class GamePerfectStreakManager;
class GamePiggyBankManager;
class GameSpinManager;
struct RewardInfo;

class FeatureLinks {
public:
    // GameManager.Instance as the progression features see it.
    class GameManager {
    public:
        virtual ~GameManager() = default;
        // GameManager.PiggyBankManager; null when the template holds none.
        virtual GamePiggyBankManager* PiggyBankManager() = 0;
        // GameManager.TryShowRV: true when a video was shown; the reward
        // action runs only once it completes.
        virtual bool TryShowRV(const std::string& placement, eng::Delegate<void()> rewardAction) = 0;
        // GameManager.ProcessGameItems: the item store, then the piggy bank.
        virtual void ProcessGameItems(const GameItemList& items) = 0;
        // GameManager.EnergyManager, .SpinManager and .PerfectStreakManager;
        // null when the template holds none.
        virtual GameEnergyManager* GetEnergyManager() { return nullptr; }
        virtual GameSpinManager* GetSpinManager() { return nullptr; }
        virtual GamePerfectStreakManager* GetPerfectStreakManager() { return nullptr; }
        // The game's purchase manager reports that it is initialised.
        virtual bool IsPurchaseManagerInitialized() { return false; }
        // The same with the analytics data of the request.
        virtual bool TryShowRVWithData(const std::string& placement, eng::Delegate<void()> rewardAction,
                                       const AddiData&) {
            return TryShowRV(placement, std::move(rewardAction));
        }
        // The daily challenge's rules, the switch of play into its mode for
        // a day, and the live-operations profile's paid-play counter.
        virtual GameDailyChallengeManager* GetDailyChallengeManager() { return nullptr; }
        virtual void SwitchGameplayToDailyChallenge(const DateTime&) {}
        virtual void IncrementDailyChallengeRV() {}
        // The month pass's product in the live-operations data; empty without one.
        virtual std::string DailyChallengePassProductId() { return {}; }
        // A direct purchase of a product; the result arrives once.
        virtual void PurchaseNonLO(const std::string&, eng::Delegate<void(bool)> done) { done(false); }
        // The live-operations admin clock.
        virtual DateTime AdminTime() { return DateTime::Now(); }
        // A light haptic tap and the click sound.
        virtual void ButtonFeedback() {}
        virtual BaseL10NManager* GetL10NManager() { return nullptr; }
        // GameManager.GrantReward: the purchase-success popup and the items.
        // Here: the items the item store knows, through ProcessGameItems.
        virtual void GrantReward(const RewardInfo& reward);
    };

    template <class T>
    static void SetGameManager(T* impl) { gameManager_.Set(impl); }
    static void SetGameManager(std::nullptr_t) { gameManager_ = {}; }
    // Null when absent or gone; valid for the current call only.
    static GameManager* GetGameManager() { return gameManager_.Get(); }

    // The main-level number: from `manager` (looked up in the loaded scenes
    // and kept when unset), else from the core player record.
    static int32_t MainLevelNumber(eng::Ref<GameMainLevelManager>& manager);

private:
    static inline ManagerLink<GameManager> gameManager_;
};
