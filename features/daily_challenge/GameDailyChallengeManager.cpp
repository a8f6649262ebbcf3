/*
 * Holds the rules of the daily challenge: which day can be played, at what price, on which level
 * and for what reward. Wins, attempts, chests and passes live in a saved record, month by month,
 * reached through Record(); the methods here that change it save right after. The play date, the
 * win date and the random levels already given are kept in memory. The level pool has to be set,
 * by ApplyValues or SetLevelPrefabs, before a level is asked for; with an empty pool the level
 * getters return null.
 */
#include "features/daily_challenge/GameDailyChallengeManager.h"

#include <algorithm>

#include "core/DateTimeExtension.h"
#include "core/GameConfig.h"
#include "core/GameItemExtension.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "features/FeatureContent.h"
#include "features/FeatureLinks.h"
#include "features/daily_challenge/DailyChallengePersonalData.h"
#include "level/GameMainLevelManager.h"
#include "level/LevelTemplate.h"
#include "services/PersonalDataManager.h"

using Vessant::PersonalDataManagement::PersonalDataManager;

namespace {

constexpr const char* kTag = "[GameDailyChallengeManager] ";
constexpr const char* kContext = "templates/GameDailyChallengeManager.json";

DateTime GameNow() { return DateTimeExtension::GetGameNow(); }

} // namespace

void GameDailyChallengeManager::Values::Read(eng::JsonReader& r) {
    r.Read("_levelPrefabs", _levelPrefabs);
    r.Read("_unlockLevelNumber", _unlockLevelNumber);
    r.Read("_prevMonthAvailableCount", _prevMonthAvailableCount);
    r.Read("_winRewardGens", _winRewardGens);
    r.Read("_chest1RewardGens", _chest1RewardGens);
    r.Read("_chest2RewardGens", _chest2RewardGens);
    r.Read("_chest3RewardGens", _chest3RewardGens);
    r.Read("_remindLevelInterval", _remindLevelInterval);
}

// Takes over the loaded values and mends what can be mended. A level that does not load is left
// out of the pool, and as the pool's size decides which day gets which level, a shorter pool also
// shifts the levels of other days.
void GameDailyChallengeManager::ApplyValues(const Values& values) {
    std::vector<std::shared_ptr<const LevelTemplate>> pool;
    for (size_t i = 0; i < values._levelPrefabs.size(); ++i)
        if (auto level = FeatureContent::LoadLevel(values._levelPrefabs[i],
                                                   std::string(kContext) + " _levelPrefabs[" + std::to_string(i) + "]"))
            pool.push_back(std::move(level));
    SetLevelPrefabs(std::move(pool));
    _unlockLevelNumber = values._unlockLevelNumber;
    _prevMonthAvailableCount = values._prevMonthAvailableCount;
    // Below 0 the earliest date in GetPlayableDate would fall in a month to come, and the loop in
    // SetAllPasses would not run even once.
    if (_prevMonthAvailableCount < 0) {
        eng::Log::Error(std::string(kTag) + kContext + ": _prevMonthAvailableCount " +
                        std::to_string(_prevMonthAvailableCount) + " is below 0; only this month is playable");
        _prevMonthAvailableCount = 0;
    }
    _remindLevelInterval = values._remindLevelInterval;
    const std::string at = std::string(kContext) + " ";
    _winRewardGens = FeatureContent::CheckedRewardGens(values._winRewardGens, at + "_winRewardGens");
    _chest1RewardGens = FeatureContent::CheckedRewardGens(values._chest1RewardGens, at + "_chest1RewardGens");
    _chest2RewardGens = FeatureContent::CheckedRewardGens(values._chest2RewardGens, at + "_chest2RewardGens");
    _chest3RewardGens = FeatureContent::CheckedRewardGens(values._chest3RewardGens, at + "_chest3RewardGens");
}

void GameDailyChallengeManager::SetLevelPrefabs(std::vector<std::shared_ptr<const LevelTemplate>> pool) {
    // With the null entries gone, every index below the pool's size leads to a level.
    std::erase(pool, nullptr);
    if (pool.empty()) eng::Log::Error(std::string(kTag) + "the level pool is empty: there is no daily level");
    _levelPrefabs = std::move(pool);
    // The indexes already given belong to the old pool and mean nothing in the new one.
    rangedLevelIndexes.clear();
}

void GameDailyChallengeManager::SetMainLevelManager(GameMainLevelManager* manager) { _mainLevelManager = manager; }

