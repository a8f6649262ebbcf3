/*
 * Services that have little or nothing to do still have to answer sensibly: remote config returns
 * the caller's default, store review finishes at once, and the notification manager runs without a
 * controller. Each service is a component on a fresh game object, driven through its public calls
 * and judged by results, callback counts and captured logs. The editor controller must be
 * initialised before it schedules anything, and it reports its work through the log. Clock and
 * time zone overrides are global, so the fixture removes them after each test.
 */
#include <gtest/gtest.h>

#include <set>

#include "core/DefaultRemoteConfigManager.h"
#include "core/EditorLocalNotifController.h"
#include "core/LocalNotifManager.h"
#include "core/StoreReviewManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "support/EngineFixture.h"

using eng::LogCapture;
using eng::LogLevel;

namespace {

class IdleServicesTest : public testsupport::EngineTest {
protected:
    // The clock override in the notification test refers to a local variable that no longer exists
    // when this runs, so it is removed before the engine is torn down and could ask for the time.
    void TearDown() override {
        eng::WallClock::Override(nullptr);
        DateTime::SetUtcOffsetOverride(std::nullopt);
        EngineTest::TearDown();
    }
    // Gives each component its own game object, named after the type. The tests use the returned
    // pointer without deleting it.
    template <class T>
    T* Make() {
        return eng::GameObject::Create(typeid(T).name())->AddComponent<T>();
    }
};

TEST_F(IdleServicesTest, RemoteConfigAnswersTheCallersDefaults) {
    auto* config = Make<DefaultRemoteConfigManager>();
    // The calls go through the base class to cover the virtual interface; the derived pointer is
    // kept for the members that the checks at the end need.
    BaseRemoteConfigManager* base = config;
    int updates = 0;
    base->ConfigsUpdatedCallback.Add(eng::Unbound, [&] { ++updates; });
    EXPECT_FALSE(base->IsInitialized());
    // A second Initialize must be harmless, and the ready state has to be there right after the
    // call, without waiting for a frame.
    base->Initialize();
    base->Initialize();
    EXPECT_TRUE(base->IsInitialized());
    base->FetchConfigs();
    // Leaves time after the fetch for a late update to arrive, since the callback count must still
    // be 0 at the end.
    Seconds(2);

    struct Case {
        const char* key;
        int i;
        float f;
        bool b;
        std::string s;
    };
    for (const Case& c : std::vector<Case>{{"return_menu_min_level", 4, 0.f, false, ""},
                                           {"int_ad_cooldown", -1, 120.5f, true, "x"},
                                           {"energy_is_active", 0, -3.f, true, "long text"},
                                           {"", 7, 1.f, false, "{}"}}) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(base->GetIntValue(c.key, c.i), c.i);
        EXPECT_EQ(base->GetFloatValue(c.key, c.f), c.f);
        EXPECT_EQ(base->GetBoolValue(c.key, c.b), c.b);
        // Asking the same key for the opposite value rules out a fixed or remembered answer: the
        // result has to follow the default passed in.
        EXPECT_EQ(base->GetBoolValue(c.key, !c.b), !c.b);
        EXPECT_EQ(base->GetStringValue(c.key, c.s), c.s);
    }
    EXPECT_EQ(base->GetKeyValueStrings(), "");
    EXPECT_EQ(updates, 0);
    EXPECT_EQ(config->MinimumFetchInterval(), 1800);
    EXPECT_TRUE(config->InstallationToken.empty());
}

TEST_F(IdleServicesTest, StoreReviewEndsAtOnce) {
    auto* review = Make<StoreReviewManager>();
    review->Initialize();
    LogCapture logs;
    // The returned operation is already done when the call returns, so a caller that waits for it
    // after a win is not held up, even on repeated calls.
    for (int win = 0; win < 3; ++win) EXPECT_TRUE(review->ShowStoreReview().IsDone());
    EXPECT_TRUE(logs.Records().empty());
}

