// The town's views on the demo town: picking people up and dragging them
// over the balloon's slots, the balloon's layout, taps into the 3D town,
// and the maths and rules of the progress bar, the returns and the choice
// views.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/CoinRVPayOption.h"
#include "core/GameConstants.h"
#include "engine/core/GameObject.h"
#include "engine/core/Json.h"
#include "engine/scene/MeshRenderer.h"
#include "engine/core/Screen.h"
#include "engine/render/Renderer.h"
#include "engine/render/SceneRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextMeasure.h"
#include "engine/ui/UiLocator.h"
#include "support/EngineFixture.h"
#include "tests/town/TownDemoScene.h"
#include "tests/town/TownFixture.h"
#include "town/BuildingChoiceView.h"
#include "town/TownBalloon.h"
#include "town/TownBirthChoiceItem.h"
#include "town/TownBirthChoiceView.h"
#include "town/TownCameraManager.h"
#include "town/TownLot.h"
#include "town/TownPerson.h"
#include "town/TownPersonDragger.h"
#include "town/TownPersonReturner.h"
#include "town/TownPersonSlot.h"
#include "town/TownProgressView.h"
#include "tests/services/AdFakes.h"
#include "ui_kit/BannerOfferActivator.h"
#include "ui_kit/KitLinks.h"

using namespace eng;

