#pragma once
// What main-level progression and level creation use of records and features
// kept elsewhere: the core player record ("PersonalData": the main-level
// number and its save), the piggy bank's share of a win, and the daily
// challenge's random level. The record is the personal-data store's unless
// another is installed (tests); the piggy bank and the pool install
// themselves, and until they do there is none. The gameplay mode is the
// game manager's, Undefined until it sets one.
#include <cstdint>
#include <memory>

#include "core/GameplayMode.h"
#include "core/LiveOpsAdapters.h"

class LevelTemplate;

// PersonalDataManager's core record as progression uses it.
class IPersonalDataLevelNumber {
public:
    virtual ~IPersonalDataLevelNumber() = default;
    // GetPersonalData<PersonalData>().LevelNumber.
    virtual int32_t GetLevelNumber() = 0;
    virtual void SetLevelNumber(int32_t levelNumber) = 0;
    // SavePersonalData<PersonalData>(); false when the save did not reach the disk.
    virtual bool SavePersonalData() = 0;
};

// GamePiggyBankManager's part of a main-level win reward.
class IPiggyBankReward {
public:
    virtual ~IPiggyBankReward() = default;
    // GetPiggyBankData().IsStarted() and not IsClaimed().
    virtual bool IsCycleRunning() const = 0;
    // RewardValue: the piggy-bank coins a win adds.
    virtual int32_t RewardValue() const = 0;
};

// GameDailyChallengeManager's pool, for the special levels.
class IDailyChallengeLevels {
public:
    virtual ~IDailyChallengeLevels() = default;
    // GetRandomLevel(): a template of the pool, none when it is empty.
    virtual std::shared_ptr<const LevelTemplate> GetRandomLevel() = 0;
};

class MainLevelLinks {
public:
    // Lives for the process, as the personal-data store does; null goes back
    // to the personal-data store's core record.
    static void SetPersonalData(std::shared_ptr<IPersonalDataLevelNumber> store);
    static IPersonalDataLevelNumber& PersonalData();
    static void SetPiggyBank(InterfaceRef<IPiggyBankReward> piggyBank) { piggyBank_ = piggyBank; }
    static IPiggyBankReward* PiggyBank() { return piggyBank_.Get(); }
    static void SetDailyChallenge(InterfaceRef<IDailyChallengeLevels> pool) { dailyChallenge_ = pool; }
    static IDailyChallengeLevels* DailyChallenge() { return dailyChallenge_.Get(); }
    // The game manager's gameplay mode, which it sets when a mode starts
    // (the clue templates keep every authored clue of a hot case).
    static void SetGameplayMode(GameplayMode mode) { gameplayMode_ = mode; }
    static GameplayMode CurrentGameplayMode() { return gameplayMode_; }

private:
    static inline InterfaceRef<IPiggyBankReward> piggyBank_;
    static inline InterfaceRef<IDailyChallengeLevels> dailyChallenge_;
    static inline GameplayMode gameplayMode_ = GameplayMode::Undefined;
};
