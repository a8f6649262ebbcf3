/*
 * Sends popup requests by placement name through the popup service and checks which are refused,
 * which show a popup and when the closing callback runs. Launch plays one run of the app: it
 * rebuilds the services while preferences and clock carry on, which separates limits kept in
 * memory from those that are stored. Show and Close then act as the game and the player, each
 * followed by a frame. The test popup notes the instance id of every offer it is opened for.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "liveops/LiveOpsDate.h"
#include "liveops/OfferPopupService.h"
#include "liveops/OfferService.h"
#include "CatalogueFixture.h"
#include "LiveOpsFixture.h"

namespace {

using livetest::kActiveOffers;
using livetest::kCatalogue;

class TestPopup : public BaseOfferPopup {
public:
    // Static because the template creates the popups, so a test has no object to ask. It outlives
    // a test, hence the clear in SetUp.
    static inline std::vector<std::string> shown;
    void Init(std::shared_ptr<OfferData> offer, OfferService* offers, OfferPopupService* service) override {
        BaseOfferPopup::Init(offer, offers, service);
        shown.push_back(offer->GetInstanceID());
    }
};

class OfferPopupRulesTest : public livetest::LiveOpsTest {
protected:
    void SetUp() override {
        LiveOpsTest::SetUp();
        Write("liveops/ActiveOffers.json", kActiveOffers);
        TestPopup::shown.clear();
        game.Install();
        Launch();
    }
    // One run of the app: services, client, the popup template and a container.
    void Launch() {
        LiveOpsSystem::Shutdown();
        bridge = nullptr;
        Create();
        bridge->Client().RegisterTemplate(
            "Popup_Test", eng::Prefab{"Popup_Test", [](eng::GameObject& root) { root.AddComponent<TestPopup>(); },
                                      &eng::GameObject::Create<eng::RectTransform>});
        Start(kCatalogue);
        // On a relaunch the container of the previous run is still in the scene and has to go
        // before a new one is made.
        if (container) eng::DestroyImmediate(&container->gameObject());
        auto* go = eng::GameObject::Create<eng::RectTransform>("OfferPopups");
        auto* dim = eng::GameObject::Create<eng::RectTransform>("Dim", go);
        // Starts switched off, so Dimmed() turns true only when something has switched it on
        // since.
        dim->SetActive(false);
        container = go->AddComponent<OfferPopupContainer>();
        container->background = dim->AddComponent<eng::Image>();
    }
    OfferPopupService& Popups() { return *LiveOpsSystem::Get<OfferPopupService>(); }
    bool Show(const std::string& placement, bool force = false) {
        // The result says whether the request was accepted, not that a popup appeared: an accepted
        // sequence may end with nothing shown. The callback is counted in closedCalls for refused
        // requests too.
        bool shown = Popups().ShowOffers(placement, eng::Delegate<void()>(&game, [this] { ++closedCalls; }), force);
        Frames(1);
        return shown;
    }
    void Close() {
        // With no popup open this only lets a frame pass, so loops can call it after a refused
        // request.
        if (auto* p = Popups().CurrentPopup()) p->CloseOffer();
        Frames(1);
    }
    bool Dimmed() const { return container->background->gameObject().activeSelf(); }

    livetest::FakeGame game;
    eng::Ref<OfferPopupContainer> container;
    int closedCalls = 0;
};

TEST_F(OfferPopupRulesTest, GateByLevelForceAndWaitingAdFreeReward) {
    struct Case {
        int level;
        bool force;
        bool rewardWaiting;
        bool shown;
    };
    // Level 5 is the first to pass. Force lifts the level rule, as at level 1, but not the waiting
    // reward, which refuses even a forced request at level 10.
    for (const Case& c : std::vector<Case>{{4, false, false, false},
                                           {5, false, false, true},
                                           {1, true, false, true},
                                           {10, true, true, false},
                                           {10, false, true, false}}) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << " force " << c.force << " reward " << c.rewardWaiting);
        // A new run for every case, so an open popup or an impression count from the previous one
        // cannot change the result.
        Launch();
        game.level = c.level;
        game.rewardWaiting = c.rewardWaiting;
        closedCalls = 0;
        EXPECT_EQ(Show("impressions", c.force), c.shown);
        // A refused gate counts no impression.
        EXPECT_EQ(Popups().FrequencyTracker().ImpressionCount("impressions"), c.shown ? 1 : 0);
        EXPECT_EQ(Popups().CurrentPopup() != nullptr, c.shown);
        // A refused request calls back at once, while an accepted one waits until its popup is
        // closed, which no case does here.
        EXPECT_EQ(closedCalls, c.shown ? 0 : 1);
    }
    // The no-ads badge asks with force: shown at level 1.
    Launch();
    game.level = 1;
    game.rewardWaiting = false;
    EXPECT_TRUE(Show("TemporaryNoAds", true));
    // With no game manager installed there is no level to pass the gate.
    Launch();
    LiveOpsGameLinks::SetGameManager(nullptr);
    EXPECT_FALSE(Show("unlimited"));
}

TEST_F(OfferPopupRulesTest, ImpressionsCountEveryRequestAndEveryNthShows) {
    std::vector<bool> shown;
    for (int i = 0; i < 7; ++i) {
        shown.push_back(Show("impressions"));
        // An open popup would refuse the next request for a reason other than the count.
        Close();
    }
    // Requests 1, 4 and 7 show, so every third one does, starting with the first. Refused requests
    // count too, which is why the tracker ends at 7.
    EXPECT_EQ(shown, (std::vector<bool>{true, false, false, true, false, false, true}));
    EXPECT_EQ(Popups().FrequencyTracker().ImpressionCount("impressions"), 7);
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(Show("never"));
}

TEST_F(OfferPopupRulesTest, IntervalHoldsAcrossARestart) {
    EXPECT_TRUE(Show("interval"));
    Close();
    // The moment of showing is kept in the preferences under the placement's name, which is what
    // lets the interval outlast Launch below.
    EXPECT_TRUE(LiveOpsDate::Parse(eng::Prefs::GetString("interval_INTERVAL_SECONDS")).has_value());
    Advance(std::chrono::minutes(30));
    EXPECT_FALSE(Show("interval"));
    Launch();
    EXPECT_FALSE(Show("interval"));
    // 30 and 31 minutes make 61, just past the hour this placement waits.
    Advance(std::chrono::minutes(31));
    EXPECT_TRUE(Show("interval"));
}

TEST_F(OfferPopupRulesTest, AnIntervalShownAheadOfTheClockRunsFromNow) {
    // The clock went ahead, showed the popup, and came back.
    for (const char* stored : {"2025-03-07 13:00:00", "2026-03-07 12:00:00", "9999-12-31 23:59:59"}) {
        SCOPED_TRACE(stored);
        Launch();
        // Written after Launch and before the request, over whatever the previous round's popup
        // stored. The clock is not set back between rounds, so they begin at 12:00, 13:01 and
        // 14:02; 13:00 lies ahead only in the first.
        eng::Prefs::SetString("interval_INTERVAL_SECONDS", stored);
        eng::LogCapture log;
        EXPECT_FALSE(Show("interval"));
        EXPECT_EQ(log.Count("interval_INTERVAL_SECONDS " + std::string(stored) + " lies ahead of now; counted as now"), 1);
        // The refused request has already replaced the stored moment with the present one, so the
        // hour starts here.
        EXPECT_EQ(eng::Prefs::GetString("interval_INTERVAL_SECONDS"),
                  LiveOpsDate::Format(Popups().FrequencyTracker().Now()));
        Advance(std::chrono::minutes(61));
        EXPECT_TRUE(Show("interval")) << "an hour from now, not from the stored moment";
        Close();
    }
}

TEST_F(OfferPopupRulesTest, PerRunLimit) {
    std::vector<bool> limited, unlimited;
    for (int i = 0; i < 4; ++i) {
        // The two placements take turns, so a count shared between them would show: "limited"
        // stops after two while "unlimited" goes on.
        limited.push_back(Show("limited"));
        Close();
        unlimited.push_back(Show("unlimited"));
        Close();
    }
    EXPECT_EQ(limited, (std::vector<bool>{true, true, false, false}));
    EXPECT_EQ(unlimited, (std::vector<bool>{true, true, true, true}));
    Launch();  // a new run starts counting again
    EXPECT_TRUE(Show("limited"));
}

TEST_F(OfferPopupRulesTest, MaxPopupsShowsThatManyOneAfterAnother) {
    std::string five = "[";
    // Five entries h1 to h5 for the same offer and event, so only the instance id tells them
    // apart, and there are more of them than the placement may show.
    for (int i = 1; i <= 5; ++i)
        five += std::string(i > 1 ? "," : "") + R"({"instanceId":"h)" + std::to_string(i) +
                R"(","vaviIdGameOffer":"1055","vaviIdGameEvent":"1102"})";
    Write("liveops/ActiveOffers.json", five + "]");
    // SetUp has already launched with the usual offers, so a new run is needed to start from the
    // new file.
    Launch();
    ASSERT_TRUE(Show("max3"));
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(TestPopup::shown.size(), static_cast<size_t>(i + 1));
        EXPECT_EQ(container->gameObject().childCount(), 2);  // the dim background and one popup
        EXPECT_TRUE(Dimmed());
        // The callback belongs to the whole sequence: closing the first or second popup opens the
        // next one, and only closing the third calls back.
        EXPECT_EQ(closedCalls, 0);
        Close();
    }
    EXPECT_EQ(TestPopup::shown.size(), 3u);
    // Three different ids, so no entry was shown twice.
    EXPECT_EQ(std::set<std::string>(TestPopup::shown.begin(), TestPopup::shown.end()).size(), 3u);
    EXPECT_EQ(Popups().CurrentPopup(), nullptr);
    EXPECT_FALSE(Dimmed());
    EXPECT_EQ(closedCalls, 1);
}

TEST_F(OfferPopupRulesTest, DailyPackBoughtTodayIsSkippedUnlessForced) {
    eng::Prefs::SetString(OfferService::DailyOfferKey, LiveOpsDate::Format(DateTime::Now()));
    // 1051 leads "unlimited" (priority 1 before 1053's 2) and is the only popup it may show.
    EXPECT_TRUE(Show("unlimited"));
    EXPECT_TRUE(TestPopup::shown.empty());
    EXPECT_FALSE(Dimmed());
    EXPECT_EQ(closedCalls, 1);

    EXPECT_TRUE(Show("TemporaryNoAds", true));
    EXPECT_EQ(TestPopup::shown, (std::vector<std::string>{"i1051"}));
    Close();

    // An offer button opens it directly.
    std::shared_ptr<OfferData> daily;
    for (const auto& o : LiveOpsSystem::Get<OfferService>()->AllOffers())
        if (o->GetOfferVaviId() == "1051") daily = o;
    ASSERT_TRUE(daily);
    // ShowOffer takes the offer itself instead of a placement and opens it although today's
    // purchase is stored.
    EXPECT_TRUE(Popups().ShowOffer(daily));
    Frames(1);
    EXPECT_EQ(TestPopup::shown.size(), 2u);
}

TEST_F(OfferPopupRulesTest, APopupThatCannotBeMadeEndsTheSequence) {
    eng::LogCapture logs;
    // Accepted, because the missing template is noticed only when the popup is to be made.
    EXPECT_TRUE(Show("broken"));  // offer 1058's template is not registered
    EXPECT_EQ(Popups().CurrentPopup(), nullptr);
    EXPECT_FALSE(Dimmed());
    EXPECT_EQ(closedCalls, 1);
    EXPECT_TRUE(logs.Contains("[LiveOpsClient] no template named \"Popup_Missing\""));
    // The failed sequence must leave nothing behind that blocks later requests.
    EXPECT_TRUE(Popups().IsOfferPopupAvailable());
    EXPECT_TRUE(Show("unlimited"));
}

TEST_F(OfferPopupRulesTest, NothingIsShownWithoutAContainerOrWhileAPopupIsOpen) {
    EXPECT_TRUE(Show("unlimited"));
    EXPECT_FALSE(Show("unlimited"));  // one is open
    // This call came from the refused second request; the first sequence's own callback is still
    // to come when its popup closes.
    EXPECT_EQ(closedCalls, 1);
    Close();  // ends the first sequence
    EXPECT_EQ(closedCalls, 2);
    // Destroyed while no popup is open, so the refusal below can only come from the missing
    // container.
    eng::DestroyImmediate(&container->gameObject());
    EXPECT_EQ(Popups().PopupContainer(), nullptr);
    EXPECT_FALSE(Show("unlimited"));
    EXPECT_EQ(closedCalls, 3);
}

} // namespace
