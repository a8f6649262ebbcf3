#pragma once
// What the end of a level, the hints and the paid helps use of the game
// manager, which is built elsewhere: rewarded videos and interstitials with
// their gates, reward grants, the pending result for the menu, the energy,
// the spin progress, the store review and the shop. The game manager (or an
// adapter over it) installs itself; until then, and once it is gone, there
// is none: no video plays (nothing is granted), no interstitial shows (the
// close action runs at once), and grants go straight to the item store.
#include <cstddef>
#include <string>

#include "core/GameItem.h"
#include "core/IAnalyticsExtraDataProvider.h"
#include "core/LevelCompleteStatus.h"
#include "engine/core/Delegate.h"
#include "services/ManagerLinks.h"

class ILevelEndGameManager {
public:
    virtual ~ILevelEndGameManager() = default;
    // True when a video was shown; the reward action runs only once it
    // completes. A video that is not ready shows the adverts-unavailable tip.
    virtual bool TryShowRV(const std::string& placement, eng::Delegate<void()> rewardAction,
                           const GameItemList& rewardItems, const AddiData& extraData) = 0;
    // True when an interstitial shows; the close action runs when it closes.
    virtual bool TryShowInterstitial(const std::string& placement, bool checkCooldown,
                                     eng::Delegate<void()> closeAction) = 0;
    // The item store, then the piggy bank.
    virtual void ProcessGameItems(const GameItemList& items) = 0;
    virtual void SetPendingGameplayCompleteStatus(LevelCompleteStatus status) = 0;
    // Energy is used on a level's end: active and not in an unlimited window.
    virtual bool IsFailWillUseEnergy() = 0;
    virtual void UseEnergy(int amount) = 0;
    // The spin feature's progress: started, and one step more.
    virtual bool IsSpinStarted() = 0;
    virtual void AddSpinValue(int amount) = 0;
    // The piggy bank's and the spin's cycle upkeep, at every level start.
    virtual void RefreshPiggyBankData() {}
    virtual void RefreshSpinData() {}
    // The live-operations profile: the main-level number, the revive videos.
    virtual void SetProfileLevel(int level) = 0;
    virtual void IncrementReviveRV() = 0;
    // The profile's failure counters of the daily-challenge and story modes.
    virtual void IncrementDailyChallengeFail() {}
    virtual void IncrementStoryFail() {}
    // The store review, when the game has a manager for it.
    virtual void ShowStoreReview() = 0;
    // The live-operations shop has a window host.
    virtual bool IsRemoteShopAvailable() = 0;
    virtual void ShowRemoteShop(const std::string& shopName, const std::string& placement) = 0;
};

class LevelEndLinks {
public:
    template <class T>
    static void SetGameManager(T* impl) { gameManager_.Set(impl); }
    static void SetGameManager(std::nullptr_t) { gameManager_ = {}; }
    // Null when absent or gone; valid for the current call only.
    static ILevelEndGameManager* GameManager() { return gameManager_.Get(); }

private:
    static inline ManagerLink<ILevelEndGameManager> gameManager_;
};
