/*
 * Tests the interstitial cooldown, the extender that lengthens it and the banner layout, using
 * fakes, an ad network that records its calls, and stepped game time. A request must pass the
 * no-ads, mission and cooldown checks before its callbacks run and the network is asked. When a
 * rewarded video ends, a global callback leads the extender to add seconds to that same cooldown.
 * The services meet through static links and callbacks, so the fixture clears these before and
 * after each test. The banner tests extend the fixture and measure areas as they slide.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "AdFakes.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "platform_sdk/HNUnionSDKListener.h"
#include "platform_sdk/IAA.h"
#include "platform_sdk/RemoteConfig.h"
#include "sdk/adnetwork/AdNetwork.h"
#include "services/BannerRectHandler.h"
#include "services/IntCooldownExtender.h"
#include "services/TavixIntAdManager.h"
#include "services/TavixRVAdManager.h"
#include "support/EngineFixture.h"

using namespace adtest;
using Brelith::RemoteConfig;
using sdk::adnetwork::AdNetwork;

namespace {

class InterstitialTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ManagerLinks::Reset();
        RemoteConfig::Reset();
        Brelith::IAA::Reset();
        Brelith::HNUnionSDKListener::Reset();
        // Fetched again on each set-up because the service belongs to the current engine, and the
        // cooldown test goes through several engines.
        network = &engine->GetService<AdNetwork>();
        Brelith::IAA::Init();
    }
    void TearDown() override {
        ManagerLinks::Reset();
        RemoteConfig::Reset();
        Brelith::IAA::Reset();
        Brelith::HNUnionSDKListener::Reset();
        EngineTest::TearDown();
    }
    size_t InterstitialsAsked() const { return network->CallsOf("ShowInterstitialAd1").size(); }
    // Adds a remote value as if it had been delivered. The map is built from the list, so it must
    // be rebuilt after the push for the new key to be found.
    static void SetRemote(const std::string& key, const std::string& value) {
        RemoteConfig& config = RemoteConfig::Instance();
        config.customData.push_back({key, value});
        config.RebuildCustomDataMap();
    }
    // Initialize is called by hand, so anything the manager should find at its start, such as a
    // stored count or a remote interval, is put in place before this call.
    TavixIntAdManager* MakeManager() {
        auto* m = Make<TavixIntAdManager>("IntAdManager");
        m->Initialize();
        return m;
    }

    AdNetwork* network = nullptr;
};

TEST_F(InterstitialTest, CooldownSpacesRequestsAndEachShownOneRunsItsCloseActionOnce) {
    struct Request {
        double wait;  // game seconds before it
        bool isCheckCooldown;
        bool shown;
    };
    struct Case {
        const char* name;
        // Left empty, the remote key is not set at all, which is a different case from a value
        // that does not parse, though both end at 120 s.
        std::optional<std::string> remoteInterval;
        bool noAds = false;
        bool noAdsInitialized = true;
        bool adFreeMissions = false;
        // Waits add up. In the first row the requests fall at 0, 100 and 125 s: the second comes
        // 20 s too early, and the third passes because a refusal does not restart the cooldown. In
        // the second row the unchecked show at 10 s does restart it, so 125 s is still refused and
        // 135 s passes.
        std::vector<Request> requests;
    } cases[] = {
        {"default 120 s", {}, false, true, false, {{0, true, true}, {100, true, false}, {25, true, true}}},
        {"unchecked requests pass and restart the cooldown",
         {},
         false,
         true,
         false,
         {{0, true, true}, {10, false, true}, {115, true, false}, {10, true, true}}},
        {"remote 0 lets every request pass", "0", false, true, false, {{0, true, true}, {0, true, true}, {1, true, true}}},
        {"remote 30", "30", false, true, false, {{0, true, true}, {29, true, false}, {2, true, true}}},
        {"remote -1 keeps 120", "-1", false, true, false, {{0, true, true}, {119, true, false}, {2, true, true}}},
        {"remote that does not parse keeps 120", "soon", false, true, false, {{0, true, true}, {60, true, false}}},
        {"no-ads time refuses even unchecked requests",
         {},
         true,
         true,
         false,
         {{0, true, false}, {0, false, false}, {200, true, false}}},
        {"no-ads service not yet started holds nothing back", {}, true, false, false, {{0, true, true}}},
        {"ad-free missions refuse checked requests only",
         {},
         false,
         true,
         true,
         {{0, true, false}, {0, false, true}, {200, true, false}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The framework has already run SetUp once and will run TearDown after the loop, so this
        // order keeps the calls paired and gives each case a fresh engine and clock.
        TearDown();
        SetUp();
        if (c.remoteInterval) SetRemote("IntAdCooldownInterval", *c.remoteInterval);
        auto* noAds = Make<FakeNoAds>("NoAds");
        noAds->active = c.noAds;
        noAds->initialized = c.noAdsInitialized;
        ManagerLinks::SetNoAdsService(noAds);
        auto* missions = Make<FakeMissions>("Missions");
        missions->adFree = c.adFreeMissions;
        ManagerLinks::SetRemoveIntAdManager(missions);
        TavixIntAdManager* m = MakeManager();
        Frames(1);

        const double start = eng::Time::time();
        double waited = 0;
        int closed = 0, shown = 0;
        // The close action runs before the network is asked for the advert.
        std::vector<size_t> askedAtClose;
        for (size_t i = 0; i < c.requests.size(); ++i) {
            const Request& r = c.requests[i];
            if (r.wait > 0) Seconds(r.wait);
            waited += r.wait;
            // Stepped frames may miss the exact second, hence the tolerance. The tightest cases
            // stay a full second away from the limit, so this drift cannot change their outcome.
            ASSERT_NEAR(eng::Time::time() - start, waited, 0.05);
            EXPECT_EQ(IntAdManager::TryShowInterstitial(m, "win_result", r.isCheckCooldown,
                                                        IntAdManager::Callback(m,
                                                                               [&] {
                                                                                   ++closed;
                                                                                   askedAtClose.push_back(InterstitialsAsked());
                                                                               })),
                      r.shown)
                << "request " << i;
            shown += r.shown;
            // Compared right after the call: the close action has already run once for a shown
            // advert, and not at all for a refused one.
            EXPECT_EQ(closed, shown) << "request " << i;
            EXPECT_EQ(InterstitialsAsked(), static_cast<size_t>(shown)) << "request " << i;
        }
        // At close number k the network had seen only the k earlier adverts: 0 at the first close,
        // 1 at the second.
        for (size_t k = 0; k < askedAtClose.size(); ++k) EXPECT_EQ(askedAtClose[k], k);
        EXPECT_EQ(m->ShowCount(), shown);
        EXPECT_EQ(eng::Prefs::GetInt("IntAdManager_ShowCount"), shown);
    }
}

TEST_F(InterstitialTest, ResetNeverShortensALongerCooldownAndExtensionsLengthenIt) {
    auto* m = MakeManager();
    EXPECT_FLOAT_EQ(m->CooldownInterval(), 120);
    EXPECT_FALSE(m->IsCooldown());
    m->AddCooldown(200);
    // A reset raises the tick to the interval but never lowers it: 200 stays 200, while the 50
    // left after 150 s becomes 120.
    m->ResetCooldown();
    EXPECT_FLOAT_EQ(m->CooldownTick(), 200);
    Seconds(150);
    m->ResetCooldown();
    EXPECT_NEAR(m->CooldownTick(), 120, 0.05);
    m->AddCooldown(30);
    EXPECT_NEAR(m->CooldownTick(), 150, 0.05);
    // NaN is in the list because every ordered comparison with it is false, so a plain check for
    // zero or less would let it through and spoil the tick.
    for (float bad : {-5.f, 0.f, std::nanf("")}) m->AddCooldown(bad);
    EXPECT_NEAR(m->CooldownTick(), 150, 0.05);
    // The interval applies to the next cooldown; the running one is kept.
    m->SetCooldownInterval(10);
    m->SetCooldownInterval(-1);
    EXPECT_FLOAT_EQ(m->CooldownInterval(), 10);
    EXPECT_NEAR(m->CooldownTick(), 150, 0.05);
    // One second more than the 150 left. If the tick went on to -1, adding 5 would give 4 instead
    // of 5.
    Seconds(151);
    EXPECT_FALSE(m->IsCooldown());
    m->AddCooldown(5);  // from now, not from below zero
    EXPECT_FLOAT_EQ(m->CooldownTick(), 5);
}

TEST_F(InterstitialTest, ShowCountIsStoredAndReadBack) {
    // Stored before the manager is made, so the count goes on from 41 instead of starting at zero.
    eng::Prefs::SetInt("IntAdManager_ShowCount", 41);
    auto* m = MakeManager();
    std::vector<std::string> order;
    IntAdManager::GlobalEndCallback.Add(m, [&order](IntAdManager*) { order.push_back("end"); });
    EXPECT_TRUE(m->Show("back_to_menu", {}, IntAdManager::Callback(m, [&order] { order.push_back("close"); })));
    EXPECT_EQ(m->ShowCount(), 42);
    EXPECT_EQ(eng::Prefs::GetInt("IntAdManager_ShowCount"), 42);
    EXPECT_EQ(m->CurrentPlacement(), "back_to_menu");
    // The global end listeners run before the close action of the request itself.
    EXPECT_EQ(order, (std::vector<std::string>{"end", "close"}));
    // A null manager is a plain refusal, so callers need no check of their own.
    EXPECT_FALSE(IntAdManager::TryShowInterstitial(nullptr, "back_to_menu", false, {}));
}

// The first record with the placement's name wins, then the one named "default", and with neither
// the extension is 0 s. A record with an empty name is passed over even when the placement is
// empty too, so that row gives 10.
TEST_F(InterstitialTest, ExtenderPicksThePlacementsRecordThenTheDefault) {
    using D = IntCooldownExtender::RVExtendData;
    struct Case {
        const char* name;
        std::vector<D> list;
        const char* placement;
        float seconds;
    } cases[] = {
        {"own record", {{"revive", 30}, {"default", 10}}, "revive", 30},
        {"default for others", {{"revive", 30}, {"default", 10}}, "double_reward", 10},
        {"no default", {{"revive", 30}}, "double_reward", 0},
        {"empty record falls to the default", {{"", 0}, {"default", 10}}, "", 10},
        {"first of two records", {{"revive", 30}, {"revive", 50}}, "revive", 30},
        {"empty list", {}, "revive", 0},
    };
    auto* x = Make<IntCooldownExtender>("Extender");
    for (const Case& c : cases) {
        x->ApplyValues({c.list});
        EXPECT_FLOAT_EQ(x->GetExtendDuration(c.placement), c.seconds) << c.name;
    }
}

TEST_F(InterstitialTest, ExtenderTextReplacesTheListOnlyWhenItIsAnObjectOfSeconds) {
    auto* x = Make<IntCooldownExtender>("Extender");
    x->SetRVExtendData(R"({"revive": 30.9, "default": 10})");
    ASSERT_EQ(x->RVExtendList().size(), 2u);
    EXPECT_EQ(x->RVExtendList()[0].Placement, "revive");
    // Fractions are cut off, not rounded: 30.9 becomes 30.
    EXPECT_FLOAT_EQ(x->RVExtendList()[0].ExtendDuration, 30);
    EXPECT_EQ(x->RVExtendList()[1].Placement, "default");
    // Each of these is refused as a whole: the two earlier records stay and exactly one message is
    // logged. The last two are objects, but one holds its seconds as a string and the other a
    // number far too large.
    for (const char* bad : {"", "not json", "[1, 2]", "12", R"({"revive": "30"})", R"({"revive": 1e30})"}) {
        eng::LogCapture log;
        x->SetRVExtendData(bad);
        EXPECT_EQ(x->RVExtendList().size(), 2u) << bad;
        EXPECT_EQ(log.Count("[IntCooldownExtender]"), 1) << bad;
    }
    // An empty object is valid text, so unlike the refused ones it does replace the list, with
    // nothing.
    x->SetRVExtendData("{}");
    EXPECT_TRUE(x->RVExtendList().empty());
}

TEST_F(InterstitialTest, ExtenderLengthensTheGameManagersCooldownWhenARewardedVideoEnds) {
    auto* gm = Make<FakeGameManager>("GameManager");
    auto* intAds = MakeManager();
    // The extender is never handed the interstitial manager; it reaches it through the linked game
    // manager.
    gm->intAds = intAds;
    ManagerLinks::SetGameManager(gm);
    auto* x = Make<IntCooldownExtender>("Extender");
    x->ApplyValues({{{"revive", 30}, {"default", 10}}});
    x->Initialize();
    auto* rv = Make<RVAdManager>("RVAdManager");  // keeps the request, shows nothing
    rv->Show("revive", {}, {}, {}, {}, {});
    // The end is raised by hand since no video plays. The extender takes the placement from the
    // manager passed along, here "revive" with 30 s.
    RVAdManager::GlobalEndCallback.Invoke(rv);
    EXPECT_FLOAT_EQ(intAds->CooldownTick(), 30);
    rv->Show("refill_energy", {}, {}, {}, {}, {});
    RVAdManager::GlobalEndCallback.Invoke(rv);
    // "refill_energy" has no record, so the default 10 s are added to the 30 still running; no
    // game time passes in between.
    EXPECT_FLOAT_EQ(intAds->CooldownTick(), 40);
    // A destroyed extender has left the callback.
    eng::DestroyImmediate(&x->gameObject());
    RVAdManager::GlobalEndCallback.Invoke(rv);
    // Had the destroyed extender still been listening, this would read 50.
    EXPECT_FLOAT_EQ(intAds->CooldownTick(), 40);
}

class BannerTest : public InterstitialTest {
protected:
    // A banner that reports a height, as a network with real banners would.
    class TallBanner : public BannerAdManager {
    public:
        float GetBannerCanvasHeight() override { return 150; }
    };

    // Makes a full-width area whose lower edge sits `bottom` above the screen's. With 100, the
    // height shrinks by 100 to 1820 and the centre rises by 50, so the top edge stays in place.
    // The 1080 by 1920 parent is made on first use and shared by later areas.
    eng::RectTransform* MakeArea(const char* name, float bottom) {
        if (!screen) {
            screen = eng::GameObject::Create<eng::RectTransform>("Screen")->transformAs<eng::RectTransform>();
            screen->SetSizeDelta({1080, 1920});
        }
        auto* r = eng::GameObject::Create<eng::RectTransform>(name, &screen->gameObject())->transformAs<eng::RectTransform>();
        r->Set({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, bottom * 0.5f}, {0, -bottom});
        return r;
    }
    // Derived from the height alone, so it is right only while the top edge stays at the top of
    // the screen.
    static float Bottom(const eng::RectTransform* r) { return 1920 - r->rect().height; }

    eng::RectTransform* screen = nullptr;
};

TEST_F(BannerTest, HandlerMovesEveryAreaTogetherWithTheBannersShowFlag) {
    auto* gm = Make<FakeGameManager>("GameManager");
    auto* banner = Make<TallBanner>("Banner");
    gm->banner = banner;
    ManagerLinks::SetGameManager(gm);
    eng::RectTransform* a = MakeArea("Page", 100);
    eng::RectTransform* b = MakeArea("Camera", 40);
    auto* handler = Make<BannerRectHandler>("Handler");
    handler->AddSafeAreaRect(a, false);
    handler->AddSafeAreaRect(b, false);
    // Adding the same area twice keeps one entry.
    handler->AddSafeAreaRect(a, false);
    EXPECT_EQ(handler->RectTransforms().size(), 2u);

    handler->Initialize();  // banner hidden: down to the bottom in 0.2 s
    // Half-way through, the area must lie strictly between start and end, which shows that it
    // slides instead of jumping.
    Seconds(0.1);
    EXPECT_GT(Bottom(a), 1);
    EXPECT_LT(Bottom(a), 99);
    Seconds(0.15);
    EXPECT_NEAR(Bottom(a), 0, 0.01);
    EXPECT_NEAR(Bottom(b), 0, 0.01);

    banner->SetIsShow(true);
    Seconds(0.25);
    EXPECT_NEAR(Bottom(a), 150, 0.01);
    EXPECT_NEAR(Bottom(b), 150, 0.01);

    // A removed area stays where it is: b remains at 150 while a goes down.
    handler->RemoveSafeAreaRect(b);
    banner->SetIsShow(false);
    Seconds(0.25);
    EXPECT_NEAR(Bottom(a), 0, 0.01);
    EXPECT_NEAR(Bottom(b), 150, 0.01);

    // Destroying the handler must also remove its listener from the banner, or the next flag
    // change would call into a dead object.
    eng::DestroyImmediate(&handler->gameObject());
    EXPECT_EQ(banner->IsShowChangedCallback.Count(), 0u);
    banner->SetIsShow(true);
    Seconds(0.25);
    EXPECT_NEAR(Bottom(a), 0, 0.01);
}

TEST_F(BannerTest, WithoutAGameManagerAreasStayAtTheBottom) {
    eng::RectTransform* a = MakeArea("Page", 80);
    auto* handler = Make<BannerRectHandler>("Handler");
    // The null and the repeated area check that a careless list is accepted.
    handler->AddSafeAreaRects({a, nullptr, a});
    handler->Initialize();
    Seconds(0.25);
    EXPECT_NEAR(Bottom(a), 0, 0.01);
    eng::DestroyImmediate(&a->gameObject());
    handler->AnimateBannerRects(true);  // a destroyed area is skipped
    Seconds(0.25);
}

TEST_F(BannerTest, HeightInCanvasScalesScreenPixelsToTheReferenceCanvas) {
    eng::Screen::SetSize(1080, 2400);
    // The height follows the screen's vertical scale: 300 * 1920 / 2400 = 240. The width is
    // already 1080, so scaling by width would have left 300.
    EXPECT_FLOAT_EQ(BannerAdManager::GetHeightInCanvas(300), 240);
    auto* banner = Make<BannerAdManager>("Banner");
    EXPECT_FLOAT_EQ(banner->GetBannerCanvasHeight(), 0);
    EXPECT_FALSE(banner->IsReady());
    EXPECT_FALSE(banner->IsShow());
    banner->Show();
    EXPECT_TRUE(network->BannerShown());
    EXPECT_FALSE(banner->IsShow()) << "nothing reports the banner back";
    // Hide still has to reach the network although IsShow is false, so it must not return early on
    // that flag.
    banner->Hide();
    EXPECT_FALSE(network->BannerShown());
}

} // namespace