DailyChallengePersonalData& GameDailyChallengeManager::Record() {
    return PersonalDataManager::Instance().GetPersonalData<DailyChallengePersonalData>();
}

void GameDailyChallengeManager::Save() { PersonalDataManager::Instance().SavePersonalData<DailyChallengePersonalData>(); }

int32_t GameDailyChallengeManager::MainLevelNumber() { return FeatureLinks::MainLevelNumber(_mainLevelManager); }

bool GameDailyChallengeManager::IsFeatureUnlocked() { return IsFeatureUnlocked(MainLevelNumber()); }

bool GameDailyChallengeManager::IsFeatureUnlocked(int32_t levelNumber) const {
    // The unlock level itself already counts as unlocked.
    return GameConfig::DailyChallengeEnable && levelNumber >= _unlockLevelNumber;
}

bool GameDailyChallengeManager::CanPurchase() {
    return IsFeatureUnlocked() && !Record().SafeGetProgress(DateTime::Now()).HasPass();
}

DailyChallengeMonthProgress& GameDailyChallengeManager::GetMonthProgress(const DateTime& date) {
    return Record().SafeGetProgress(date);
}

bool GameDailyChallengeManager::IsTodayWon() {
    const DateTime today = GameNow();
    return Record().SafeGetProgress(today).IsWin(today);
}

bool GameDailyChallengeManager::IsDayWon(const DateTime& date) { return Record().SafeGetProgress(date).IsWin(date); }

// A play is free with the month's pass, or when the date is today and has no attempt yet.
// Otherwise it costs coins if that is the replay type, and one video for any other type. A past
// day without a pass is paid from its first attempt on, while today turns paid once AddPlayAttempt
// has raised its count to 1.
GameItem GameDailyChallengeManager::GetPlayReq(const DateTime& date) {
    const DailyChallengeMonthProgress& month = Record().SafeGetProgress(date);
    const bool firstToday = DateTimeExtension::IsSameDay(date, GameNow()) && month.GetAttemptCount(date.Day()) <= 0;
    if (month.HasPass() || firstToday) return GameItem(GameItemType::None, 0);
    if (ReplayCostType_ == GameItemType::Coin) return GameItem(GameItemType::Coin, ReplayCoinCost_);
    return GameItem(GameItemType::Ads, 1);
}

int32_t GameDailyChallengeManager::GetPlayAttempt(const DateTime& date) {
    return Record().SafeGetProgress(date).GetAttemptCount(date.Day());
}

// Has to be called once for each play: the count ends today's free play in GetPlayReq and also
// keeps IsNeedShowUnlockPopup from asking today.
void GameDailyChallengeManager::AddPlayAttempt(const DateTime& date) {
    Record().SafeGetProgress(date).AddAttemptCount(date.Day(), 1);
    Save();
}

// The first value allows a step to an earlier month, the second a step to a later one. With two
// earlier months available, this month gives {true, false}, one month back {true, true} and two
// months back {false, true}.
std::pair<bool, bool> GameDailyChallengeManager::CanNavigate(const DateTime& date) {
    const int monthsBack = DateTimeExtension::MonthDiff(GameNow(), date);
    return {monthsBack < _prevMonthAvailableCount, monthsBack > 0};
}

// Walks back from the last day of refDate's month to the nearest day that is open and not yet won.
// Days after today are open only in a month with a pass. With one earlier month available and
// today 10 March, a search from March without a pass passes over the 31st to the 11th, tries the
// 10th and goes on down to 1 February; when all of these are won the result is empty.
std::optional<DateTime> GameDailyChallengeManager::GetPlayableDate(const DateTime& refDate) {
    const DateTime now = GameNow();
    // Comparing with the end of the day lets today count as open whatever time of day d carries.
    const DateTime endOfToday = DateTimeExtension::NewMaxTime(now);
    const DateTime earliest = DateTimeExtension::NewMinDayAndTime(now).AddMonths(-_prevMonthAvailableCount);
    DailyChallengePersonalData& record = Record();
    for (DateTime d = DateTimeExtension::NewMaxDay(refDate); d >= earliest;) {
        const DateTime monthStart = DateTimeExtension::NewMinDayAndTime(d);
        // Null here means that nothing is recorded for the month, which counts as having no pass.
        const DailyChallengeMonthProgress* known = record.FindProgress(d);
        if (monthStart > endOfToday && !(known && known->HasPass())) {
            // A month wholly to come without a pass has no playable day: skip it whole.
            if (monthStart == earliest) break;
            // Lands on the last day of the month before: from any day in May to 30 April.
            d = monthStart.AddDays(-1);
            continue;
        }
        const DailyChallengeMonthProgress& month = record.SafeGetProgress(d);
        if (!month.IsWin(d) && (month.HasPass() || d <= endOfToday)) return d;
        if (d == earliest) break;  // also keeps the calendar's first day from looping
        d = d.AddDays(-1);
    }
    return std::nullopt;
}

