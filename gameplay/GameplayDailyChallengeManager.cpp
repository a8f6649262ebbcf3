/*
 * Answers the base manager's questions about a level by looking up the feature's rules afresh on
 * each call. Reward, attempts and win go through those rules, the slot reward weight comes from
 * the main level manager, and a failure is counted by the level end game manager. No lookup result
 * is kept between calls, so each override copes with finding nothing.
 */
#include "gameplay/GameplayDailyChallengeManager.h"

#include <cstdio>

#include "core/DateTimeExtension.h"
#include "core/L10NString.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "features/daily_challenge/GameDailyChallengeManager.h"
#include "gameplay/GameplayLinks.h"
#include "gameplay/LevelEndLinks.h"
#include "level/GameMainLevelManager.h"
#include "level/Level.h"
#include "platform_sdk/Analytics.h"

GameDailyChallengeManager* GameplayDailyChallengeManager::Rules() {
    if (auto* gm = GameplayLinks::GameManager())
        if (GameDailyChallengeManager* rules = gm->DailyChallengeManager()) return rules;
    return eng::FindObjectOfType<GameDailyChallengeManager>(true);
}

namespace {

// The day being played: the chosen one, else today (a mode entered without a
// play request still plays the day's level).
DateTime PlayDay(GameDailyChallengeManager& rules) {
    return rules.PlayDate() ? *rules.PlayDate() : DateTimeExtension::GetGameNow().Date();
}

// A four-digit year gives ten characters, such as 2024-03-07, which fit the buffer with the
// terminator.
std::string DayText(const DateTime& d) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", d.Year(), d.Month(), d.Day());
    return text;
}

} // namespace

int32_t GameplayDailyChallengeManager::GetUpdatedLevelAttemptCount() {
    GameDailyChallengeManager* rules = Rules();
    // Unlike PlayDay this does not fall back to today: without a chosen date no attempt is
    // recorded and the level counts as the first try.
    if (!rules || !rules->PlayDate()) {
        eng::Log::Error("Play attempt not found because play date is null!");
        return 1;
    }
    // Added before the count is read, so that the result takes in the attempt now starting.
    rules->AddPlayAttempt(*rules->PlayDate());
    return rules->GetPlayAttempt(*rules->PlayDate());
}

std::string GameplayDailyChallengeManager::GetLevelText() {
    return L10NString("LevelInfo/DChallenge/daily_challenge.title", "Daily Challenge").LocalizedValue();
}

std::string GameplayDailyChallengeManager::GetAnalyticLevelName() {
    GameDailyChallengeManager* rules = Rules();
    if (!rules) return "0";
    // Index 0 is reported as "1", which keeps it apart from the "0" sent when there are no rules.
    return std::to_string(rules->GetPrefabIndex(PlayDay(*rules)) + 1);
}

void GameplayDailyChallengeManager::SetLevelWinReward(Level* level, bool) {
    if (!level) return;
    GameDailyChallengeManager* rules = Rules();
    // Without rules the level gets an empty reward list instead of keeping an earlier one.
    level->SetWinReward(rules ? rules->GetLevelReward() : GameItemList{});
}

void GameplayDailyChallengeManager::SetLevelSlotRewardWeight(Level* level) {
    if (!level) return;
    GameMainLevelManager* main = MainLevelManager();
    level->SetSlotRewardWeight(main ? main->SlotRewardWeight : 0);
}

void GameplayDailyChallengeManager::RecordGameplayWin() {
    if (GameDailyChallengeManager* rules = Rules()) rules->SetWinDate();
}

void GameplayDailyChallengeManager::HandleLevelFail() {
    if (ILevelEndGameManager* gm = LevelEndLinks::GameManager()) gm->IncrementDailyChallengeFail();
}

void GameplayDailyChallengeManager::LogLevelStartEvent(const std::string&) {
    GameDailyChallengeManager* rules = Rules();
    std::string day = rules ? DayText(PlayDay(*rules)) : std::string();
    // The level text is ignored; the day identifies the level, and is empty without rules.
    Brelith::Analytics::LogEvent("每日挑战", eng::Json{{"step", day}}, 0);
}
