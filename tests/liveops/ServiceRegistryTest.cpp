/*
 * Checks the service registry, the settings lookup, the recorded install version, the routine host
 * and the short time text. The registry tests start with LiveOpsSystem uninitialized and call
 * Initialize themselves, so they can also look at the state before it. Get throws for an unknown
 * type while Find returns null, and a throw inside a component's Update is logged without ending
 * the frame.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "liveops/CoroutineRunner.h"
#include "liveops/LiveOpsSystemSettings.h"
#include "liveops/NoAdsService.h"
#include "liveops/OfferService.h"
#include "liveops/TavixUserData.h"
#include "liveops/TimeUtils.h"
#include "LiveOpsFixture.h"

namespace {

using livetest::LiveOpsTest;

// A type that has neither a service nor a settings provider. The expected messages quote its name,
// so renaming it means changing them too.
class Unregistered : public eng::Object {};

TEST_F(LiveOpsTest, RegistryCreatesItsServicesOnceInTheFixedOrder) {
    eng::Object listener;
    int raised = 0;
    // Subscribed before the first Initialize; the second one neither raises the event again nor
    // replaces the services.
    LiveOpsSystem::OnInitialized().Add(&listener, [&] { ++raised; });
    EXPECT_FALSE(LiveOpsSystem::IsInitialized());
    LiveOpsSystem::Initialize();
    BalancyService* first = LiveOpsSystem::Get<BalancyService>();
    LiveOpsSystem::Initialize();
    EXPECT_TRUE(LiveOpsSystem::IsInitialized());
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(LiveOpsSystem::Get<BalancyService>(), first);
    // The whole list is compared in order, so adding, removing or moving a service means changing
    // this list too.
    EXPECT_EQ(LiveOpsSystem::RegisteredServices(),
              (std::vector<std::string>{"BalancyService", "InventoryService", "NoAdsService", "RewardService", "OfferService",
                                        "PurchaseService", "RemoteShopService", "OfferPopupService", "DebugService"}));
}

TEST_F(LiveOpsTest, RegistryErrorsNameTheType) {
    // Turns a throw into its text; a call that does not throw gives "no error", which then fails
    // the comparison with a readable difference.
    auto message = [](auto&& fn) {
        try {
            fn();
        } catch (const std::exception& e) {
            return std::string(e.what());
        }
        return std::string("no error");
    };
    // Before the services exist a lookup fails the same way, without touching a missing map.
    EXPECT_EQ(message([] { LiveOpsSystem::Get<BalancyService>(); }),
              "TAVIX OFFER SYSTEM: Service of type BalancyService not registered.");
    LiveOpsSystem::Initialize();
    BalancyService* bridge = LiveOpsSystem::Get<BalancyService>();
    EXPECT_THROW(LiveOpsSystem::Get<Unregistered>(), InvalidOperationError);
    EXPECT_EQ(message([] { LiveOpsSystem::Get<Unregistered>(); }),
              "TAVIX OFFER SYSTEM: Service of type Unregistered not registered.");
    EXPECT_THROW(LiveOpsSystem::Add(std::make_unique<BalancyService>()), std::invalid_argument);
    EXPECT_EQ(message([] { LiveOpsSystem::Add(std::make_unique<BalancyService>()); }),
              "TAVIX OFFER SYSTEM: Service of type BalancyService already added");
    // A refused Add leaves the first instance in place, so the pointer taken earlier still
    // matches.
    EXPECT_EQ(LiveOpsSystem::Get<BalancyService>(), bridge);
    EXPECT_EQ(LiveOpsSystem::Find<Unregistered>(), nullptr);
}

// A component that looks up a service nobody registered, every frame.
class WrongLookup : public eng::Component {
protected:
    void Update() override { LiveOpsSystem::Get<Unregistered>(); }
};
class FrameCounter : public eng::Component {
public:
    int updates = 0;

protected:
    void Update() override { ++updates; }
};

TEST_F(LiveOpsTest, AFailedLookupInAFrameIsLoggedAndTheFrameGoesOn) {
    LiveOpsSystem::Initialize();
    eng::GameObject::Create("Wrong")->AddComponent<WrongLookup>();
    auto* counter = eng::GameObject::Create("Counter")->AddComponent<FrameCounter>();
    eng::LogCapture logs;
    Frames(3);
    // Three frames give three updates and three messages: the throwing component is neither
    // switched off nor able to end the frame for the others.
    EXPECT_EQ(counter->updates, 3);
    EXPECT_EQ(logs.Count("TAVIX OFFER SYSTEM: Service of type Unregistered not registered."), 3);
    EXPECT_TRUE(LiveOpsSystem::IsInitialized());
    EXPECT_NE(LiveOpsSystem::Find<OfferService>(), nullptr);
}

TEST_F(LiveOpsTest, SettingsInstallVersionAndRoutineHost) {
    auto settings = TavixSettingsService::GetSettings<LiveOpsSystemSettings>();
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->ApiGameID, "");
    EXPECT_EQ(settings->GetEnvironment(), sdk::liveops::Environment::Stage);
    LiveOpsSystemSettings::SetDebugBuild(false);
    EXPECT_EQ(settings->GetEnvironment(), sdk::liveops::Environment::Production);
    // The flag is static and would carry over into later tests, so it goes back to the value that
    // gave Stage above.
    LiveOpsSystemSettings::SetDebugBuild(true);

    eng::LogCapture logs;
    EXPECT_EQ(TavixSettingsService::GetSettings<Unregistered>(), nullptr);
    EXPECT_TRUE(logs.Contains(eng::LogLevel::Error,
                              "Tavix Settings Service: Failed to find settings provider for type 'Unregistered'.Make sure "
                              "you have implemented 'ITavixSettingsProvider' interface.If the issue persists please contact "
                              "Tavix Studios support."));

    EXPECT_EQ(TavixUserData::InstallVersion(), "");
    TavixUserData::RecordInstallVersion("1.0.0");
    // The first recorded version wins, so this call must leave 1.0.0 in place.
    TavixUserData::RecordInstallVersion("2.0.0");
    EXPECT_EQ(TavixUserData::InstallVersion(), "1.0.0");

    auto* host = Services::CoroutineRunner::Instance();
    ASSERT_NE(host, nullptr);
    EXPECT_EQ(host->gameObject().name(), "LiveOpsSystem_CoroutineRunner");
    EXPECT_EQ(host->gameObject().scene(), &engine->DontDestroyScene());
    EXPECT_EQ(Services::CoroutineRunner::Instance(), host);
}

// From one hour up the seconds are dropped and the text ends in a space: 3725 is 1h 2m 5s and
// reads "1h 2m ". Below that, minutes and seconds are shown, so 3599, which is 59 * 60 + 59, reads
// "59m 59s". A negative time reads as zero.
TEST(TimeUtilsTest, FormatTimeShowsTheTwoLargestUnits) {
    struct Case {
        int64_t seconds;
        const char* text;
    };
    for (const Case& c : std::vector<Case>{{0, "0s"},
                                           {7, "7s"},
                                           {59, "59s"},
                                           {60, "1m 0s"},
                                           {125, "2m 5s"},
                                           {3599, "59m 59s"},
                                           {3600, "1h 0m "},
                                           {3725, "1h 2m "},
                                           {86399, "23h 59m "},
                                           {86400, "1d 0h "},
                                           {90001, "1d 1h "},
                                           {10 * 86400 + 5 * 3600 + 59, "10d 5h "},
                                           {-5, "0s"}}) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(TimeUtils::FormatTime(c.seconds), c.text);
    }
}

} // namespace
