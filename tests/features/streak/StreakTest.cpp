// The streak event: its status windows on the game clock, the manager's
// operations, the shield intro flag and the record "PerfectStreak".
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "core/DateTimeExtension.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "features/streak/GamePerfectStreakManager.h"
#include "features/streak/PerfectStreakPersonalData.h"
#include "level/GameMainLevelManager.h"
#include "services/GameInventoryManager.h"
#include "services/PersonalDataManager.h"
#include "support/EngineFixture.h"

namespace {

using Vessant::PersonalDataManagement::PersonalDataManager;
using St = EventStatus;

// Puts the streak, level and inventory managers on one object and runs them on a clock the tests
// move by hand. The event itself lives in the shared personal data, outside the managers, so it
// has to be reset around each test.
class StreakTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        PersonalDataManager::Reset();
        // A fixed zero offset keeps date results the same whatever time zone the machine is in.
        DateTime::SetUtcOffsetOverride(0);
        SetEpoch(1741348800);  // 2025-03-07 12:00:00
        // The function reads the member on each call, so a later SetEpoch takes effect without
        // installing the override again.
        eng::WallClock::Override([this] { return now; });
        auto* go = eng::GameObject::Create("GameManager");
        manager = go->AddComponent<GamePerfectStreakManager>();
        main = go->AddComponent<GameMainLevelManager>();
        inventory = go->AddComponent<GameInventoryManager>();
        inventory->Initialize();
        manager->SetMainLevelManager(main);
        manager->SetInventoryManager(inventory);
    }
    // The clock override holds a pointer to this fixture, so it must be removed before the fixture
    // is destroyed.
    void TearDown() override {
        PersonalDataManager::Reset();
        eng::WallClock::Override(nullptr);
        DateTime::SetUtcOffsetOverride(std::nullopt);
        EngineTest::TearDown();
    }
    void SetEpoch(int64_t seconds) { now = std::chrono::system_clock::time_point(std::chrono::seconds(seconds)); }
    // Returns a reference into the live record. Changes made through it reach the manager at once,
    // without a save.
    static PerfectStreakEvent& Event() { return GamePerfectStreakManager::GetData().EventData; }

    std::chrono::system_clock::time_point now;
    GamePerfectStreakManager* manager = nullptr;
    GameMainLevelManager* main = nullptr;
    GameInventoryManager* inventory = nullptr;
};

// Both ends of a window belong to it. An offer at E lasts through E + 86400 and its cooldown
// through E + 172800, and one second later the event is ready again. Once there is a join epoch
// the windows count from the join instead: active through J + 345600, cooldown through J + 432000.
// A clock that reads earlier than the offer gives ReadyToOffer even when the event was joined.
TEST_F(StreakTest, StatusWindowsFollowTheOfferOrTheJoin) {
    // The join lies 50000 seconds after the offer, inside its one-day window.
    constexpr int64_t E = 1741000000, J = 1741050000, Day = 86400;
    struct Case {
        const char* name;
        int64_t offer, join, now;
        St status;
    } cases[] = {
        {"empty", 0, 0, E, St::ReadyToOffer},
        {"before the offer (clock set back)", E, 0, E - 1, St::ReadyToOffer},
        {"offered", E, 0, E, St::Offer},
        {"offer's last second", E, 0, E + Day, St::Offer},
        {"offer lapsed", E, 0, E + Day + 1, St::Cooldown},
        {"cooldown's last second", E, 0, E + 2 * Day, St::Cooldown},
        {"ready again", E, 0, E + 2 * Day + 1, St::ReadyToOffer},
        {"joined", E, J, J, St::Active},
        {"active's last second", E, J, J + 4 * Day, St::Active},
        {"joined and ended", E, J, J + 4 * Day + 1, St::Cooldown},
        {"joined, cooldown's last second", E, J, J + 5 * Day, St::Cooldown},
        {"joined, ready again", E, J, J + 5 * Day + 1, St::ReadyToOffer},
        {"joined, clock set back before the offer", E, J, E - 1, St::ReadyToOffer},
        {"joined without an offer", 0, J, J + 10, St::Active},
        {"joined without an offer, negative now", 0, J, -5, St::ReadyToOffer},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The record keeps epochs in 32 bits, and the values in the table fit. The current time
        // stays 64 bits wide.
        Event().SetOfferEpoch(static_cast<int32_t>(c.offer));
        Event().SetJoinEpoch(static_cast<int32_t>(c.join));
        manager->SetEventFlag(true);
        EXPECT_EQ(manager->GetEventStatus(c.now), c.status);
        // Repeats the check through the overload without an argument, which must read the same
        // moment from the game clock.
        SetEpoch(c.now);
        EXPECT_EQ(manager->GetEventStatus(), c.status);
        // With the flag off the status is None whatever the epochs say, so each row is checked in
        // both positions. The next round switches it on again.
        manager->SetEventFlag(false);
        EXPECT_EQ(manager->GetEventStatus(), St::None);
    }
}

