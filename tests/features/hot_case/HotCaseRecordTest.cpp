// The hot cases' record: the states by id and the record's text, alone and
// through the personal-data store.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/PersonalDataTypes.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "features/hot_case/GameHotCaseManager.h"
#include "features/hot_case/HotCaseData.h"
#include "services/PersonalDataManager.h"
#include "support/EngineFixture.h"

namespace {

using Vessant::PersonalDataManagement::PersonalDataManager;

// The store keeps a loaded record in memory, so a record left by one test would be read by the
// next. The hooks therefore drop it on both sides of a test.
class HotCaseRecordTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Runs after the base SetUp, and before the base TearDown below, so both resets happen
        // while the engine fixture is up.
        PersonalDataManager::Reset();
    }
    void TearDown() override {
        PersonalDataManager::Reset();
        EngineTest::TearDown();
    }
};

TEST_F(HotCaseRecordTest, StatesAreKeptByIdAndMissingIdsReadLocked) {
    HotCaseData& data = GameHotCaseManager::GetData();
    // The steps share one record and build on each other: the third changes the case the first one
    // set.
    struct Step {
        const char* id;
        HotCaseLevelState set;
        // Both ids are read after each step, so a write to one that disturbed the other would
        // show.
        std::vector<std::pair<const char*, HotCaseLevelState>> expect;
    } steps[] = {
        {"c1", HotCaseLevelState::Unlocked, {{"c1", HotCaseLevelState::Unlocked}, {"c2", HotCaseLevelState::Locked}}},
        {"c2", HotCaseLevelState::Unlocked, {{"c1", HotCaseLevelState::Unlocked}, {"c2", HotCaseLevelState::Unlocked}}},
        {"c1", HotCaseLevelState::Completed, {{"c1", HotCaseLevelState::Completed}, {"c2", HotCaseLevelState::Unlocked}}},
    };
    // Reading adds no entry: the empty id asked for here is absent from the text compared at the
    // end.
    EXPECT_EQ(data.GetLevelState("c1"), HotCaseLevelState::Locked);
    EXPECT_EQ(data.GetLevelState(""), HotCaseLevelState::Locked);
    // Copied, then counted up by one for each step. A new record starts at 1, so three changes end
    // at the 4 in the text below.
    int version = data.Version;
    for (const Step& s : steps) {
        SCOPED_TRACE(std::string(s.id) + " set " + std::to_string(static_cast<int>(s.set)));
        data.SetLevelState(s.id, s.set);
        // Every change is saved at once.
        EXPECT_EQ(data.Version, ++version);
        // The test calls no save itself; the stored text has to match straight after the setter
        // returns.
        EXPECT_EQ(eng::Prefs::GetString("HotCaseData"), data.Serialize());
        for (const auto& [id, state] : s.expect) EXPECT_EQ(data.GetLevelState(id), state) << id;
    }
    // A case set again keeps its place in the text; ids are compared exactly.
    EXPECT_EQ(data.Serialize(), R"({"HotCaseLevelStates":{"c1":2,"c2":1},"Version":4,"FileName":"HotCaseData"})");
    EXPECT_EQ(data.GetLevelState("C1"), HotCaseLevelState::Locked);
}

TEST_F(HotCaseRecordTest, TextHoldsTheFieldNamesTheVersionAndTheFileName) {
    EXPECT_EQ(HotCaseData().Serialize(), R"({"HotCaseLevelStates":{},"Version":1,"FileName":"HotCaseData"})");
    // The lookup goes by C++ type. The short name found is the same string the record is stored
    // under in Prefs below.
    const PersonalDataTypes::Info* info = PersonalDataTypes::Find(typeid(HotCaseData));
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->shortName, "HotCaseData");
    EXPECT_EQ(info->cloudKey, "HotCaseData, Casetown, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null");

    // One completed case c1, saved, then read again as the next start does.
    GameHotCaseManager::GetData().SetLevelState("c1", HotCaseLevelState::Completed);
    EXPECT_EQ(eng::Prefs::GetString("HotCaseData"),
              R"({"HotCaseLevelStates":{"c1":2},"Version":2,"FileName":"HotCaseData"})");
    // Drops the record in memory, so the next GetData has to build it from the stored text.
    PersonalDataManager::Reset();
    HotCaseData& again = GameHotCaseManager::GetData();
    // One change took the version from 1 to 2, and loading must not raise it again.
    EXPECT_EQ(again.Version, 2);
    EXPECT_EQ(again.GetLevelState("c1"), HotCaseLevelState::Completed);
}

