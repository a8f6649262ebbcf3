/*
 * Tests the bridge between the game and the live-ops client: its readiness events, stored profile,
 * data files, sprites and debug tools. Create gives a test the services before the client is up,
 * which lets it attach listeners or check the unready state; Start then brings the client up with
 * a catalogue. Tests that need only the finished state call Start alone. Stored values and files
 * carry state from one run to the next, so those tests write them before the step that reads them.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "liveops/BalancyExtensions.h"
#include "liveops/DebugService.h"
#include "liveops/NoAdsService.h"
#include "liveops/OfferService.h"
#include "liveops/OffersTracking.h"
#include "CatalogueFixture.h"
#include "LiveOpsFixture.h"

namespace {

using livetest::kActiveOffers;
using livetest::kCatalogue;
using livetest::LiveOpsTest;

// Gathers four events in one list, keyed by short names. It is an eng::Object so that it can be
// the owner under which the listeners are added, and they write to it through this, so it must not
// be copied or moved after Watch.
struct EventLog : eng::Object {
    std::vector<std::string> seen;
    void Watch(BalancyService& b) {
        b.OnBalancyInitialized.Add(this, [this] { seen.push_back("initialized"); });
        b.OnProfileLoaded.Add(this, [this] { seen.push_back("profile"); });
        b.OnInternalProfileLoaded.Add(this, [this] { seen.push_back("internal"); });
        b.OnSmartObjectsInitialized.Add(this, [this] { seen.push_back("objects"); });
    }
    int Count(const std::string& e) const { return static_cast<int>(std::count(seen.begin(), seen.end(), e)); }
};

TEST_F(LiveOpsTest, BridgeRaisesEachReadinessEventOnceOnStart) {
    Create();
    EventLog log;
    // Watching has to begin before Start, or the events raised during the start would be missed.
    log.Watch(*bridge);
    EXPECT_FALSE(bridge->IsInitialized());
    EXPECT_FALSE(bridge->IsProfileReady());
    Start(kCatalogue);
    for (const char* e : {"initialized", "profile", "internal", "objects"}) {
        SCOPED_TRACE(e);
        EXPECT_EQ(log.Count(e), 1);
    }
    EXPECT_TRUE(bridge->IsInitialized());
    EXPECT_TRUE(bridge->IsSmartObjectsReady());
    ASSERT_TRUE(bridge->IsProfileReady());
    ASSERT_TRUE(bridge->IsInternalProfileReady());
    // The fallback of -1 differs from the catalogue's level of 0, so a missing field could not
    // pass for a loaded one.
    EXPECT_EQ(bridge->Profile()->GetInt("generalInfo", "level", -1), 0);

    // A second start is refused; nothing is raised again.
    eng::LogCapture logs;
    bridge->Initialize(nullptr);
    Frames(2);
    EXPECT_EQ(log.Count("initialized"), 1);
    EXPECT_TRUE(logs.Contains("[LiveOpsClient] already started; the second start is ignored"));
}

TEST_F(LiveOpsTest, OnlyTheFinishedStatusMarksTheBridgeInitialised) {
    Create();
    EventLog log;
    log.Watch(*bridge);
    // The statuses are fed in by hand, without a client start, to show that none of the three
    // earlier ones is enough.
    for (auto s : {sdk::liveops::InitStatus::Started, sdk::liveops::InitStatus::CatalogueLoaded,
                   sdk::liveops::InitStatus::ProfilesLoaded})
        bridge->HandleInitProgress(s);
    EXPECT_FALSE(bridge->IsInitialized());
    EXPECT_EQ(log.Count("initialized"), 0);
    bridge->HandleInitProgress(sdk::liveops::InitStatus::Finished);
    // The handler doesn't filter repeats: a second Finished raises the event again, hence the
    // count of 2. A client that refuses its second start is what keeps it to one in the test
    // above.
    bridge->HandleInitProgress(sdk::liveops::InitStatus::Finished);
    EXPECT_TRUE(bridge->IsInitialized());
    EXPECT_EQ(log.Count("initialized"), 2);
}

TEST_F(LiveOpsTest, ServicesMadeAfterTheStateIsReachedActAtOnce) {
    Write("liveops/ActiveOffers.json", kActiveOffers);
    Start(kCatalogue);
    // Both services are built after the readiness events have been raised. They must look at the
    // current state on construction, since waiting for an event would leave them idle for good.
    NoAdsService late(bridge);
    EXPECT_TRUE(late.IsInitialized());
    OfferService offers(bridge);
    EXPECT_FALSE(offers.AllOffers().empty());
}

TEST_F(LiveOpsTest, ProfileIsStoredLocallyAndRestartsToItsDefaults) {
    Start(kCatalogue);
    bridge->Profile()->SetInt("generalInfo", "level", 12);
    // The level has to be saved before the shutdown, as the next run is to find it in storage.
    bridge->Client().SaveProfile();
    EXPECT_EQ(bridge->Profile()->GetInt("gameData", "FailCount_Story"), 0);

    // The next run reads it back.
    LiveOpsSystem::Shutdown();
    // The pointer belongs to the system that was just shut down. Start is called without Create
    // and provides a new bridge.
    bridge = nullptr;
    Start(kCatalogue);
    EXPECT_EQ(bridge->Profile()->GetInt("generalInfo", "level"), 12);

    EventLog log;
    // Listeners go on after the restart, so the counts of 1 below come from the reset alone.
    log.Watch(*bridge);
    // Plants tracking data, so that the reset has something to delete. The reset must clear this
    // key as well as the profile.
    eng::Prefs::SetString(OffersTrackingData::PrefKey, R"({"OfferTrackingDataList":[{"VaviId":5}]})");
    LiveOpsSystem::Get<DebugService>()->ResetProfile();
    Frames(1);
    EXPECT_FALSE(eng::Prefs::HasKey(OffersTrackingData::PrefKey));
    EXPECT_EQ(bridge->Profile()->GetInt("generalInfo", "level"), 0);
    EXPECT_EQ(log.Count("profile"), 1);
    EXPECT_EQ(log.Count("internal"), 1);
}

TEST_F(LiveOpsTest, DataFilesMissingBrokenOrMisshapenReadAsNone) {
    Create();
    struct Case {
        const char* text;  // null: no file
        const char* line;
    };
    // The three texts fail at different stages: no file, text that can't be parsed, and valid JSON
    // that is an array where a record is needed. Each has its own log line, but all give an empty
    // result.
    for (const Case& c : std::vector<Case>{
             {nullptr, "[BalancyService] the data file liveops/DefaultStore.json is missing; read as none"},
             {"{not json", "[BalancyService] the data file liveops/DefaultStore.json is not JSON; read as none"},
             {"[1, 2]", "[BalancyService] the data file liveops/DefaultStore.json does not hold the record expected; read as none"}}) {
        SCOPED_TRACE(c.line);
        // Clears the file of the round before, without which the null case would still find one.
        // Removing a file that isn't there is no error.
        std::filesystem::remove(dir / "liveops" / "DefaultStore.json");
        if (c.text) Write("liveops/DefaultStore.json", c.text);
        // A new capture for each case keeps an earlier line from satisfying the check.
        eng::LogCapture logs;
        EXPECT_FALSE(bridge->GetFormResources<sdk::liveops::GameStore>("DefaultStore").has_value());
        EXPECT_TRUE(logs.Contains(eng::LogLevel::Error, c.line));
    }
    // A good file in the same place is read properly after the failures, so a failed read must not
    // be remembered as the answer.
    Write("liveops/DefaultStore.json", R"({"pages":[{"id":"841","slots":[{"id":"842","storeItem":"811"}]}]})");
    auto store = bridge->GetFormResources<sdk::liveops::GameStore>("DefaultStore");
    ASSERT_TRUE(store);
    ASSERT_EQ(store->ActivePages().size(), 1u);
    EXPECT_EQ(store->pages[0].slots[0].storeItem, "811");
}

TEST_F(LiveOpsTest, LoadAndSetSpriteUsesTheFirstEntryAndSparesADestroyedImage) {
    Create();
    auto configs = std::make_shared<BalancySpriteConfigs>();
    // Two entries share the id with different paths, which shows that the first one wins:
    // builtin/circle, not builtin/ring.
    configs->configs = {{"coin", {"builtin/circle", 96, 96, 0}}, {"coin", {"builtin/ring", 32, 32, 0}}};
    bridge->Initialize(configs);
    Frames(2);
    auto make = [](const char* name) {
        auto* go = eng::GameObject::Create<eng::RectTransform>(name);
        // Images start on inactive objects, so that a successful load can be seen to switch the
        // object on and a failed one to leave it off.
        go->SetActive(false);
        return go->AddComponent<eng::Image>();
    };
    eng::Image* image = make("Icon");
    BalancyExtensions::LoadAndSetSprite("coin", image);
    EXPECT_FALSE(image->sprite().has_value());  // it arrives on the main thread
    Frames(1);
    ASSERT_TRUE(image->sprite().has_value());
    EXPECT_EQ(image->sprite()->path, "builtin/circle");
    EXPECT_TRUE(image->gameObject().activeSelf());

    eng::Image* gone = make("Gone");
    BalancyExtensions::LoadAndSetSprite("coin", gone);
    // The image goes away between the request and the frame that would deliver the sprite, so
    // delivery has to check that its target still exists.
    eng::DestroyImmediate(&gone->gameObject());
    Frames(1);  // nothing touches the destroyed image

    eng::Image* unknown = make("Unknown");
    eng::LogCapture logs;
    BalancyExtensions::LoadAndSetSprite("nope", unknown);
    Frames(1);
    EXPECT_FALSE(unknown->sprite().has_value());
    EXPECT_FALSE(unknown->gameObject().activeSelf());
    EXPECT_TRUE(logs.Contains(eng::LogLevel::Error, "[BalancySpriteConfigs::LoadSprite] can not find id=nope sprite config!!!"));
    // The long prefix and the trailing _icon both drop away, leaving the bare id coin.
    EXPECT_EQ(BalancySpriteConfigs::IdFromAssetName("0123456789abcdef0123456789abcdef0123_Cache-coin_icon"), "coin");
}

TEST_F(LiveOpsTest, DebugServiceReportsIdsExperimentsAndShiftsTheClock) {
    Create();
    auto* debug = LiveOpsSystem::Get<DebugService>();
    // Before the start these calls answer with a fixed text, and the segment check with false,
    // rather than needing a client.
    EXPECT_EQ(debug->GetUserID(), "Not initialized");
    EXPECT_EQ(debug->GetActiveExperiments(), "Not initialized");
    EXPECT_FALSE(bridge->Segmentation().IsInSegment("seg"));
    Start(kCatalogue);
    EXPECT_FALSE(debug->GetUserID().empty());
    // The catalogue lists five tests, of which only the third and fourth are reported, with
    // statuses 4 and 1. The numbers are their places in the full list, so leaving out the others
    // doesn't renumber them. Each has a single variant, which makes the choice predictable.
    EXPECT_EQ(debug->GetActiveExperiments(), "3. Collecting: Only\n4. Running: Big\n");
    EXPECT_TRUE(bridge->Segmentation().IsInSegment("seg"));
    // The segment covers levels 0 to 5. Level 6 leaves it at once, with no save or frame in
    // between.
    bridge->Profile()->SetInt("generalInfo", "level", 6);
    EXPECT_FALSE(bridge->Segmentation().IsInSegment("seg"));

    int64_t before = bridge->Client().AdminTimeSeconds();
    debug->AddCheatHours(1);
    debug->AddCheatHours(24);
    // Shifts add up instead of replacing each other: 1 + 24 hours is 90,000 seconds.
    EXPECT_EQ(bridge->Client().AdminTimeSeconds() - before, 25 * 3600);
}

} // namespace