// The offer ends at 1000 + 2147483647 = 2147484647, already past the 32-bit limit, and the
// cooldown ends at 4294968294. The time asked for, 2147485647, lies 1000 seconds into the
// cooldown. Sums kept in 32 bits would wrap to negative numbers and give another status.
TEST_F(StreakTest, LongWindowsDoNotWrapAround) {
    Event().SetOfferEpoch(1000);
    manager->SetOfferDuration(INT32_MAX);
    manager->SetCooldownDuration(INT32_MAX);
    EXPECT_EQ(manager->GetEventStatus(int64_t{INT32_MAX} + 2000), St::Cooldown);
}

// The count belongs to the window now running. An offer 100 seconds old has 86300 seconds left,
// and joining switches to the active window, where 50 seconds have gone and 345550 remain.
TEST_F(StreakTest, SecondsLeftCountTheRunningWindow) {
    constexpr int32_t E = 1741348800;
    Event().SetOfferEpoch(E - 100);
    EXPECT_EQ(manager->GetSecondsLeft(), 86400 - 100);
    Event().SetJoinEpoch(E - 50);
    EXPECT_EQ(manager->GetSecondsLeft(), 345600 - 50);
    // The join was at E - 50, so the active window ended 50 seconds before this moment. In the
    // cooldown the count is 0, neither negative nor the rest of the cooldown.
    SetEpoch(E + 345600);
    EXPECT_EQ(manager->GetEventStatus(), St::Cooldown);
    EXPECT_EQ(manager->GetSecondsLeft(), 0);
    EXPECT_EQ(manager->GetActiveSecondsLeft(), 0);
}

// Follows one event from generation through the offer to the join, checking the saved text after
// each step that changes the event.
TEST_F(StreakTest, AnEventIsOfferedOnceThenJoinedWithTheStartingShields) {
    main->SetLevelNumber(8);
    EXPECT_FALSE(manager->IsLevelReqFulfilled());
    EXPECT_FALSE(manager->CanGenerateNewEvent());
    // The overload with a level judges that level instead of the main level manager's, so 9 passes
    // while the player is still at 8.
    EXPECT_TRUE(manager->CanGenerateNewEvent(9));
    main->SetLevelNumber(9);
    EXPECT_TRUE(manager->CanGenerateNewEvent());
    // Being allowed to generate an event is not enough to offer one, because nothing has been
    // generated yet.
    EXPECT_FALSE(manager->CanOfferEvent());

    // Stamps the offer with the clock's time and saves it. The same number serves as the event's
    // id.
    manager->GenerateNewEvent();
    EXPECT_EQ(Event().OfferEpoch, 1741348800);
    EXPECT_EQ(Event().EventId(), 1741348800);
    EXPECT_EQ(eng::Prefs::GetString("PerfectStreak"),
              R"({"version":0,"offer_epoch":1741348800,"join_epoch":0,"streak_count":0,"is_rewards_claimed":[]})");
    EXPECT_EQ(manager->GetEventStatus(), St::Offer);
    // A running offer blocks a new event, which would otherwise overwrite its epochs.
    EXPECT_FALSE(manager->CanGenerateNewEvent());
    EXPECT_TRUE(manager->CanOfferEvent());
    // Remembers the event's id. CanOfferEvent then turns false although the status is still Offer,
    // so the same event is not offered twice.
    manager->RecordOfferedEvent();
    EXPECT_EQ(manager->LastOfferedEvent(), 1741348800);
    EXPECT_FALSE(manager->CanOfferEvent());

    // Seven shields beforehand show that joining sets the quantity: the result is 2, where adding
    // would give 9.
    inventory->SetItem(GameItemType::Shield, 7);
    SetEpoch(1741348800 + 60);
    manager->JoinEvent();
    EXPECT_EQ(Event().JoinEpoch, 1741348800 + 60);
    EXPECT_EQ(manager->GetEventStatus(), St::Active);
    EXPECT_EQ(inventory->GetItemQuantity(GameItemType::Shield), 2);
    EXPECT_EQ(eng::Prefs::GetString("PerfectStreak"),
              R"({"version":0,"offer_epoch":1741348800,"join_epoch":1741348860,"streak_count":0,"is_rewards_claimed":[]})");
    // An index of -1 with an empty list means there is nothing to claim.
    EXPECT_EQ(manager->GetClaimableMilestone().first, -1);
    EXPECT_TRUE(manager->GetClaimableMilestone().second.empty());
}

