/*
 * Drives the interface controls the way a finger would and checks what they report and how they
 * look. The fixture puts up a canvas for a test, and Play hands touch steps straight to the
 * current EventSystem, which finds the control under the point. Buttons, sliders, toggles, scroll
 * views and input fields then answer through listeners that count or collect calls, or through
 * colours, sprites and rectangles that are read back. Points and rectangles share the same units,
 * with y growing upwards, so the expected values can be worked out from the layout.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "support/EngineFixture.h"
#include "support/UiTestSupport.h"

using namespace eng;
using uitest::MakeImage;
using uitest::RT;

namespace {

using Step = std::pair<TouchPhase, Vec2>;

class ControlsTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        canvas = uitest::MakeCanvas("Canvas");
    }
    // Steps are processed during the call with no frame in between, so a test can look at a
    // control in the middle of a gesture by leaving out the Ended step.
    void Play(const std::vector<Step>& steps, int pointer = 0) {
        for (auto& [phase, p] : steps) EventSystem::Current().ProcessPointer(pointer, p, phase);
    }
    // The listener keeps the bare pointer, so the counter has to live as long as the button can be
    // clicked.
    Button* MakeButton(const std::string& name, Rect r, int* clicks) {
        auto* b = MakeImage(name, canvas, r)->AddComponent<Button>();
        b->onClick.Add(Unbound, [clicks] { ++*clicks; });
        return b;
    }
    GameObject* canvas;
};

TEST_F(ControlsTest, ButtonClicksOnPressAndReleaseOnItself) {
    // Button covers x 100 to 300 and y 100 to 200, Other x 400 to 600. So in and nearby lie on
    // Button, five units apart, other lies on Other, and out on neither.
    const Vec2 in{150, 150}, nearby{155, 150}, out{150, 900}, other{450, 150};
    using P = TouchPhase;
    struct Case {
        const char* name;
        std::vector<Step> steps;
        int clicks, otherClicks;
        std::function<void(Button&)> setup;
    };
    const std::vector<Case> cases = {
        {"tap", {{P::Began, in}, {P::Ended, in}}, 1, 0, nullptr},
        {"small wobble", {{P::Began, in}, {P::Moved, nearby}, {P::Stationary, nearby}, {P::Ended, nearby}}, 1, 0, nullptr},
        {"out and back in", {{P::Began, in}, {P::Moved, out}, {P::Moved, in}, {P::Ended, in}}, 1, 0, nullptr},
        {"released outside", {{P::Began, in}, {P::Ended, out}}, 0, 0, nullptr},
        {"released on another button", {{P::Began, in}, {P::Moved, other}, {P::Ended, other}}, 0, 0, nullptr},
        {"pressed elsewhere, released on it", {{P::Began, out}, {P::Moved, in}, {P::Ended, in}}, 0, 0, nullptr},
        {"cancelled", {{P::Began, in}, {P::Canceled, in}}, 0, 0, nullptr},
        {"not interactable", {{P::Began, in}, {P::Ended, in}}, 0, 0, [](Button& b) { b.SetInteractable(false); }},
        {"group not interactable", {{P::Began, in}, {P::Ended, in}}, 0, 0,
         [](Button& b) { b.gameObject().AddComponent<CanvasGroup>()->SetInteractable(false); }},
        {"disabled", {{P::Began, in}, {P::Ended, in}}, 0, 0, [](Button& b) { b.SetEnabled(false); }},
        {"two taps", {{P::Began, in}, {P::Ended, in}, {P::Began, in}, {P::Ended, in}}, 2, 0, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int clicks = 0, otherClicks = 0;
        Button* b = MakeButton("Button", {100, 100, 200, 100}, &clicks);
        Button* o = MakeButton("Other", {400, 100, 200, 100}, &otherClicks);
        if (c.setup) c.setup(*b);
        Play(c.steps);
        EXPECT_EQ(clicks, c.clicks);
        EXPECT_EQ(otherClicks, c.otherClicks);
        // Both go before the next round builds two more in the same place, and before the counters
        // their listeners point to leave scope.
        DestroyImmediate(&b->gameObject());
        DestroyImmediate(&o->gameObject());
    }
}

TEST_F(ControlsTest, ButtonLooksPressedWhileHeldAndSwapsSprites) {
    int clicks = 0;
    Button* b = MakeButton("Button", {100, 100, 200, 100}, &clicks);
    auto* image = b->GetComponent<Image>();
    // There is no Ended step yet, so the pressed look can be read while the finger is down.
    Play({{TouchPhase::Began, {150, 150}}});
    EXPECT_EQ(b->currentState(), Selectable::State::Pressed);
    EXPECT_EQ(image->tint(), b->colors().pressed);
    Play({{TouchPhase::Ended, {150, 150}}});
    EXPECT_EQ(image->tint(), b->colors().normal);

    Sprite pressed{"ui/pressed.png", {10, 10}, {}, 100};
    b->SetTransition(Selectable::Transition::SpriteSwap);
    b->SetSpriteState({pressed, std::nullopt});
    Play({{TouchPhase::Began, {150, 150}}});
    EXPECT_EQ(image->activeSprite(), std::optional<Sprite>(pressed));
    Play({{TouchPhase::Ended, {150, 150}}});
    EXPECT_EQ(image->activeSprite(), std::nullopt);

    // A group above turning non-interactable shows on the next frame.
    b->gameObject().AddComponent<CanvasGroup>()->SetInteractable(false);
    Frames(1);
    EXPECT_EQ(b->currentState(), Selectable::State::Disabled);
}

TEST_F(ControlsTest, AGroupTintedButtonLooksDisabledAsAWhole) {
    // A button of layers: a clear hit area, a face and a label under it.
    int clicks = 0;
    Button* b = MakeButton("Button", {100, 100, 200, 100}, &clicks);
    auto* hit = b->GetComponent<Image>();
    hit->SetColor(Color::Clear());
    auto* face = MakeImage("Face", &b->gameObject(), {0, 0, 200, 100})->GetComponent<Image>();
    face->SetColor(Color::Hex(0xE5484D));
    auto* label = GameObject::Create<RectTransform>("Label", &face->gameObject())->AddComponent<Text>();
    const Color grey{0.6f, 0.6f, 0.6f, 1};
    b->SetTransition(Selectable::Transition::GroupTint);
    // The third colour is the one for a button that is not interactable. The last number sets how
    // much colour survives in that state: 1 keeps it, 0 further down turns the face grey.
    b->SetColors({Color::White(), Color::White(), grey, 1});
    ASSERT_NE(b->GetComponent<CanvasGroup>(), nullptr) << "the transition brings its group";
    // Tints are products of floats, so colours are compared to within 1e-4 a channel.
    auto near = [](Color x, Color y) {
        return std::abs(x.r - y.r) < 1e-4f && std::abs(x.g - y.g) < 1e-4f && std::abs(x.b - y.b) < 1e-4f &&
               std::abs(x.a - y.a) < 1e-4f;
    };
    // The expected tint is the product channel by channel, alpha included: white times grey is 0.6
    // in red, green and blue with alpha 1.
    auto times = [](Color c, Color k) { return Color{c.r * k.r, c.g * k.g, c.b * k.b, c.a * k.a}; };
    EXPECT_TRUE(near(face->EffectiveColor(), face->color()));

    // The button's own switch acts at once, so no frame is run before the colours are read.
    b->SetInteractable(false);
    EXPECT_TRUE(near(face->EffectiveColor(), times(face->color(), grey)));
    EXPECT_TRUE(near(label->EffectiveColor(), times(label->color(), grey)));
    EXPECT_EQ(hit->EffectiveColor().a, 0) << "the hit area stays clear: no square behind the face";
    EXPECT_EQ(face->tint(), Color::White()) << "no layer of its own is tinted";
    Play({{TouchPhase::Began, {150, 150}}, {TouchPhase::Ended, {150, 150}}});
    EXPECT_EQ(clicks, 0);

    b->SetInteractable(true);
    EXPECT_TRUE(near(face->EffectiveColor(), face->color()));
    // A group above shutting input while a popup fades in is no refusal.
    auto* fading = b->gameObject().AddComponent<CanvasGroup>();
    fading->SetInteractable(false);
    // A group's change shows on a button one frame later, so without this frame the check would
    // prove nothing.
    Frames(1);
    EXPECT_TRUE(near(face->EffectiveColor(), face->color()));
    DestroyImmediate(fading);
    // Stays off until near the end, so the checks of alpha and grey below read the look of a
    // button that is not interactable.
    b->SetInteractable(false);
    // Another transition takes the whole tint back.
    b->SetTransition(Selectable::Transition::None);
    EXPECT_TRUE(near(face->EffectiveColor(), face->color()));
    // The group's tint goes with the group's alpha, for everything under it.
    b->SetTransition(Selectable::Transition::GroupTint);
    b->GetComponent<CanvasGroup>()->SetAlpha(0.5f);
    EXPECT_TRUE(near(label->EffectiveColor(), times(label->color(), {0.6f, 0.6f, 0.6f, 0.5f})));
    // Greyed all through: no colour kept, the brightness kept.
    b->GetComponent<CanvasGroup>()->SetAlpha(1);
    b->SetColors({Color::White(), Color::White(), Color::White(), 0});
    const Color c = face->EffectiveColor();
    EXPECT_NEAR(c.r, c.g, 1e-4f);
    EXPECT_NEAR(c.g, c.b, 1e-4f);
    // The brightness is a weighted sum whose weights add up to 1, so white would stay white while
    // the reddish face turns into a darker grey.
    EXPECT_NEAR(c.r, 0.299f * face->color().r + 0.587f * face->color().g + 0.114f * face->color().b, 1e-4f);
    b->SetInteractable(true);
    EXPECT_TRUE(near(face->EffectiveColor(), face->color()));
}

TEST_F(ControlsTest, DraggingAScrollViewMovesItAndCancelsTheButtonUnderneath) {
    auto* view = MakeImage("View", canvas, {0, 0, 400, 400});
    auto* scroll = view->AddComponent<ScrollRect>();
    scroll->SetHorizontal(false);
    scroll->SetMovementType(ScrollRect::MovementType::Clamped);
    scroll->SetInertia(false);
    // Content 1000 tall, its top at the view's top.
    auto* content = GameObject::Create<RectTransform>("Content", view);
    // Hangs from the view's top edge and is as wide as the view. 1000 of content in 400 of view
    // leaves 600 to scroll, the number the positions below are measured against.
    RT(content).Set({0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 1000});
    scroll->SetContent(&RT(content));
    int clicks = 0;
    auto* button = MakeImage("Item", content, {0, 0, 400, 100})->AddComponent<Button>();
    button->onClick.Add(Unbound, [&] { ++clicks; });
    // The top edge is 100 below the content's top, so the item covers y 200 to 300 and the press
    // at 250 lands on it.
    RT(&button->gameObject()).Set({0, 1}, {1, 1}, {0.5f, 1}, {0, -100}, {0, 100});
    int begins = 0, ends = 0;
    scroll->onBeginDrag.Add(Unbound, [&] { ++begins; });
    scroll->onEndDrag.Add(Unbound, [&] { ++ends; });

    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1, 1e-4f);
    // The item travels with the content to y 300 to 400, so the finger at 350 is still over it
    // when it lifts. The missing click therefore comes from the drag taking over the press, not
    // from a release outside.
    Play({{TouchPhase::Began, {200, 250}}, {TouchPhase::Moved, {200, 300}}, {TouchPhase::Moved, {200, 350}},
          {TouchPhase::Ended, {200, 350}}});
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(begins, 1);
    EXPECT_EQ(ends, 1);
    // All 100 units since the press count, including those it took to begin the drag.
    EXPECT_NEAR(RT(content).anchoredPosition().y, 100, 1e-3f);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1 - 100.f / 600.f, 1e-4f);

    // Clamped: dragging past the end stops at the end.
    Play({{TouchPhase::Began, {200, 100}}, {TouchPhase::Moved, {200, 1500}}, {TouchPhase::Ended, {200, 1500}}});
    EXPECT_NEAR(RT(content).anchoredPosition().y, 600, 1e-3f);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0, 1e-4f);

    // Position 1 is the top and 0 the end, so 0.5 is half of the 600.
    scroll->SetVerticalNormalizedPosition(0.5f);
    EXPECT_NEAR(RT(content).anchoredPosition().y, 300, 1e-3f);
    // A tap without a drag still clicks the item.
    float itemY = RT(&button->gameObject()).GetWorldCorners()[0].y + 50;
    Play({{TouchPhase::Began, {200, itemY}}, {TouchPhase::Ended, {200, itemY}}});
    EXPECT_EQ(clicks, 1);
}

TEST_F(ControlsTest, ElasticScrollViewOverstretchesAndSpringsBack) {
    auto* view = MakeImage("View", canvas, {0, 0, 400, 400});
    auto* scroll = view->AddComponent<ScrollRect>();
    // The movement type and inertia are left alone, so this test rests on the defaults of
    // ScrollRect.
    scroll->SetHorizontal(false);
    auto* content = GameObject::Create<RectTransform>("Content", view);
    RT(content).Set({0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 1000});
    scroll->SetContent(&RT(content));
    // The finger stays down, so the offset is read while it still holds the content.
    Play({{TouchPhase::Began, {200, 300}}, {TouchPhase::Moved, {200, 100}}});
    float stretched = RT(content).anchoredPosition().y;
    // Pulled 200 down past the top, it follows only part of the way.
    EXPECT_LT(stretched, 0);
    EXPECT_GT(stretched, -200);
    Play({{TouchPhase::Ended, {200, 100}}});
    Seconds(1);
    EXPECT_NEAR(RT(content).anchoredPosition().y, 0, 0.5f);
}

TEST_F(ControlsTest, SliderFollowsThePointerAndNotifies) {
    auto* go = uitest::MakeRect("Slider", canvas, {100, 100, 200, 20});
    auto* slider = go->AddComponent<Slider>();
    auto* fill = uitest::MakeImage("Fill", go, {0, 0, 0, 0});
    slider->SetFillRect(&RT(fill));
    std::vector<float> values;
    slider->onValueChanged.Add(Unbound, [&](float v) { values.push_back(v); });
    // The press must land on a raycast target of the slider.
    go->AddComponent<Image>();

    Play({{TouchPhase::Began, {150, 110}}, {TouchPhase::Moved, {250, 110}}, {TouchPhase::Moved, {900, 110}},
          {TouchPhase::Ended, {900, 110}}});
    // The slider runs from x 100 to 300: 150 gives 50 / 200 = 0.25, 250 gives 0.75, and 900 is
    // held at 1. The release at the same point adds no fourth call.
    EXPECT_EQ(values, (std::vector<float>{0.25f, 0.75f, 1.f}));
    EXPECT_NEAR(RT(fill).anchorMax().x, 1, 1e-5f);

    values.clear();
    slider->SetValueWithoutNotify(0.5f);
    EXPECT_TRUE(values.empty());
    EXPECT_NEAR(RT(fill).anchorMax().x, 0.5f, 1e-5f);
    // The value is already 0.5 from the silent call above, and setting an equal value notifies
    // nobody.
    slider->SetValue(0.5f);
    EXPECT_TRUE(values.empty());

    slider->SetMaxValue(10);
    slider->SetWholeNumbers(true);
    slider->SetDirection(Slider::Direction::RightToLeft);
    // Cleared after the setters, so that only the press is counted.
    values.clear();
    // 160 is 0.3 of the way from the left, so 0.7 from the right, which is 7 on a range up to 10.
    // The fill then hangs on the right and starts at 0.3.
    Play({{TouchPhase::Began, {160, 110}}, {TouchPhase::Ended, {160, 110}}});
    EXPECT_EQ(values, std::vector<float>{7.f});
    EXPECT_NEAR(RT(fill).anchorMin().x, 0.3f, 1e-5f);
    // NaN compares false with everything, so a plain clamp could let it through; here it has to
    // end as 0.
    slider->SetValue(NAN);
    EXPECT_EQ(slider->value(), 0);
}

TEST_F(ControlsTest, TogglesFlipOnClickAndStayExclusiveInAGroup) {
    auto* groupGo = uitest::MakeRect("Group", canvas, {0, 0, 1080, 200});
    auto* group = groupGo->AddComponent<ToggleGroup>();
    std::vector<Toggle*> toggles;
    std::vector<std::string> changes;
    for (int i = 0; i < 3; ++i) {
        auto* go = MakeImage("T" + std::to_string(i), groupGo, {i * 200.f, 0, 100, 100});
        auto* check = MakeImage("Check", go, {0, 0, 10, 10})->GetComponent<Image>();
        check->SetRaycastTarget(false);
        auto* t = go->AddComponent<Toggle>();
        t->SetGraphic(check);
        // The state is set before the group and the listener, so the setup leaves changes empty
        // and only toggle 0 on.
        t->SetIsOnWithoutNotify(i == 0);
        t->SetGroup(group);
        t->onValueChanged.Add(Unbound, [&changes, i](bool on) { changes.push_back(std::to_string(i) + (on ? "+" : "-")); });
        toggles.push_back(t);
    }
    auto tap = [&](int i) { Play({{TouchPhase::Began, {i * 200.f + 50, 50}}, {TouchPhase::Ended, {i * 200.f + 50, 50}}}); };

    tap(2);
    // The order counts: the toggle that was on reports off before the new one reports on.
    EXPECT_EQ(changes, (std::vector<std::string>{"0-", "2+"}));
    EXPECT_FALSE(toggles[0]->graphic()->enabled());
    EXPECT_TRUE(toggles[2]->graphic()->enabled());
    changes.clear();
    tap(2);  // the last one on stays on
    EXPECT_TRUE(toggles[2]->isOn());
    EXPECT_TRUE(changes.empty());

    group->SetAllowSwitchOff(true);
    // Toggle 2 is still on, and with switching off allowed the same tap now clears it.
    tap(2);
    EXPECT_FALSE(group->AnyTogglesOn());
}

TEST_F(ControlsTest, InputFieldEditsWhileFocusedAndEndsEditOnPressElsewhere) {
    auto* go = MakeImage("Field", canvas, {100, 100, 400, 80});
    auto* field = go->AddComponent<InputField>();
    auto* text = uitest::MakeRect("Text", go, {0, 0, 400, 80})->AddComponent<Text>();
    auto* placeholder = uitest::MakeRect("Hint", go, {0, 0, 400, 80})->AddComponent<Text>();
    text->SetRaycastTarget(false);
    placeholder->SetRaycastTarget(false);
    field->SetTextComponent(text);
    field->SetPlaceholder(placeholder);
    std::vector<std::string> changed, ended;
    field->onValueChanged.Add(Unbound, [&](const std::string& s) { changed.push_back(s); });
    field->onEndEdit.Add(Unbound, [&](const std::string& s) { ended.push_back(s); });

    // Typing without focus changes nothing and is not reported either: the list checked below
    // starts with "héllo".
    field->TypeText("ignored");
    EXPECT_EQ(field->text(), "");
    Play({{TouchPhase::Began, {150, 150}}, {TouchPhase::Ended, {150, 150}}});
    EXPECT_TRUE(field->isFocused());
    field->TypeText("héllo");
    field->Backspace();
    EXPECT_EQ(text->text(), "héll");
    EXPECT_FALSE(placeholder->enabled());
    // The point is far outside the field. The press there takes the focus away and reports the
    // final text once.
    Play({{TouchPhase::Began, {900, 1500}}, {TouchPhase::Ended, {900, 1500}}});
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(changed, (std::vector<std::string>{"héllo", "héll"}));
    EXPECT_EQ(ended, std::vector<std::string>{"héll"});

    changed.clear();
    field->SetTextWithoutNotify("");
    EXPECT_TRUE(changed.empty());
    EXPECT_TRUE(placeholder->enabled());
    // The limit counts characters, not bytes: the three that are kept take nine bytes in UTF-8.
    // SetText works without focus and reports the text already cut.
    field->SetCharacterLimit(3);
    field->SetText("日本語です");
    EXPECT_EQ(field->text(), "日本語");
    EXPECT_EQ(changed, std::vector<std::string>{"日本語"});
}

} // namespace
