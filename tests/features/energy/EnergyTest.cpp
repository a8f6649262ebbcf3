/*
 * Checks the energy rules at two levels. EnergyData is driven directly with explicit clock values,
 * while the manager's tests set the clock with SetNowEpoch, call the manager, and compare its live
 * state or the stored record, as text, with what is expected. The fixture applies the template's
 * values before each test, and Start puts a record into Prefs before the manager initialises from
 * it. The version is part of the compared text, so a missing or doubled save shows up as well.
 * Most expected numbers rest on a maximum of 5 and a refill interval of 180 seconds.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "features/energy/EnergyPersonalData.h"
#include "features/energy/EnergyUsageType.h"
#include "features/energy/GameEnergyManager.h"
#include "tests/features/FeatureFixture.h"

using namespace eng;
using featuretest::FeatureTest;
using featuretest::Lines;

namespace {

// The energy passes through the clamping setter, so with the default maximum an argument above 5
// would be held at 5.
EnergyData State(int32_t energy, int32_t refillStart, int32_t interval = 180) {
    EnergyData d;
    d.SetRefillInterval(interval);
    d.SetCurrEnergy(energy);
    d.SetRefillStartEpoch(refillStart);
    return d;
}

TEST(EnergyDataTest, RefillsAreRecomputedFromTheClock) {
    struct Case {
        const char* name;
        EnergyData state;
        int64_t now;
        std::pair<int32_t, int32_t> result;  // energy, refill start
    };
    // The window runs from 1500 to 2100 with both ends included, while the refill start lies
    // before it, at 1000.
    EnergyData eternal = State(1, 1000);
    eternal.SetEternalStartEpoch(1500);
    eternal.SetEternalDuration(600);
    // The start moves by whole intervals, so the seconds left over still count towards the next
    // refill. From 1000 to 1500 there are 500 seconds: two intervals, 140 seconds over, hence 4
    // energy and a start of 1360. From 1000 to 2000 five intervals pass; energy stops at 5, yet
    // the start moves by all five, to 1900.
    const std::vector<Case> cases = {
        {"two intervals", State(2, 1000), 1500, {4, 1360}},
        {"intervals past full still move the start", State(4, 1000), 2000, {5, 1900}},
        {"part of an interval stays counted", State(1, 1000), 1179, {1, 1000}},
        {"exactly one interval", State(1, 1000), 1180, {2, 1180}},
        {"full: nothing moves", State(5, 1000), 99999, {5, 1000}},
        {"the clock set back restarts the interval", State(3, 1000), 900, {3, 900}},
        {"set back by less than an interval", State(3, 1000), 999, {3, 999}},
        {"a new player's zero start fills up", State(0, 0), 1741176000, {5, 1741176000 - 1741176000 % 180}},
        {"a start far in the past does not wrap", State(0, INT32_MIN), 2000000000,
         {5, static_cast<int32_t>(INT32_MIN + (2000000000LL - INT32_MIN) / 180 * 180)}},
        {"a clock past 2038 keeps the start in range", State(2, INT32_MAX - 100), int64_t{INT32_MAX} + 1000, {5, INT32_MAX}},
        {"nothing refills in the unlimited window", eternal, 1800, {1, 1000}},
        {"the window's last second counts", eternal, 2100, {1, 1000}},
        {"after the window the refills come due", eternal, 2101, {5, 1000 + 6 * 180}},
    };
    // Recalc runs on a const case here: it returns the new pair and leaves the state as it was, so
    // storing the result is up to the caller.
    for (const auto& c : cases) EXPECT_EQ(c.state.Recalc(c.now), c.result) << c.name;

    EXPECT_TRUE(eternal.IsEternal(2100));
    EXPECT_FALSE(eternal.IsEternal(2101));
    // The remaining time is 1500 + 600 - now; once the window is over the answer is -1, which
    // keeps "ended" apart from the last second's 0.
    EXPECT_EQ(eternal.GetEternalSecondsRemaining(2000), 100);
    EXPECT_EQ(eternal.GetEternalSecondsRemaining(2101), -1);
    EnergyData forever = State(0, 0);
    forever.SetEternalStartEpoch(INT32_MAX);
    forever.SetEternalDuration(INT32_MAX);  // the sum needs 64 bits
    EXPECT_TRUE(forever.IsEternal(2000000000));
    EXPECT_EQ(forever.GetEternalSecondsRemaining(0), int64_t{INT32_MAX} * 2);

    // An overdue refill gives 0 and full energy gives -1, so callers can tell "due now" from
    // "nothing to wait for". At 1100 the interval begun at 1000 has 180 - 100 = 80 seconds left.
    EXPECT_EQ(State(4, 1000).GetRefillSecondsRemaining(4, 1000, 1100), 80);
    EXPECT_EQ(State(4, 1000).GetRefillSecondsRemaining(4, 1000, 1300), 0);
    EXPECT_EQ(State(4, 1000).GetRefillSecondsRemaining(5, 1000, 1100), -1);
}

TEST(EnergyDataTest, SettersKeepTheStateSound) {
    EnergyData d;
    LogCapture log;
    // A rejected value leaves the earlier one in place and logs one error for each call.
    for (int bad : {0, -180}) d.SetRefillInterval(bad);
    EXPECT_EQ(d.RefillInterval(), 180);
    EXPECT_EQ(Lines(log, LogLevel::Error, "[EnergyData] a refill interval of"), 2);
    for (int bad : {0, -1}) d.SetMaxEnergy(bad);
    EXPECT_EQ(d.MaxEnergy(), 5);
    EXPECT_EQ(Lines(log, LogLevel::Error, "[EnergyData] a maximum energy of"), 2);
    for (auto [set, held] : std::vector<std::pair<int, int>>{{9, 5}, {-3, 0}, {3, 3}}) {
        d.SetCurrEnergy(set);
        EXPECT_EQ(d.CurrEnergy(), held) << set;
    }
    // Lowering the maximum pulls the current energy down with it: the loop above left 3, which
    // becomes 2.
    d.SetMaxEnergy(2);
    EXPECT_EQ(d.CurrEnergy(), 2);
    // Adding stops at the limits of 32 bits. A sum that wrapped would turn a long window into a
    // negative one, or a start in the far past into one in the future.
    d.SetEternalDuration(INT32_MAX - 5);
    d.AddEternalDuration(100);
    EXPECT_EQ(d.EternalDuration(), INT32_MAX);
    d.SetRefillStartEpoch(INT32_MIN + 5);
    d.AddRefillStartEpoch(-100);
    EXPECT_EQ(d.RefillStartEpoch(), INT32_MIN);
    EXPECT_EQ(EnergyUsageTypeExtension::ToAnalyticName(EnergyUsageType::Quit), "quit");
    EXPECT_EQ(EnergyUsageTypeExtension::ToAnalyticName(EnergyUsageType::Fail), "fail");
}

class EnergyTest : public FeatureTest {
protected:
    void SetUp() override {
        FeatureTest::SetUp();
        // The template's values go in before any record is loaded, so a test's Initialize already
        // works with the real maximum and interval.
        energy = Add<GameEnergyManager>("GameManager");
        energy->ApplyValues(LoadTemplate<GameEnergyManager::Values>(GameEnergyManager::TemplateName));
    }
    // A stored record, then the manager's start.
    void Start(const std::string& stored) {
        // The record must be stored before Initialize, which takes the live state from it.
        Prefs::SetString(EnergyPersonalData::Key, stored);
        Reload();
        energy->Initialize();
    }
    // Field order and spacing have to match the serialised record exactly, because the tests
    // compare the whole string.
    static std::string Text(int version, int energy, int64_t start, int64_t eternalStart = 0, int eternal = 0) {
        return "{\"version\":" + std::to_string(version) + ",\"curr_energy\":" + std::to_string(energy) +
               ",\"refill_start_epoch\":" + std::to_string(start) + ",\"eternal_start_epoch\":" +
               std::to_string(eternalStart) + ",\"eternal_duration\":" + std::to_string(eternal) + "}";
    }
    GameEnergyManager* energy = nullptr;
};

TEST_F(EnergyTest, ANewPlayerStartsFullAndAStoredRecordIsClamped) {
    SetNowEpoch(5000);
    energy->Initialize();
    EXPECT_EQ(energy->EnergyData.CurrEnergy(), 5);
    // The start stays 0 although the clock reads 5000: full energy has no interval running, and
    // the first use sets the start.
    EXPECT_EQ(Stored<EnergyPersonalData>(), Text(2, 5, 0));

    struct Case {
        std::string stored;
        int energy;
        int32_t start;
    };
    // The clock still stands at 5000, so a start of 4900 is only 100 seconds old and no refill
    // hides the clamped energy.
    const std::vector<Case> cases = {
        {R"({"version":3,"curr_energy":9})", 5, 0},
        {R"({"version":3,"curr_energy":-4,"refill_start_epoch":4900})", 0, 4900},
        {Text(7, 2, 4900), 2, 4900},
    };
    for (const auto& c : cases) {
        Start(c.stored);
        EXPECT_EQ(energy->EnergyData.CurrEnergy(), c.energy) << c.stored;
        EXPECT_EQ(energy->EnergyData.RefillStartEpoch(), c.start) << c.stored;
    }
}

TEST_F(EnergyTest, UsingFromFullStartsTheRefillAndSavesOnce) {
    Start(Text(1, 5, 100));
    SetNowEpoch(5000);
    // UseEnergy returns the amount taken and the amount left. Leaving full energy sets the start
    // to now; with the old start of 100, the 4900 seconds since then would give the energy
    // straight back.
    EXPECT_EQ(energy->UseEnergy(1), std::make_pair(1, 4));
    EXPECT_EQ(Stored<EnergyPersonalData>(), Text(2, 4, 5000));
    // These reads do not store anything, which is why the clock can go back to 5100 below and
    // still find 4 energy and a start of 5000.
    for (auto [now, shown] : std::vector<std::pair<int64_t, int>>{{5179, 4}, {5180, 5}}) {
        SetNowEpoch(now);
        EXPECT_EQ(energy->EnergyData.Recalc().first, shown) << now;
    }
    // Below full the running interval goes on.
    SetNowEpoch(5100);
    EXPECT_EQ(energy->UseEnergy(2), std::make_pair(2, 2));
    EXPECT_EQ(Stored<EnergyPersonalData>(), Text(3, 2, 5000));
}

TEST_F(EnergyTest, UseWithoutEnergyOrWhileUnlimitedTakesNothing) {
    Start(Text(4, 0, 4900));
    SetNowEpoch(5000);
    EXPECT_EQ(energy->UseEnergy(1), std::make_pair(0, 0));
    EXPECT_EQ(Stored<EnergyPersonalData>(), Text(4, 0, 4900));  // nothing saved
    // A negative amount takes nothing, so it cannot be used to add energy.
    EXPECT_EQ(energy->UseEnergy(-3), std::make_pair(0, 0));
    EXPECT_FALSE(energy->IsPlayEnergyEnough());

    // The window covers 4950 to 5150. By 5150 the start of 4900 is 250 seconds old, enough for one
    // refill, so the unchanged 1 shows that the window holds it back.
    Start(Text(4, 1, 4900, 4950, 200));
    EXPECT_TRUE(energy->IsPlayEnergyEnough());
    EXPECT_FALSE(energy->IsFailWillUseEnergy());
    EXPECT_EQ(energy->UseEnergy(1), std::make_pair(0, 1));
    SetNowEpoch(5150);  // the window's last second: still nothing refills
    EXPECT_EQ(energy->EnergyData.Recalc().first, 1);
    EXPECT_EQ(energy->UseEnergy(1), std::make_pair(0, 1));
    SetNowEpoch(5151);
    EXPECT_TRUE(energy->IsFailWillUseEnergy());

    // With the system switched off, playing is allowed and neither a failure nor a use costs
    // energy.
    energy->SetIsSystemActive(false);
    EXPECT_TRUE(energy->IsPlayEnergyEnough());
    EXPECT_FALSE(energy->IsFailWillUseEnergy());
    EXPECT_EQ(energy->UseEnergy(1).first, 0);
}

// The clock moves forward and back between the calls of one session.
TEST_F(EnergyTest, EnergyFollowsTheClockBothWays) {
    Start(Text(1, 5, 0));
    struct Step {
        int64_t now;
        const char* op;  // "use", "add", "read"
        int energy;
        int32_t start;
    };
    // Each step builds on the one before, so the order matters. At 10400 the start of 10000 is 400
    // seconds old: two refills bring 3 to 5 and the start to 10360. Using one from full then
    // restarts it at 10400. When the clock falls back to 9000 the start follows, and the next
    // refill comes at 9180.
    const std::vector<Step> steps = {
        {10000, "use", 4, 10000}, {10100, "use", 3, 10000}, {10400, "read", 5, 10360},
        {10400, "use", 4, 10400}, {9000, "read", 4, 9000},   {9179, "read", 4, 9000},
        {9180, "read", 5, 9180},  {9180, "use", 4, 9180},    {9200, "add", 5, 9180},
        {200000, "read", 5, 9180},
    };
    for (const auto& s : steps) {
        SetNowEpoch(s.now);
        if (std::string(s.op) == "use") energy->UseEnergy(1);
        if (std::string(s.op) == "add") energy->AddCurrEnergy(1);
        // The live fields are checked right after this call, so it must store the recomputed
        // energy and start as well as answer.
        if (std::string(s.op) == "read") energy->GetLeftCount();
        EXPECT_EQ(energy->EnergyData.CurrEnergy(), s.energy) << s.now << " " << s.op;
        EXPECT_EQ(energy->EnergyData.RefillStartEpoch(), s.start) << s.now << " " << s.op;
    }
}

TEST_F(EnergyTest, BuyingBackAndTheUnlimitedWindow) {
    Start(Text(1, 1, 10000));
    SetNowEpoch(10200);  // one refill due
    EXPECT_EQ(energy->GetCoinPerEnergy(), 50);
    // The refill due at 10180 is counted first, making 2 energy; the 3 missing cost 3 * 50 = 150
    // coins.
    EXPECT_EQ(energy->GetCoinRefillCountAndCost(), std::make_pair(3, 150));
    // AddCurrEnergy and SetCurrEnergy return the energy before and after, unlike UseEnergy, whose
    // first number is the amount taken.
    EXPECT_EQ(energy->AddCurrEnergy(1), std::make_pair(2, 3));
    EXPECT_EQ(energy->AddCurrEnergy(energy->GetLeftCount()), std::make_pair(3, 5));
    EXPECT_EQ(energy->AddCurrEnergy(INT32_MAX), std::make_pair(5, 5));
    EXPECT_EQ(energy->AddCurrEnergy(INT32_MIN), std::make_pair(5, 0));
    EXPECT_EQ(energy->SetCurrEnergy(7), std::make_pair(0, 5));
    CoinRVPayOption freeRefill;
    // A negative price is held at 0 in the total, while the count still shows the 2 missing
    // energy.
    freeRefill.SetCoinCost(-20);
    energy->RefillPayOption = freeRefill;
    energy->SetCurrEnergy(3);
    EXPECT_EQ(energy->GetCoinRefillCountAndCost(), std::make_pair(2, 0));

    // A window opens now; a second one while it runs lengthens it; the
    // refill countdown stands still for both.
    const int32_t start = energy->EnergyData.RefillStartEpoch();
    energy->AddEternalDuration(600);
    EXPECT_EQ(energy->EnergyData.EternalStartEpoch(), 10200);
    EXPECT_EQ(energy->EnergyData.EternalDuration(), 600);
    SetNowEpoch(10500);
    energy->AddEternalDuration(300);
    EXPECT_EQ(energy->EnergyData.EternalStartEpoch(), 10200);
    EXPECT_EQ(energy->EnergyData.EternalDuration(), 900);
    // The start moves by 600 and then by 300. Otherwise the time spent inside the window would
    // come due as refills as soon as it closed.
    EXPECT_EQ(energy->EnergyData.RefillStartEpoch(), start + 900);
    Reload();
    energy->Initialize();
    EXPECT_EQ(energy->EnergyData.EternalDuration(), 900);
}

TEST_F(EnergyTest, TemplateValuesAreChecked) {
    EXPECT_EQ(energy->EnergyData.MaxEnergy(), 5);
    EXPECT_EQ(energy->EnergyData.RefillInterval(), 180);
    GameEnergyManager::Values values;
    // Each bad value is refused with its own error and the template's value stays; the valid pair
    // further down replaces both.
    values.RefillInterval = 0;
    values.MaxEnergy = -2;
    LogCapture log;
    energy->ApplyValues(values);
    EXPECT_EQ(energy->EnergyData.RefillInterval(), 180);
    EXPECT_EQ(energy->EnergyData.MaxEnergy(), 5);
    EXPECT_EQ(Lines(log, LogLevel::Error, "[EnergyData]"), 2);
    values.RefillInterval = 60;
    values.MaxEnergy = 8;
    energy->ApplyValues(values);
    EXPECT_EQ(energy->EnergyData.RefillInterval(), 60);
    EXPECT_EQ(energy->EnergyData.MaxEnergy(), 8);
}

} // namespace
