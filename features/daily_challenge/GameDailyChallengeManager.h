#pragma once
// The daily challenge: one level per calendar day on a month calendar. A day
// plays free once on that day; days of this month and of the
// _prevMonthAvailableCount months before it replay or catch up for coins or a
// rewarded video; a month pass makes every day of its month free and
// playable, days to come included. Wins fill the month's bar of three chests.
// Progress is the "DailyChallenge" record of the personal-data store.
//
// Dates are the game clock's unless a comment names the device clock; all
// date arithmetic is on calendar dates (month ends clamp, leap years count,
// days of 23 or 25 hours change nothing). A component of the game manager
// (values: the template "GameDailyChallengeManager"); it installs itself as
// the pool that the main mode's special levels draw from.
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/DateTime.h"
#include "core/GameItem.h"
#include "core/GameItemGen.h"
#include "core/GameItemType.h"
#include "engine/core/Component.h"
#include "engine/core/Json.h"
#include "engine/core/Multicast.h"
#include "features/daily_challenge/DailyChallengeMonthProgress.h"
#include "features/hot_case/GameHotCaseManager.h"
#include "level/MainLevelLinks.h"

class DailyChallengePersonalData;
class GameMainLevelManager;
class LevelTemplate;

class GameDailyChallengeManager : public eng::Component, public IDailyChallengeLevels, public IDailyChallengeDayWon {
public:
    static constexpr const char* TemplateName = "GameDailyChallengeManager";
    static constexpr std::string_view PrefKeyUnlockPopupShown = "PrefKey_DailyChallengeUnlockPopupShown";

    struct Values {
        // Level template names under assets/levels/.
        std::vector<std::string> _levelPrefabs;
        int32_t _unlockLevelNumber = 15;
        int32_t _prevMonthAvailableCount = 5;
        std::vector<GameItemGen> _winRewardGens;
        std::vector<GameItemGen> _chest1RewardGens;
        std::vector<GameItemGen> _chest2RewardGens;
        std::vector<GameItemGen> _chest3RewardGens;
        int32_t _remindLevelInterval = 3;
        void Read(eng::JsonReader& r);
    };
    // Loads the pool: a template that does not load is left out, an empty
    // pool (no daily level at all) is an error line; rewards and counts are
    // checked. Clears the random picks of this run.
    void ApplyValues(const Values& values);
    // The pool as given, for tests and tools.
    void SetLevelPrefabs(std::vector<std::shared_ptr<const LevelTemplate>> pool);
    void SetMainLevelManager(GameMainLevelManager* manager);

    // Start-up hook of the game manager; nothing to do.
    void Initialize() {}

    // The daily-challenge switch is on and the main level is high enough.
    bool IsFeatureUnlocked();
    bool IsFeatureUnlocked(int32_t levelNumber) const;
    // Unlocked, and the device clock's month has no pass yet.
    bool CanPurchase();

    DailyChallengeMonthProgress& GetMonthProgress(const DateTime& date);
    bool IsTodayWon();
    bool IsDayWon(const DateTime& date) override;

    // The price of playing the day: free (None x 0) with its month's pass or
    // on the day itself before its first attempt; else Coin x ReplayCoinCost
    // when ReplayCostType is Coin, else one rewarded video (Ads x 1).
    GameItem GetPlayReq(const DateTime& date);
    int32_t GetPlayAttempt(const DateTime& date);
    // One more attempt on the day, saved.
    void AddPlayAttempt(const DateTime& date);
    // (can go back, can go forward) on the calendar: this month and the
    // _prevMonthAvailableCount months before it.
    std::pair<bool, bool> CanNavigate(const DateTime& date);
    // The latest day playable now, searching back from the last day of the
    // reference date's month: not won, and not after today unless its month
    // has a pass. Down to the first day of the oldest playable month; none
    // when everything there is won.
    std::optional<DateTime> GetPlayableDate(const DateTime& refDate);

    void SetPlayDate(std::optional<DateTime> date) { PlayDate_ = date; }
    const std::optional<DateTime>& PlayDate() const { return PlayDate_; }
    const std::optional<DateTime>& WinDate() const { return WinDate_; }
    void SetWinDate() { SetWinDate(PlayDate_); }
    // With a date whose day is not won yet, the day is won and saved.
    void SetWinDate(std::optional<DateTime> date);
    void ResetPlayWinDates();