// An empty date clears the memory of the last win and leaves the saved wins alone. A day won
// before still becomes the win date, but it is neither added to its month nor saved again.
void GameDailyChallengeManager::SetWinDate(std::optional<DateTime> date) {
    WinDate_ = date;
    if (!date) return;
    DailyChallengeMonthProgress& month = Record().SafeGetProgress(*date);
    if (month.IsWin(*date)) return;
    month.AddWonDay(*date);
    Save();
}

void GameDailyChallengeManager::ResetPlayWinDates() {
    PlayDate_.reset();
    SetWinDate(std::nullopt);
}

// Counts from 0: 1 January gives 0 and 31 December 364, or 365 in a leap year. Date() drops the
// time, so the number holds for the whole day.
int32_t GameDailyChallengeManager::DayOfYear(const DateTime& date) {
    return static_cast<int32_t>((date.Date() - DateTime(date.Year(), 1, 1)).Days());
}

// Days run through the pool in order and start over at its end: with 30 levels, 1 February is day
// 31 and gets index 1. The count begins again each 1 January. The check for an empty pool avoids a
// remainder by 0; the 0 it returns is no valid index, so a caller has to test the pool first, as
// GetLevelPrefab does.
int32_t GameDailyChallengeManager::GetPrefabIndex(const DateTime& date) const {
    if (_levelPrefabs.empty()) return 0;
    return DayOfYear(date) % static_cast<int32_t>(_levelPrefabs.size());
}

int32_t GameDailyChallengeManager::GetPrefabIndex() const { return PlayDate_ ? GetPrefabIndex(*PlayDate_) : -1; }

std::shared_ptr<const LevelTemplate> GameDailyChallengeManager::GetLevelPrefab() const {
    // Without a play day the level of today is played, never index -1.
    if (!PlayDate_) {
        eng::Log::Warning(std::string(kTag) + "no play date: today's daily level instead");
        return GetLevelPrefab(DateTimeExtension::GetGameNow());
    }
    return GetLevelPrefab(*PlayDate_);
}

std::shared_ptr<const LevelTemplate> GameDailyChallengeManager::GetLevelPrefab(const DateTime& date) const {
    if (_levelPrefabs.empty()) {
        eng::Log::Error(std::string(kTag) + "the level pool is empty: no daily level for " + date.ToString());
        return nullptr;
    }
    return _levelPrefabs[static_cast<size_t>(GetPrefabIndex(date))];
}

// Numbers count from 1 and wrap around: in a pool of 30, number 31 gives (31 - 1) % 30 = 0, the
// first level again. Anything below 1 is caught before, since number - 1 would turn into a huge
// value in the cast to size_t.
std::shared_ptr<const LevelTemplate> GameDailyChallengeManager::GetLevelPrefabByNumber(int32_t number) const {
    if (_levelPrefabs.empty()) return nullptr;
    if (number < 1) return _levelPrefabs.front();
    return _levelPrefabs[static_cast<size_t>(number - 1) % _levelPrefabs.size()];
}

// Gives each level once before any comes back, by drawing among the indexes not yet in
// rangedLevelIndexes. With three levels the fourth call starts a new round, which may open with
// the level that closed the last one.
std::shared_ptr<const LevelTemplate> GameDailyChallengeManager::GetRandomLevel() {
    if (_levelPrefabs.empty()) {
        eng::Log::Error(std::string(kTag) + "the level pool is empty: no random daily level");
        return nullptr;
    }
    // Clearing a full round first makes sure that `open` holds at least one index to draw from.
    if (rangedLevelIndexes.size() >= _levelPrefabs.size()) rangedLevelIndexes.clear();
    std::vector<int32_t> open;
    for (int32_t i = 0; i < static_cast<int32_t>(_levelPrefabs.size()); ++i)
        if (!rangedLevelIndexes.contains(i)) open.push_back(i);
    const int32_t picked = open[static_cast<size_t>(eng::Random::Shared().Range(0, static_cast<int>(open.size())))];
    rangedLevelIndexes.insert(picked);
    return _levelPrefabs[static_cast<size_t>(picked)];
}

