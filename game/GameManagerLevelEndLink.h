#pragma once
// The level end's link to the running game manager: it forwards adverts,
// grants, the pending result, energy, spin, the profile, the store review and
// the shop to GameManager.Instance and its managers. The main mode's content
// carries one; it installs itself when it wakes unless a link is already in
// place (a test's stand-in), and reads as absent once it is gone.
#include "engine/core/Component.h"
#include "gameplay/LevelEndLinks.h"

class GameManagerLevelEndLink : public eng::Component, public ILevelEndGameManager {
public:
    bool TryShowRV(const std::string& placement, eng::Delegate<void()> rewardAction, const GameItemList& rewardItems,
                   const AddiData& extraData) override;
    bool TryShowInterstitial(const std::string& placement, bool checkCooldown,
                             eng::Delegate<void()> closeAction) override;
    void ProcessGameItems(const GameItemList& items) override;
    void SetPendingGameplayCompleteStatus(LevelCompleteStatus status) override;
    bool IsFailWillUseEnergy() override;
    void UseEnergy(int amount) override;
    bool IsSpinStarted() override;
    void AddSpinValue(int amount) override;
    void RefreshPiggyBankData() override;
    void RefreshSpinData() override;
    void SetProfileLevel(int level) override;
    void IncrementReviveRV() override;
    void IncrementDailyChallengeFail() override;
    void IncrementStoryFail() override;
    void ShowStoreReview() override;
    bool IsRemoteShopAvailable() override;
    void ShowRemoteShop(const std::string& shopName, const std::string& placement) override;

protected:
    void Awake() override;
};
