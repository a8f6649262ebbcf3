// The record "PerfectStreak": the event's JSON alone, no store version, read
// member by member; and what that means for the cloud copy at start-up.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/PersonalDataTypes.h"
#include "engine/core/Log.h"
#include "features/streak/GamePerfectStreakManager.h"
#include "features/streak/PerfectStreakPersonalData.h"
#include "tests/services/RecordsFixture.h"

namespace {

using recordstest::RecordsTest;

// Builds the expected text by hand in the order Serialize writes its keys, so the tests compare
// whole strings and a moved, missing or extra key fails. The claimed argument is pasted in
// unquoted and must itself be JSON: EventText(1, 10, 20, 5, "[true]") ends in
// "streak_count":5,"is_rewards_claimed":[true]}.
std::string EventText(int version, int offer, int join, int streak, const std::string& claimed) {
    return R"({"version":)" + std::to_string(version) + R"(,"offer_epoch":)" + std::to_string(offer) +
           R"(,"join_epoch":)" + std::to_string(join) + R"(,"streak_count":)" + std::to_string(streak) +
           R"(,"is_rewards_claimed":)" + claimed + "}";
}

// Writes a record, reads it back into a second one and compares the two texts, so a member lost on
// either side shows up.
TEST(PerfectStreakRecordText, TheEventsKeysInOrderAndNoStoreVersion) {
    PerfectStreakPersonalData data;
    EXPECT_EQ(data.Serialize(), EventText(0, 0, 0, 0, "[]"));
    EXPECT_TRUE(data.EventData.IsEmpty());
    data.Version = 12;  // the store's counter is not part of the text
    data.EventData.Version = 3;
    data.EventData.SetOfferEpoch(1741000000);
    data.EventData.SetJoinEpoch(1741000500);
    data.EventData.SetStreakCount(4);
    // Claiming index 2 on an empty list has to create entries 0 and 1 as unclaimed, which is why
    // the text below shows [false,false,true].
    data.EventData.SetIsRewardClaimed(2, true);
    EXPECT_FALSE(data.EventData.IsEmpty());
    EXPECT_EQ(data.Serialize(), EventText(3, 1741000000, 1741000500, 4, "[false,false,true]"));
    PerfectStreakPersonalData back;
    EXPECT_TRUE(back.Deserialize(data.Serialize()));
    EXPECT_EQ(back.Serialize(), data.Serialize());
    // The source record stood at 12, but the text holds only the event's own version 3, so the
    // record read back keeps its initial 1.
    EXPECT_EQ(back.Version, 1);

    // The lookup goes by the C++ type, and a null result has to stop the test because the next
    // check reads through the pointer.
    const PersonalDataTypes::Info* info = PersonalDataTypes::Find(typeid(PerfectStreakPersonalData));
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->cloudKey,
              "PerfectStreakPersonalData, Casetown, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null");
    EXPECT_EQ(data.FileName(), "PerfectStreak");
}

