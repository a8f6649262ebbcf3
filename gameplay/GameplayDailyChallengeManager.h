#pragma once
// The daily challenge's level in play: the level of the day chosen on the
// page, with the daily reward, attempts and wins kept by the feature's rules.
// Always back to the menu after a level, never a retry or a saved progress;
// interstitials at any main level.
#include "gameplay/GameplayManager.h"

class GameDailyChallengeManager;

class GameplayDailyChallengeManager : public GameplayManager {
public:
    static constexpr std::string_view ProgressPrefKey = "PrefKey_DChallengeProgress";

    // The feature's rules: the game manager's, else the first in the loaded scenes.
    static GameDailyChallengeManager* Rules();


protected:
    int32_t GetUpdatedLevelAttemptCount() override;
    std::string GetLevelText() override;
    std::string GetAnalyticLevelName() override;
    void SetLevelWinReward(Level* level, bool forceHard) override;
    void SetLevelSlotRewardWeight(Level* level) override;
    bool CanGoToMenu() override { return true; }
    bool CanRetry() override { return false; }
    bool CanShowAd() override { return true; }
    bool CanShowStoreReview() override { return false; }
    bool CanShowNoAdsOffer() override { return false; }
    std::string GetReviveBannerOfferPlacement() override { return "dc_fail"; }
    std::string GetBuyBoosterBannerOfferPlacement() override { return "dc_buy_hint"; }
    bool OpenMoreSlotsOnRetry() override { return false; }
    void RecordGameplayWin() override;
    void HandleLevelFail() override;
    void EndLevelWin() override { GoToMainMenu(); }
    std::string GetSaveLevelProgressPrefKey() override { return std::string(ProgressPrefKey); }
    bool IsLevelProgressSavable() override { return false; }
    void LogLevelStartEvent(const std::string& levelText) override;
};