namespace {

// Runs the whole demo town on a headless 1080 by 1920 screen, so tests can aim presses at the
// places where cards, slots and lots really are.
class DemoTownTest : public testsupport::EngineTest {
protected:
    // The screen and the renderer get the same size, and the half second at the end lets the scene
    // run before a test touches it. A failed ASSERT here keeps the test body from running.
    void SetUp() override {
        EngineTest::SetUp();
        Screen::SetSize(1080, 1920);
        renderer = Renderer::Headless(1080, 1920);
        ASSERT_NE(renderer, nullptr);
        scenes = std::make_unique<SceneRenderer>(*renderer);
        scenes->DrawFrame(*renderer);
        towndemo::Register();
        ASSERT_TRUE(SceneManager::LoadScene(towndemo::kScene));
        Seconds(0.5);
    }
    void TearDown() override {
        // The text measure and the demo scene are set through static calls, so they are undone
        // here to keep them from reaching the next test. The base class is torn down last.
        TextMeasure::Install(nullptr);
        towndemo::Unregister();
        EngineTest::TearDown();
    }
    static TownViewTemplates::TownPage& Page() { return towndemo::Current().page; }
    static Vec2 CentreOf(const GameObject& go) {
        // An object without a screen rectangle fails the test but still returns a zero point,
        // because ASSERT cannot be used in a function that returns a value.
        std::optional<Rect> r = UiLocator::ScreenRect(go);
        EXPECT_TRUE(r.has_value()) << go.name();
        return r ? r->center() : Vec2{};
    }
    // Declared before the scene renderer that is built on it. Members are destroyed in reverse
    // order, so the scene renderer goes first.
    std::unique_ptr<Renderer> renderer;
    std::unique_ptr<SceneRenderer> scenes;
};

// What the dragger told, in order.
struct DragLog {
    std::vector<std::string> events;
    // Must be set before the first slot event arrives, because Name asks the balloon for the
    // slot's index. A null slot is logged as "none" and needs no balloon.
    const TownBalloon* balloon = nullptr;
    std::string Name(const TownPersonSlot* s) const {
        return s ? "slot " + std::to_string(balloon->GetSlotIndex(s)) : "none";
    }
    // The handlers hold a pointer to this log, so it has to stay alive for as long as the dragger
    // may still call them.
    void Listen(TownPersonDragger& d) {
        d.StartDragCallback.Add(Unbound, [this](TownPerson*, Vec2) { events.push_back("start"); });
        d.EnterSlotCallback.Add(Unbound, [this](TownPersonSlot* s) { events.push_back("enter " + Name(s)); });
        d.ExitSlotCallback.Add(Unbound, [this](TownPersonSlot* s) { events.push_back("exit " + Name(s)); });
        d.EndDragCallback.Add(Unbound, [this](TownPerson*, TownPersonSlot* s) {
            events.push_back("end " + Name(s));
        });
        d.IdleCallback.Add(Unbound, [this] { events.push_back("idle"); });
    }
};

// The first move after a press decides what it becomes. Far enough up starts a drag, far enough to
// either side lets go of the person, and a move down changes nothing.
TEST_F(DemoTownTest, ThePressSelectsThenUpDragsAndSidewaysGivesThePressBack) {
    struct Case {
        Vec2 move;
        TownPersonDragger::State after;
    };
    // The rows sit on both sides of each limit. Up, 19 still selects and 20 drags; sideways, 29
    // still selects and 30 goes idle, to the left as well as to the right. Going down by 40 stays
    // selected.
    const Case cases[] = {
        {{0, 19}, TownPersonDragger::State::Selected}, {{0, 20}, TownPersonDragger::State::Dragging},
        {{29, 0}, TownPersonDragger::State::Selected}, {{30, 0}, TownPersonDragger::State::Idle},
        {{-30, 0}, TownPersonDragger::State::Idle},    {{0, -40}, TownPersonDragger::State::Selected},
    };
    TownPersonDragger& dragger = *Page().dragger;
    const Vec2 card = CentreOf(towndemo::Current().bar[1]->gameObject());
    for (const Case& c : cases) {
        // The previous row may have left the dragger in the middle of a drag, so each row starts
        // afresh.
        dragger.Initialize();
        // The three flags stand for pressed in this step, still held, and released in this step. A
        // press sets the first two, a move just the second and a release just the third.
        dragger.Step(true, true, false, card);
        ASSERT_EQ(dragger.GetState(), TownPersonDragger::State::Selected) << "a press on a bar card selects it";
        EXPECT_EQ(dragger.SelectedPerson(), towndemo::Current().bar[1]);
        dragger.Step(false, true, false, card + c.move);
        EXPECT_EQ(dragger.GetState(), c.after) << "moved by " << c.move.x << ", " << c.move.y;
    }
    dragger.Initialize();
    dragger.Step(true, true, false, card);
    dragger.Step(false, false, true, card);
    EXPECT_EQ(dragger.GetState(), TownPersonDragger::State::Idle) << "a release without a move lets go";
}

TEST_F(DemoTownTest, ADragLeavesOneSlotBeforeEnteringTheNextAndDropsOnTheLast) {
    towndemo::OpenLotBalloon("bakery");
    Seconds(0.6);
    TownBalloon& balloon = *Page().lotBalloon;
    ASSERT_NE(balloon.GetSlot(0), nullptr);
    ASSERT_NE(balloon.GetSlot(1), nullptr);
    // The centres are measured after the wait, once the balloon has had time to open, because the
    // steps below aim at these exact points.
    const Vec2 slot0 = CentreOf(balloon.GetSlot(0)->gameObject());
    const Vec2 slot1 = CentreOf(balloon.GetSlot(1)->gameObject());

    TownPersonDragger& dragger = *Page().dragger;
    dragger.Initialize();
    DragLog log;
    log.balloon = &balloon;
    // Listening starts after Initialize, so the log holds what the steps below cause and nothing
    // from the reset.
    log.Listen(dragger);
    const Vec2 card = CentreOf(towndemo::Current().bar[0]->gameObject());
    dragger.Step(true, true, false, card);
    // Going up by 60 is well past the limit of 20, so the drag starts here, before any slot is
    // reached.
    dragger.Step(false, true, false, card + Vec2{0, 60});
    dragger.Step(false, true, false, slot0);
    // The pointer jumps from one slot to the next in a single step. The exit from slot 0 must
    // still be told before the entry into slot 1, or a listener would have two slots entered at
    // once.
    dragger.Step(false, true, false, slot1);
    // Letting go over a slot ends the drag on that slot without an exit event first, and the idle
    // event comes last.
    dragger.Step(false, false, true, slot1);
    EXPECT_EQ(log.events,
              (std::vector<std::string>{"start", "enter slot 0", "exit slot 0", "enter slot 1", "end slot 1", "idle"}));
}

TEST_F(DemoTownTest, ABalloonSlotBeyondTheRequirementsIsHiddenAndCatchesNoDrag) {
    TownBalloon& balloon = *Page().lotBalloon;
    ASSERT_NE(balloon.GetSlot(1), nullptr);
    // A single requirement is passed, so slot 0 is needed and slot 1 is left over. The check
    // before this line makes sure that slot 1 exists, since otherwise its being hidden would prove
    // nothing.
    balloon.SetAsLotView(0, 200, {BuildingPersonReq({}, Gender::Male, Occupation::None)}, {}, false);
    balloon.AnimateShow();
    Seconds(0.5);
    // This also asks whether the parents are active, which is why the balloon is shown first. In a
    // closed balloon slot 1 would look hidden for the wrong reason.
    EXPECT_TRUE(balloon.GetSlot(0)->gameObject().activeInHierarchy());
    EXPECT_FALSE(balloon.GetSlot(1)->gameObject().activeInHierarchy());
}

// The sign of y picks the side, with 0 counting as top, and the slot count picks the width.
TEST_F(DemoTownTest, TheBalloonOpensAboveOrBelowAndIsAsWideAsItsSlotsNeed) {
    TownBalloon& balloon = *Page().lotBalloon;
    ASSERT_FALSE(balloon._boxWidths.empty());
    const std::vector<float> widths = balloon._boxWidths;
    // The widths are expected in rising order, so the last one is the widest.
    const float widest = widths.back();
    struct Case {
        float x, y;
        int count;
        bool top;
        float width;
    };
    // The width index is the count less one, held inside the list. One slot takes entry 0, two
    // take entry 1 if there is one, a count of 0 still takes entry 0, and 99 takes the last.
    const Case cases[] = {
        {0, 300, 1, true, widths[0]},
        {0, -300, 1, false, widths[0]},
        {0, 0, 2, true, widths[std::min<size_t>(1, widths.size() - 1)]},
        {400, -100, 0, false, widths[0]},
        {-400, 100, 99, true, widest},
    };
    RectTransform* box = balloon._boxRectTransform.Get();
    RectTransform* arrow = balloon._arrowRectTransform.Get();
    ASSERT_NE(box, nullptr);
    ASSERT_NE(arrow, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y << ", " << c.count);
        balloon.RepositionAndResize(c.x, c.y, c.count);
        EXPECT_EQ(balloon.IsTopPlacement(), c.top);
        EXPECT_FLOAT_EQ(box->sizeDelta().x, c.width);
        EXPECT_FLOAT_EQ(arrow->anchoredPosition().x, c.x) << "the arrow points at the anchor";
        // Half the difference to the widest box is how far a narrower one may move. With widths of
        // 400 and 600, say, the room is 100, so an anchor at x 400 puts the box at 100 while the
        // arrow stays at 400. The widest box has no room and stays at 0.
        const float room = (widest - c.width) / 2;
        EXPECT_FLOAT_EQ(box->anchoredPosition().x, std::clamp(c.x, -room, room)) << "the box stays within the widest's room";
    }
}