// With milestones at 3, 6 and 10, a streak of 7 falls to 6 and one of 11 falls to 10. The
// milestone has to lie strictly below the streak, so 10 falls to 6 and does not stay. The first
// milestone is no resting point: 5 goes to 0, not to 3.
TEST_F(StreakTest, AResetGoesBackToTheLastMilestoneBelowTheStreakFromTheSecondOn) {
    GamePerfectStreakManager::Values values;
    for (int v : {3, 6, 10}) values._milestones.push_back(IntGameItemGens("m" + std::to_string(v), v, {}));
    manager->ApplyValues(values);
    struct Case {
        int streak;
        int after;
    } cases[] = {{0, 0}, {3, 0}, {5, 0}, {7, 6}, {10, 6}, {11, 10}, {40, 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.streak);
        manager->SetStreakCount(c.streak);
        manager->ResetStreakCount();
        EXPECT_EQ(manager->GetStreakCount(), c.after);
    }
    manager->SetStreakCount(2);
    // 2 - 5 would be -3. The count stops at 0, and so does a negative value set directly below.
    manager->AddStreakCount(-5);
    EXPECT_EQ(manager->GetStreakCount(), 0);
    manager->AddStreakCount(4);
    EXPECT_EQ(manager->GetStreakCount(), 4);
    manager->SetStreakCount(-1);
    EXPECT_EQ(manager->GetStreakCount(), 0);
}

// Initialize takes over the stored number only when the key exists, and then only 1 counts as
// shown. A stored 5 therefore turns a flag that was on to off.
TEST_F(StreakTest, TheShieldIntroFlagIsReadOnlyWhenStored) {
    struct Case {
        const char* name;
        std::optional<int> stored;
        bool before;
        bool shown;
    } cases[] = {{"absent keeps the flag", std::nullopt, true, true},
                 {"absent, not shown", std::nullopt, false, false},
                 {"1", 1, false, true},
                 {"0", 0, true, false},
                 {"anything else", 5, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The setter also writes the preference, so it has to run before the case stores or
        // deletes the key. In the opposite order it would overwrite the value under test.
        manager->SetShieldIntroShown(c.before);
        if (c.stored)
            eng::Prefs::SetInt("PrefKey_ShieldIntroShown", *c.stored);
        else
            eng::Prefs::DeleteKey("PrefKey_ShieldIntroShown");
        manager->Initialize();
        EXPECT_EQ(manager->IsShieldIntroShown(), c.shown);
    }
    manager->SetShieldIntroShown(true);
    // The default of -1 tells a missing key apart from a stored 0.
    EXPECT_EQ(eng::Prefs::GetInt("PrefKey_ShieldIntroShown", -1), 1);
    manager->SetShieldIntroShown(false);
    EXPECT_EQ(eng::Prefs::GetInt("PrefKey_ShieldIntroShown", -1), 0);
}

// Loads the real settings with the log captured first, so any warning or error written while they
// are read fails the test and prints its message.
TEST_F(StreakTest, TheShippedSettingsLoadWhole) {
    eng::LogCapture log;
    manager->ApplyValues(eng::LoadTemplate<GamePerfectStreakManager::Values>("GamePerfectStreakManager"));
    for (const auto& line : log.Records()) EXPECT_LT(line.level, eng::LogLevel::Warning) << line.message;
    EXPECT_TRUE(manager->EventFlag());
    EXPECT_EQ(manager->MinLevel(), 9);
    EXPECT_EQ(manager->OfferDuration(), 86400);
    EXPECT_EQ(manager->ActiveDuration(), 345600);
    EXPECT_EQ(manager->CooldownDuration(), 86400);
    // Two milestones are the least that gives the loop below a pair to compare. Equal neighbours
    // fail there as well as falling ones.
    ASSERT_GE(manager->Milestones().size(), 2u);
    for (size_t i = 1; i < manager->Milestones().size(); ++i)
        EXPECT_GT(manager->Milestones()[i].IntValue, manager->Milestones()[i - 1].IntValue);
    // Nothing offers an event: it stays ready to offer.
    EXPECT_EQ(manager->GetEventStatus(), St::ReadyToOffer);
}

} // namespace
