/*
 * Tests when the data manager sends the player's records to the cloud: after a delayed save, on
 * pause, resume, hide and quit. The fixture sets the remote save interval, creates the component
 * and lets a frame pass. The tests then cause saves or engine events and count uploads through the
 * log or the fake cloud. An upload in flight holds up the next, so the tests call Settle before
 * measuring.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "platform_sdk/Impl/AbstractImplementation.h"
#include "platform_sdk/RemoteConfig.h"
#include "services/DataManager.h"
#include "tests/services/RecordsFixture.h"

namespace recordstest {
namespace {

class DataManagerTest : public RecordsTest {
protected:
    void SetUp() override {
        RecordsTest::SetUp();
        ASSERT_TRUE(Check());
        // The interval has to be in the remote configuration before the component is created and
        // started, or it would not reach saveInterval. The text "10" becomes 10 seconds.
        Brelith::RemoteConfig::Instance().customDataMap["SaveInterval"] = "10";
        scheduler = eng::GameObject::Create("DataManager")->AddComponent<DataManager>();
        Frames(1);
    }
    void TearDown() override {
        // The configuration is a shared instance, so the entry is taken out again for the tests
        // that follow.
        Brelith::RemoteConfig::Instance().customDataMap.erase("SaveInterval");
        RecordsTest::TearDown();
    }
    // Waits until the last upload has been answered, so the next one is sent at once.
    void Settle() {
        testsupport::StepUntil(*engine, [&] { return !Store().UploadInFlight(); }, 3 * CASETOWN_SLOWDOWN);
    }
    // Saves the core record as it stands; the tests need the act of saving, not a change in the
    // data.
    void SaveCore() { Store().SavePersonalData(Store().GetPersonalData<PersonalData>()); }

    eng::Ref<DataManager> scheduler;
};

TEST_F(DataManagerTest, TheSaveIntervalComesFromTheRemoteConfiguration) {
    EXPECT_EQ(scheduler->saveInterval, 10.f);
    EXPECT_EQ(scheduler->saveDelay, 2.f);
}

// Frame by frame on virtual time: actions at their times, and the game time at
// which each upload started.
TEST_F(DataManagerTest, TheDelayedUploadIsArmedOncePerIntervalAndFiresTwoSecondsLater) {
    struct Action {
        double at;
        bool rearm;  // arm the delay directly instead of saving
    };
    struct Case {
        std::string name;
        float interval;
        std::vector<Action> actions;
        std::vector<double> uploads;
    };
    // With interval 10, the save at 5 is too early and the one at 10.2 arms the upload for 12.2.
    // The save at 11 does not move it, and 19 is again too early. The save at 21 arms the upload
    // at 23, though 21 is just 8.8 after 12.2: the interval counts from the arming at 10.2. Direct
    // arming at 3 and 4.5 gives one upload, at 4.5 + 2 = 6.5.
    const std::vector<Case> cases = {
        {"saves inside the first interval arm nothing", 10, {{3, false}, {9.9, false}}, {}},
        {"the first save past the interval arms; the next waits a whole interval",
         10,
         {{5, false}, {10.2, false}, {11, false}, {19, false}, {21, false}},
         {12.2, 23}},
        {"arming again restarts the delay", 1200, {{3, true}, {4.5, true}}, {6.5}},
        {"saves every few seconds under the default interval", 1200,
         {{2, false}, {6, false}, {10, false}, {14, false}, {18, false}}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Settle();
        scheduler->saveInterval = c.interval;
        // The cases share one scheduler, so the interval starts afresh here and a delay left armed
        // by the case before is dropped.
        scheduler->lastSaveTime = eng::Time::time();
        scheduler->beginSaveDelay = false;
        const double start = eng::Time::time();
        eng::LogCapture log;
        std::vector<double> uploads;
        size_t next = 0;
        int seen = 0;
        const double end = start + 30;
        while (eng::Time::time() < end) {
            const double now = eng::Time::time() - start;
            // Frame times are sums of fractions; the small margin keeps an action from slipping a
            // frame through rounding. Actions must be listed in order of time, since next moves
            // only forward.
            while (next < c.actions.size() && c.actions[next].at <= now + 1e-9) {
                if (c.actions[next].rearm)
                    scheduler->SaveToCloudDelay();
                else
                    SaveCore();
                ++next;
            }
            engine->Step();
            // The log gives a running total, so a rise above seen marks a new upload in this step.
            if (int n = UploadsAsked(log); n > seen) {
                seen = n;
                uploads.push_back(eng::Time::time() - start);
            }
        }
        ASSERT_EQ(uploads.size(), c.uploads.size());
        // Actions and uploads can happen only on frames, so the times may differ by two and a half
        // frames of 1/60 second, about 0.04 seconds.
        for (size_t i = 0; i < uploads.size(); ++i) EXPECT_NEAR(uploads[i], c.uploads[i], 2.5 / 60) << i;
    }
}

TEST_F(DataManagerTest, PauseResumeQuitAndTheHostsHideNoticeUpload) {
    struct Case {
        std::string name;
        bool playingVideo;
        std::function<void()> event;
        int uploads;
    };
    // A hide notice during a video uploads nothing, while a pause during a video still does. Each
    // case starts a fresh log capture, so its count begins at zero.
    const std::vector<Case> cases = {
        {"pause", false, [&] { engine->SendApplicationPause(true); }, 1},
        {"resume", false, [&] { engine->SendApplicationPause(false); }, 1},
        {"pause during a video", true, [&] { engine->SendApplicationPause(true); }, 1},
        {"hide", false, [&] { Brelith::BR::Implementation()->onHide.Invoke(); }, 1},
        {"hide during a video", true, [&] { Brelith::BR::Implementation()->onHide.Invoke(); }, 0},
        {"quit (last: an engine quits once)", true, [&] { engine->SendApplicationQuit(); }, 1},
    };
    for (const auto& c : cases) {
        Settle();
        PersonalDataManager::IsPlayingRV = c.playingVideo;
        eng::LogCapture log;
        c.event();
        EXPECT_EQ(UploadsStarted(log), c.uploads) << c.name;
    }
}

// The quit's upload, and any still in flight, land before the quit returns
// (the program ends right after it); a service that never answers holds the
// quit only for the engine's limit.
TEST_F(DataManagerTest, TheQuitWaitsForItsUploadAndTheOnesInFlight) {
    struct Case {
        std::string name;
        FakeCloud::Mode save;
        double answerAfter;     // real seconds
        bool inFlightBefore;    // an upload started just before the quit
        size_t received;        // uploads the server saw by the end of the quit
        bool landed;            // the last of them was answered
    };
    const std::vector<Case> cases = {
        {"a quick answer", FakeCloud::Mode::Ok, 0, false, 1, true},
        {"a slow answer", FakeCloud::Mode::Ok, 0.6, false, 1, true},
        {"one in flight, then the quit's", FakeCloud::Mode::Ok, 0.3, true, 2, true},
        {"no answer", FakeCloud::Mode::Hang, 0, false, 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // An engine can quit only once, so each case gets a new one. This call closes the SetUp
        // that ran before it, and the framework's own TearDown closes the last SetUp below.
        TearDown();
        cloud.SetSaveMode(FakeCloud::Mode::Ok);
        cloud.SetSaveDelay(0);
        cloud.SetStored("");  // a new device with nothing in the cloud
        SetUp();
        Settle();
        engine->exitWaitSeconds = 1.5;
        // The slow or silent answers begin only after Settle, so uploads from the start-up are
        // answered quickly and stay out of the count taken below.
        cloud.SetSaveMode(c.save);
        cloud.SetSaveDelay(c.answerAfter);
        const size_t before = cloud.UploadCount();
        auto& core = Store().GetPersonalData<PersonalData>();
        if (c.inFlightBefore) {
            // Level 5 goes out first and is still unanswered when the quit sends level 6. Both
            // answers, at 0.3 seconds apiece, fit into the limit of 1.5.
            core.LevelNumber = 5;
            Store().SaveToCloud(true);
            Frames(1);
        }
        core.LevelNumber = 6;
        SaveCore();
        const auto start = std::chrono::steady_clock::now();
        engine->SendApplicationQuit();
        const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        // This bound holds for the silent service too: the quit gives up at the limit, with some
        // room for slow machines.
        EXPECT_LT(took, engine->exitWaitSeconds + 0.5 * CASETOWN_SLOWDOWN);
        // What the server saw by the moment the program would end.
        EXPECT_EQ(cloud.UploadCount() - before, c.received);
        // With no answer the upload is still in flight after the quit, although the server has
        // received it.
        EXPECT_EQ(!Store().UploadInFlight(), c.landed);
        if (c.landed) {
            auto set = ParseSet(cloud.Stored());
            auto record = eng::ParseJson(set[kCoreCloudKey], "core");
            ASSERT_TRUE(record.has_value());
            EXPECT_EQ((*record)["LevelNumber"], 6) << "the newest set landed last";
        }
    }
}

TEST_F(DataManagerTest, ALaterInstanceIsADuplicateAndTheFirstSurvivesSceneLoads) {
    // The reference is there to notice the destruction: after two frames it compares equal to
    // null, and the raw pointer must not be used any more.
    auto* second = eng::GameObject::Create("DataManager (2)")->AddComponent<DataManager>();
    eng::Ref<DataManager> secondRef(second);
    Frames(2);
    EXPECT_EQ(DataManager::Instance(), scheduler.Get());
    EXPECT_EQ(secondRef, nullptr);
    eng::LogCapture log;
    Brelith::BR::Implementation()->onHide.Invoke();
    EXPECT_EQ(UploadsStarted(log), 1);  // one handler, not two
}

} // namespace
} // namespace recordstest
