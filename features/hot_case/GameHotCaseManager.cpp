/*
 * Holds the settings of the hot case levels and answers questions from them: which template
 * belongs to a level id, what a win pays and whether a reminder is due. ApplyValues supplies the
 * settings, so it comes before those questions. Whether the unlock popup was shown is kept apart,
 * in the preferences, while the HotCaseData record lives in the personal data store.
 */
#include "features/hot_case/GameHotCaseManager.h"

#include "core/DateTimeExtension.h"
#include "core/GameItemExtension.h"
#include "engine/core/Engine.h"
#include "level/GameMainLevelManager.h"
#include "level/LevelTemplate.h"
#include "level/MainLevelLinks.h"
#include "services/PersonalDataManager.h"

void GameHotCaseManager::Values::Read(eng::JsonReader& r) {
    r.Read("_levelsConfig", _levelsConfig);
    r.Read("_unlockLevelNumber", _unlockLevelNumber);
    r.Read("_winRewardGens", _winRewardGens);
    r.Read("_remindRefLevelNumber", _remindRefLevelNumber);
    r.Read("_remindLevelInterval", _remindLevelInterval);
    r.Read("_remindPopupShown", _remindPopupShown);
    r.Read("ReplayCostType", ReplayCostType);
    r.Read("ReplayCoinCost", ReplayCoinCost);
}

void GameHotCaseManager::ApplyValues(const Values& values) {
    _levelsConfig = HotCaseLevelsConfig::Load(values._levelsConfig);
    _unlockLevelNumber = values._unlockLevelNumber;
    _winRewardGens = values._winRewardGens;
    _remindRefLevelNumber = values._remindRefLevelNumber;
    _remindLevelInterval = values._remindLevelInterval;
    _remindPopupShown = values._remindPopupShown;
    ReplayCostType = values.ReplayCostType;
    ReplayCoinCost = values.ReplayCoinCost;
}

void GameHotCaseManager::SetMainLevelManager(GameMainLevelManager* manager) { _mainLevelManager = manager; }

HotCaseData& GameHotCaseManager::GetData() {
    return Vessant::PersonalDataManagement::PersonalDataManager::Instance().GetPersonalData<HotCaseData>();
}

int32_t GameHotCaseManager::MainLevelNumber() const {
    // Asks the linked manager first and falls back to the saved level number, so the reminder
    // check works without a manager too.
    if (GameMainLevelManager* m = _mainLevelManager.Get()) return m->LevelNumber();
    return MainLevelLinks::PersonalData().GetLevelNumber();
}

// Gives null both when no configuration is loaded and when the id is not in it, so callers must
// check the result.
std::shared_ptr<const LevelTemplate> GameHotCaseManager::GetLevelPrefab(std::string_view levelId) const {
    if (!_levelsConfig) return nullptr;
    const HotCaseLevelConfig* config = _levelsConfig->GetLevelConfig(levelId);
    return config ? config->levelTemplate : nullptr;
}

GameItemList GameHotCaseManager::GetLevelReward() const { return GameItemExtension::ToGameItems(_winRewardGens); }

void GameHotCaseManager::SetWinLevelRewardCoin(int32_t value) {
    // Each coin entry receives the whole value, not a share of it; entries of other types stay as
    // configured.
    for (GameItemGen& gen : _winRewardGens)
        if (gen.ItemType == GameItemType::Coin) gen.IntValueGen.SetValues(value);
}

// A key that was never written reads as 0, so a new player counts as not having seen the popup.
bool GameHotCaseManager::IsNeedShowUnlockPopup() const { return eng::Prefs::GetInt(PrefKeyUnlockPopupShown, 0) == 0; }

void GameHotCaseManager::SetUnlockPopupShown(bool value) {
    eng::Prefs::SetInt(PrefKeyUnlockPopupShown, value ? 1 : 0);
    eng::Prefs::Save();
}

bool GameHotCaseManager::IsNeedRemind() const { return IsNeedRemind(DateTimeExtension::GetGameNow(), MainLevelNumber()); }

bool GameHotCaseManager::IsNeedRemind(const DateTime& date, int32_t levelNumber) const {
    if (_remindPopupShown) return false;
    // With a reference level of 10 and an interval of 5, level 14 is too early and level 15 is the
    // first to pass. The subtraction is done in 64 bits so that extreme numbers cannot overflow.
    if (int64_t{levelNumber} - _remindRefLevelNumber < _remindLevelInterval) return false;
    IDailyChallengeDayWon* dailyChallenge = dailyChallenge_.Get();
    // Without a linked daily challenge there is no reminder; with one, it is due only while the
    // given day is not won.
    return dailyChallenge && !dailyChallenge->IsDayWon(date);
}
