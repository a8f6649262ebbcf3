// The debug canvas and its fake advert displays: one canvas per process, the
// banner's sizes, custom advert sizes, videos and interstitials that report
// once, the payment dialog, the custom-advert placeholder, the share stub and
// the panel's fake-advert switch.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "platform_sdk/BR.h"
#include "platform_sdk/DebugCanvas.h"
#include "platform_sdk/IAA.h"
#include "platform_sdk/IAAImpl.h"
#include "platform_sdk/RemoteConfig.h"
#include "platform_sdk/debug/AdDebugDisplays.h"
#include "platform_sdk/debug/DebuggingUI.h"
#include "support/EngineFixture.h"

namespace {

using namespace Brelith;
using eng::LogCapture;

// Has no behaviour of its own. The tests need some live engine object to own the delegates and
// close callbacks they pass in, and this is it.
class Owner : public eng::Component {};

// Works on state that outlives a single test: BR, DebuggingUI, IAA and RemoteConfig are all
// reached through static calls. That is why the same resets run before and after each test,
// leaving neither custom advert configs nor a debug switch behind for the next one.
class DebugCanvasTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        BR::Reset();
        DebuggingUI::Reset();
        RemoteConfig::Instance().adIdConfig.customAdIds.clear();
        // Build runs before IAA::Init and before any test enables debugging, so the canvas is
        // already there when a fake advert needs a place to be drawn.
        canvas = DebugCanvas::Build();
        owner = eng::GameObject::Create("owner")->AddComponent<Owner>();
        IAA::Init();
    }
    void TearDown() override {
        // Debugging is switched off first and the base fixture goes last, so the resets in between
        // still run within the base fixture's lifetime.
        IAA::DisableDebugging();
        RemoteConfig::Instance().adIdConfig.customAdIds.clear();
        DebuggingUI::Reset();
        BR::Reset();
        EngineTest::TearDown();
    }
    // Width of the canvas in its own units. Dividing it by IAA::ScreenWidth() gives the canvas
    // units per host point, the factor the size checks below use.
    float CanvasWidth() const { return canvas->gameObject().transformAs<eng::RectTransform>()->rect().width; }
    // Appends to the shared list, so the first config added has index 0, which the placeholder
    // test relies on. The unit id is derived from the label: "grid" gives "unit-grid".
    static void AddCustomConfig(const std::string& label, CustomAdType type, int rows, int columns) {
        CustomAdIdConfig c;
        c.label = label;
        c.adUnitId = "unit-" + label;
        c.type = type;
        c.rows = rows;
        c.columns = columns;
        RemoteConfig::Instance().adIdConfig.customAdIds.push_back(c);
    }

    DebugCanvas* canvas = nullptr;
    Owner* owner = nullptr;
};

TEST_F(DebugCanvasTest, TheFirstCanvasStaysAndALaterOneOnlyLogs) {
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(DebugCanvas::Instance(), canvas);
    // A second Build hands back the existing canvas.
    EXPECT_EQ(DebugCanvas::Build(), canvas);
    EXPECT_FALSE(canvas->midasPaymentDebugDisplay->gameObject().activeSelf());
    LogCapture log;
    // Build would return the existing canvas, so the component is added by hand to get a real
    // second instance. The capture opened just before sees this attempt alone, hence exactly one
    // line.
    eng::GameObject::Create<eng::RectTransform>("Another")->AddComponent<DebugCanvas>();
    EXPECT_EQ(DebugCanvas::Instance(), canvas);
    EXPECT_EQ(log.Count("[DebugCanvas] doing nothing because another instance already exist."), 1);
}