TEST_F(DemoTownTest, TapsSelectOpenLotsNeverDisabledOnesAndNothingThroughTheInterface) {
    TownCameraManager* cameras = towndemo::Current().rig.manager;
    ASSERT_NE(cameras, nullptr);
    TownLot* open = towndemo::Lot("bakery");
    TownLot* locked = towndemo::Lot("station");
    ASSERT_NE(open, nullptr);
    ASSERT_NE(locked, nullptr);
    ASSERT_TRUE(open->IsLotEnabled());
    ASSERT_FALSE(locked->IsLotEnabled());
    std::vector<TownLot*> picked;
    int towns = 0;
    cameras->SelectTownLotCallback.Add(Unbound, [&](TownLot* lot) { picked.push_back(lot); });
    cameras->SelectTownCallback.Add(Unbound, [&](Town*) { ++towns; });
    // Projects the lot's position through the town camera, so the taps land where the lot is
    // drawn. The depth in z is dropped.
    auto screenOf = [&](TownLot* lot) {
        const Vec3 p = cameras->Camera()->WorldToScreenPoint(lot->transform().position());
        return Vec2{p.x, p.y};
    };
    // Two taps are made and the two callbacks share them out. The open lot reports itself and not
    // the town as well, which is why the town count below is 1 and not 2.
    cameras->SelectAt(screenOf(open));
    cameras->SelectAt(screenOf(locked));
    EXPECT_EQ(picked, std::vector<TownLot*>{open}) << "a disabled lot takes no tap";
    EXPECT_EQ(towns, 1) << "the tap on the disabled lot falls through to the ground";

    EXPECT_TRUE(TownCameraManager::IsOverInterface(CentreOf(towndemo::Current().bar[0]->gameObject())));
    EXPECT_FALSE(TownCameraManager::IsOverInterface(screenOf(open))) << "the town itself is not interface";
}

