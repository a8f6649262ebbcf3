/*
 * Checks where UiLocator places an object on screen, what reason it gives when a tap would not
 * arrive, and that a tap by name ends in a click. The inspection table builds the same canvas,
 * button and label for each row, applies one change and compares the reported problem; an empty
 * problem means tappable. The tap test goes further and runs frames after the call, because the
 * click is delivered through the input source and not by the call itself.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Screen.h"
#include "engine/input/InputSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Mask.h"
#include "engine/ui/UiLocator.h"
#include "support/EngineFixture.h"
#include "support/UiTestSupport.h"

using namespace eng;
using uitest::MakeImage;

namespace {

class UiLocatorTest : public testsupport::EngineTest {};

TEST_F(UiLocatorTest, ScreenRectFollowsTheCanvasScale) {
    // The expected rect is half the authored one on this screen: x 100 becomes 50, width 200
    // becomes 100.
    Screen::SetSize(540, 960);
    auto* canvas = uitest::MakeCanvas("Canvas");
    canvas->AddComponent<CanvasScaler>();
    auto* image = MakeImage("Image", canvas, {100, 100, 200, 100});
    auto rect = UiLocator::ScreenRect(*image);
    ASSERT_TRUE(rect.has_value());
    EXPECT_NEAR(rect->x, 50, 1e-3f);
    EXPECT_NEAR(rect->y, 50, 1e-3f);
    EXPECT_NEAR(rect->width, 100, 1e-3f);
    EXPECT_NEAR(rect->height, 50, 1e-3f);
    // An object made outside a canvas has no screen rect, so the optional comes back empty.
    auto* plain = GameObject::Create("Plain");
    EXPECT_FALSE(UiLocator::ScreenRect(*plain).has_value());
}

TEST_F(UiLocatorTest, SaysWhyATapWouldNotReachTheElement) {
    struct Case {
        const char* name;
        std::function<void(GameObject& canvas, GameObject& button)> change;
        std::string problem;
    };
    const std::vector<Case> cases = {
        {"reachable", nullptr, ""},
        {"inactive", [](GameObject&, GameObject& b) { b.SetActive(false); }, "is inactive"},
        {"faded out", [](GameObject&, GameObject& b) { b.AddComponent<CanvasGroup>()->SetAlpha(0); },
         "is hidden (transparent or nothing drawn)"},
        {"nothing drawn",
         [](GameObject&, GameObject& b) {
             // Both go, since a drawn label alone keeps the button from counting as hidden; the
             // row "only the label drawn" shows that other answer.
             b.GetComponent<Image>()->SetEnabled(false);
             b.FindChild("Label")->SetActive(false);
         },
         "is hidden (transparent or nothing drawn)"},
        {"only the label drawn", [](GameObject&, GameObject& b) { b.GetComponent<Image>()->SetEnabled(false); },
         "takes no touches at its centre"},
        {"off screen", [](GameObject&, GameObject& b) { b.transformAs<RectTransform>()->SetAnchoredPosition({2000, 100}); },
         "is off screen"},
        {"masked out",
         [](GameObject& c, GameObject& b) {
             auto* clip = MakeImage("Clip", &c, {0, 0, 50, 50});
             clip->AddComponent<Mask>();
             b.SetParent(clip, false);
             // Placed from the clip's corner, the button starts at 100 while the clip ends at 50,
             // so no part of it shows.
             b.transformAs<RectTransform>()->SetAnchoredPosition({100, 100});
         },
         "is hidden (clipped by a mask)"},
        {"not interactable", [](GameObject&, GameObject& b) { b.GetComponent<Button>()->SetInteractable(false); },
         "is not interactable"},
        {"group not interactable",
         [](GameObject& c, GameObject&) { c.AddComponent<CanvasGroup>()->SetInteractable(false); }, "is not interactable"},
        {"group lets touches through",
         [](GameObject& c, GameObject&) { c.AddComponent<CanvasGroup>()->SetBlocksRaycasts(false); },
         "is not interactable"},
        {"covered by a popup",
         [](GameObject&, GameObject&) {
             auto* popup = uitest::MakeCanvas("Popup", 10);
             MakeImage("Blocker", popup, {0, 0, 1080, 1920});
         },
         "is covered by Popup/Blocker"},
        {"a touchable label inside still reaches it",
         [](GameObject&, GameObject& b) { b.FindChild("Label")->GetComponent<Image>()->SetRaycastTarget(true); }, ""},
        {"no raycast target",
         [](GameObject&, GameObject& b) { b.GetComponent<Image>()->SetRaycastTarget(false); },
         "takes no touches at its centre"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* canvas = uitest::MakeCanvas("Canvas");
        auto* button = MakeImage("Button", canvas, {100, 100, 200, 100});
        button->AddComponent<Button>();
        // The label lies over the button's centre, so its raycast target is off by default; a row
        // that turns it on checks that a hit on a child still counts for the button.
        MakeImage("Label", button, {10, 10, 180, 80})->GetComponent<Image>()->SetRaycastTarget(false);
        if (c.change) c.change(*canvas, *button);
        UiElementReport r = UiLocator::Inspect(*button);
        EXPECT_EQ(r.problem, c.problem);
        if (c.problem.empty()) {
            EXPECT_TRUE(r.tappable());
            // Centre of the authored rect at scale 1: 100 + 200 / 2 and 100 + 100 / 2.
            EXPECT_NEAR(r.center().x, 200, 1e-3f);
            EXPECT_NEAR(r.center().y, 150, 1e-3f);
        }
        DestroyImmediate(canvas);
        // The popup is a root of its own and outlives the canvas; left in place it would cover the
        // next row's button.
        if (auto* popup = GameObject::Find("Popup")) DestroyImmediate(popup);
    }
}

} // namespace

namespace {

TEST_F(UiLocatorTest, TapsANamedObjectThroughTheInputSource) {
    auto* canvas = uitest::MakeCanvas("Canvas");
    auto* button = MakeImage("Play", canvas, {100, 100, 200, 100})->AddComponent<Button>();
    int clicks = 0;
    button->onClick.Add(Unbound, [&] { ++clicks; });

    EXPECT_TRUE(UiLocator::Tap("Canvas/Play").tappable());
    // The report is ready at once, but the click is counted only after frames have run.
    Frames(3);
    EXPECT_EQ(clicks, 1);

    EXPECT_EQ(UiLocator::Tap("Canvas/Missing").problem, "was not found (or is inactive)");
    button->SetInteractable(false);
    EXPECT_EQ(UiLocator::Tap("Play").problem, "is not interactable");
    // Gives a wrongly queued tap time to arrive, so the unchanged count shows that a refused tap
    // sends nothing.
    Frames(3);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(engine->GetService<InputSource>().IsIdle());
}

} // namespace
