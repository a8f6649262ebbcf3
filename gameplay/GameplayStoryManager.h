#pragma once
// A story's level in play: the level of the story chosen in the menu, with
// the story's reward; its attempts and its completion are the story
// manager's. Always back to the menu after a level, never a retry or a saved
// progress; interstitials at any main level.
#include "gameplay/GameplayManager.h"

class GameStoryManager;

class GameplayStoryManager : public GameplayManager {
public:
    static constexpr std::string_view ProgressPrefKey = "PrefKey_StoryProgress";

    // The story manager: the game manager's, else the first in the loaded scenes.
    static GameStoryManager* Stories();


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
    std::string GetReviveBannerOfferPlacement() override { return "story_fail"; }
    std::string GetBuyBoosterBannerOfferPlacement() override { return "story_buy_hint"; }
    bool OpenMoreSlotsOnRetry() override { return false; }
    void RecordGameplayWin() override;
    void HandleLevelFail() override;
    void EndLevelWin() override { GoToMainMenu(); }
    std::string GetSaveLevelProgressPrefKey() override { return std::string(ProgressPrefKey); }
    bool IsLevelProgressSavable() override { return false; }
    void LogLevelStartEvent(const std::string& levelText) override;
};
