// The safe-area panel: anchors and the scaler's reference on a notched phone
// and on a 90 %-height area, refreshes only on change, rectangles that cover
// nothing or reach past the screen, several panels on one canvas, and the
// simulated phones.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/Screen.h"
#include "engine/ui/CanvasScaler.h"
#include "tests/ui_kit/KitFixture.h"
#include "ui_kit/SafeArea.h"

using namespace eng;

namespace {

// Checks what SafeArea does to its panel's anchors and to the canvas scaler's reference when the
// screen changes. A test sets size, insets or a raw rectangle on Screen, then makes a panel or
// runs a frame, and compares fractions of the screen. Making a panel applies the area at once,
// while later changes need a frame. The adjuster, the editor flag and the simulated device are
// static and outlive any one panel, so they are reset on both sides of each test.
class SafeAreaTest : public kittest::KitTest {
protected:
    void SetUp() override {
        KitTest::SetUp();
        // The canvas comes from the base SetUp, which is why that runs first.
        scaler = canvas->AddComponent<CanvasScaler>();
        SafeArea::SetSafeAreaAdjuster(nullptr);
        SafeArea::SetIsEditor(false);
        SafeArea::SetSim(SimDevice::None);
    }
    void TearDown() override {
        SafeArea::SetSafeAreaAdjuster(nullptr);
        SafeArea::SetIsEditor(false);
        SafeArea::SetSim(SimDevice::None);
        KitTest::TearDown();
    }
    // Returns a panel that has already applied the current safe area, so Screen and the static
    // settings must be set before the call.
    SafeArea* MakePanel(const std::string& name = "SafePanel", bool logging = false) {
        GameObject* go = GameObject::Create<RectTransform>(name, canvas);
        // The panel starts stretched over the whole canvas, so other anchors found later were
        // written by SafeArea.
        go->transformAs<RectTransform>()->Set({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        SafeArea* area;
        {
            // The component's first application waits for this scope to close. Logging set inside
            // it therefore covers that first application too.
            Engine::BuildScope scope(Engine::Current());
            area = go->AddComponent<SafeArea>();
            area->Logging = logging;
        }
        return area;
    }
    // Anchors are fractions of the screen; 1e-5 on a height of 2532 is about 0.03 of a pixel.
    static void ExpectAnchors(const SafeArea* a, Vec2 min, Vec2 max) {
        EXPECT_NEAR(a->Panel->anchorMin().x, min.x, 1e-5f);
        EXPECT_NEAR(a->Panel->anchorMin().y, min.y, 1e-5f);
        EXPECT_NEAR(a->Panel->anchorMax().x, max.x, 1e-5f);
        EXPECT_NEAR(a->Panel->anchorMax().y, max.y, 1e-5f);
    }
    CanvasScaler* scaler = nullptr;
};

TEST_F(SafeAreaTest, PanelFitsTheSafeAreaAndTheScalerKeepsContentSize) {
    struct Case {
        const char* phone;
        // The insets stand in the order SetSafeAreaInsets takes them: left, top, right, bottom.
        int width, height, left, top, right, bottom;
        Vec2 min, max, reference;
    };
    // Anchors count from the bottom left, so the bottom inset gives the minimum and the top inset
    // the maximum. On the notched phone 102 / 2532 is the lower anchor and (2532 - 141) / 2532 the
    // upper. The safe height is 2289, so the reference height grows to 1920 * 2532 / 2289, about
    // 2123.8, while the width stays 1080.
    const std::vector<Case> cases = {
        {"notched 1170x2532", 1170, 2532, 0, 141, 0, 102, {0, 102.f / 2532}, {1, 2391.f / 2532},
         {1080, 1920.f * 2532 / 2289}},
        {"90 % of the height", 1080, 1920, 0, 96, 0, 96, {0, 0.05f}, {1, 0.95f}, {1080, 2133.333f}},
        {"no insets", 1080, 1920, 0, 0, 0, 0, {0, 0}, {1, 1}, {1080, 1920}},
        {"side insets", 2532, 1170, 141, 0, 141, 63, {141.f / 2532, 63.f / 1170}, {2391.f / 2532, 1},
         {1080 * 2532.f / 2250, 1920 * 1170.f / 1107}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.phone);
        Screen::SetSize(c.width, c.height);
        Screen::SetSafeAreaInsets(c.left, c.top, c.right, c.bottom);
        // The previous case left its scaled reference behind; each case must start from 1080x1920.
        scaler->SetReferenceResolution({1080, 1920});
        SafeArea* a = MakePanel(std::string("Panel ") + c.phone);
        ExpectAnchors(a, c.min, c.max);
        EXPECT_NEAR(scaler->referenceResolution().x, c.reference.x, 0.01f);
        EXPECT_NEAR(scaler->referenceResolution().y, c.reference.y, 0.01f);
        // No frame runs in this loop, so the panel is removed at once and the next case has the
        // canvas to itself.
        DestroyImmediate(&a->gameObject());
    }
}

TEST_F(SafeAreaTest, OnlyAChangeIsAppliedAndLogged) {
    Screen::SetSafeAreaInsets(0, 96, 0, 96);
    // Capture starts before the panel exists, because its first application already logs.
    LogCapture logs;
    SafeArea* a = MakePanel("SafePanel", true);
    // y is the bottom inset, and the height is 1920 - 96 - 96 = 1728.
    EXPECT_TRUE(logs.Contains(
        "New safe area applied to SafePanel: x=0, y=96, w=1080, h=1728 on full extents w=1080, h=1920"));
    Frames(5);
    EXPECT_EQ(logs.Count("New safe area"), 1);
    Screen::SetSafeAreaInsets(0, 0, 0, 0);
    Frames(1);
    EXPECT_EQ(logs.Count("New safe area"), 2);
    ExpectAnchors(a, {0, 0}, {1, 1});
    // Neither size nor insets are touched here, so orientation has to be part of what the panel
    // compares.
    Screen::SetOrientation(ScreenOrientation::PortraitUpsideDown);
    Frames(1);
    EXPECT_EQ(logs.Count("New safe area"), 3) << "a turn of the phone applies again";
}

TEST_F(SafeAreaTest, ARectangleCoveringNothingKeepsTheLastGoodOne) {
    Screen::SetSafeAreaInsets(0, 96, 0, 96);
    SafeArea* a = MakePanel();
    // Taken after the panel has scaled it, so this is about 1080x2133.3 and not the plain
    // 1080x1920.
    Vec2 goodReference = scaler->referenceResolution();
    // No height, no width, and a width that is not a number. NaN fails every ordered comparison,
    // so a plain test for width <= 0 would let it through and spoil the reference.
    for (Rect empty : {Rect{0, 500, 1080, 0}, Rect{200, 0, 0, 1920}, Rect{0, 0, NAN, 1920}}) {
        Screen::SetSafeArea(empty);
        Frames(1);
        // The step to x=200 and then back to 0 shows that the record follows even rejected
        // rectangles.
        EXPECT_EQ(a->LastSafeArea.x, empty.x) << "recorded, so it is not tried again every frame";
        ExpectAnchors(a, {0, 0.05f}, {1, 0.95f});
        EXPECT_TRUE(std::isfinite(scaler->referenceResolution().y));
        EXPECT_EQ(scaler->referenceResolution(), goodReference);
    }
}

TEST_F(SafeAreaTest, AnchorsPastTheScreenAreHeldToIt) {
    SafeArea* a = MakePanel();
    struct Case {
        Rect area;
        Vec2 min, max;
    };
    // Edges are clamped, not the size: in the last case the right edge is -40 + 1000 = 960 and the
    // top edge -20 + 1800 = 1780.
    const std::vector<Case> cases = {
        {{0, 100, 1080, 2000}, {0, 100.f / 1920}, {1, 1}},
        {{-40, 0, 1120, 1920}, {0, 0}, {1, 1}},
        {{-40, -20, 1000, 1800}, {0, 0}, {960.f / 1080, 1780.f / 1920}},
    };
    for (const Case& c : cases) {
        Screen::SetSafeArea(c.area);
        Frames(1);
        ExpectAnchors(a, c.min, c.max);
        // This is an upper bound, not an exact value. In the last case it is 1080 / (960 / 1080) =
        // 1215, while scaling by the raw width of 1000 would give 1166.4.
        EXPECT_LE(scaler->referenceResolution().x, 1080 / (c.max.x - c.min.x) + 0.01f);
    }
}

TEST_F(SafeAreaTest, PanelsUnderOneCanvasDoNotCompoundTheirScaling) {
    Screen::SetSafeAreaInsets(0, 96, 0, 96);
    MakePanel("TopBar");
    MakePanel("Content");
    SafeArea* third = MakePanel("BottomBar");
    EXPECT_NEAR(scaler->referenceResolution().y, 2133.333f, 0.01f);
    // The scaler already stood at 2133.3 when this panel was made, so it must have got the
    // unscaled reference from somewhere other than the scaler's current value.
    EXPECT_FLOAT_EQ(third->InitialReferenceResolution.y, 1920);
    Screen::SetSafeAreaInsets(0, 0, 0, 0);
    Frames(1);
    EXPECT_NEAR(scaler->referenceResolution().y, 1920, 0.01f) << "back to the original, not a product";
}

TEST_F(SafeAreaTest, ConformOffSpansThatAxis) {
    Screen::SetSize(2532, 1170);
    Screen::SetSafeAreaInsets(141, 0, 141, 63);
    // Built by hand because MakePanel closes its build scope before returning, which is too late
    // to switch an axis off for the first application.
    GameObject* go = GameObject::Create<RectTransform>("Panel", canvas);
    SafeArea* a;
    {
        Engine::BuildScope scope(Engine::Current());
        a = go->AddComponent<SafeArea>();
        a->ConformX = false;
    }
    // The 141 pixel insets at the sides are ignored, while the 63 at the bottom still count.
    ExpectAnchors(a, {0, 63.f / 1170}, {1, 1});
}

TEST_F(SafeAreaTest, SimulatedPhonesApplyOnlyInTheAuthoringBuild) {
    SafeArea::SetSim(SimDevice::iPhoneX);
    SafeArea* a = MakePanel();
    ExpectAnchors(a, {0, 0}, {1, 1});  // the game ignores the simulation
    struct Case {
        SimDevice device;
        int width, height;
        // The maximum is written below as minimum plus size where the simulated area has both.
        Vec2 min, max;
    };
    const std::vector<Case> cases = {
        {SimDevice::iPhoneX, 1125, 2436, {0, 0.04187192f}, {1, 0.04187192f + 0.9039409f}},
        {SimDevice::iPhoneX, 2436, 1125, {0.054187194f, 0.056f}, {0.054187194f + 0.89162564f, 1}},
        {SimDevice::iPhoneXsMax, 1242, 2688, {0, 0.03794643f}, {1, 0.03794643f + 0.9129464f}},
        {SimDevice::Pixel3XL_LSL, 2960, 1440, {0, 0}, {0.94222975f, 1}},
        {SimDevice::Pixel3XL_LSR, 2960, 1440, {0.05777027f, 0}, {1, 1}},
        {SimDevice::Pixel3XL_LSR, 1500, 1500, {0.05777027f, 0}, {1, 1}},  // a square counts as landscape
    };
    // Switched on after the panel exists, so the flag must be read again at each refresh.
    SafeArea::SetIsEditor(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.device));
        // Between the two Pixel cases at 2960x1440 just the device changes, so the panel has to
        // notice a new simulated area without a new screen size.
        SafeArea::SetSim(c.device);
        Screen::SetSize(c.width, c.height);
        Frames(1);
        ExpectAnchors(a, c.min, c.max);
    }
}

TEST_F(SafeAreaTest, AdjusterChangesTheAreaUntilItsOwnerGoes) {
    GameObject* host = GameObject::Create("HostSafeArea");
    // Set before the panel is made so the first application sees it. Taking 192 off the height
    // lowers the top edge to 1728 / 1920 = 0.9.
    SafeArea::SetSafeAreaAdjuster(host, [](Rect r) { return Rect{r.x, r.y, r.width, r.height - 192}; });
    SafeArea* a = MakePanel();
    ExpectAnchors(a, {0, 0}, {1, 0.9f});
    // The static adjuster outlives its host object, so the next refresh must drop it once the host
    // is gone.
    DestroyImmediate(host);
    Frames(1);
    ExpectAnchors(a, {0, 0}, {1, 1});
}

} // namespace
