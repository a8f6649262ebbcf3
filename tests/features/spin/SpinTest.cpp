/*
 * Drives a cycle of counted wins through its refresh, its wins and its claim, and compares the
 * live data, the stored text and the callbacks at each stage. RefreshSpinData() is the step that
 * starts, stops or advances a cycle; AddValue() only moves the count, and a claim is just an epoch
 * that the following refresh acts on. The fixture loads the manager from its template, and tests
 * that need the other rules switch to the fixed settings. The wheel is tested apart from the
 * cycle: its text is read and written back, and its weighted pick runs on seeded generators so
 * that results repeat.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Template.h"
#include "features/spin/GameSpinManager.h"
#include "features/spin/SpinPersonalData.h"
#include "tests/features/FeatureFixture.h"

using namespace eng;
using featuretest::FeatureTest;
using featuretest::Lines;

namespace {

// Builds the stored text by hand, in the order the record writes it. Comparisons are exact, so a
// new, renamed or moved field in the record has to be mirrored here.
std::string CycleText(int number, int current, int32_t start, int32_t claim) {
    return "{\"number\":" + std::to_string(number) + ",\"current\":" + std::to_string(current) +
           ",\"start_epoch\":" + std::to_string(start) + ",\"claim_epoch\":" + std::to_string(claim) + "}";
}

class SpinTest : public FeatureTest {
protected:
    // The callbacks are added after the template values are applied, so the two vectors hold only
    // what happens from then on.
    void SetUp() override {
        FeatureTest::SetUp();
        spin = Add<GameSpinManager>("GameManager");
        spin->ApplyValues(LoadTemplate<GameSpinManager::Values>(GameSpinManager::TemplateName));
        spin->RefreshChangedCallback.Add(spin, [this](const SpinProgressData& d) { refreshes.push_back(d); });
        // The callback passes the old value last, but the pair is kept as old then new: a first
        // win is {0, 1}.
        spin->ValueChangedCallback.Add(spin, [this](const SpinProgressData& d, int32_t old) {
            values.emplace_back(old, d.CurrentValue());
        });
    }
    const SpinProgressData& Data() { return spin->GetProgressData(); }
    // What the spin does once the wheel stops.
    void Claim() {
        // The epoch has to be set before the refresh: a refresh that finds a running, unclaimed
        // cycle leaves it alone. The target is not checked here, so a test can claim with no wins
        // at all.
        spin->GetProgressData().SetClaimEpoch(Epoch(DateTimeExtension::GetGameNow()));
        spin->RefreshSpinData();
    }

    GameSpinManager* spin = nullptr;
    // Holds copies, so an entry still shows the cycle as it was announced after later refreshes
    // have changed the live data.
    std::vector<SpinProgressData> refreshes;
    std::vector<std::pair<int32_t, int32_t>> values;
};

TEST_F(SpinTest, CyclesWithTheFixedSettings) {
    spin->ApplyFixedSettings();
    const int32_t now = Epoch(DateTime(2025, 3, 5, 12));
    // Level 7 is one short of the fixed minimum of 8, so the refresh starts nothing and returns
    // false.
    SetMainLevel(7);
    EXPECT_FALSE(spin->RefreshSpinData());
    EXPECT_FALSE(Data().IsStarted());
    EXPECT_EQ(Stored<SpinPersonalData>(), "");

    SetMainLevel(8);
    EXPECT_TRUE(spin->RefreshSpinData());
    EXPECT_EQ(Data().Number(), 1);
    EXPECT_EQ(Data().CurrentValue(), 0);
    EXPECT_EQ(Data().TargetValue(), 3);
    EXPECT_EQ(Stored<SpinPersonalData>(), CycleText(1, 0, now, 0));
    ASSERT_EQ(refreshes.size(), 1u);
    EXPECT_EQ(refreshes[0].Number(), 1);

    // Four wins against a target of 3: the cycle is claimable from the third win, and the fourth
    // still counts. The raw value reaches 4 while the clamped value stops at 3 and the remainder
    // at 0 instead of -1.
    for (int win = 1; win <= 4; ++win) {
        spin->AddValue(1);
        EXPECT_EQ(Data().IsClaimable(), win >= 3) << win;
        EXPECT_FALSE(spin->RefreshSpinData()) << win;  // a running cycle stays
    }
    EXPECT_EQ(Data().CurrentValue(), 4);
    EXPECT_EQ(Data().ClampedValue(), 3);
    EXPECT_EQ(Data().GetTargetRemaining(), 0);
    EXPECT_EQ(values, (std::vector<std::pair<int32_t, int32_t>>{{0, 1}, {1, 2}, {2, 3}, {3, 4}}));
    EXPECT_EQ(Stored<SpinPersonalData>(), CycleText(1, 4, now, 0));

    // The claim comes on the next day to show that cycle 2 starts at the time of the claim, not at
    // the start of cycle 1. The surplus fourth win is not carried over.
    SetNow(DateTime(2025, 3, 6, 9));
    Claim();
    EXPECT_EQ(Data().Number(), 2);
    EXPECT_EQ(Data().CurrentValue(), 0);
    EXPECT_EQ(Data().TargetValue(), 3);
    EXPECT_EQ(Stored<SpinPersonalData>(), CycleText(2, 0, Epoch(DateTime(2025, 3, 6, 9)), 0));
}

TEST_F(SpinTest, TargetsOfTheCycles) {
    struct Case {
        int number, target, fixedTarget;
    };
    // By the template a cycle needs five wins times its number, up to 25: cycle 2 needs 10, cycles
    // 5 and 6 both need 25, and number 0 counts as cycle 1. The fixed settings ask for 3
    // throughout.
    const std::vector<Case> cases = {{0, 5, 3}, {1, 5, 3}, {2, 10, 3}, {5, 25, 3}, {6, 25, 3}, {41, 25, 3}, {42, 25, 3}, {1000, 25, 3}};
    for (const auto& c : cases) EXPECT_EQ(spin->TargetOfCycle(c.number), c.target) << c.number;
    spin->ApplyFixedSettings();
    for (const auto& c : cases) EXPECT_EQ(spin->TargetOfCycle(c.number), c.fixedTarget) << c.number;
    EXPECT_EQ(spin->MinLevelReq(), 8);

    // Cycle 42 and later keep the last target.
    Record<SpinPersonalData>().SpinProgressData().SetNumber(41);
    // The fixed list has 41 entries, so this refresh, which moves from 41 to 42, is the first to
    // step past its end.
    SetMainLevel(20);
    spin->RefreshSpinData();
    EXPECT_EQ(Data().Number(), 42);
    EXPECT_EQ(Data().TargetValue(), 3);

    LogCapture log;
    // Refusing an empty list keeps the 41 old targets, so there is still a last one to fall back
    // on. Entries below 1 are raised to 1 with a warning each, which makes 4, 0, -2 into 4, 1, 1.
    spin->SetTargetValues({});
    EXPECT_EQ(spin->TargetValues().size(), 41u);
    EXPECT_EQ(Lines(log, LogLevel::Error, "an empty target list is refused"), 1);
    spin->SetTargetValues({4, 0, -2});
    EXPECT_EQ(spin->TargetValues(), (std::vector<int32_t>{4, 1, 1}));
    EXPECT_EQ(Lines(log, LogLevel::Warning, "a cycle needs at least 1 win"), 2);
}

TEST_F(SpinTest, WithoutTheFixedSettingsCycleNNeedsFiveNWins) {
    SetMainLevel(5);
    // Only the first pass starts a cycle in its refresh. In later passes Claim() has already moved
    // on to the next one, and the refresh at the top leaves it running.
    for (int cycle = 1; cycle <= 7; ++cycle) {
        spin->RefreshSpinData();
        EXPECT_EQ(Data().Number(), cycle);
        EXPECT_EQ(Data().TargetValue(), std::min(5 * cycle, 25)) << cycle;
        Claim();
    }
}

// Counting on from INT32_MAX would overflow, so the number stays put while the rest of a new cycle
// begins: the count of 7 goes back to 0 unless the cycle was still running.
TEST_F(SpinTest, AStoredCycleNumberAtTheTopStartsTheLevelAndStaysThere) {
    struct Case {
        const char* name;
        int32_t start, claim;  // the stored epochs
        int32_t current;       // after the refresh
    };
    const int32_t then = Epoch(DateTime(2025, 3, 1));
    const std::vector<Case> cases = {
        {"running", then, 0, 7},
        {"claimed: the next cycle starts", then, then, 0},
        {"never started", 0, 0, 0},
    };
    SetMainLevel(6);
    for (const auto& c : cases) {
        // Drops the live record first, so the refresh reads the text written next and not the
        // cycle left by the previous case.
        Reload();
        eng::Prefs::SetString(SpinPersonalData::Key, CycleText(INT32_MAX, 7, c.start, c.claim));
        spin->RefreshSpinData();
        EXPECT_EQ(Data().Number(), INT32_MAX) << c.name;
        EXPECT_EQ(Data().CurrentValue(), c.current) << c.name;
        EXPECT_EQ(Data().TargetValue(), 25) << c.name;
        EXPECT_TRUE(Data().IsStarted()) << c.name;
    }
    // The 64-bit argument lets the number after INT32_MAX arrive without wrapping. Numbers past
    // the end get the last target, numbers below 1 the first.
    EXPECT_EQ(spin->TargetOfCycle(int64_t{INT32_MAX} + 1), 25);
    EXPECT_EQ(spin->TargetOfCycle(INT64_MIN), 5);
}

TEST_F(SpinTest, ARefreshBelowTheLevelStopsTheCycleAndKeepsItsCount) {
    SetMainLevel(6);
    spin->RefreshSpinData();
    spin->AddValue(2);
    refreshes.clear();
    SetMainLevel(4);
    // Stopping clears only the start epoch; number 1 and count 2 stay stored. The second refresh
    // returns false because the cycle is already stopped. Back at level 6 the stopped cycle is not
    // resumed: number 2 starts from 0.
    EXPECT_TRUE(spin->RefreshSpinData());
    EXPECT_EQ(Stored<SpinPersonalData>(), CycleText(1, 2, 0, 0));
    EXPECT_EQ(refreshes.size(), 1u);
    EXPECT_FALSE(spin->RefreshSpinData());
    SetMainLevel(6);
    EXPECT_TRUE(spin->RefreshSpinData());
    EXPECT_EQ(Data().Number(), 2);
    EXPECT_EQ(Data().CurrentValue(), 0);
    spin->SetFeatureActive(false);
    EXPECT_TRUE(spin->RefreshSpinData());
    EXPECT_FALSE(Data().IsStarted());

    // A changed target is announced without a save.
    spin->SetFeatureActive(true);
    spin->RefreshSpinData();
    const std::string stored = Stored<SpinPersonalData>();
    refreshes.clear();
    spin->SetTargetValues({7});
    // False here means that nothing was saved, not that nothing changed, so code that shows the
    // target has to listen to the callback.
    EXPECT_FALSE(spin->RefreshSpinData());
    ASSERT_EQ(refreshes.size(), 1u);
    EXPECT_EQ(refreshes[0].TargetValue(), 7);
    EXPECT_EQ(Stored<SpinPersonalData>(), stored);
}

TEST_F(SpinTest, TheStoredCycleHasNoVersionAndNoTarget) {
    Prefs::SetString(SpinPersonalData::Key, R"({"version":9,"number":4,"current":2,"start_epoch":77,"claim_epoch":0})");
    Reload();
    EXPECT_EQ(Record<SpinPersonalData>().Version, 1);
    EXPECT_EQ(Data().Number(), 4);
    // The target is not stored, and loading does not work it out from the number: cycle 4 needs 20
    // by the template, yet 25 is what reads back here.
    EXPECT_EQ(Data().TargetValue(), 25);  // until the next refresh
    spin->SaveProgress();
    EXPECT_EQ(Stored<SpinPersonalData>(), CycleText(4, 2, 77, 0));

    struct Case {
        std::string text, read;
        bool clean;
    };
    // A missing field takes its default and still counts as clean. A bad field is repaired alone:
    // -3 and -1 become 0 while the epoch 10 survives. The return value tells whether anything had
    // to be repaired.
    const std::vector<Case> cases = {
        {R"({"number":3})", CycleText(3, 0, 0, 0), true},
        {R"({"number":-3,"current":-1,"start_epoch":10})", CycleText(0, 0, 10, 0), false},
        {R"({"number":"x","current":5})", CycleText(0, 5, 0, 0), false},
        {"[1]", CycleText(0, 0, 0, 0), false},
    };
    for (const auto& c : cases) {
        SpinPersonalData record;
        LogCapture log;
        EXPECT_EQ(record.Deserialize(c.text), c.clean) << c.text;
        EXPECT_EQ(record.Serialize(), c.read) << c.text;
    }
}

TEST_F(SpinTest, TheWheelReadsAndWritesItsSlots) {
    spin->SetRewardData(GameSpinManager::FixedRewardData);
    ASSERT_EQ(spin->SpinRewardData().Elements.size(), 8u);
    EXPECT_EQ(spin->SpinRewardData().Serialize(), GameSpinManager::FixedRewardData);
    float total = 0;
    for (const auto& e : spin->SpinRewardData().Elements) total += e.Weight;
    EXPECT_EQ(total, 100.f);
    EXPECT_EQ(spin->SpinRewardData().Elements[6].Reward, GameItem(GameItemType::Coin, 400));

    LogCapture log;
    // None of these three texts gives a usable wheel, so the eight slots loaded above must survive
    // them.
    spin->SetRewardData("[]");
    spin->SetRewardData("{}");
    spin->SetRewardData("oops");
    EXPECT_EQ(spin->SpinRewardData().Elements.size(), 8u);  // kept

    SpinRewardData wheel;
    // Slots without a usable item type stay in the list with no reward, so C keeps index 2. A
    // missing weight reads as 0.
    EXPECT_FALSE(wheel.Deserialize(R"([{"name":"A","type":"Gem","qty":3,"weight":5},{"name":"B","qty":2,"weight":1},)"
                                   R"({"name":"C","type":"Hint","qty":1}])"));
    ASSERT_EQ(wheel.Elements.size(), 3u);
    EXPECT_FALSE(wheel.Elements[0].Reward.has_value());
    EXPECT_EQ(wheel.Elements[0].Weight, 5.f);
    EXPECT_FALSE(wheel.Elements[1].Reward.has_value());
    EXPECT_EQ(wheel.Elements[2].Reward, GameItem(GameItemType::Hint, 1));
    EXPECT_EQ(wheel.Elements[2].Weight, 0.f);
    wheel.Elements[1].Weight = 1.5f;
    // Writing loses what could not be read: slot A comes back as "None" with quantity 0, not as 3
    // of "Gem".
    EXPECT_EQ(wheel.Serialize(), R"([{"name":"A","type":"None","qty":0,"weight":5},{"name":"B","type":"None","qty":0,)"
                                 R"("weight":1.5},{"name":"C","type":"Hint","qty":1,"weight":0}])");
    EXPECT_EQ(Lines(log, LogLevel::Warning, "has no item type"), 2);
}

TEST_F(SpinTest, TheWeightedPickUnderAFixedSeed) {
    SpinRewardData wheel;
    ASSERT_TRUE(wheel.Deserialize(GameSpinManager::FixedRewardData));
    Random random(2025);
    std::map<int, int> wins;
    // The weights add up to 100, so a share in percent compares directly with a weight. At 100000
    // spins the standard deviation is at most about 0.16 points, which makes 0.6 a wide margin.
    const int spins = 100000;
    for (int i = 0; i < spins; ++i) ++wins[wheel.GetRandomElement(random).first];
    for (int slot = 0; slot < 8; ++slot) {
        const double share = 100.0 * wins[slot] / spins;
        EXPECT_NEAR(share, wheel.Elements[static_cast<size_t>(slot)].Weight, 0.6) << slot;
    }
    // The same seed, the same spins.
    Random a(7), b(7);
    for (int i = 0; i < 50; ++i) EXPECT_EQ(wheel.GetRandomElement(a).first, wheel.GetRandomElement(b).first);
    // The pair holds the slot itself.
    auto [index, slot] = wheel.GetRandomElement(random);
    EXPECT_EQ(slot, wheel.Elements[static_cast<size_t>(index)]);
}

TEST_F(SpinTest, SlotsThatWeighNothingNeverWin) {
    struct Case {
        const char* name;
        std::vector<float> weights;
        std::vector<int> canWin;
    };
    const std::vector<Case> cases = {
        {"a first slot of weight 0", {0, 3, 1}, {1, 2}},
        {"a last slot of weight 0", {2, 1, 0}, {0, 1}},
        {"a negative weight", {-5, 1, -1, 1}, {1, 3}},
        {"one slot that can win", {0, 0, 4, 0}, {2}},
    };
    // The sets must be equal, so a slot that can win has to turn up at least once too. The rarest
    // of them has a share of one in four, which 5000 spins cover easily. Negative weights act as
    // 0: with -5, 1, -1, 1 only slots 1 and 3 win.
    for (const auto& c : cases) {
        SpinRewardData wheel;
        for (float w : c.weights) wheel.Elements.emplace_back("slot", GameItem(GameItemType::Coin, 1), w);
        Random random(11);
        std::set<int> won;
        for (int i = 0; i < 5000; ++i) won.insert(wheel.GetRandomElement(random).first);
        EXPECT_EQ(won, std::set<int>(c.canWin.begin(), c.canWin.end())) << c.name;
    }
    LogCapture log;
    SpinRewardData empty, weightless;
    weightless.Elements.emplace_back("zero", GameItem(GameItemType::Coin, 1), 0.f);
    // An index of -1 means that no slot was picked, so callers have to test it before indexing the
    // wheel.
    EXPECT_EQ(empty.GetRandomElement().first, -1);
    EXPECT_EQ(weightless.GetRandomElement().first, -1);
    EXPECT_EQ(Lines(log, LogLevel::Error, "[SpinRewardData] no slot of the wheel can win"), 2);
}

TEST_F(SpinTest, PiggyCoinsOfAListCountAsWins) {
    SetMainLevel(6);
    spin->RefreshSpinData();
    spin->ProcessGameItems({std::make_shared<GameItem>(GameItemType::Coin, 20)});
    EXPECT_EQ(Data().CurrentValue(), 0);
    // Each piggy coin item is one win whatever its quantity: 2 and 5 coins add 2, not 7. The plain
    // coins before them add nothing.
    spin->ProcessGameItems({std::make_shared<GameItem>(GameItemType::PiggyBankCoin, 2),
                            std::make_shared<GameItem>(GameItemType::PiggyBankCoin, 5)});
    EXPECT_EQ(Data().CurrentValue(), 2);
    spin->SetValue(INT32_MAX);
    // Adding at the top saturates instead of wrapping to a negative count.
    spin->AddValue(5);
    EXPECT_EQ(Data().CurrentValue(), INT32_MAX);
    LogCapture log;
    spin->LogSpinRewardDataContext();
    EXPECT_EQ(log.Count("[GameSpinManager] [{\"name\":"), 1);
}

} // namespace