TEST_F(HotCaseRecordTest, ReadingKeepsWhatIsUsableAndSaysWhetherTheTextWasWhole) {
    struct Case {
        const char* name;
        const char* text;
        // The value Deserialize returns. False does not mean that nothing was read: the row with
        // the states 7 and "2" still takes version 5 and the entry c.
        bool whole;
        int version;
        // Compared by position, so the order of the entries counts too.
        std::vector<std::pair<const char*, HotCaseLevelState>> states;  // every entry the record ends with
    } cases[] = {
        {"whole", R"({"HotCaseLevelStates":{"a":1,"b":2},"Version":7,"FileName":"HotCaseData"})", true, 7,
         {{"a", HotCaseLevelState::Unlocked}, {"b", HotCaseLevelState::Completed}}},
        {"the file name is ignored", R"({"HotCaseLevelStates":{"a":2},"Version":3,"FileName":"Other"})", true, 3,
         {{"a", HotCaseLevelState::Completed}}},
        {"no version keeps the record's", R"({"HotCaseLevelStates":{"a":0}})", true, 1, {{"a", HotCaseLevelState::Locked}}},
        {"a null map is an empty one", R"({"HotCaseLevelStates":null,"Version":4})", true, 4, {}},
        {"a state that is no state reads Locked", R"({"HotCaseLevelStates":{"a":7,"b":"2","c":1},"Version":5})", false, 5,
         {{"c", HotCaseLevelState::Unlocked}}},
        {"a map of the wrong type keeps the record's", R"({"HotCaseLevelStates":[1,2],"Version":5})", false, 5,
         {{"keep", HotCaseLevelState::Completed}}},
        {"not JSON changes nothing", R"({"HotCaseLevelStates":{"a":)", false, 1, {{"keep", HotCaseLevelState::Completed}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        eng::LogCapture log;
        HotCaseData data;
        // Put in before reading, so the table can tell a map that was replaced, where "keep" is
        // gone, from one left alone, where it stays. A null map clears it; an array in its place
        // does not.
        data.HotCaseLevelStates = {{"keep", HotCaseLevelState::Completed}};
        EXPECT_EQ(data.Deserialize(c.text), c.whole);
        EXPECT_EQ(data.Version, c.version);
        // An assertion rather than an expectation, because the loop below indexes the record by
        // the expected count.
        ASSERT_EQ(data.HotCaseLevelStates.size(), c.states.size());
        for (size_t i = 0; i < c.states.size(); ++i) {
            EXPECT_EQ(data.HotCaseLevelStates[i].first, c.states[i].first);
            EXPECT_EQ(data.HotCaseLevelStates[i].second, c.states[i].second);
        }
        // A damaged text has to leave at least one log line naming the record. A whole one is not
        // checked for silence.
        if (!c.whole) {
            EXPECT_GE(log.Count("HotCaseData"), 1);
        }
    }
}

TEST_F(HotCaseRecordTest, AStoredTextThatIsNotARecordLeavesEveryCaseLocked) {
    // Valid JSON, but an array where the record needs an object. It is stored before the test's
    // first GetData, which is when the text is read.
    eng::Prefs::SetString("HotCaseData", "[1,2,3]");
    eng::LogCapture log;
    HotCaseData& data = GameHotCaseManager::GetData();
    EXPECT_TRUE(data.HotCaseLevelStates.empty());
    EXPECT_EQ(data.GetLevelState("hot_case_necklace"), HotCaseLevelState::Locked);
    // The unreadable text is kept aside, not lost to the first save.
    EXPECT_EQ(eng::Prefs::GetString("HotCaseData.Unreadable"), "[1,2,3]");
}

} // namespace
