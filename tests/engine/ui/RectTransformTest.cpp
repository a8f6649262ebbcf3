/*
 * Checks the geometry of interface rectangles: how anchors, pivot, anchored position and size
 * delta become a rectangle and a local position, how these follow the parent, and how a
 * CanvasScaler turns the screen size into a canvas scale. Most results are read straight after a
 * setter, since they are expected to be current at once; only a running tween and a changed screen
 * size are given frames to take effect. Another test checks that an object's transform is never
 * exchanged when components are added to it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/Template.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/RectTransformUtility.h"
#include "support/EngineFixture.h"
#include "support/UiTestSupport.h"

using namespace eng;
using uitest::RT;

namespace {

void ExpectRect(Rect actual, Rect expected, float eps = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, eps);
    EXPECT_NEAR(actual.y, expected.y, eps);
    EXPECT_NEAR(actual.width, expected.width, eps);
    EXPECT_NEAR(actual.height, expected.height, eps);
}

void ExpectVec(Vec2 a, Vec2 b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
}

class RectTransformTest : public testsupport::EngineTest {
protected:
    // A 400x200 parent centred on its pivot: its rectangle is (-200, -100, 400, 200).
    GameObject* MakeParent() {
        auto* p = GameObject::Create<RectTransform>("Parent");
        RT(p).SetSizeDelta({400, 200});
        return p;
    }
};

TEST_F(RectTransformTest, AnchorsAndPivotPlaceTheRectangleInTheParent) {
    // The rectangle is relative to the child's own pivot, while localPosition is where that pivot
    // lies as seen from the parent's pivot.
    struct Case {
        const char* name;
        Vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
        Rect rect;
        Vec2 localPosition;
    };
    // The size is the anchor span plus the size delta: "stretched with margins" gives 400 - 20 by
    // 200 - 40. The pivot lies at the anchor point plus the anchored position: for "lower-left
    // corner", (-200, -100) + (10, 20) = (-190, -80). When the anchors are apart, the anchor point
    // is taken at the pivot's fraction of the span, so pivot x 0 in the last case gives the left
    // end, -200, and not the middle.
    const Case cases[] = {
        {"centred", {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {100, 50}, {-50, -25, 100, 50}, {0, 0}},
        {"lower-left corner", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}, {0, 0, 100, 50}, {-190, -80}},
        {"stretched with margins", {0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {-20, -40}, {-190, -80, 380, 160}, {0, 0}},
        {"upper-right corner", {1, 1}, {1, 1}, {1, 1}, {-5, -5}, {50, 50}, {-50, -50, 50, 50}, {195, 95}},
        {"top bar", {0, 1}, {1, 1}, {.5f, 1}, {0, -10}, {0, 30}, {-200, -30, 400, 30}, {0, 90}},
        {"off-centre pivot", {.5f, .5f}, {.5f, .5f}, {.25f, .75f}, {0, 0}, {100, 40}, {-25, -30, 100, 40}, {0, 0}},
        {"pivot inside stretched span", {0, 0}, {1, 0}, {0, 0}, {0, 0}, {0, 10}, {0, 0, 400, 10}, {-200, -100}},
    };
    GameObject* parent = MakeParent();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* child = GameObject::Create<RectTransform>("Child", parent);
        RT(child).Set(c.anchorMin, c.anchorMax, c.pivot, c.anchoredPosition, c.sizeDelta);
        ExpectRect(RT(child).rect(), c.rect);
        ExpectVec(RT(child).localPosition().xy(), c.localPosition);
        DestroyImmediate(child);
    }
}

TEST_F(RectTransformTest, ChildrenFollowWhenTheParentResizes) {
    GameObject* parent = MakeParent();
    auto* stretched = GameObject::Create<RectTransform>("Stretched", parent);
    RT(stretched).Set({0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {-20, -40});
    auto* corner = GameObject::Create<RectTransform>("Corner", parent);
    RT(corner).Set({0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50});
    auto* grandchild = GameObject::Create<RectTransform>("Grandchild", stretched);
    RT(grandchild).Set({1, 1}, {1, 1}, {1, 1}, {0, 0}, {10, 10});

    // The parent's rectangle becomes (-300, -150, 600, 300). The corner child keeps its offset
    // from the new corner: -300 + 10, -150 + 20. The grandchild hangs on the upper-right corner of
    // the stretched child, so the change has to pass through two levels to put it at (290, 130).
    RT(parent).SetSizeDelta({600, 300});

    ExpectRect(RT(stretched).rect(), {-290, -130, 580, 260});
    ExpectVec(RT(corner).localPosition().xy(), {-290, -130});
    ExpectVec(RT(grandchild).localPosition().xy(), {290, 130});
}

TEST_F(RectTransformTest, PlainTransformMovesKeepTheAnchoredPositionInStep) {
    GameObject* parent = MakeParent();
    auto* child = GameObject::Create<RectTransform>("Child", parent);
    RT(child).Set({0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50});
    RT(child).SetLocalPosition({-100, -50, 0});
    // The anchored position is worked back from the anchor at (-200, -100): -100 + 200 = 100 and
    // -50 + 100 = 50.
    ExpectVec(RT(child).anchoredPosition(), {100, 50});
    // The parent was never moved, so the world origin is also its pivot, 200 and 100 away from the
    // anchor.
    RT(child).SetPosition({0, 0, 0});
    ExpectVec(RT(child).anchoredPosition(), {200, 100});
}

TEST_F(RectTransformTest, EdgeHelpersAndOffsets) {
    GameObject* parent = MakeParent();
    auto* child = GameObject::Create<RectTransform>("Child", parent);
    RT(child).Set({0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {0, 0});

    // Each offset is the distance of a corner from its anchor. The edges land at -190 and 170
    // across, -80 and 60 upwards, so the size is 360x140 and the centre (-10, -10).
    RT(child).SetOffsetMin({10, 20});
    RT(child).SetOffsetMax({-30, -40});
    ExpectRect(RT(child).rect(), {-180, -70, 360, 140});
    ExpectVec(RT(child).localPosition().xy(), {-10, -10});
    ExpectVec(RT(child).offsetMin(), {10, 20});
    ExpectVec(RT(child).offsetMax(), {-30, -40});

    // The anchors still span 400, so a width of 100 takes a size delta of -300.
    RT(child).SetSizeWithCurrentAnchors(Axis::Horizontal, 100);
    EXPECT_NEAR(RT(child).rect().width, 100, 1e-3f);

    RT(child).SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, 15, 40);
    EXPECT_NEAR(RT(child).rect().height, 40, 1e-3f);
    // Top edge 15 below the parent's top (y = 100).
    EXPECT_NEAR(RT(child).localPosition().y + RT(child).rect().yMax(), 85, 1e-3f);
}

TEST_F(RectTransformTest, WorldCornersFollowScaleAndRotation) {
    GameObject* parent = MakeParent();
    RT(parent).SetLocalPosition({1000, 500, 0});
    RT(parent).SetLocalScale({2, 2, 1});
    auto* child = GameObject::Create<RectTransform>("Child", parent);
    RT(child).Set({0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50});
    auto corners = RT(child).GetWorldCorners();
    // Corner 0 is the lower left: (-190, -80) in the parent, doubled and moved by (1000, 500).
    // Corner 2 is the upper right, 200 and 100 further on after scaling.
    ExpectVec(corners[0].xy(), {620, 340});
    ExpectVec(corners[2].xy(), {820, 440});

    RT(child).Set({.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {100, 50});
    // Corners keep their index when the rectangle turns: corner 0 is still its own lower left,
    // wherever that ends up on the plane.
    RT(child).SetLocalEulerAngles({0, 0, 90});
    corners = RT(child).GetWorldCorners();
    // The lower-left corner (-50, -25) turns to (25, -50), then the parent scales and moves it.
    ExpectVec(corners[0].xy(), {1050, 400});
}

// Whatever arrives on an object, the transform it was made with stays: a
// handle taken early still reads it and a tween on it keeps running. An
// interface component on an object made plain is refused, out loud.
TEST_F(RectTransformTest, AnObjectKeepsTheTransformItWasMadeWith) {
    struct Case {
        const char* name;
        // A factory and not a finished object, so that each case makes its object inside the loop
        // and destroys it before the next.
        std::function<GameObject*()> make;
        bool interface;
    };
    const std::vector<Case> cases = {
        {"made as an interface object", [] { return GameObject::Create<RectTransform>("Row"); }, true},
        {"made by an interface template",
         [] { return Instantiate(Prefab{"Row", nullptr, &GameObject::Create<RectTransform>}); }, true},
        {"made plain", [] { return GameObject::Create("Row"); }, false},
        {"made by a plain template", [] { return Instantiate(Prefab{"Row", nullptr}); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* go = c.make();
        // Taken before any component is added: if an addition replaced the transform, this handle
        // and the tween below would be left on the old one.
        Ref<Transform> early = &go->transform();
        tween::Scale(&go->transform(), 2.f, 1.f);
        Frames(2);
        // Starts after the object is made, so the count covers just the additions below.
        LogCapture capture;
        // All three calls run whatever the earlier ones return, so a refusal each time gives
        // exactly three messages. GetOrAddComponent is included because it is another way to add.
        bool added[] = {go->AddComponent<HorizontalLayoutGroup>() != nullptr, go->GetOrAddComponent<Image>() != nullptr,
                        go->AddComponent<GraphicRaycaster>() != nullptr};
        for (bool a : added) EXPECT_EQ(a, c.interface);
        EXPECT_EQ(capture.Count("it needs a eng::RectTransform"), c.interface ? 0 : 3);
        EXPECT_EQ(go->transformAs<RectTransform>() != nullptr, c.interface);
        EXPECT_TRUE(early);
        EXPECT_EQ(early.Get(), &go->transform());
        // Together with the two frames above this outlasts the tween's one second, so the scale
        // must have reached its target of 2.
        Seconds(1);
        EXPECT_NEAR(go->transform().localScale().x, 2, 1e-4f);
        if (!c.interface) {
            EXPECT_TRUE(capture.Contains(LogLevel::Error,
                                         "[GameObject] eng::HorizontalLayoutGroup not added to \"Row\": it needs a "
                                         "eng::RectTransform, and an object keeps the transform it was made with "
                                         "(GameObject::Create<eng::RectTransform>)"));
        }
        DestroyImmediate(go);
    }
}

class CanvasScalerTest : public testsupport::EngineTest {};

TEST_F(CanvasScalerTest, ScaleFactorAndCanvasSizeFollowTheScreen) {
    using Mode = CanvasScaler::ScreenMatchMode;
    struct Case {
        const char* name;
        int width, height;
        Mode mode;
        float match;
        float scale;
        Vec2 canvasSize;
    };
    // The scale comes from the ratios of the screen to the 1080x1920 reference, and the canvas
    // size is the screen divided by the scale. On the tablet the ratios are 1.3333 and 1. Halfway
    // blends them by their logarithms, giving sqrt(1.3333) = 1.1547, where a plain average would
    // give 1.1667. Expand takes the smaller ratio and Shrink the larger, so 1440 / 1.3333 = 1080.
    const Case cases[] = {
        {"reference screen", 1080, 1920, Mode::MatchWidthOrHeight, 0, 1, {1080, 1920}},
        {"half size", 540, 960, Mode::MatchWidthOrHeight, 0, .5f, {1080, 1920}},
        {"tall phone, match width", 1080, 2400, Mode::MatchWidthOrHeight, 0, 1, {1080, 2400}},
        {"tall phone, match height", 1080, 2400, Mode::MatchWidthOrHeight, 1, 1.25f, {864, 1920}},
        {"tablet, halfway", 1440, 1920, Mode::MatchWidthOrHeight, .5f, 1.1547005f, {1247.0766f, 1662.7688f}},
        {"tablet, expand", 1440, 1920, Mode::Expand, 0, 1, {1440, 1920}},
        {"tablet, shrink", 1440, 1920, Mode::Shrink, 0, 1.3333334f, {1080, 1440}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Screen::SetSize(c.width, c.height);
        auto* go = uitest::MakeCanvas("Canvas");
        auto* scaler = go->AddComponent<CanvasScaler>();
        scaler->SetScreenMatchMode(c.mode);
        scaler->SetMatchWidthOrHeight(c.match);
        auto* canvas = go->GetComponent<Canvas>();
        EXPECT_NEAR(canvas->scaleFactor(), c.scale, 1e-4f);
        // The tolerance is wider than the default because some expected sizes are rounded figures
        // above a thousand.
        ExpectVec(RT(go).rect().size(), c.canvasSize, 1e-2f);
        // The canvas always covers the screen exactly.
        ExpectRect(RectTransformUtility::ScreenRect(RT(go)), {0, 0, float(c.width), float(c.height)}, 1e-2f);
        DestroyImmediate(go);
    }
}

TEST_F(CanvasScalerTest, ChangesAtRunTimeTakeEffect) {
    auto* go = uitest::MakeCanvas("Canvas");
    auto* scaler = go->AddComponent<CanvasScaler>();
    scaler->SetMatchWidthOrHeight(1);
    auto* canvas = go->GetComponent<Canvas>();

    // A safe area 90% of the screen high grows the reference height to match.
    scaler->SetReferenceResolution({1080, 1920 / 0.9f});
    // Only the height counts with a match of 1: 1920 / 2133.33 = 0.9. The setter takes effect
    // without a frame.
    EXPECT_NEAR(canvas->scaleFactor(), 0.9f, 1e-4f);
    EXPECT_NEAR(RT(go).rect().height, 2133.333f, 1e-2f);

    Screen::SetSize(720, 1280);
    // A new screen size is picked up by the next frame, unlike the scaler's own setters: 1280 /
    // 2133.33 = 0.6.
    Frames(1);
    EXPECT_NEAR(canvas->scaleFactor(), 0.6f, 1e-4f);

    LogCapture log;
    // A zero width would be divided by, so the whole value is refused with one message and the
    // earlier resolution stays.
    scaler->SetReferenceResolution({0, 100});
    EXPECT_EQ(log.Count("[CanvasScaler]"), 1);
    EXPECT_NEAR(scaler->referenceResolution().y, 2133.333f, 1e-2f);

    scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ConstantPixelSize);
    scaler->SetScaleFactor(2);
    EXPECT_NEAR(canvas->scaleFactor(), 2, 1e-4f);
    // Disabling the scaler puts the canvas back to a scale of 1 and does not leave the last factor
    // behind.
    scaler->SetEnabled(false);
    EXPECT_NEAR(canvas->scaleFactor(), 1, 1e-4f);
}

TEST_F(CanvasScalerTest, WorldSpaceCanvasIsAHundredPixelsPerUnit) {
    auto* go = uitest::MakeCanvas("World");
    auto* canvas = go->GetComponent<Canvas>();
    canvas->SetRenderMode(RenderMode::WorldSpace);
    // Set after the change of mode, as a world-space canvas keeps a size of its own and does not
    // take the screen's.
    RT(go).SetSizeDelta({200, 100});
    RT(go).SetPosition({0, 0, 0});
    EXPECT_NEAR(RT(go).lossyScale().x, 0.01f, 1e-6f);
    auto corners = RT(go).GetWorldCorners();
    // 200x100 at 0.01 is 2x1 world units around the origin, so the upper-right corner is at (1,
    // 0.5).
    ExpectVec(corners[2].xy(), {1, 0.5f});
    // Without a scene camera: 10 world units over 1920 pixels, 192 pixels a unit.
    ExpectRect(RectTransformUtility::ScreenRect(RT(go)), {540 - 192, 960 - 96, 384, 192}, 1e-2f);
}

} // namespace
