/*
 * Exercises the player-record store from the text of a single record up to the exchange with a
 * loopback server that holds the cloud copy. Stored prefs and the fake cloud's set are prepared
 * first, then a cloud check runs and merges by version, and the live records, the prefs and the
 * received uploads are compared with expected texts. Resetting the manager stands for a new start
 * of the game: prefs and the fake cloud keep their content across it, so table-driven tests clear
 * or overwrite those for each case. Uploads arrive on the server's threads, so a test has to wait
 * for one to land before it replaces the cloud copy.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "services/DataManager.h"
#include "tests/services/RecordsFixture.h"

namespace recordstest {
namespace {

const PersonalDataTypes::Registration<StandInProgress> progressRegistration;
const PersonalDataTypes::Registration<StandInCycle> cycleRegistration;

using CloudState = PersonalDataManager::CloudCheck;
using Mode = FakeCloud::Mode;

// ---- the core record's text ----

TEST(PersonalDataText, WritesItsMembersInOrderAndReadsThemBack) {
    PersonalData pd;
    EXPECT_EQ(pd.Serialize(), CoreText(1, 1));
    pd.LevelNumber = 12;
    // Larger than 32 bits can hold, so the round trip would fail if the count were narrowed on the
    // way.
    pd.LoginDays = 5000000000;
    // Hint goes in before Coin, and the expected text keeps that order; a container sorted by name
    // would put Coin first.
    pd.Inventories.Set("Item.Hint", 3);
    pd.Inventories.Set("Item.Coin", 250);
    pd.Version = 9;
    const std::string text = pd.Serialize();
    EXPECT_EQ(text, CoreText(12, 9, 5000000000, R"({"Item.Hint":3,"Item.Coin":250})"));
    PersonalData back;
    EXPECT_TRUE(back.Deserialize(text));
    EXPECT_EQ(back.Serialize(), text);
}

// A false result does not mean that nothing was read. Each member is judged alone: in the
// wrong-typed level case LevelNumber stays at its default 1 while Version still becomes 5, and one
// bad amount drops just that item.
TEST(PersonalDataText, ReadsMemberByMemberAndSaysWhenTheTextWasNotWhole) {
    struct Case {
        std::string name, text;
        bool clean;
        std::string result;  // the record's text afterwards
    };
    // 4294967297 is 2^32 + 1, which cut to 32 bits would give 1, the same as the default level.
    // The resulting text therefore can't reveal a truncation; the false in the clean column does.
    const std::vector<Case> cases = {
        {"all members", CoreText(4, 7, 2, R"({"a":1})"), true, CoreText(4, 7, 2, R"({"a":1})")},
        {"FileName ignored, missing keep defaults", R"({"Version":3,"FileName":"Other"})", true, CoreText(1, 3)},
        {"null is nothing", "null", true, CoreText(1, 1)},
        {"not JSON", "{\"LevelNumber\":4,", false, CoreText(1, 1)},
        {"not an object", "[1,2]", false, CoreText(1, 1)},
        {"wrong-typed level", R"({"LevelNumber":"9","Version":5})", false, CoreText(1, 5)},
        {"level below 1", R"({"LevelNumber":0,"Version":5})", false, CoreText(1, 5)},
        {"level past 32 bits", R"({"LevelNumber":4294967297,"Version":5})", false, CoreText(1, 5)},
        {"one bad amount", R"({"LevelNumber":6,"Inventories":{"a":1,"b":"x","c":2}})", false,
         CoreText(6, 1, 0, R"({"a":1,"c":2})")},
        {"inventories not an object", R"({"LevelNumber":6,"Inventories":[1]})", false, CoreText(6, 1)},
        {"negative amounts are read as stored", R"({"Inventories":{"a":-4}})", true,
         CoreText(1, 1, 0, R"({"a":-4})")},
    };
    for (const auto& c : cases) {
        PersonalData pd;
        EXPECT_EQ(pd.Deserialize(c.text), c.clean) << c.name;
        EXPECT_EQ(pd.Serialize(), c.result) << c.name;
    }
}

// A cloud key is the full type name followed by a module suffix. The short name is what follows
// the last dot of the part before the first comma. The comma has to be cut first: the Spin key has
// dots in its module and version, but none in its type name.
TEST(PersonalDataTypesTest, CloudKeysAndShortNames) {
    const PersonalDataTypes::Info* core = PersonalDataTypes::Find(typeid(PersonalData));
    ASSERT_NE(core, nullptr);
    EXPECT_EQ(core->cloudKey, kCoreCloudKey);
    EXPECT_EQ(core->shortName, "PersonalData");
    EXPECT_EQ(PersonalDataTypes::CloudKeyOf("TownPersonalData"),
              "TownPersonalData, Casetown, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null");
    EXPECT_EQ(PersonalDataTypes::ShortNameOfKey(kCoreCloudKey), "PersonalData");
    EXPECT_EQ(PersonalDataTypes::ShortNameOfKey("SpinPersonalData, Other.Module, Version=1.2.3.4"),
              "SpinPersonalData");
    EXPECT_EQ(PersonalDataTypes::FindByShortName("StandInProgress"), PersonalDataTypes::Find(typeid(StandInProgress)));
}

class Clash : public StandInCycle {
public:
    // The full name differs from StandInCycle's, but the part after the last dot is the same.
    // Cloud entries are matched by that part, so accepting both types would make an entry
    // ambiguous.
    static constexpr std::string_view TypeFullName = "Other.Namespace.StandInCycle";
};

TEST(PersonalDataTypesTest, ASecondTypeWithTheSameShortNameIsRefused) {
    eng::LogCapture log;
    // Refusal shows as a null result and one log line, and the lookup below still yields the type
    // that was registered first.
    EXPECT_EQ(PersonalDataTypes::Register<Clash>(), nullptr);
    EXPECT_EQ(log.Count("has the short name of StandInCycle; not registered"), 1);
    EXPECT_EQ(PersonalDataTypes::FindByShortName("StandInCycle"), PersonalDataTypes::Find(typeid(StandInCycle)));
}

// ---- load and save ----

TEST_F(RecordsTest, AFirstRequestHasVersionOneAndEachSaveCountsItUpInTheStoredText) {
    PersonalData& pd = Store().GetPersonalData<PersonalData>();
    EXPECT_EQ(&pd, &Store().GetPersonalData<PersonalData>());
    EXPECT_EQ(pd.Version, 1);
    // Requesting a record creates it in memory but does not count as having it saved.
    EXPECT_FALSE(Store().IsPersonalDataSaved<PersonalData>());
    pd.LevelNumber = 3;
    EXPECT_TRUE(Store().SavePersonalData<PersonalData>());
    // The save counts up the live record itself, not just the written text, so the second save
    // starts from 2 and writes 3.
    EXPECT_EQ(pd.Version, 2);
    EXPECT_EQ(eng::Prefs::GetString("PersonalData"), CoreText(3, 2));
    EXPECT_TRUE(Store().IsPersonalDataSaved<PersonalData>());
    EXPECT_TRUE(Store().SavePersonalData<PersonalData>());
    EXPECT_EQ(eng::Prefs::GetString("PersonalData"), CoreText(3, 3));
    // A type never requested is not saved.
    EXPECT_FALSE(Store().SavePersonalData<StandInCycle>());
    EXPECT_FALSE(eng::Prefs::HasKey(StandInCycle::Key));
}

// Counting up stops at INT32_MAX instead of wrapping to a negative number, and a version that is
// already negative is taken for one that wrapped, so it goes to the top as well. Zero is an
// ordinary value: 0 becomes 1.
TEST_F(RecordsTest, AVersionAtTheTopOrWrappedBelowZeroSavesAsTheTop) {
    struct Case {
        int32_t stored, saved;
    };
    const std::vector<Case> cases = {
        {INT32_MAX - 1, INT32_MAX}, {INT32_MAX, INT32_MAX}, {-1, INT32_MAX}, {INT32_MIN, INT32_MAX}, {0, 1}, {41, 42},
    };
    for (const auto& c : cases) {
        // The previous case's live record has to go before the new text is stored, because a
        // request returns the existing instance instead of reading the prefs again.
        PersonalDataManager::Reset();
        eng::Prefs::SetString("PersonalData", CoreText(5, c.stored));
        PersonalData& pd = Store().GetPersonalData<PersonalData>();
        ASSERT_EQ(pd.Version, c.stored);
        EXPECT_TRUE(Store().SavePersonalData<PersonalData>());
        EXPECT_EQ(eng::Prefs::GetString("PersonalData"), CoreText(5, c.saved)) << c.stored;
        EXPECT_TRUE(Store().SavePersonalData<PersonalData>());
        // The second save shows that the top is stable: 41 goes to 42 and then 43, while INT32_MAX
        // stays where it is.
        EXPECT_EQ(pd.Version, c.saved == INT32_MAX ? INT32_MAX : c.saved + 1) << c.stored;
    }
}

// The cloud copy wins with a higher version, but a negative version makes the comparison
// meaningless, and the device then keeps its own record. With -1 against INT32_MAX a plain
// comparison would take the cloud copy. Versions don't matter when the device has nothing stored:
// even INT32_MIN is taken then.
TEST_F(RecordsTest, ANegativeVersionOnEitherSideNeverDecidesTheMerge) {
    struct Case {
        std::string name;
        std::optional<int32_t> device;  // none: nothing stored on this device
        int32_t cloud;
        bool taken;
    };
    const std::vector<Case> cases = {
        {"both at the top", INT32_MAX, INT32_MAX, false},
        {"device wrapped", INT32_MIN, 9, false},
        {"device wrapped to -1", -1, INT32_MAX, false},
        {"cloud wrapped", 9, INT32_MIN, false},
        {"both wrapped", -5, -1, false},
        {"nothing on the device", std::nullopt, INT32_MIN, true},
        {"cloud higher", 9, INT32_MAX, true},
    };
    for (const auto& c : cases) {
        PersonalDataManager::Reset();
        eng::Prefs::DeleteAll();
        // Left out for the case without a stored record, since storing a default text would turn
        // it into an ordinary version comparison.
        if (c.device) eng::Prefs::SetString("PersonalData", CoreText(5, *c.device));
        cloud.SetStored(CloudSet({{kCoreCloudKey, CoreText(30, c.cloud)}}));
        const size_t uploads = cloud.UploadCount();
        ASSERT_TRUE(Check()) << c.name;
        EXPECT_EQ(Store().GetPersonalData<PersonalData>().LevelNumber, c.taken ? 30 : 5) << c.name;
        // A taken record is uploaded again: let that land before the next case's cloud copy.
        if (c.taken) {
            EXPECT_EQ(AwaitUploads(uploads + 1), uploads + 1) << c.name;
        }
    }
}

// After a load that was not clean, the next save overwrites the record's own key with what could
// be read. The original text has to be found under the ".Unreadable" key afterwards, or the
// player's progress would be lost for good.
TEST_F(RecordsTest, AnUnreadableStoredRecordIsKeptAsideAndSurvivesTheFirstSave) {
    struct Case {
        std::string name, stored, loaded;
    };
    const std::vector<Case> cases = {
        {"cut off", R"({"LevelNumber":40,"LoginDays":3,"Inventor)", CoreText(1, 1)},
        {"wrong-typed member", R"({"LevelNumber":"forty","Version":8,"Inventories":{"Item.Coin":90}})",
         CoreText(1, 8, 0, R"({"Item.Coin":90})")},
    };
    for (const auto& c : cases) {
        PersonalDataManager::Reset();
        eng::Prefs::DeleteAll();
        eng::Prefs::SetString("PersonalData", c.stored);
        eng::LogCapture log;
        PersonalData& pd = Store().GetPersonalData<PersonalData>();
        EXPECT_EQ(pd.Serialize(), c.loaded) << c.name;
        EXPECT_EQ(log.Count("[PersonDataManager] PersonalData could not be read whole"), 1) << c.name;
        // The key does exist in the prefs here, yet the record counts as unsaved because its text
        // could not be read whole.
        EXPECT_FALSE(Store().IsPersonalDataSaved<PersonalData>()) << c.name;
        ASSERT_TRUE(Store().SavePersonalData<PersonalData>());
        EXPECT_EQ(eng::Prefs::GetString("PersonalData.Unreadable"), c.stored) << c.name;
        EXPECT_NE(eng::Prefs::GetString("PersonalData"), c.stored) << c.name;
    }
}

TEST_F(RecordsTest, LoadLogsTheStoredTextAndSaveLogsTheNewOne) {
    eng::Prefs::SetString("PersonalData", CoreText(2, 4));
    eng::LogCapture log;
    // This request is needed for the save below too: a type that was never requested is not saved.
    Store().GetPersonalData<PersonalData>();
    Store().SavePersonalData<PersonalData>();
    EXPECT_TRUE(log.Contains("[PersonDataManager] Load PersonalData : " + CoreText(2, 4)));
    EXPECT_TRUE(log.Contains("[PersonDataManager] Save PersonalData : " + CoreText(2, 5)));
}

// ---- the cloud check ----

TEST_F(RecordsTest, CloudCheckScenarios) {
    // The expected texts cover both sides of the store: core, progress and cycle are read from the
    // live records, storedCore from the prefs. The uploads column is 0 or 1, since taking several
    // records still leads to one upload of the whole set.
    struct Case {
        std::string name;
        std::map<std::string, std::string> local;  // stored before the start
        Mode mode;
        std::string cloudSet;
        bool bootSavesFirst;  // the core record is saved before the answer, as the boot does
        CloudState state;
        int uploads;  // started by the check
        std::string core, progress, cycle;  // live records after the check
        std::string storedCore;             // the core record's stored text after the check
    };
    const std::string pk = CloudKey(StandInProgress::TypeFullName), ck = CloudKey(StandInCycle::TypeFullName);
    // The boot's early save matters for the version. A fresh record goes from 1 to 2, so a cloud
    // copy at 2 is a tie and the device wins, while one at 3 is taken. Records are decided one by
    // one: in "cloud newer" the core record moves from 4 to 5, but progress at 9 beats the cloud's
    // 3. StandInCycle stores no version, so two copies tie at 1 and the device's count of 2 stays.
    const std::vector<Case> cases = {
        {"fresh install, nothing in the cloud", {}, Mode::Ok, "", true, CloudState::Succeeded, 0, CoreText(1, 2),
         ProgressText(0, 1), CycleText(0), CoreText(1, 2)},
        {"fresh install, a cloud core record of the same version", {}, Mode::Ok,
         CloudSet({{kCoreCloudKey, CoreText(5, 2)}}), true, CloudState::Succeeded, 0, CoreText(1, 2), ProgressText(0, 1),
         CycleText(0), CoreText(1, 2)},
        {"fresh install, a newer cloud set", {}, Mode::Ok,
         CloudSet({{kCoreCloudKey, CoreText(30, 3)}, {pk, ProgressText(7, 4)}, {ck, CycleText(6)}}), true,
         CloudState::Succeeded, 1, CoreText(30, 3), ProgressText(7, 4), CycleText(6), CoreText(30, 3)},
        {"cloud newer", {{"PersonalData", CoreText(5, 4)}, {StandInProgress::Key, ProgressText(2, 9)}}, Mode::Ok,
         CloudSet({{kCoreCloudKey, CoreText(9, 5)}, {pk, ProgressText(1, 3)}}), false, CloudState::Succeeded, 1,
         CoreText(9, 5), ProgressText(2, 9), CycleText(0), CoreText(9, 5)},
        {"cloud older", {{"PersonalData", CoreText(5, 6)}}, Mode::Ok, CloudSet({{kCoreCloudKey, CoreText(9, 5)}}),
         false, CloudState::Succeeded, 0, CoreText(5, 6), ProgressText(0, 1), CycleText(0), CoreText(5, 6)},
        {"equal versions", {{"PersonalData", CoreText(5, 5)}, {StandInCycle::Key, CycleText(2)}}, Mode::Ok,
         CloudSet({{kCoreCloudKey, CoreText(9, 5)}, {ck, CycleText(8)}}), false, CloudState::Succeeded, 0, CoreText(5, 5),
         ProgressText(0, 1), CycleText(2), CoreText(5, 5)},
        {"cleared cloud copy", {{"PersonalData", CoreText(5, 5)}}, Mode::Ok, "", false, CloudState::Succeeded, 0,
         CoreText(5, 5), ProgressText(0, 1), CycleText(0), CoreText(5, 5)},
        {"unreachable", {{"PersonalData", CoreText(5, 5)}}, Mode::Drop, CloudSet({{kCoreCloudKey, CoreText(9, 8)}}),
         true, CloudState::Failed, 0, CoreText(5, 6), ProgressText(0, 1), CycleText(0), CoreText(5, 6)},
        {"server error", {{"PersonalData", CoreText(5, 5)}}, Mode::ServerError, "", false, CloudState::Failed, 0,
         CoreText(5, 5), ProgressText(0, 1), CycleText(0), CoreText(5, 5)},
        {"reply with errCode", {{"PersonalData", CoreText(5, 5)}}, Mode::ErrCode,
         CloudSet({{kCoreCloudKey, CoreText(9, 8)}}), false, CloudState::Failed, 0, CoreText(5, 5), ProgressText(0, 1),
         CycleText(0), CoreText(5, 5)},
        {"time-out", {{"PersonalData", CoreText(5, 5)}}, Mode::Hang, "", false, CloudState::Failed, 0, CoreText(5, 5),
         ProgressText(0, 1), CycleText(0), CoreText(5, 5)},
        {"cloud set not a map", {{"PersonalData", CoreText(5, 5)}}, Mode::Ok, "[\"x\"]", false, CloudState::Failed, 0,
         CoreText(5, 5), ProgressText(0, 1), CycleText(0), CoreText(5, 5)},
        {"corrupt cloud record skipped, the others merged", {{"PersonalData", CoreText(5, 5)}}, Mode::Ok,
         CloudSet({{kCoreCloudKey, R"({"LevelNumber":90,"Version":"x"})"}, {pk, ProgressText(4, 2)}}), false,
         CloudState::Succeeded, 1, CoreText(5, 5), ProgressText(4, 2), CycleText(0), CoreText(5, 5)},
        {"corrupt local record takes the cloud copy", {{"PersonalData", "{\"LevelNumber\":"}}, Mode::Ok,
         CloudSet({{kCoreCloudKey, CoreText(12, 3)}}), false, CloudState::Succeeded, 1, CoreText(12, 3),
         ProgressText(0, 1), CycleText(0), CoreText(12, 3)},
        {"other record types and empty texts skipped", {{"PersonalData", CoreText(5, 5)}}, Mode::Ok,
         CloudSet({{"Nobody.KnowsThis, Casetown, Version=0.0.0.0", "{}"}, {pk, ""}}), false, CloudState::Succeeded, 0,
         CoreText(5, 5), ProgressText(0, 1), CycleText(0), CoreText(5, 5)},
        {"another module's key names the same type", {{"PersonalData", CoreText(5, 5)}}, Mode::Ok,
         CloudSet({{"Vessant.PersonalDataManagement.PersonalData, Game, Version=1.0.0.0", CoreText(8, 6)}}), false,
         CloudState::Succeeded, 1, CoreText(8, 6), ProgressText(0, 1), CycleText(0), CoreText(8, 6)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PersonalDataManager::Reset();
        eng::Prefs::DeleteAll();
        for (const auto& [k, v] : c.local) eng::Prefs::SetString(k, v);
        // This changes the answers to loads only. Saves follow a separate mode that stays Ok here,
        // so an upload that the store lets through is answered normally even in the failing cases.
        cloud.SetMode(c.mode);
        cloud.SetStored(c.cloudSet);
        // The fake cloud counts uploads over the whole test, so each case measures from its own
        // starting count.
        const size_t uploadsBefore = cloud.UploadCount();
        eng::LogCapture log;
        BeginCheck();
        // No frame is stepped between starting the check and this save, so the save comes before
        // the answer is merged. In the unreachable case it is what moves version 5 to 6.
        if (c.bootSavesFirst) Store().SavePersonalData(Store().GetPersonalData<PersonalData>());
        // The fixture cuts the load time-out to one second, so the hanging case ends as Failed
        // well inside the wait.
        ASSERT_TRUE(Await());
        EXPECT_EQ(Store().CloudCheckState(), c.state);
        EXPECT_EQ(UploadsStarted(log), c.uploads);
        EXPECT_EQ(Store().GetPersonalData<PersonalData>().Serialize(), c.core);
        EXPECT_EQ(Store().GetPersonalData<StandInProgress>().Serialize(), c.progress);
        EXPECT_EQ(Store().GetPersonalData<StandInCycle>().Serialize(), c.cycle);
        EXPECT_EQ(eng::Prefs::GetString("PersonalData"), c.storedCore);
        if (c.uploads > 0) {
            // The log counted the upload when it started; the server may receive it later. Waiting
            // here also keeps its body from replacing the cloud copy that the next case sets.
            ASSERT_EQ(AwaitUploads(uploadsBefore + 1), uploadsBefore + 1);
            auto set = ParseSet(cloud.Uploads().back());
            // The upload files the record under this build's own key, also in the last case, where
            // the entry was taken from a key of another module.
            EXPECT_EQ(set[kCoreCloudKey], c.core);
            EXPECT_EQ(set[pk], c.progress);
            EXPECT_EQ(set[ck], c.cycle);
        }
        // Whatever happened, a forced upload now goes only after a check that succeeded.
        eng::LogCapture later;
        const size_t n = cloud.UploadCount();
        Store().SaveToCloud(true);
        // A permitted upload is followed until it reaches the server. For a refused one the log is
        // enough, because a start would be logged there.
        if (c.state == CloudState::Succeeded)
            EXPECT_EQ(AwaitUploads(n + 1), n + 1);
        else
            EXPECT_EQ(UploadsStarted(later), 0);
        cloud.SetMode(Mode::Ok);
    }
}

TEST_F(RecordsTest, TheCheckLogsItsLinesAndEachTakenRecord) {
    eng::Prefs::SetString("PersonalData", CoreText(2, 4));
    cloud.SetStored(CloudSet({{kCoreCloudKey, CoreText(3, 5)}}));
    eng::LogCapture log;
    ASSERT_TRUE(Check());
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error,
                             "从云端拉取存档，data=" + CloudSet({{kCoreCloudKey, CoreText(3, 5)}})));
    EXPECT_TRUE(log.Contains("PersonalData use cloud Data, 4 < 5"));
    // The upload's body replaces the fake cloud's copy, so it has to land before that copy is
    // emptied below; a late one would bring the set back.
    ASSERT_EQ(AwaitUploads(1), 1u);

    PersonalDataManager::Reset();
    cloud.SetStored("");
    eng::LogCapture empty;
    ASSERT_TRUE(Check());
    EXPECT_TRUE(empty.Contains(eng::LogLevel::Error, "存档为null"));
}

// A taken record keeps the cloud's version, 5 here and not 6. If the merge counted it up as an
// ordinary save does, the device would look newer than the copy it had just taken.
TEST_F(RecordsTest, TakenRecordsAreWrittenInOneSaveWithoutCountingTheirVersionsUp) {
    eng::Prefs::SetString("PersonalData", CoreText(2, 4));
    cloud.SetStored(CloudSet({{kCoreCloudKey, CoreText(3, 5)},
                              {CloudKey(StandInProgress::TypeFullName), ProgressText(6, 2)},
                              {CloudKey(StandInCycle::TypeFullName), CycleText(4)}}));
    // The reference must stay valid and show the new level after the check, so the merge has to
    // fill the existing instance instead of replacing it.
    PersonalData& pd = Store().GetPersonalData<PersonalData>();  // held across the merge
    ASSERT_TRUE(Check());
    EXPECT_EQ(pd.LevelNumber, 3);
    EXPECT_EQ(eng::Prefs::GetString("PersonalData"), CoreText(3, 5));
    EXPECT_EQ(eng::Prefs::GetString(StandInProgress::Key), ProgressText(6, 2));
    EXPECT_EQ(eng::Prefs::GetString(StandInCycle::Key), CycleText(4));
    // A second start on the same device finds the same versions and takes none of them again.
    ASSERT_EQ(AwaitUploads(1), 1u);
    // The cloud copy isn't set again: it is now the set uploaded by the first run. Each record
    // meets its own version there, 5 with 5, 2 with 2 and 1 with 1, and ties are not taken.
    PersonalDataManager::Reset();
    eng::LogCapture log;
    ASSERT_TRUE(Check());
    for (const char* name : {"PersonalData", "StandInProgress", "StandInCycle"})
        EXPECT_EQ(log.Count(std::string(name) + " use cloud Data"), 0) << name;
}

// The login count lives in the platform layer as well as in the record, and loading a record can
// raise one from the other. Merely reading a cloud record must not do that before the versions are
// compared: its 40 may reach the layer when version 6 beats 5, but not when version 3 loses.
TEST_F(RecordsTest, ARejectedCloudRecordLeavesTheLoginDaysAlone) {
    struct Case {
        std::string name;
        int cloudVersion;
        int64_t loginDaysAfter;  // the layer's and the record's
    };
    // The case that takes the cloud copy stands last because its upload is not awaited. Put before
    // another case, it could overwrite the set stored for that one.
    const std::vector<Case> cases = {
        {"rejected", 3, 7},
        {"taken", 6, 40},
    };
    for (const auto& c : cases) {
        PersonalDataManager::Reset();
        Brelith::BR::SetLoginDays(7);
        eng::Prefs::SetString("PersonalData", CoreText(5, 5, 2));
        cloud.SetStored(CloudSet({{kCoreCloudKey, CoreText(9, c.cloudVersion, 40)}}));
        EXPECT_EQ(Store().GetPersonalData<PersonalData>().LoginDays, 7) << c.name;  // raised to the layer's count
        ASSERT_TRUE(Check());
        EXPECT_EQ(Brelith::BR::LoginDays(), c.loginDaysAfter) << c.name;
        EXPECT_EQ(Store().GetPersonalData<PersonalData>().LoginDays, c.loginDaysAfter) << c.name;
    }
}

// Once the check is abandoned the player is playing on the local record, so an answer may no
// longer replace it. The versions still decide about uploads: 9 against 5 leaves the state Failed,
// as an upload would overwrite newer progress, while 3 against 5 ends as Succeeded and the forced
// upload goes out.
TEST_F(RecordsTest, ALateAnswerReplacesNothingAndKeepsUploadsOffWhenTheCloudIsNewer) {
    struct Case {
        std::string name;
        int cloudVersion;
        CloudState state;
    };
    const std::vector<Case> cases = {
        {"cloud newer", 9, CloudState::Failed},
        {"cloud older", 3, CloudState::Succeeded},
    };
    for (const auto& c : cases) {
        PersonalDataManager::Reset();
        eng::Prefs::SetString("PersonalData", CoreText(5, 5));
        cloud.SetStored(CloudSet({{kCoreCloudKey, CoreText(60, c.cloudVersion)}}));
        // The delay keeps the answer from arriving before the check is abandoned.
        cloud.SetLoadDelay(0.3);
        PersonalData& pd = Store().GetPersonalData<PersonalData>();
        eng::LogCapture log;
        BeginCheck();
        Store().AbandonCloudCheck();
        ASSERT_TRUE(Await()) << c.name;
        EXPECT_EQ(Store().CloudCheckState(), c.state) << c.name;
        EXPECT_EQ(pd.LevelNumber, 5) << c.name;
        EXPECT_EQ(log.Count("use cloud Data"), 0) << c.name;
        Store().SaveToCloud(true);
        EXPECT_EQ(UploadsStarted(log), c.state == CloudState::Succeeded ? 1 : 0) << c.name;
    }
    cloud.SetLoadDelay(0);
}

TEST_F(RecordsTest, ACheckWithTheCloudSwitchOffCallsBackAtOnce) {
    // Clearing the cloud copy is what turns the cloud switch off here; the empty callback is
    // allowed.
    Store().ClearCloudData({});
    eng::LogCapture log;
    BeginCheck();
    // No frame has been stepped since the check began, so the callback must have run inside the
    // call itself.
    EXPECT_TRUE(checked);
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "未开启云存档"));
}

// ---- uploads ----

TEST_F(RecordsTest, AnUploadCarriesEveryRegisteredTypeAndUnknownCloudEntries) {
    eng::Prefs::SetString(StandInCycle::Key, CycleText(5));  // stored, never requested
    ASSERT_TRUE(Check());                                    // an empty cloud: nothing to merge
    Store().GetPersonalData<PersonalData>().LevelNumber = 8;
    Store().SaveToCloud(true);
    ASSERT_EQ(AwaitUploads(1), 1u);
    auto set = ParseSet(cloud.Uploads().back());
    // The level was changed without a save, so the upload is built from the live record, and
    // uploading leaves the version at 1.
    EXPECT_EQ(set[kCoreCloudKey], CoreText(8, 1));
    EXPECT_EQ(set[CloudKey(StandInCycle::TypeFullName)], CycleText(5));
    // Neither stored nor requested in this test, so it goes up with its defaults instead of being
    // left out.
    EXPECT_EQ(set[CloudKey(StandInProgress::TypeFullName)], ProgressText(0, 1));
    for (const PersonalDataTypes::Info* info : PersonalDataTypes::All())
        EXPECT_TRUE(set.contains(info->cloudKey)) << info->fullName;

    // The next start finds an entry of a type this build does not know: it goes back unchanged.
    const std::string unknownKey = "FutureFeatureData, Casetown, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
    // Set only after the first upload has landed, which would otherwise replace it.
    cloud.SetStored(CloudSet({{unknownKey, R"({"version":4,"stage":2})"}}));
    PersonalDataManager::Reset();
    ASSERT_TRUE(Check());
    Store().SaveToCloud(true);
    ASSERT_EQ(AwaitUploads(2), 2u);
    EXPECT_EQ(ParseSet(cloud.Uploads().back())[unknownKey], R"({"version":4,"stage":2})");
}

// Registered only by its first request, after the cloud check.
class LateRecord : public StandInProgress {
public:
    // The class needs its own full name and its own file name to be stored apart from its parent.
    // The text format is inherited, which is why ProgressText fits it.
    static constexpr std::string_view TypeFullName = "LateRecord";
    std::string FileName() const override { return "Late"; }
};

// The check can't merge an entry whose type isn't registered yet, so the entry has to be kept
// until the first request registers the type and merges it. It is written to the prefs at the
// cloud's version 3, not counted up.
TEST_F(RecordsTest, ATypeRegisteredAfterTheCheckTakesItsCloudEntryOnFirstRequest) {
    cloud.SetStored(CloudSet({{CloudKey("LateRecord"), ProgressText(11, 3)}}));
    ASSERT_TRUE(Check());
    EXPECT_EQ(Store().GetPersonalData<LateRecord>().stars, 11);
    EXPECT_EQ(eng::Prefs::GetString("Late"), ProgressText(11, 3));
    // Takes the type out again so that it doesn't stay registered for tests that run later in the
    // same process. The type is registered by the request above, so an early exit at the check
    // leaves nothing behind.
    PersonalDataTypes::Unregister<LateRecord>();
}

// Without a successful check the store can't know whether the cloud holds newer progress, so even
// forced uploads wait. Neither a missing check nor a failed one opens the way, but a failure isn't
// final: a later success in the same run does.
TEST_F(RecordsTest, UploadsStayOffUntilACheckOfThisRunSucceeds) {
    eng::LogCapture log;
    Store().GetPersonalData<PersonalData>();
    Store().SaveToCloud(true);  // never checked
    EXPECT_EQ(UploadsStarted(log), 0);
    cloud.SetMode(Mode::Drop);
    ASSERT_TRUE(Check());
    Store().SavePersonalData<PersonalData>();
    Store().SaveToCloud(true);
    Store().SaveToCloud(false);
    EXPECT_EQ(UploadsStarted(log), 0);
    // SaveToCloud was refused three times by now, but the line is logged once.
    EXPECT_EQ(log.Count("Upload held back"), 1);
    cloud.SetMode(Mode::Ok);
    ASSERT_TRUE(Check());  // a later check that succeeds lets them through
    Store().SaveToCloud(true);
    EXPECT_EQ(UploadsStarted(log), 1);
    EXPECT_EQ(AwaitUploads(1), 1u);
}

TEST_F(RecordsTest, OneUploadIsInFlightAtATimeAndTheNewestSetGoesLast) {
    ASSERT_TRUE(Check());
    PersonalData& pd = Store().GetPersonalData<PersonalData>();
    // The server counts an upload when it arrives and delays the reply, so the first one is still
    // in flight while levels 3 and 4 are requested.
    cloud.SetSaveDelay(0.3);
    eng::LogCapture log;
    for (int level : {2, 3, 4}) {
        pd.LevelNumber = level;
        Store().SaveToCloud(true);
    }
    EXPECT_EQ(UploadsStarted(log), 1);  // the others wait, and only the newest of them is kept
    ASSERT_EQ(AwaitUploads(2), 2u);
    testsupport::StepUntil(*engine, [&] { return UploadsStarted(log) == 2; }, 2);
    Frames(10);
    EXPECT_EQ(UploadsStarted(log), 2);
    auto uploads = cloud.Uploads();
    // Level 3 was replaced by level 4 while waiting and never reaches the server. Both sets carry
    // version 1, as nothing was saved in between.
    EXPECT_EQ(ParseSet(uploads[0])[kCoreCloudKey], CoreText(2, 1));
    EXPECT_EQ(ParseSet(uploads[1])[kCoreCloudKey], CoreText(4, 1));
    cloud.SetSaveDelay(0);
}

TEST_F(RecordsTest, ARewardedVideoHoldsBackOnlyUploadsThatAreNotForced) {
    ASSERT_TRUE(Check());
    PersonalDataManager::IsPlayingRV = true;
    eng::LogCapture log;
    Store().SaveToCloud(false);
    EXPECT_EQ(UploadsStarted(log), 0);
    Store().SaveToCloud(true);
    // The count covers both requests, so it also shows that the earlier one was not sent along
    // with the forced one.
    EXPECT_EQ(UploadsStarted(log), 1);
}

// Clearing works by uploading an empty text. The switch then goes off, because a later save,
// forced upload or application pause would otherwise put the old progress back into the cloud.
TEST_F(RecordsTest, AfterClearingTheCloudNothingReachesItForTheRestOfTheRun) {
    ASSERT_TRUE(Check());
    bool cleared = false;
    Store().ClearCloudData({probe.Get(), [&] { cleared = true; }});
    ASSERT_EQ(AwaitUploads(1), 1u);
    EXPECT_EQ(cloud.Uploads()[0], "");
    // The server having the empty text isn't enough: the callback runs once the reply has been
    // handled, which needs more frames.
    ASSERT_TRUE(testsupport::StepUntil(*engine, [&] { return cleared; }, 3 * CASETOWN_SLOWDOWN));
    EXPECT_FALSE(PersonalDataManager::EnableCloudData());
    eng::LogCapture log;
    Store().SavePersonalData(Store().GetPersonalData<PersonalData>());
    Store().SaveToCloud(true);
    engine->SendApplicationPause(true);
    EXPECT_EQ(UploadsStarted(log), 0);
}

// Records in memory outlive the prefs they came from. If only the prefs were deleted, the next
// save would write level 30 back.
TEST_F(RecordsTest, DeletingAllPersonalDataResetsTheLiveRecords) {
    ASSERT_TRUE(Check());
    PersonalData& pd = Store().GetPersonalData<PersonalData>();
    pd.LevelNumber = 30;
    pd.Inventories.Set("Item.Coin", 900);
    Store().SavePersonalData<PersonalData>();
    Store().GetPersonalData<StandInProgress>().stars = 12;
    Store().SavePersonalData<StandInProgress>();
    // A key that belongs to no record, to show that the deletion empties the prefs as a whole.
    eng::Prefs::SetInt("SomeFlag", 1);

    Store().DeleteAllPersonalData();
    EXPECT_FALSE(eng::Prefs::HasKey("SomeFlag"));
    EXPECT_FALSE(eng::Prefs::HasKey("PersonalData"));
    EXPECT_EQ(pd.Serialize(), CoreText(1, 1));  // the same live instance, back to its defaults
    EXPECT_EQ(Store().GetPersonalData<StandInProgress>().stars, 0);
    ASSERT_EQ(AwaitUploads(1), 1u);
    EXPECT_EQ(cloud.Uploads().back(), "");
    // The next save writes defaults, never the old progress.
    Store().SavePersonalData<PersonalData>();
    // The reset put the version back to 1, so this save writes 2, just like the first save of a
    // new player.
    EXPECT_EQ(eng::Prefs::GetString("PersonalData"), CoreText(1, 2));
}

} // namespace
} // namespace recordstest
