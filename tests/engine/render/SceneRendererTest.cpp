// Small interface trees drawn headless on a 100x100 screen: what is painted,
// in which order, and the pixels that prove it.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Screen.h"
#include "engine/render/Renderer.h"
#include "engine/render/SceneRenderer.h"
#include "engine/scene/Camera.h"
#include "engine/scene/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/TextMeasure.h"
#include "RenderTestSupport.h"
#include "support/EngineFixture.h"

using namespace eng;
using rendertest::Describe;
using rendertest::Near;

namespace {

// Screen and surface share this size, so at scale factor 1 a canvas unit is one pixel.
constexpr int kSize = 100;

class SceneRendererTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Screen::SetSize(kSize, kSize);
        renderer = Renderer::Headless(kSize, kSize);
        ASSERT_NE(renderer, nullptr);
    }
    // The renderer is released while the engine is still up; the base class takes its own part
    // down last, in the reverse order of SetUp.
    void TearDown() override {
        TextMeasure::Install(nullptr);
        renderer.reset();
        EngineTest::TearDown();
    }

    // Inside this class the plain name Canvas means this helper, so the component has to be
    // written eng::Canvas.
    static GameObject* Canvas(const std::string& name, int order = 0, GameObject* parent = nullptr) {
        auto* go = GameObject::Create<RectTransform>(name, parent);
        go->AddComponent<eng::Canvas>()->SetSortingOrder(order);
        return go;
    }
    // `r` in canvas units from the parent's lower-left corner (screen pixels, y up).
    static GameObject* Box(const std::string& name, GameObject* parent, Rect r, Color color) {
        auto* go = GameObject::Create<RectTransform>(name, parent);
        // The zero pairs put anchors and pivot at the lower-left corner, so r.x and r.y place that
        // corner of the box. A test that changes the pivot afterwards also changes which point of
        // the box sits there.
        go->transformAs<RectTransform>()->Set({0, 0}, {0, 0}, {0, 0}, {r.x, r.y}, {r.width, r.height});
        go->AddComponent<Image>()->SetColor(color);
        return go;
    }
    // Runs one engine frame first, so that changes made by the test have taken effect, then paints
    // and returns the names in painting order, the bottom one first. Entries of drawn() can be
    // empty and are skipped.
    std::vector<std::string> Draw() {
        Frames(1);
        scenes.DrawFrame(*renderer);
        std::vector<std::string> names;
        for (auto& g : scenes.drawn())
            if (g) names.push_back(g->name());
        return names;
    }
    // Pixel at screen (x, y), origin bottom-left like the scene.
    Rgba8 At(int x, int y) const { return renderer->ReadPixels().At(x, kSize - 1 - y); }
    void ExpectAt(int x, int y, Rgba8 want, const std::string& what) const {
        Rgba8 got = At(x, y);
        EXPECT_TRUE(Near(got, want)) << what << " at (" << x << "," << y << "): got " << Describe(got) << ", want "
                                     << Describe(want);
    }

    std::unique_ptr<Renderer> renderer;
    SceneRenderer scenes;
};

// These are Color values for components. The pixel colours of the same names stay behind
// rendertest::, because only Describe and Near are brought in by name.
const Color kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kBlue{0, 0, 1, 1};
const Rect kFull{0, 0, kSize, kSize};
const Rgba8 kClear = Rgba8::From(SceneRenderer::kBackground);