TEST_F(DebugCanvasTest, BannersTakeTheirSizesInHostPoints) {
    // The smallest banner is 300 points wide and starts out centred: on a screen of 390 points,
    // (390 - 300) / 2 gives the left edge of 45.
    BannerAdDebugDisplay* banner = canvas->CreateBannerAd(IAA::BannerAdSize::MinSizeBanner);
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(banner->Left(), 45);
    EXPECT_EQ(banner->Top(), 0);
    EXPECT_EQ(banner->Width(), 300);
    EXPECT_EQ(banner->Height(), 100);
    // Getters speak in host points while the rect transform holds canvas units. A width of 300
    // must therefore appear as 300 * s, and the left edge as 45 * s.
    const float s = CanvasWidth() / static_cast<float>(IAA::ScreenWidth());
    EXPECT_NEAR(banner->rectTransform().sizeDelta().x, 300 * s, 1e-3);
    EXPECT_NEAR(banner->rectTransform().sizeDelta().y, 100 * s, 1e-3);
    EXPECT_NEAR(banner->rectTransform().anchoredPosition().x, 45 * s, 1e-3);

    // Widths are kept between 300 and the screen's 390: 200 is raised to 300 and 1000 is cut to
    // 390, while 350 passes unchanged. The height follows at roughly 0.346 of the width, so 350
    // gives 121.
    struct Case {
        int set, width, height;
    } cases[] = {{200, 300, 104}, {1000, 390, 135}, {350, 350, 121}};
    // One banner goes through all the cases in turn. The last one leaves it at 350 by 121, and the
    // height check further down starts from there.
    for (const Case& c : cases) {
        banner->SetWidth(c.set);
        EXPECT_EQ(banner->Width(), c.width) << c.set;
        EXPECT_EQ(banner->Height(), c.height) << c.set;
    }
    LogCapture log;
    // The height depends on the width, so this call leaves 121 in place and only writes a line.
    banner->SetHeight(10);
    EXPECT_EQ(banner->Height(), 121);
    EXPECT_EQ(log.Count("[BannerAdDebugDisplay] Height is determined automatically, setting Height to 10 does nothing"), 1);
}

TEST_F(DebugCanvasTest, TheFakeBannerSpansTheScreenOnTheCanvas) {
    // Debugging has to be on before the request, since the test then looks for the banner behind
    // IAA::FakeBannerAd().
    IAA::EnableDebugging();
    IAA::ShowBannerAd();
    ASSERT_NE(IAA::FakeBannerAd(), nullptr);
    BannerAdDebugDisplay* banner = IAA::FakeBannerAd()->Display();
    ASSERT_NE(banner, nullptr);
    EXPECT_TRUE(banner->gameObject().activeSelf());
    EXPECT_EQ(banner->Left(), 0);
    EXPECT_EQ(banner->Width(), IAA::ScreenWidth());
    // The height at creation is a third of the width, 390 / 3 = 130. SetWidth uses a slightly
    // larger share, which would give 135 for the same width.
    EXPECT_EQ(banner->Height(), 130);
}

TEST_F(DebugCanvasTest, CustomAdvertSizesFollowTheirType) {
    // A Single ignores its rows and columns: 3 by 3 still gives 68 by 106. A Multiple grows with
    // both: 4 columns make 288, or 72 each, and 2 rows make 192, or 96 each. A Matrix takes the
    // full screen width. The value 9 matches no named type here and must give an empty size.
    struct Case {
        CustomAdType type;
        int rows, columns;
        eng::Vec2 size;
    } cases[] = {
        {CustomAdType::Single, 3, 3, {68, 106}},
        {CustomAdType::Multiple, 2, 4, {288, 192}},
        {CustomAdType::Matrix, 3, 1, {static_cast<float>(IAA::ScreenWidth()), 321}},
        {static_cast<CustomAdType>(9), 1, 1, {0, 0}},
    };
    for (const Case& c : cases) {
        CustomAdIdConfig config;
        config.type = c.type;
        config.rows = c.rows;
        config.columns = c.columns;
        EXPECT_EQ(DebugCanvasUtils::GetCustomAdSize(config), c.size) << static_cast<int>(c.type);
    }
}