GameItemList GameDailyChallengeManager::GetLevelReward() const { return GameItemExtension::ToGameItems(_winRewardGens); }

// Changes each coin entry of the win reward and leaves the others; a reward without coins stays as
// it is.
void GameDailyChallengeManager::SetWinLevelRewardCoin(int32_t value) {
    for (GameItemGen& g : _winRewardGens)
        if (g.ItemType == GameItemType::Coin) g.IntValueGen.SetValues(value);
}

// Chests count from 0 here while the fields count from 1. Any other index gives an empty list.
GameItemList GameDailyChallengeManager::GetChestReward(int chestIndex) const {
    switch (chestIndex) {
    case 0: return GameItemExtension::ToGameItems(_chest1RewardGens);
    case 1: return GameItemExtension::ToGameItems(_chest2RewardGens);
    case 2: return GameItemExtension::ToGameItems(_chest3RewardGens);
    default: return {};
    }
}

void GameDailyChallengeManager::SetChestClaimed(const DateTime& date, int chestIndex) {
    Record().SafeGetProgress(date).SetIsChestClaimed(chestIndex, true);
    Save();
}

void GameDailyChallengeManager::SetUnlockPopupShown(bool value) {
    eng::Prefs::SetInt(std::string(PrefKeyUnlockPopupShown), value ? 1 : 0);
    eng::Prefs::Save();
}

// Asks for the feature switch, no attempt today and a shown flag still at 0. It does not look at
// the level number, so the unlock level is for the caller to check.
bool GameDailyChallengeManager::IsNeedShowUnlockPopup() {
    if (!GameConfig::DailyChallengeEnable) return false;
    return GetPlayAttempt(GameNow()) <= 0 && eng::Prefs::GetInt(std::string(PrefKeyUnlockPopupShown), 0) == 0;
}

bool GameDailyChallengeManager::IsNeedRemind() { return IsNeedRemind(GameNow(), MainLevelNumber()); }

// Wants a reminder not yet shown, enough levels since the reference one and a day not yet won.
// With an interval of 3 and a reference of 10, level 12 is too early and level 13 is enough. The
// difference is taken in 64 bits, so a reference far below 0 cannot overflow it.
bool GameDailyChallengeManager::IsNeedRemind(const DateTime& date, int32_t levelNumber) {
    if (_remindPopupShown) return false;
    if (static_cast<int64_t>(levelNumber) - _remindRefLevelNumber < _remindLevelInterval) return false;
    return !Record().SafeGetProgress(date).IsWin(date);
}

// Listeners hear of a pass only when it turns from off to on; setting it again or taking it away
// is silent. The save comes first, so they are called with the pass already stored.
void GameDailyChallengeManager::SetPass(const DateTime& date, bool value) {
    DailyChallengeMonthProgress& month = Record().SafeGetProgress(date);
    const bool was = month.HasPass();
    month.SetHasPass(value);
    Save();
    if (!was && value) PassActivatedCallback.Invoke(std::vector<DateTime>{date});
}

// Handles the whole list with one save and at most one callback, which names just the newly
// activated dates. The old state has to be read before it is set; for the same reason a month
// listed twice is reported once, as the second pass finds it already on.
void GameDailyChallengeManager::SetPasses(const std::vector<DateTime>& dates, bool value) {
    if (dates.empty()) return;
    std::vector<DateTime> activated;
    for (const DateTime& date : dates) {
        DailyChallengeMonthProgress& month = Record().SafeGetProgress(date);
        if (!month.HasPass() && value) activated.push_back(date);
        month.SetHasPass(value);
    }
    Save();
    if (!activated.empty()) PassActivatedCallback.Invoke(activated);
}

// Covers this month and each earlier one that can be reached: with a count of 2 that makes three
// months. Save and callback work as in SetPasses.
void GameDailyChallengeManager::SetAllPasses(bool value) {
    const DateTime now = DateTime::Now();
    std::vector<DateTime> activated;
    for (int32_t back = 0; back <= _prevMonthAvailableCount; ++back) {
        // Back from the month itself, so a 31st never lands twice in one short month.
        const DateTime date = now.AddMonths(-back);
        DailyChallengeMonthProgress& month = Record().SafeGetProgress(date);
        if (!month.HasPass() && value) activated.push_back(date);
        month.SetHasPass(value);
    }
    Save();
    if (!activated.empty()) PassActivatedCallback.Invoke(activated);
}
