/*
 * Checks what interface graphics derive from their settings: an Image's colour under nested
 * CanvasGroups, its size from sprite and rectangle, and the styled runs a Text yields. The fixture
 * makes a new canvas for each test, which hangs its objects below it. Results are read straight
 * after the setters, with no frame run in between.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/EngineFixture.h"
#include "support/UiTestSupport.h"

using namespace eng;
using uitest::MakeImage;
using uitest::RT;

namespace {

class GraphicsTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        canvas = uitest::MakeCanvas("Canvas");
    }
    GameObject* canvas;
};

TEST_F(GraphicsTest, GroupAlphaMultipliesDownUntilAGroupIgnoresItsParents) {
    auto* outer = MakeImage("Outer", canvas, {0, 0, 100, 100});
    auto* middle = MakeImage("Middle", outer, {0, 0, 100, 100});
    auto* inner = MakeImage("Inner", middle, {0, 0, 100, 100});
    outer->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    auto* middleGroup = middle->AddComponent<CanvasGroup>();
    middleGroup->SetAlpha(0.5f);
    inner->GetComponent<Image>()->SetColor({1, 0, 0, 0.8f});
    // Own alpha times both groups: 0.8 * 0.5 * 0.5 = 0.2.
    EXPECT_NEAR(inner->GetComponent<Image>()->EffectiveColor().a, 0.2f, 1e-6f);
    middleGroup->SetIgnoreParentGroups(true);
    // The walk up now stops at the middle group, so the outer one drops out: 0.8 * 0.5 = 0.4.
    EXPECT_NEAR(inner->GetComponent<Image>()->EffectiveColor().a, 0.4f, 1e-6f);
    middleGroup->SetEnabled(false);
    // A disabled group neither multiplies nor blocks, so the outer 0.5 counts again in place of
    // the middle one. The result is 0.4 once more, by another path.
    EXPECT_NEAR(inner->GetComponent<Image>()->EffectiveColor().a, 0.4f, 1e-6f);
    outer->GetComponent<CanvasGroup>()->SetAlpha(7);  // clamped
    EXPECT_NEAR(inner->GetComponent<Image>()->EffectiveColor().a, 0.8f, 1e-6f);
}

TEST_F(GraphicsTest, ImageSizesFollowTheSprite) {
    auto* go = MakeImage("Icon", canvas, {0, 0, 10, 10});
    auto* image = go->GetComponent<Image>();
    EXPECT_EQ(image->NativeSize(), (Vec2{0, 0}));
    image->SetSprite(Sprite{"ui/icon.png", {64, 32}, {}, 200});
    // 200 sprite pixels a unit on a 100-pixel canvas: half size.
    EXPECT_EQ(image->NativeSize(), (Vec2{32, 16}));
    // Stretched anchors would add the parent's size to the size delta, so SetNativeSize has to
    // bring them together for the rectangle to measure exactly 32x16.
    RT(go).SetAnchorMax({1, 1});
    image->SetNativeSize();
    EXPECT_EQ(RT(go).rect().size(), (Vec2{32, 16}));
    EXPECT_EQ(RT(go).anchorMax(), RT(go).anchorMin());
    EXPECT_NEAR(image->preferredWidth(), 32, 1e-6f);

    // The drawn rectangle is measured from the pivot, which also shares out the spare room. In
    // 100x20 the height limits a 2:1 sprite to 40x20, and pivot x 0 keeps it at the left edge.
    struct Case {
        Vec2 rectSize, pivot;
        Rect drawn;
    };
    // A 2:1 sprite kept at its aspect inside the rectangle.
    const Case cases[] = {
        {{100, 100}, {0.5f, 0.5f}, {-50, -25, 100, 50}},
        {{100, 100}, {0.5f, 0}, {-50, 0, 100, 50}},
        {{100, 20}, {0.5f, 0.5f}, {-20, -10, 40, 20}},
        {{100, 20}, {0, 0.5f}, {0, -10, 40, 20}},
    };
    image->SetPreserveAspect(true);
    for (const Case& c : cases) {
        RT(go).SetPivot(c.pivot);
        RT(go).SetSizeDelta(c.rectSize);
        Rect d = image->DrawRect();
        EXPECT_NEAR(d.x, c.drawn.x, 1e-4f);
        EXPECT_NEAR(d.y, c.drawn.y, 1e-4f);
        EXPECT_NEAR(d.width, c.drawn.width, 1e-4f);
        EXPECT_NEAR(d.height, c.drawn.height, 1e-4f);
    }

    image->SetFillAmount(1.5f);
    EXPECT_EQ(image->fillAmount(), 1);
    // NaN fails every ordered comparison, so it needs its own outcome, which is 0.
    image->SetFillAmount(NAN);
    EXPECT_EQ(image->fillAmount(), 0);
}

TEST_F(GraphicsTest, TextRunsCarryTheWholeTextsStyle) {
    auto* go = uitest::MakeRect("Label", canvas, {0, 0, 100, 100});
    auto* text = go->AddComponent<Text>();
    text->SetColor(Color::Black());
    // The tag splits the text into "a" and a bold "b"; strikethrough is set on the component and
    // must reach both runs.
    text->SetText("a<b>b</b>");
    text->SetStrikethrough(true);
    auto runs = text->Runs();
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_TRUE(runs[0].strikethrough && runs[1].strikethrough);
    EXPECT_TRUE(runs[1].bold);
    EXPECT_EQ(runs[0].color, Color::Black());
    text->SetSupportRichText(false);
    ASSERT_EQ(text->Runs().size(), 1u);
    EXPECT_EQ(text->Runs()[0].text, "a<b>b</b>");
    text->SetFontSize(-3);
    EXPECT_EQ(text->fontSize(), 1);
}

} // namespace
