/*
 * Builds the debug panel in code and connects its buttons to the debugging features and the fake
 * advert switch. Enable creates the panel on first use and keeps it in the static instance_;
 * Disable merely deactivates it, so its state survives until the next Enable. The template binds
 * the buttons to the DebuggingUI component and, as its last step, hands it references to the
 * container, the text field and the state label. The component's methods check those references
 * before use. Update turns changes of the field's focus into keyboard calls.
 */
#include "platform_sdk/debug/DebuggingUI.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Screen.h"
#include "engine/core/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "platform_sdk/BR.h"
#include "platform_sdk/DebuggingFeatures.h"
#include "platform_sdk/IAA.h"
#include "platform_sdk/LayerWidgets.h"
#include "platform_sdk/UtilExtensions.h"

using namespace eng;

namespace Brelith {

namespace {

constexpr int kSortingOrder = 1200;

// Keeps its rectangle on the device's safe area (notch, home bar).
class DeviceSafeArea : public UiBehaviour {
protected:
    // Placed at once on waking; Update then follows later changes of the safe area, such as a
    // rotation.
    void Awake() override { Apply(); }
    void Update() override { Apply(); }

private:
    void Apply() {
        const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
        const Rect safe = Screen::safeArea();
        // Sizes of zero are skipped because the anchors below divide by them. An unchanged area
        // returns early, so the layout is not written every frame; last_ starts empty, so the
        // first valid area is applied.
        if (w <= 0 || h <= 0 || safe.width <= 0 || safe.height <= 0 || safe == last_) return;
        last_ = safe;
        // The safe area becomes anchors as fractions of the screen. On a 1000 x 2000 screen with a
        // safe area from y 100 to 1900, they run from (0, 0.05) to (1, 0.95).
        rectTransform().Set({safe.x / w, safe.y / h}, {(safe.x + safe.width) / w, (safe.y + safe.height) / h},
                            {0.5f, 0.5f}, {0, 0}, {0, 0});
    }
    Rect last_{0, 0, 0, 0};
};

Prefab Template() {
    return {DebuggingUI::TemplateName,
            [](GameObject& root) {
                using namespace LayerWidgets;
                root.AddComponent<Canvas>()->SetSortingOrder(kSortingOrder);
                root.AddComponent<CanvasScaler>();
                root.AddComponent<GraphicRaycaster>();
                auto* ui = root.AddComponent<DebuggingUI>();
                GameObject* safe = Stretched("Safe", &root);
                safe->AddComponent<DeviceSafeArea>();

                // The toggle: bottom left, beside the debug console's corner
                // button, clear of the middle of the menu's first tab.
                Button* toggle = FlatButton(safe, "ToggleButton", "SDK", {0, 0}, {110, 64}, kSteel, kSteelDark, kLight);
                toggle->rectTransform().Set({0, 0}, {0, 0}, {0, 0}, {130, 10}, {110, 64});
                toggle->gameObject().GetComponentInChildren<Text>()->SetFontSize(26);
                toggle->onClick += Delegate<void()>::Method(ui, &DebuggingUI::ToggleShowHide);

                // The panel and its shadow show and hide together.
                GameObject* container = Stretched("Container", safe);
                GameObject* panel = ShadowedPanel("Panel", container, {0, 80}, {940, 1080}, kPaper);
                Label(TopCentre("Title", panel, 36, {800, 84}), "SDK 调试", kTitleSize, kInk, true);
                Label(TopCentre("TelnIdLabel", panel, 150, {840, 56}), "归因调试渠道号（重启后生效一次）", kSmallSize,
                      kInkSoft, false, TextAnchor::MiddleLeft);
                InputField* field = TextField(panel, "TelnId", "渠道号 telnId", {0, 0}, {560, 110}, false);
                // Field and button share a line, measured from opposite corners of the 940 wide
                // panel. The field covers 50 to 610 and the button 630 to 890, so widening either
                // by more than 20 makes them overlap.
                field->rectTransform().Set({0, 1}, {0, 1}, {0, 1}, {50, -220}, {560, 110});
                Button* track = FlatButton(panel, "DebugIaaTrackingButton", "调试归因", {0, 0}, {260, 110}, kSteel,
                                           kSteelDark, kLight);
                track->rectTransform().Set({1, 1}, {1, 1}, {1, 1}, {-50, -220}, {260, 110});
                track->onClick += Delegate<void()>::Method(ui, &DebuggingUI::DebugIaaTracking);

                struct Row {
                    const char* name;
                    const char* text;
                    void (DebuggingUI::*action)();
                    Color face, lip, ink;
                };
                const Row rows[] = {
                    {"TestTrackingOrderButton", "测试订单上报", &DebuggingUI::TestTrackingOrder, kSteel, kSteelDark, kLight},
                    {"FakeAdButton", "模拟广告", &DebuggingUI::FakeAd, kGold, kGoldDark, kInk},
                    {"ClearDataButton", "清除数据（重启生效）", &DebuggingUI::ClearData, kRed, Color::Hex(0xB5363A), kLight},
                };
                // Distance from the panel's top to the next row. The rows start at 390, 550 and
                // 710, each 120 high with 40 between. The loop leaves 870, so the note lands at
                // 880 and moves down when a row is added.
                float top = 390;
                GameObject* fake = nullptr;
                for (const Row& row : rows) {
                    Button* b = FlatButton(panel, row.name, row.text, {0, 0}, {840, 120}, row.face, row.lip, row.ink);
                    b->rectTransform().Set({0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -top}, {840, 120});
                    b->onClick += Delegate<void()>::Method(ui, row.action);
                    // Remembers the button that carries the state label. The FakeAd row must stay
                    // in the table, or the label below would be created with a null parent.
                    if (row.action == &DebuggingUI::FakeAd) fake = &b->gameObject();
                    top += 160;
                }
                // The switch's state, on its button, right of the label.
                Text* state = Label(Element("State", fake, {330, 0}, {150, 80}), "Off", kSmallSize, kInk, true);
                Label(TopCentre("Note", panel, top + 10, {840, 100}), "以上操作仅用于测试，正式版本中不存在。",
                      kSmallSize, kInkSoft);
                // The panel starts closed. The toggle hangs under the safe area and not under the
                // container, so it stays usable while the panel is hidden.
                container->SetActive(false);

                ui->container = Ref<GameObject>(container);
                ui->telnId = Ref<InputField>(field);
                ui->fakeAdState = Ref<Text>(state);
            },
            &GameObject::Create<RectTransform>};
}

} // namespace

void DebuggingUI::Enable() {
    DevLog::Log(std::string(Tag) + " Enable");
    // Later calls reuse the existing panel, so text already typed into it is kept.
    if (!instance_) {
        GameObject* go = Instantiate(Template());
        DontDestroyOnLoad(go);
        instance_ = Ref<DebuggingUI>(go->GetComponent<DebuggingUI>());
    }
    if (DebuggingUI* ui = instance_.Get()) ui->gameObject().SetActive(true);
}

void DebuggingUI::Disable() {
    DevLog::Log(std::string(Tag) + " Disable");
    if (DebuggingUI* ui = instance_.Get()) ui->gameObject().SetActive(false);
}

bool DebuggingUI::IsEnabled() {
    DebuggingUI* ui = instance_.Get();
    return ui && ui->gameObject().activeSelf();
}

// Drops the reference without touching the object; the next Enable then builds a new panel.
void DebuggingUI::Reset() { instance_ = {}; }

void DebuggingUI::OnEnable() {
    // The switch may have changed while the panel was inactive, so the label is read afresh.
    ShowFakeAdState();
    // The host keyboard never completes under the debugging host; the field
    // takes typing by itself.
    BR::OnKeyboardComplete(BR::TextCallback::Method(this, &DebuggingUI::OnKeyboardComplete));
}

void DebuggingUI::OnKeyboardComplete(const std::string& text) {
    if (InputField* field = telnId.Get()) field->SetText(text);
}

// The engine's field says nothing when it gains or loses focus; this follows it.
void DebuggingUI::Update() {
    // An unset field counts as unfocused. Acting on changes alone gives one call per transition:
    // the readings false, true, true, false lead to one OnInputSelect and one OnInputDeselect.
    const bool focused = telnId && telnId->isFocused();
    if (focused == inputFocused_) return;
    inputFocused_ = focused;
    if (focused)
        OnInputSelect();
    else
        OnInputDeselect();
}

void DebuggingUI::ToggleShowHide() {
    if (GameObject* c = container.Get()) c->SetActive(!c->activeSelf());
}

// An unset field passes an empty id.
void DebuggingUI::DebugIaaTracking() { DebuggingFeatures::DebugIaaTracking(telnId ? telnId->text() : std::string()); }

void DebuggingUI::TestTrackingOrder() { DebuggingFeatures::TestIapTracking(); }

void DebuggingUI::ClearData() { DebuggingFeatures::ClearData(); }

void DebuggingUI::FakeAd() {
    // The current state is asked of IAA and not kept here, so the switch stays right when other
    // code changes it. The label is refreshed after the change, since it reads the same state.
    if (IAA::IsDebugging())
        IAA::DisableDebugging();
    else
        IAA::EnableDebugging();
    ShowFakeAdState();
}

void DebuggingUI::ShowFakeAdState() {
    if (Text* state = fakeAdState.Get()) state->SetText(IAA::IsDebugging() ? "On" : "Off");
}

void DebuggingUI::OnInputSelect() { BR::ShowKeyboard({}, {}); }

void DebuggingUI::OnInputDeselect() { BR::HideKeyboard({}, {}); }

} // namespace Brelith