// Every case loads the same full event and then reads a second text over it, so a member that
// keeps its value differs visibly from one reset to zero. The return value reports whether
// everything present was readable, not whether anything was applied: with a bad "offer_epoch" and
// a good "join_epoch" of 30 the result is false, yet the join epoch still becomes 30. A streak of
// -3 is stored as 0 and still counts as readable.
TEST(PerfectStreakRecordText, ReadsEachPresentMember) {
    struct Case {
        const char* name;
        std::string text;
        bool whole;
        std::string after;  // starting from EventText(1, 10, 20, 5, "[true]")
    } cases[] = {
        {"a whole event", EventText(2, 30, 40, 6, "[false,true]"), true, EventText(2, 30, 40, 6, "[false,true]")},
        {"a negative streak", R"({"streak_count":-3})", true, EventText(1, 10, 20, 0, "[true]")},
        {"missing members keep theirs", R"({"join_epoch":0})", true, EventText(1, 10, 0, 5, "[true]")},
        {"a present list replaces the list", R"({"is_rewards_claimed":[]})", true, EventText(1, 10, 20, 5, "[]")},
        {"a list entry that is no boolean keeps its place", R"({"is_rewards_claimed":[true,1,true]})", false,
         EventText(1, 10, 20, 5, "[true,false,true]")},
        {"a list of the wrong type", R"({"is_rewards_claimed":{"0":true},"streak_count":2})", false,
         EventText(1, 10, 20, 2, "[true]")},
        {"a member of the wrong type", R"({"offer_epoch":"soon","join_epoch":30})", false, EventText(1, 10, 30, 5, "[true]")},
        {"an epoch past 32 bits", R"({"offer_epoch":4294967296})", false, EventText(1, 10, 20, 5, "[true]")},
        {"not JSON changes nothing", R"({"offer_epoch":)", false, EventText(1, 10, 20, 5, "[true]")},
        {"not an object changes nothing", "[1]", false, EventText(1, 10, 20, 5, "[true]")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        eng::LogCapture quiet;
        PerfectStreakPersonalData data;
        // If the starting event did not load, the values expected afterwards would mean nothing,
        // so the case stops here.
        ASSERT_TRUE(data.Deserialize(EventText(1, 10, 20, 5, "[true]")));
        EXPECT_EQ(data.Deserialize(c.text), c.whole);
        EXPECT_EQ(data.Serialize(), c.after);
    }
}

// Reading outside the list gives false, and a write to a negative index is ignored. A write past
// the end grows the list: index 1 on an empty list gives two entries, the first unclaimed.
// Clearing a claim keeps the entry, so the list never shrinks in these steps and ends as two false
// values.
TEST(PerfectStreakRecordText, ClaimsOutsideTheListReadUnclaimed) {
    PerfectStreakEvent e;
    EXPECT_FALSE(e.IsRewardClaimed(-1));
    EXPECT_FALSE(e.IsRewardClaimed(0));
    e.SetIsRewardClaimed(-1, true);
    EXPECT_TRUE(e.IsRewardsClaimed().empty());
    e.SetIsRewardClaimed(1, true);
    EXPECT_FALSE(e.IsRewardClaimed(0));
    EXPECT_TRUE(e.IsRewardClaimed(1));
    EXPECT_FALSE(e.IsRewardClaimed(2));
    e.SetIsRewardClaimed(1, false);
    EXPECT_EQ(e.IsRewardsClaimed(), (std::vector<bool>{false, false}));
}

// Every loaded copy has the initial version, so the cloud copy of a record
// this device holds is never newer, whatever the event's own "version" says;
// only a device without one takes the cloud's.
TEST_F(RecordsTest, TheCloudCopyNeverReplacesAStreakRecordTheDeviceHolds) {
    const std::string key = recordstest::CloudKey(PerfectStreakPersonalData::TypeFullName);
    struct Case {
        const char* name;
        bool deviceHasOne;
        std::string expected;
    } cases[] = {
        {"the device holds one", true, EventText(0, 100, 150, 2, "[]")},
        {"a fresh install", false, EventText(99, 200, 250, 7, "[true]")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // An upload begun by the previous case must finish before the records and preferences are
        // wiped, or it would overlap the next case's set-up.
        ASSERT_TRUE(testsupport::StepUntil(*engine, [] { return !Store().UploadInFlight(); }));
        // Both steps are needed for a fresh install: the reset drops the loaded records and
        // DeleteAll removes the stored text they would be read from again.
        Vessant::PersonalDataManagement::PersonalDataManager::Reset();
        eng::Prefs::DeleteAll();
        if (c.deviceHasOne) {
            // Saved several times in an earlier run: the store's counter went up, the text does not carry it.
            auto& data = GamePerfectStreakManager::GetData();
            data.EventData.SetOfferEpoch(100);
            data.EventData.SetJoinEpoch(150);
            data.EventData.SetStreakCount(2);
            // The counter starts at 1 and each save adds one, so five saves leave it at 6.
            for (int i = 0; i < 5; ++i) Store().SavePersonalData<PerfectStreakPersonalData>();
            EXPECT_EQ(data.Version, 6);
            // Stands for a restart. The loaded copy with counter 6 is dropped, and the next
            // GetData reads the stored text and starts again at 1.
            Vessant::PersonalDataManagement::PersonalDataManager::Reset();
        }
        // The cloud event differs from the device's in every member, so a mixture of the two
        // copies could not pass for either.
        cloud.SetStored(recordstest::CloudSet({{key, EventText(99, 200, 250, 7, "[true]")}}));
        ASSERT_TRUE(Check());
        auto& live = GamePerfectStreakManager::GetData();
        EXPECT_EQ(live.Serialize(), c.expected);
        EXPECT_EQ(live.Version, 1);
        // The preferences must match as well, so an event taken from the cloud is also stored on
        // the device and not just held in memory.
        EXPECT_EQ(eng::Prefs::GetString("PerfectStreak"), c.expected);
    }
}

} // namespace