    // The pool index of a day: its day of the year (0 on 1 January) modulo
    // the pool size; 0 for an empty pool.
    int32_t GetPrefabIndex(const DateTime& date) const;
    // The index of PlayDate, -1 without one.
    int32_t GetPrefabIndex() const;
    // The template of PlayDate; none (logged) without a play date or pool.
    std::shared_ptr<const LevelTemplate> GetLevelPrefab() const;
    std::shared_ptr<const LevelTemplate> GetLevelPrefab(const DateTime& date) const;
    // 1-based, looping over the pool; the first for 0 or less; none when empty.
    std::shared_ptr<const LevelTemplate> GetLevelPrefabByNumber(int32_t number) const;
    // A template not given out yet in this run's cycle of the pool; none
    // (logged) when the pool is empty.
    std::shared_ptr<const LevelTemplate> GetRandomLevel() override;
    const std::vector<std::shared_ptr<const LevelTemplate>>& LevelPrefabs() const { return _levelPrefabs; }

    GameItemList GetLevelReward() const;
    void SetWinLevelRewardCoin(int32_t value);
    // Chests 0, 1 and 2; an empty list for any other index.
    GameItemList GetChestReward(int chestIndex) const;
    // Marks the chest claimed and saves; grants nothing.
    void SetChestClaimed(const DateTime& date, int chestIndex);

    // The stored flag "PrefKey_DailyChallengeUnlockPopupShown", written to disk at once.
    void SetUnlockPopupShown(bool value);
    // The switch is on, today has no attempt and the popup was not queued yet.
    bool IsNeedShowUnlockPopup();
    bool HasSetRemindRefLevelNumber() const { return _remindRefLevelNumber > 0; }
    void SetRemindRefLevelNumber(int32_t level) { _remindRefLevelNumber = level; }
    void SetRemindPopupShown(bool value) { _remindPopupShown = value; }
    bool IsNeedRemind();
    // Not shown yet in this run, _remindLevelInterval levels played since the
    // reference, and the date's day not won.
    bool IsNeedRemind(const DateTime& date, int32_t levelNumber);

    // Sets the month's pass flag and saves; raises PassActivatedCallback
    // with the date when the flag goes from off to on.
    void SetPass(const DateTime& date, bool value);
    void SetPasses(const std::vector<DateTime>& dates, bool value);
    // This device month (the device clock) and the _prevMonthAvailableCount
    // before it, saved once; the callback gets the newly passed months.
    void SetAllPasses(bool value);
    eng::Multicast<const std::vector<DateTime>&> PassActivatedCallback;

    void SetReplayCostType(GameItemType type) { ReplayCostType_ = type; }
    void SetReplayCoinCost(int32_t coins) { ReplayCoinCost_ = coins; }
    GameItemType ReplayCostType() const { return ReplayCostType_; }
    int32_t ReplayCoinCost() const { return ReplayCoinCost_; }
    int32_t UnlockLevelNumber() const { return _unlockLevelNumber; }
    int32_t PrevMonthAvailableCount() const { return _prevMonthAvailableCount; }

    // Days from 1 January of the date's year to the date, on the calendar.
    static int32_t DayOfYear(const DateTime& date);

protected:
    void Awake() override { MainLevelLinks::SetDailyChallenge(this); }

private:
    DailyChallengePersonalData& Record();
    void Save();
    int32_t MainLevelNumber();

    std::vector<std::shared_ptr<const LevelTemplate>> _levelPrefabs;
    int32_t _unlockLevelNumber = 15;
    int32_t _prevMonthAvailableCount = 5;
    std::vector<GameItemGen> _winRewardGens;
    std::vector<GameItemGen> _chest1RewardGens;
    std::vector<GameItemGen> _chest2RewardGens;
    std::vector<GameItemGen> _chest3RewardGens;
    int32_t _remindRefLevelNumber = 0;
    int32_t _remindLevelInterval = 3;
    bool _remindPopupShown = false;
    GameItemType ReplayCostType_ = GameItemType::Ads;
    int32_t ReplayCoinCost_ = 50;
    std::optional<DateTime> PlayDate_;
    std::optional<DateTime> WinDate_;
    std::set<int32_t> rangedLevelIndexes;
    eng::Ref<GameMainLevelManager> _mainLevelManager;
};