// Stands in for the interstitial ads. It notes each requested placement and reports success
// without running either callback, so a test sees the request and nothing that would follow it.
class CountingIntAds : public IntAdManager {
public:
    bool Show(const std::string& placement, Callback, Callback) override {
        shown.push_back(placement);
        return true;
    }
    bool IsCooldown() const override { return cooling; }
    std::vector<std::string> shown;
    bool cooling = false;
};

TEST_F(DemoTownTest, TheBirthChoiceAsksForAnInterstitialOnlyWhereEveryOtherOneWouldShow) {
    struct Case {
        const char* what;
        bool tutorial, noAds, adFreeMission, cooldown;
        bool shows;
    };
    // Each row after the first turns on a single obstacle, which shows that any one of the four is
    // enough to hold the ad back.
    const Case cases[] = {
        {"ordinary", false, false, false, false, true},
        {"during the tutorial", true, false, false, false, false},
        {"in no-ads time", false, true, false, false, false},
        {"in the ad-free missions' time", false, false, true, false, false},
        {"in the cooldown", false, false, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The game manager and its services sit on one object, so destroying that object at the
        // end of the row removes them together.
        auto* game = GameObject::Create("Game")->AddComponent<adtest::FakeGameManager>();
        auto* ads = game->gameObject().AddComponent<CountingIntAds>();
        auto* noAds = game->gameObject().AddComponent<adtest::FakeNoAds>();
        auto* missions = game->gameObject().AddComponent<adtest::FakeMissions>();
        game->intAds = ads;
        noAds->active = c.noAds;
        missions->adFree = c.adFreeMission;
        ads->cooling = c.cooldown;
        ManagerLinks::SetGameManager(game);
        ManagerLinks::SetNoAdsService(noAds);
        ManagerLinks::SetRemoveIntAdManager(missions);
        // The last argument is false during the tutorial. The other obstacles are not passed in
        // but reach the view through the manager links set above.
        Page().birthChoiceView->AnimateShow(true, false, !c.tutorial);
        // The whole list is compared, so a second request or a wrong placement fails as well as a
        // missing one.
        EXPECT_EQ(ads->shown, c.shows ? std::vector<std::string>{std::string(TownBirthChoiceView::InterstitialPlacement)}
                                      : std::vector<std::string>{});
        // The links are cleared before the object they point to is destroyed, and a frame passes
        // before the next row builds its own.
        ManagerLinks::Reset();
        Destroy(&game->gameObject());
        Frames(1);
    }
}

TEST(TownProgressViewTest, TheFillNeverShowsThinnerThanItsEndsAndMovesAtMostForAThirdOfASecond) {
    struct Case {
        float pct, width;
    };
    // The width runs from 30 to 217 in a straight line, so 0.5 gives 30 + 187 * 0.5 = 123.5. A
    // share of 0.01 is drawn as nothing, while 0.02 already gets 33.74.
    for (const Case& c : {Case{0, 0}, Case{0.01f, 0}, Case{0.02f, 30 + 187 * 0.02f}, Case{0.5f, 30 + 187 * 0.5f},
                          Case{1, 217}}) {
        EXPECT_FLOAT_EQ(TownProgressView::FillWidthFor(c.pct, 30, 217), c.width) << c.pct;
    }
    // The time is half a second times the distance in either direction, capped at 0.3. From 0 to
    // 0.25 takes 0.125, from 0.75 down to 0.25 takes 0.25, and the full way would take 0.5 but is
    // cut to 0.3.
    EXPECT_FLOAT_EQ(TownProgressView::FillDuration(0, 0.25f), 0.125f);
    EXPECT_FLOAT_EQ(TownProgressView::FillDuration(0.75f, 0.25f), 0.25f);
    EXPECT_FLOAT_EQ(TownProgressView::FillDuration(0, 1), 0.3f);
    EXPECT_FLOAT_EQ(TownProgressView::FillDuration(0.4f, 0.4f), 0);
}

// The views in these tests are put together by hand, so a test fills in just the fields its method
// reads.
class TownViewUnitTest : public towntest::TownTest {};

TEST_F(TownViewUnitTest, AReturnTakesTheDistanceOverTheSpeedAndAtMostTheLongestReturn) {
    auto* returner = GameObject::Create("Returner")->AddComponent<TownPersonReturner>();
    // At a speed of 35, a distance of 7 takes 0.2 seconds. A distance of 70 would take 2 seconds
    // and is cut to the longest return of 0.3, which is also the answer when the speed is 0.
    returner->_personReturnSpeed = 35;
    returner->_personReturnMaxDuration = 0.3f;
    EXPECT_FLOAT_EQ(returner->DragReturnDuration(0), 0);
    EXPECT_FLOAT_EQ(returner->DragReturnDuration(7), 0.2f);
    EXPECT_FLOAT_EQ(returner->DragReturnDuration(70), 0.3f);
    returner->_personReturnSpeed = 0;
    EXPECT_FLOAT_EQ(returner->DragReturnDuration(7), 0.3f) << "no speed never divides by zero";
}

TEST_F(TownViewUnitTest, TheFreePickShowsOnlyWhenNeitherCoinsNorAVideoAreAsked) {
    auto* item = GameObject::Create<RectTransform>("Item")->AddComponent<TownBirthChoiceItem>();
    auto button = [](const char* name) {
        auto* b = GameObject::Create<RectTransform>(name)->AddComponent<Button>();
        return b;
    };
    item->_pickNormalButton = button("Normal");
    item->_pickCoinButton = button("Coin");
    item->_pickAdButton = button("Ad");
    struct Case {
        bool coin, rv;
        bool normalShown, coinShown, adShown;
    };
    // The four rows cover each mix of the two flags. The coin and video buttons follow their own
    // flag and may show together, while the normal button needs both flags off.
    for (const Case& c : {Case{false, false, true, false, false}, Case{true, false, false, true, false},
                          Case{false, true, false, false, true}, Case{true, true, false, true, true}}) {
        CoinRVPayOption pay;
        pay.SetIsCoinActive(c.coin);
        pay.SetIsRVActive(c.rv);
        item->UpdatePayButtons(pay);
        SCOPED_TRACE(testing::Message() << "coin " << c.coin << ", video " << c.rv);
        // Reads the button's own switch, so the state of its parents cannot change the result.
        EXPECT_EQ(item->_pickNormalButton->gameObject().activeSelf(), c.normalShown);
        EXPECT_EQ(item->_pickCoinButton->gameObject().activeSelf(), c.coinShown);
        EXPECT_EQ(item->_pickAdButton->gameObject().activeSelf(), c.adShown);
    }
}

// It is a component as well as a banner holder, because the activator's list takes component
// references while the placement is read through the interface.
class FakeBanner : public Component, public IOfferBannerHolder {
public:
    std::string placement;
    const std::string& PlacementName() const override { return placement; }
};

TEST_F(TownViewUnitTest, AnUpgradeOnlyChoiceShowsTheUpgradeBannerAnyOtherTheBuildingOne) {
    // The shop lot has two models to choose from, "default" and the exclusive "gold", and nothing
    // is built on it yet.
    Town* town = Make({{"shop", 0, {}, {{"default", 1}, {"gold", 3, true}}}});
    ASSERT_NE(town, nullptr);
    town->Initialize();
    auto* view = GameObject::Create<RectTransform>("Choice")->AddComponent<BuildingChoiceView>();
    auto* activator = view->gameObject().AddComponent<BannerOfferActivator>();
    view->SetBannerOfferActivator(activator);
    // Adds a banner for one placement to the activator's list. Both banners must be in the list
    // before SetupView runs, since that call decides which one is shown.
    auto banner = [&](std::string_view placement) {
        auto* b = GameObject::Create(std::string(placement))->AddComponent<FakeBanner>();
        b->placement = std::string(placement);
        activator->_bannerHolders.push_back(Ref<Component>(b));
        return b;
    };
    FakeBanner* select = banner(GameConstants::BannerOfferSelectBuilding);
    FakeBanner* upgrade = banner(GameConstants::BannerOfferUpgradeBuilding);
    TownLot* lot = town->Lots()[0];

    view->SetupView(lot);
    EXPECT_TRUE(select->gameObject().activeSelf()) << "a new building";
    EXPECT_FALSE(upgrade->gameObject().activeSelf());

    TownData data("t");
    // The shop now stands with its default model, so "gold" is the one choice left and the visit
    // counts as an upgrade.
    data.SetBuildingsData({BuildingData("shop", true, "default", {})});
    town->ReloadFromData(data);
    // The same view is set up a second time, so the banner shown for the new building has to be
    // switched off again, not just the other one switched on.
    view->SetupView(lot);
    EXPECT_FALSE(select->gameObject().activeSelf());
    EXPECT_TRUE(upgrade->gameObject().activeSelf()) << "only the exclusive model is left to build";
}

TEST_F(TownViewUnitTest, ADisabledLotLooksLockedTakesNoTapsAndStopsItsOpeningStretch) {
    Json text = *ParseJson(towntest::TownText("t", {{"shop", 0}}), "test");
    // Gives the lot a box marked as its surface. That makes one renderer for the test to watch as
    // the material changes.
    text["Lots"][0]["Shapes"] = Json::array({{{"Mesh", "Box"}, {"LotSurface", true}}});
    auto made = TownTemplate::FromText("t", ToJsonText(text), "test:t");
    ASSERT_NE(made, nullptr);
    Town* town = made->Instantiate();
    TownLot* lot = town->Lots()[0];
    ASSERT_EQ(lot->LotRenderers().size(), 1u);
    MeshRenderer* surface = lot->LotRenderers()[0];
    // Checks the flag, the surface material and the two look objects together, so a lot that
    // changed just part of its appearance is caught. Materials are compared by name.
    auto looks = [&](bool enabled) {
        SCOPED_TRACE(enabled ? "enabled" : "disabled");
        EXPECT_EQ(lot->IsLotEnabled(), enabled);
        EXPECT_EQ(surface->sharedMaterials().at(0).name, (enabled ? lot->ActiveMaterial() : lot->InactiveMaterial()).name);
        EXPECT_EQ(lot->EnabledLook()->activeSelf(), enabled);
        EXPECT_EQ(lot->DisabledLook()->activeSelf(), !enabled);
    };
    looks(true);
    auto* icon = lot->EnabledLook()->FindChild("BuildIcon")->transformAs<RectTransform>();
    // Moves the icon to an uneven spot, so the lock cannot match it by merely resting at a default
    // position.
    icon->SetAnchoredPosition({30, 40});
    lot->AnimateLotEnabled(false);
    looks(false);
    EXPECT_EQ(lot->LockIcon()->anchoredPosition(), (Vec2{30, 40})) << "the lock takes the icon's place";

    lot->AnimateLotEnabled(true);
    // A tenth of a second lands in the middle of the opening stretch, which the height check
    // confirms before the stretch is interrupted.
    Seconds(0.1);
    EXPECT_GT(lot->transform().localScale().y, 1.f) << "an opening lot stretches up";
    lot->SetLotEnabled(false);
    EXPECT_EQ(lot->transform().localScale(), Vec3::One()) << "a stopped stretch leaves the lot at its size";
    // Waits past the point of interruption, because a stretch that was still running would change
    // the scale again or bring back the enabled look.
    Seconds(0.5);
    EXPECT_EQ(lot->transform().localScale(), Vec3::One());
    looks(false);
}

TEST_F(TownViewUnitTest, ACardGivesBackThePersonItShowsWithItsPortrait) {
    auto* card = GameObject::Create<RectTransform>("Card")->AddComponent<TownPerson>();
    TownPersonData person = towntest::Person("p1", Gender::Female, Occupation::Doctor);
    card->SetFromData(person);
    // The person is read back from the card itself. Id, portrait, name, gender and occupation must
    // all come through, so that showing a person on a card loses nothing.
    const TownPersonData back = card->ToData();
    EXPECT_EQ(back.ID(), person.ID());
    EXPECT_EQ(back.PortraitName(), person.PortraitName()) << "a saved card never turns into a random person";
    EXPECT_EQ(back.PersonName(), person.PersonName()) << "the name is kept, label or not";
    EXPECT_EQ(back.Gender(), Gender::Female);
    EXPECT_EQ(back.Occupation(), Occupation::Doctor);
}

} // namespace
