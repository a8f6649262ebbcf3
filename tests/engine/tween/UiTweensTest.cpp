/*
 * Checks the tween shortcuts for interface components and the camera by running them on live
 * objects in the engine fixture. The first test is a table: a case's run function starts a tween
 * on a new object and hands back a check, the loop advances the clock past the tween's end, and
 * only then is the check called. The second test covers tweens without a usable target, either
 * destroyed halfway or null from the start.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/scene/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "support/EngineFixture.h"

using namespace eng;

namespace {

class UiTweensTest : public testsupport::EngineTest {};

TEST_F(UiTweensTest, ShortcutsReachTheirEndValues) {
    struct Case {
        const char* name;
        // Makes the tween on a fresh object and returns a check of the end state.
        std::function<std::function<void()>(GameObject*)> run;
    };
    const std::vector<Case> cases = {
        {"anchored position",
         [](GameObject* go) {
             auto* r = go->transformAs<RectTransform>();
             tween::AnchorPos(r, {10, 20}, 0.5f);
             return [r] { EXPECT_EQ(r->anchoredPosition(), (Vec2{10, 20})); };
         }},
        {"anchored x keeps y",
         [](GameObject* go) {
             auto* r = go->transformAs<RectTransform>();
             // Y starts at 2 rather than 0, so a shortcut that wrote the whole vector would show
             // up as a lost y.
             r->SetAnchoredPosition({1, 2});
             tween::AnchorPosX(r, -120, 0.5f);
             return [r] { EXPECT_EQ(r->anchoredPosition(), (Vec2{-120, 2})); };
         }},
        {"anchored y keeps x",
         [](GameObject* go) {
             auto* r = go->transformAs<RectTransform>();
             r->SetAnchoredPosition({1, 2});
             tween::AnchorPosY(r, 30, 0.5f);
             return [r] { EXPECT_EQ(r->anchoredPosition(), (Vec2{1, 30})); };
         }},
        {"size",
         [](GameObject* go) {
             auto* r = go->transformAs<RectTransform>();
             tween::SizeDelta(r, {40, 50}, 0.5f);
             return [r] { EXPECT_EQ(r->sizeDelta(), (Vec2{40, 50})); };
         }},
        {"width keeps height",
         [](GameObject* go) {
             auto* r = go->transformAs<RectTransform>();
             r->SetSizeDelta({10, 30});
             tween::SizeDeltaX(r, 200, 0.5f);
             return [r] { EXPECT_EQ(r->sizeDelta(), (Vec2{200, 30})); };
         }},
        {"canvas group alpha",
         [](GameObject* go) {
             auto* g = go->AddComponent<CanvasGroup>();
             tween::Fade(g, 0, 0.5f);
             return [g] { EXPECT_EQ(g->alpha(), 0); };
         }},
        {"image colour and fill",
         [](GameObject* go) {
             auto* i = go->AddComponent<Image>();
             tween::ColorTo(i, {1, 0, 0, 0.5f}, 0.5f);
             tween::FillAmount(i, 0.25f, 0.5f);
             return [i] {
                 EXPECT_EQ(i->color(), (Color{1, 0, 0, 0.5f}));
                 EXPECT_EQ(i->fillAmount(), 0.25f);
             };
         }},
        {"text alpha keeps its colour",
         [](GameObject* go) {
             auto* t = go->AddComponent<Text>();
             t->SetColor({0, 1, 0, 1});
             tween::Fade(t, 0.2f, 0.5f);
             return [t] { EXPECT_EQ(t->color(), (Color{0, 1, 0, 0.2f})); };
         }},
        {"slider value through its listeners",
         [](GameObject* go) {
             auto* s = go->AddComponent<Slider>();
             s->SetValue(0);
             // The counter is shared because the listener and the returned check both outlive this
             // lambda.
             auto heard = std::make_shared<int>(0);
             s->onValueChanged.Add(Unbound, [heard](float) { ++*heard; });
             tween::SliderValue(s, 0.75f, 0.5f);
             return [s, heard] {
                 EXPECT_FLOAT_EQ(s->value(), 0.75f);
                 // More than five calls means that the steps on the way to 0.75 reached the
                 // listeners too, not just the last one.
                 EXPECT_GT(*heard, 5);
             };
         }},
        {"orthographic size",
         [](GameObject* go) {
             auto* c = go->AddComponent<Camera>();
             c->orthographicSize = 5;
             tween::OrthoSize(c, 8, 0.5f);
             return [c] { EXPECT_FLOAT_EQ(c->orthographicSize, 8); };
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto check = c.run(GameObject::Create<RectTransform>(c.name));
        // The tweens take 0.5 seconds, so 0.6 puts them past their end. The exact comparisons hold
        // only if the last step lands on the end value itself.
        Seconds(0.6);
        check();
    }
}

TEST_F(UiTweensTest, DestroyedComponentEndsItsTween) {
    GameObject* go = GameObject::Create<RectTransform>("Panel");
    auto* group = go->AddComponent<CanvasGroup>();
    int updates = 0;
    Tween t = tween::Fade(group, 0, 1).OnUpdate(Unbound, [&] { ++updates; });
    // Five frames give five updates and leave the tween unfinished. The count must still be 5
    // after five more frames without the group.
    Frames(5);
    DestroyImmediate(group);
    Frames(5);
    EXPECT_EQ(updates, 5);
    EXPECT_FALSE(t);
    // A null target gives back a tween that tests false, just like the ended one above.
    EXPECT_FALSE(tween::AnchorPos(nullptr, {}, 1));
}

} // namespace