TEST_F(DebugCanvasTest, CustomAdvertsAreFiledByLabelAndOnlyAMatrixHasAClose) {
    // The configs go in first because CreateCustomAd is told a label and a rectangle but no type.
    // Whether the close button shows can only come from the config with that label.
    AddCustomConfig("grid", CustomAdType::Matrix, 2, 1);
    AddCustomConfig("one", CustomAdType::Single, 1, 1);
    CustomAdDebugDisplay* grid = canvas->CreateCustomAd("grid", 0, 0, 390, 237);
    CustomAdDebugDisplay* one = canvas->CreateCustomAd("one", 10, 20, 68, 106);
    ASSERT_TRUE(grid && one);
    EXPECT_TRUE(grid->closeButton->activeSelf());
    EXPECT_FALSE(one->closeButton->activeSelf());
    // A display is created hidden.
    EXPECT_FALSE(grid->gameObject().activeSelf());
    EXPECT_EQ(canvas->FindCustomAd("grid"), grid);
    // A second display of a filed label does not replace the first.
    canvas->CreateCustomAd("grid", 5, 5, 390, 237);
    EXPECT_EQ(canvas->FindCustomAd("grid"), grid);
    // The size passed to CreateCustomAd is in host points as well, so 68 is scaled before it is
    // compared with the rect transform.
    const float points = CanvasWidth() / static_cast<float>(IAA::ScreenWidth());
    EXPECT_NEAR(one->rectTransform().sizeDelta().x, 68 * points, 1e-3);
}

TEST_F(DebugCanvasTest, AFakeVideoReportsOnceWhicheverButtonIsPressed) {
    IAA::EnableDebugging();
    // Each pass presses two buttons. The first press decides the result and the second must add
    // nothing: Complete twice gives one true, and Cancel followed by Complete gives one false.
    for (bool complete : {true, false}) {
        SCOPED_TRACE(complete);
        // A fresh list for each pass. The callback holds a reference to it, so the report has to
        // arrive before the pass ends, and it does so inside the button call.
        std::vector<bool> closes;
        IAA::ShowRewardedVideoAd(IAA::CloseCallback(owner, [&](bool v) { closes.push_back(v); }), "fake");
        ASSERT_NE(IAA::FakeRewardedVideoAd(), nullptr);
        RewardedVideoAdDebugDisplay* display = IAA::FakeRewardedVideoAd()->Display();
        ASSERT_NE(display, nullptr);
        EXPECT_TRUE(display->gameObject().activeSelf());
        if (complete) {
            display->Complete();
            display->Complete();
        } else {
            display->Cancel();
            display->Complete();
        }
        EXPECT_EQ(closes, std::vector<bool>{complete});
        EXPECT_FALSE(display->gameObject().activeSelf());
        // A frame runs before the second request, so the two videos do not share one.
        Frames(1);
    }
}

TEST_F(DebugCanvasTest, AnInterstitialAndThePaymentDialogReportOnce) {
    InterstitialAdDebugDisplay* inter = canvas->CreateInterstitialAd();
    ASSERT_NE(inter, nullptr);
    int closed = 0;
    // Show keeps the delegate until the first Close calls it. The second Close finds the display
    // hidden and its report already made, so the counter stays at 1.
    inter->Show(eng::Delegate<void()>(owner, [&] { ++closed; }));
    EXPECT_TRUE(inter->gameObject().activeSelf());
    inter->Close();
    inter->Close();
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(inter->gameObject().activeSelf());

    int paid = 0, failed = 0;
    canvas->ShowMidasPayment(eng::Delegate<void()>(owner, [&] { ++paid; }), eng::Delegate<void()>(owner, [&] { ++failed; }));
    MidasPaymentDebugDisplay* dialog = canvas->midasPaymentDebugDisplay.Get();
    EXPECT_TRUE(dialog->gameObject().activeSelf());
    // Completing settles the payment, so the cancel after it reaches neither delegate: paid stays
    // 1 and failed stays 0.
    dialog->CompletePayment();
    dialog->CancelPayment();
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(failed, 0);
    EXPECT_FALSE(dialog->gameObject().activeSelf());
}