TEST_F(IdleServicesTest, NotificationManagerRecordsOnlyItsFirstInitialisation) {
    // With an offset of 0 local time equals UTC, so the expected 08:40 holds on any machine.
    DateTime::SetUtcOffsetOverride(0);
    auto now = std::chrono::system_clock::from_time_t(1772700000);  // 2026-03-05 08:40 UTC
    // Captures now by reference, so adding five hours to it further down moves the clock.
    eng::WallClock::Override([&] { return now; });
    auto* manager = Make<LocalNotifManager>();
    int raised = 0;
    manager->InitializedCallback.Add(eng::Unbound, [&] { ++raised; });
    EXPECT_EQ(manager->InitializeDatetime(), DateTime::MinValue());
    manager->Initialize();
    DateTime first = manager->InitializeDatetime();
    EXPECT_EQ(first, DateTime(2026, 3, 5, 8, 40, 0));
    now += std::chrono::hours(5);
    // The clock now says 13:40, but the recorded time must stay 08:40.
    manager->Initialize();
    EXPECT_EQ(manager->InitializeDatetime(), first);
    // Without a controller the manager records its start time yet neither raises the callback nor
    // counts as initialised.
    EXPECT_EQ(raised, 0);
    EXPECT_EQ(manager->GetController(), nullptr);
    EXPECT_FALSE(manager->IsInitialized());

    LogCapture logs;
    manager->CancelAndReschedule();
    EXPECT_TRUE(logs.Contains(LogLevel::Error, "Local notif: controller not found!"));
}

TEST_F(IdleServicesTest, EditorControllerLogsWhatItWouldSchedule) {
    auto* controller = Make<EditorLocalNotifController>();
    LogCapture logs;
    DateTime at(2026, 3, 5, 20, 0, 0);
    controller->ScheduleNotification("T", "B", at);
    EXPECT_TRUE(logs.Contains(LogLevel::Error, "Editor Local Notif: Not initialized yet"));

    int completed = 0;
    // Initialize returns a routine that does its work once started. The first finishes inside
    // StartRoutine, as no frame passes before the count is checked; the second just logs and
    // leaves its callback uncalled, so the count stays at 1.
    controller->StartRoutine(controller->Initialize([&] { ++completed; }));
    controller->StartRoutine(controller->Initialize([&] { ++completed; }));
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(controller->IsInitialized());
    EXPECT_TRUE(logs.Contains("Editor Local Notif: Initialized already!"));

    controller->ScheduleNotification("Case", "A new case", at);
    EXPECT_TRUE(logs.Contains("EDITOR LOCAL NOTIF: SCHEDULE NOTIFICATION WITH TITLE = 'Case' AND BODY = 'A new case AT " +
                              at.ToString()));
    controller->CancelAllNotifications();
    EXPECT_TRUE(logs.Contains("Editor Local Notif: Cancel All"));
}

TEST_F(IdleServicesTest, NotificationPoolFromTemplateAndRandomPick) {
    LocalNotifPool pool;
    // Members left out keep their defaults, and a delay of the wrong type ("soon") reads as 0
    // while its entry stays in the pool.
    ASSERT_TRUE(eng::ReadJsonText(R"({"_name":"daily","_notifsData":[
        {"_name":"a","_titleL10N":{"Key":"N/a","Value":"A"},"_delayInSeconds":60},
        {"_name":"b","_bodyL10N":{"Key":"N/b","Value":"B"}},
        {"_name":"c","_delayInSeconds":"soon"}]})",
                                  pool, "pool"));
    EXPECT_EQ(pool.Name(), "daily");
    ASSERT_EQ(pool.NotifsData().size(), 3u);
    EXPECT_EQ(pool.NotifsData()[0].TitleL10N().Key, "N/a");
    EXPECT_EQ(pool.NotifsData()[0].DelayInSeconds(), 60);
    EXPECT_EQ(pool.NotifsData()[1].BodyL10N().Value, "B");
    EXPECT_EQ(pool.NotifsData()[2].DelayInSeconds(), 0);

    std::set<std::string> picked;
    // This test sets no seed. If the three entries are equally likely, 60 picks miss one with a
    // chance of about 3 * (2/3)^60, roughly 8 in 100 billion.
    for (int i = 0; i < 60; ++i) picked.insert(pool.RandomNotifData()->Name());
    EXPECT_EQ(picked, (std::set<std::string>{"a", "b", "c"}));
    // An empty pool gives null, so callers must check before using the pick. The loop above may
    // skip that because its pool has three entries.
    EXPECT_EQ(LocalNotifPool().RandomNotifData(), nullptr);
}

} // namespace
