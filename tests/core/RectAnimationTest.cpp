/*
 * Runs rect animations and the event system creator inside a live engine. Each animation test sets
 * up transforms, starts the animation, advances time with Seconds and then compares the final
 * layout. Time must pass between the call and the checks, since the helpers work over a duration.
 */
#include <gtest/gtest.h>

#include "core/EventSystemCreator.h"
#include "core/TransformExtension.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "support/EngineFixture.h"

using namespace eng;

namespace {

class RectAnimationTest : public testsupport::EngineTest {};

TEST_F(RectAnimationTest, RectPropertiesMoveTogetherToTheOther) {
    auto* a = GameObject::Create<RectTransform>("A")->transformAs<RectTransform>();
    auto* b = GameObject::Create<RectTransform>("B")->transformAs<RectTransform>();
    b->SetAnchoredPosition({100, 50});
    b->SetSizeDelta({300, 200});
    b->SetLocalScale({2, 2, 1});
    Sequence keepSize = TransformExtension::AnimateRectProperties(*a, *b, 0.5f, false);
    // Halfway through the 0.5 seconds the position must lie strictly between start and target.
    // Exact values are left out so that the easing curve does not matter.
    Seconds(0.25);
    EXPECT_GT(a->anchoredPosition().x, 0);
    EXPECT_LT(a->anchoredPosition().x, 100);
    // Brings the total to 0.65 seconds, past the end of the animation.
    Seconds(0.4);
    EXPECT_EQ(a->anchoredPosition(), Vec2(100, 50));
    EXPECT_EQ(a->localScale(), Vec3(2, 2, 1));
    EXPECT_EQ(a->sizeDelta(), Vec2(100, 100));  // untouched without overrideSize
    TransformExtension::AnimateRectProperties(*a, *b, 0.2f, true);
    Seconds(0.3);
    EXPECT_EQ(a->sizeDelta(), Vec2(300, 200));
}

TEST_F(RectAnimationTest, BottomBoundaryLiftsTheBottomEdgeAndKeepsTheTop) {
    auto* parent = GameObject::Create<RectTransform>("Screen")->transformAs<RectTransform>();
    parent->SetSizeDelta({1080, 1920});
    auto* r = GameObject::Create<RectTransform>("Page", &parent->gameObject())->transformAs<RectTransform>();
    // Anchors from 0 to 1 with zero offsets stretch the page over its parent, so it starts 1920
    // high.
    r->Set({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    // The top edge is measured in the parent as yMax plus position, because both change. With the
    // centre pivot kept, 960 + 0 becomes 885 + 75.
    float top = r->rect().yMax() + r->anchoredPosition().y;
    TransformExtension::AnimateBottomBoundary(*r, 150, 0.3f);
    Seconds(0.5);
    EXPECT_FLOAT_EQ(r->rect().height, 1920 - 150);
    EXPECT_FLOAT_EQ(r->rect().yMax() + r->anchoredPosition().y, top);
}

TEST_F(RectAnimationTest, EventSystemCreatorStartsTheEventSystem) {
    EXPECT_EQ(engine->FindService<EventSystem>(), nullptr);
    GameObject::Create("Creator")->AddComponent<EventSystemCreator>();
    Frames(1);
    EXPECT_NE(engine->FindService<EventSystem>(), nullptr);
}

} // namespace
