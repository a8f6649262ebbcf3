#pragma once
// The game's wrapper around the live-operations bridge: starts it, says when
// it is ready, gives the admin clock, keeps the player's level and counters in
// the live-operations profile, records the months with a bought daily-challenge
// pass and passes the interface language on. Profile operations wait for the
// profile: before it has loaded, writes are dropped and reads give -1, false
// or an empty list.
#include <memory>
#include <string>
#include <vector>

#include "core/DateTime.h"
#include "core/SystemLanguage.h"
#include "engine/core/Component.h"
#include "engine/core/Multicast.h"

class BalancyService;
class BalancySpriteConfigs;

class BalancyManager : public eng::Component {
public:
    // The template's sprite configurations, handed to the bridge.
    void SetSpriteConfigs(std::shared_ptr<const BalancySpriteConfigs> spriteConfigs) {
        _spriteConfigs = std::move(spriteConfigs);
    }
    BalancyService* GetBalancyService() const { return _balancyService.Get(); }

    // Raised when the bridge has initialised; the game manager adds its
    // language handler and its readiness check.
    eng::Multicast<> InitializedCallback;

    // Takes the bridge from the live-operations registry and starts it.
    void Initialize();
    void OnInitialized();
    bool IsInitialized() const;
    // The debug service's profile reset.
    void ResetProfile();
    // The client's admin date once initialised, else the game clock.
    DateTime GetAdminTime() const;

    int GetLevel() const;
    void SetLevel(int level);
    void IncrementDailyChallengeFail();
    void IncrementStoryFail();
    void IncrementStoryRV();
    void IncrementDailyChallengeRV();
    void IncrementBuildingRV();
    void IncrementTownPersonRV();
    void IncrementReviveRV();

    // The month pass's product ("PurchaseSettings"); empty until the
    // configuration objects are ready.
    std::string GetDailyChallengePassProductId() const;
    bool GetCurrentMonthChallengePurchasedFlag() const;
    void SaveCurrentMonthChallengePurchasedFlag(bool value);
    // Adds the date's month as "MMYY" (March 2025: "0325") when missing.
    void SaveDailyChallengePassPurchase(const DateTime& date);
    std::vector<std::string> GetDailyChallengePassPurchases() const;
    // The client's localisation follows: the lower-case two-letter code, with
    // "-TW" for Chinese.
    void SetBalancyLanguage(SystemLanguage language);

    // Where the profile keeps what the game writes.
    static constexpr const char* GeneralInfo = "generalInfo";
    static constexpr const char* GameData = "gameData";
    static constexpr const char* AdsData = "adsData";
    static constexpr const char* Purchases = "purchases";

private:
    void Increment(const char* part, const char* field);
    // Offline there is no background sync: what the game writes is saved at once.
    void SaveProfile();

    std::shared_ptr<const BalancySpriteConfigs> _spriteConfigs;
    eng::Ref<BalancyService> _balancyService;
};