TEST_F(DebugCanvasTest, TheShareStubSucceedsAtOnceAndNeverFails) {
    int ok = 0, failed = 0;
    canvas->ShowShare(eng::Delegate<void()>(owner, [&] { ++ok; }), eng::Delegate<void()>(owner, [&] { ++failed; }));
    // No frame has run since ShowShare, so the success delegate was called inside the call itself.
    EXPECT_EQ(ok, 1);
    EXPECT_EQ(failed, 0);
    // An empty success delegate must be accepted, and must not turn the share into a failure.
    canvas->ShowShare({}, eng::Delegate<void()>(owner, [&] { ++failed; }));
    EXPECT_EQ(failed, 0);
}

TEST_F(DebugCanvasTest, APlaceholderPastTheListShowsNothingAndHidesItsPicture) {
    AddCustomConfig("first", CustomAdType::Single, 1, 1);
    // With debugging on, a shown placeholder puts its advert on the debug canvas, which is where
    // FindCustomAd looks.
    IAA::EnableDebugging();
    auto* screen = eng::GameObject::Create<eng::RectTransform>("View");
    screen->AddComponent<eng::Canvas>();
    auto* go = eng::GameObject::Create<eng::RectTransform>("Slot", screen);
    auto* picture = go->AddComponent<eng::Image>();
    auto* placeholder = go->AddComponent<CustomAdPlaceholder>();
    // Adding the placeholder is enough to switch off the Image on the same object; Show has not
    // been called yet.
    EXPECT_FALSE(picture->enabled());
    // configIdx is a position in customAdIds. With one config in the list only 0 is valid, so 1
    // yields no config and Show creates no display.
    placeholder->configIdx = 1;
    EXPECT_EQ(placeholder->GetConfig(), nullptr);
    placeholder->Show();
    EXPECT_EQ(canvas->FindCustomAd("first"), nullptr);
    placeholder->configIdx = 0;
    ASSERT_NE(placeholder->GetConfig(), nullptr);
    placeholder->Show();
    EXPECT_NE(canvas->FindCustomAd("first"), nullptr);
}

TEST_F(DebugCanvasTest, ThePanelsFakeAdvertSwitchTurnsBackAndItsLabelFollows) {
    DebuggingUI::Enable();
    DebuggingUI* ui = DebuggingUI::instance();
    ASSERT_NE(ui, nullptr);
    // The starting state is read rather than assumed, so the test holds whether the switch begins
    // on or off. Two presses bring it back.
    const bool first = IAA::IsDebugging();
    EXPECT_EQ(ui->fakeAdState->text(), first ? "On" : "Off");
    ui->FakeAd();
    EXPECT_NE(IAA::IsDebugging(), first);
    EXPECT_EQ(ui->fakeAdState->text(), first ? "Off" : "On");
    ui->FakeAd();
    EXPECT_EQ(IAA::IsDebugging(), first);
    EXPECT_EQ(ui->fakeAdState->text(), first ? "On" : "Off");
    // The content opens and closes on the toggle, its shadow with it: closed,
    // only the toggle button draws.
    auto drawn = [ui] {
        std::vector<std::string> names;
        // Graphics under an inactive object are expected to be absent from this list, which is why
        // closing the container empties it.
        for (eng::Graphic* g : ui->gameObject().GetComponentsInChildren<eng::Graphic>()) {
            // Walks up from the graphic to the root. Meeting "ToggleButton" stops the walk with t
            // set, and the graphic is left out. Running past the root leaves t null, so the
            // graphic belongs to the content and is named.
            const eng::Transform* t = &g->gameObject().transform();
            while (t && t->gameObject().name() != "ToggleButton") t = t->parent();
            if (!t) names.push_back(g->gameObject().name());
        }
        return names;
    };
    // The content starts closed. The round trip ends in the same state, which shows that the
    // second toggle undoes all that the first one drew.
    EXPECT_FALSE(ui->container->activeSelf());
    EXPECT_EQ(drawn(), std::vector<std::string>{});
    ui->ToggleShowHide();
    EXPECT_TRUE(ui->container->activeSelf());
    EXPECT_NE(drawn(), std::vector<std::string>{});
    ui->ToggleShowHide();
    EXPECT_FALSE(ui->container->activeSelf());
    EXPECT_EQ(drawn(), std::vector<std::string>{});
}

} // namespace