TEST_F(SceneRendererTest, CanvasesDrawBySortingOrderAndElementsInHierarchyOrder) {
    struct Case {
        const char* name;
        int front, back;  // sorting orders
        bool overrideNested;
        std::vector<std::string> order;
    };
    // The nested canvas has order 9 in each case, but it counts only when overriding is on.
    // Otherwise NestedFill is painted with its parent, straight after BackFill, even below a front
    // canvas of order 5.
    const std::vector<Case> cases{
        {"higher order on top", 5, 1, false, {"BackFill", "NestedFill", "FrontFill", "FrontChild"}},
        {"ties keep scene order", 0, 0, false, {"FrontFill", "FrontChild", "BackFill", "NestedFill"}},
        {"an overriding nested canvas sorts alone", 1, 0, true, {"BackFill", "FrontFill", "FrontChild", "NestedFill"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* front = Canvas("Front", c.front);
        Box("FrontFill", front, kFull, kRed);
        Box("FrontChild", front, {10, 10, 20, 20}, kGreen);
        auto* back = Canvas("Back", c.back);
        Box("BackFill", back, kFull, kBlue);
        auto* nested = Canvas("Nested", 9, back);
        nested->GetComponent<eng::Canvas>()->SetOverrideSorting(c.overrideNested);
        Box("NestedFill", nested, {60, 60, 20, 20}, kGreen);

        EXPECT_EQ(Draw(), c.order);
        // The next case builds objects with the same names, so both trees must be gone at once.
        // Destroying `back` takes the nested canvas with it.
        DestroyImmediate(front);
        DestroyImmediate(back);
    }
}

TEST_F(SceneRendererTest, InactiveDisabledAndInvisibleElementsAreNotDrawn) {
    auto* canvas = Canvas("Canvas");
    // Shown is the first child and the only blue one. The others cover the full screen in red and
    // come later, so one painted by mistake would also hide it at (50,50).
    Box("Shown", canvas, kFull, kBlue);
    auto* off = Box("Inactive", canvas, kFull, kRed);
    Box("UnderInactive", off, kFull, kRed);
    off->SetActive(false);
    Box("Disabled", canvas, kFull, kRed)->GetComponent<Image>()->SetEnabled(false);
    Box("Transparent", canvas, kFull, kRed.WithAlpha(0));
    auto* faded = Box("FadedOut", canvas, kFull, kRed);
    faded->AddComponent<CanvasGroup>()->SetAlpha(0);

    EXPECT_EQ(Draw(), std::vector<std::string>{"Shown"});
    ExpectAt(50, 50, rendertest::kBlue, "only the shown box");
}

TEST_F(SceneRendererTest, CanvasGroupAlphaMultipliesDownTheTree) {
    auto* canvas = Canvas("Canvas");
    Box("Back", canvas, kFull, Color::Black());
    auto* outer = Box("Outer", canvas, {0, 0, 50, 100}, Color::White());
    outer->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    auto* inner = Box("Inner", outer, {0, 0, 50, 50}, Color::White());
    inner->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    // The inner alpha must be 0.5 * 0.5 = 0.25, which gives 0.625 * 255, about 159. With its own
    // 0.5 alone the result would be 0.75 * 255, about 191, well outside the tolerance.
    Draw();
    ExpectAt(25, 75, {128, 128, 128, 255}, "half alpha over black");
    // Inner blends at 0.25 over Outer's grey: 0.5 + 0.25 * 0.5.
    ExpectAt(25, 25, {159, 159, 159, 255}, "a quarter alpha over grey");
}

TEST_F(SceneRendererTest, MasksClipTheirChildrenAndNestedMasksIntersect) {
    auto* canvas = Canvas("Canvas");
    auto* outer = Box("Outer", canvas, {10, 10, 60, 60}, Color::Black());
    outer->AddComponent<Mask>()->SetShowMaskGraphic(false);
    auto* inner = Box("Inner", outer, {30, 0, 60, 40}, kBlue);  // x 40..100, y 10..50 on screen
    inner->AddComponent<Mask>();
    // Reaches past the screen on every side, x -60 to 240 and y -90 to 210, so only the masks
    // limit the red. Outer covers 10 to 70, which leaves x 40 to 70 and y 10 to 50.
    auto* content = Box("Content", inner, {-100, -100, 300, 300}, kRed);
    (void)content;
    Box("After", canvas, {80, 80, 20, 20}, kGreen);  // outside both masks again
    Draw();
    ExpectAt(55, 30, rendertest::kRed, "inside both masks");
    ExpectAt(75, 30, kClear, "inside the inner mask only");
    ExpectAt(55, 60, kClear, "inside the outer mask only");
    ExpectAt(20, 20, kClear, "the hidden mask graphic");
    ExpectAt(90, 90, rendertest::kGreen, "a sibling after the masks");
    // Every clip pushed for a mask has been popped again, so nothing is left to cut the next
    // frame.
    EXPECT_EQ(renderer->ClipDepth(), 0);
}

// Width of the run of non-background pixels across the middle row.
int PaintedWidth(const PixelImage& img) {
    int n = 0;
    // Adds 1 for each pixel whose red is above 128. It counts pixels and does not look for gaps,
    // and it needs a background with less red than that.
    for (int x = 0; x < img.width(); ++x) n += img.At(x, img.height() / 2).r > 128;
    return n;
}

TEST_F(SceneRendererTest, ACardTurnedAboutItsVerticalAxisNarrows) {
    auto* canvas = Canvas("Canvas");
    auto* card = Box("Card", canvas, {50, 50, 60, 60}, Color::White());
    // The position (50,50) now places the middle instead of the corner, so the card covers 20 to
    // 80 and crosses the row that is measured.
    card->transformAs<RectTransform>()->SetPivot({0.5f, 0.5f});  // turns about its middle
    struct Case {
        float degrees;
        int width;
    };
    // The width is 60 times the cosine without its sign: 30 at 60 degrees, 0 when seen edge on,
    // and 30 again at 120, where the back is showing and must still be painted. The tolerance of 2
    // allows for the soft pixels at both edges.
    for (const Case& c : std::vector<Case>{{0, 60}, {60, 30}, {90, 0}, {120, 30}, {180, 60}}) {
        card->transform().SetLocalEulerAngles({0, c.degrees, 0});
        Draw();
        EXPECT_NEAR(PaintedWidth(renderer->ReadPixels()), c.width, 2) << c.degrees << " degrees";
    }
}

TEST_F(SceneRendererTest, ScaledCanvasesMapCanvasUnitsToScreenPixels) {
    auto* canvas = Canvas("Canvas");
    canvas->GetComponent<eng::Canvas>()->SetScaleFactor(0.5f);
    // At 0.5 pixels per unit, 100 units cover 50 pixels, so (25,25) is inside and (75,75) is not.
    Box("Quarter", canvas, {0, 0, 100, 100}, kGreen);  // 200x200 canvas units cover the screen
    Draw();
    ExpectAt(25, 25, rendertest::kGreen, "inside");
    ExpectAt(75, 75, kClear, "outside");
}

TEST_F(SceneRendererTest, CamerasClearAndDrawTheMeshesTheySee) {
    auto* camGo = GameObject::Create("Camera");
    auto* cam = camGo->AddComponent<Camera>();
    cam->orthographic = true;
    cam->backgroundColor = Color::Black();
    camGo->transform().SetPosition({0, 0, -10});
    auto* box = GameObject::Create("Box");
    auto* mr = box->AddComponent<MeshRenderer>();
    mr->SetShape(MeshRenderer::Shape::Box, {2, 2, 2});
    mr->color = kRed;
    // Without light the face keeps its plain red, so the pixel can be compared directly.
    mr->lit = false;
    auto* hidden = GameObject::Create("Hidden");
    hidden->SetLayer(5);
    // Ten units fill 100 pixels, so this box would be centred 30 pixels from the middle, at
    // (80,80). The mask below clears bit 5, its layer, and the pixel there must keep the
    // background.
    hidden->transform().SetPosition({3, 3, 0});
    hidden->AddComponent<MeshRenderer>()->lit = false;
    cam->cullingMask = ~(1 << 5);

    EXPECT_EQ(Draw(), std::vector<std::string>{"Box"});
    ExpectAt(50, 50, rendertest::kRed, "the box's front face");  // 2 of 10 units tall: rows 40..60
    ExpectAt(50, 65, rendertest::kBlack, "the camera's background");
    ExpectAt(80, 80, rendertest::kBlack, "the culled box");
}

// What to draw is kept between frames: idle frames build nothing again, and
// after every kind of change the picture is the one a renderer seeing the
// scene for the first time paints.
TEST_F(SceneRendererTest, KeptListsFollowEveryChange) {
    auto* canvas = Canvas("Canvas");
    Box("Back", canvas, kFull, Color::Black());
    auto* left = Box("Left", canvas, {5, 5, 40, 40}, kRed);
    auto* right = Box("Right", canvas, {55, 5, 40, 40}, kGreen);
    auto* child = Box("Child", left, {5, 5, 10, 10}, kBlue);
    auto* group = left->AddComponent<CanvasGroup>();
    auto* top = Canvas("Top", 3);
    auto* badge = Box("Badge", top, {40, 60, 20, 20}, Color::White());

    // Compares the surface as it stands with one painted by a new SceneRenderer that has nothing
    // kept, so Draw has to run first. Pixels must be equal without tolerance. An ASSERT in here
    // leaves only the lambda, and the test goes on with the next change.
    auto same = [&](const std::string& what) {
        SceneRenderer fresh;
        auto other = Renderer::Headless(kSize, kSize);
        fresh.DrawFrame(*other);
        PixelImage got = renderer->ReadPixels(), want = other->ReadPixels();
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x) ASSERT_EQ(got.At(x, y), want.At(x, y)) << what << " at " << x << "," << y;
    };
    Draw();
    same("first frame");
    const uint64_t built = scenes.ListsBuilt();
    Draw();
    Draw();
    EXPECT_EQ(scenes.ListsBuilt(), built) << "idle frames build no lists";

    struct Change {
        const char* name;
        std::function<void()> apply;
        bool rebuilds;  // the hierarchy changed
    };
    // The changes build on each other, so their order matters: the child is turned on again before
    // it moves under `right`, and `badge` is destroyed last because the pointer is dead
    // afterwards. Colours, positions and group values must show without a rebuild, so they have to
    // be read afresh from the kept lists' elements.
    const std::vector<Change> changes{
        {"a colour", [&] { right->GetComponent<Image>()->SetColor(kBlue); }, false},
        {"a move", [&] { right->transformAs<RectTransform>()->SetAnchoredPosition({50, 10}); }, false},
        {"a group's alpha", [&] { group->SetAlpha(0.5f); }, false},
        {"a group's tint", [&] { group->SetTint(Color(0.5f, 1, 1, 1)); }, false},
        {"a group's saturation", [&] { group->SetSaturation(0); }, false},
        {"an object turned off", [&] { child->SetActive(false); }, true},
        {"an object turned on", [&] { child->SetActive(true); }, true},
        {"a graphic disabled", [&] { left->GetComponent<Image>()->SetEnabled(false); }, true},
        {"a graphic enabled", [&] { left->GetComponent<Image>()->SetEnabled(true); }, true},
        {"a new parent", [&] { child->SetParent(right, false); }, true},
        {"a sibling order", [&] { right->SetSiblingIndex(1); }, true},
        {"a graphic added", [&] { Box("Late", canvas, {20, 50, 30, 30}, kGreen); }, true},
        {"a group added", [&] { right->AddComponent<CanvasGroup>()->SetAlpha(0.25f); }, true},
        {"a canvas's order", [&] { top->GetComponent<eng::Canvas>()->SetSortingOrder(-1); }, true},
        {"an object destroyed", [&] { DestroyImmediate(badge); }, true},
    };
    for (const Change& c : changes) {
        const uint64_t before = scenes.ListsBuilt();
        c.apply();
        Draw();
        same(c.name);
        EXPECT_EQ(scenes.ListsBuilt() > before, c.rebuilds) << c.name;
        Draw();
        // The second Draw changes nothing, so the count must stand at exactly one more after a
        // hierarchy change and be unchanged otherwise. This also catches a list that is built
        // again on every frame.
        EXPECT_EQ(scenes.ListsBuilt(), before + (c.rebuilds ? 1 : 0)) << c.name << ": built once, then kept";
    }
}

TEST_F(SceneRendererTest, WithNothingLoadedItClearsToTheNeutralBackground) {
    // Even with no canvas and no camera the frame must be cleared, or the surface would keep
    // whatever was there.
    EXPECT_TRUE(Draw().empty());
    ExpectAt(5, 5, kClear, "background");
}

} // namespace
