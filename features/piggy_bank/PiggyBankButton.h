#pragma once
// The piggy bank's side button (home page and win view): a piggy icon that
// sways a little about its rest, the bank's bar with its count, a notice badge once full.
// It slides in from the screen edge along x. It reads the bank through the
// game manager's piggy-bank manager and shows nothing without one.
#include <cstdint>
#include <string>

#include "core/L10NString.h"
#include "engine/core/Json.h"
#include "engine/core/Multicast.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBehaviour.h"
#include "features/piggy_bank/PiggyBankIdleMotion.h"

class PiggyBankButton : public eng::UiBehaviour {
public:
    static constexpr const char* FullText = "已满";

    // The rectangle moved along x (the button's own when unset).
    eng::Ref<eng::RectTransform> _rectTransform;
    eng::Ref<eng::Button> _button;
    eng::Ref<eng::RectTransform> _iconTransform;
    eng::Ref<eng::Slider> _barSlider;
    eng::Ref<eng::Text> _barText;
    eng::Ref<eng::GameObject> _notificationIcon;
    float _hideX = -110;
    float _showX = 70;
    float _animDuration = 0.4f;
    std::string _barValueFormat = "<color=#FFFF00>{0}</color>/{1}";
    float _twitchScale = 1.18f;
    float _twitchDuration = 0.1f;
    // Kept for the template; nothing reads them.
    std::string _emptyStateName = "PiggyBank-Empty";
    std::string _fullStateName = "PiggyBank-Full";
    L10NString _fullL10N{"UI/general.full", "FULL"};
    void Read(eng::JsonReader& r);

    eng::Multicast<> ButtonClickedCallback;

    // The button as the game shows it, 140 x 180 on the reference canvas,
    // docked on the parent's left edge (hidden): a panel, the piggy, the bar
    // and its count, the notice badge. Parts are named for tests and the
    // automation driver: Icon, Bar/Fill, Bar/Count, Notice.
    static PiggyBankButton* Build(eng::GameObject* parent, std::string name = "PiggyBankButton");

    // Bar, count and badge from the bank; nothing without the game manager,
    // its piggy-bank manager or a record.
    void UpdateViewByCurrentData();
    // "已满" once fromValue reaches toValue, else the bar format of both.
    void SetBarText(int32_t fromValue, int32_t toValue);
    void SetBarText(const std::string& text);
    // Clamped to [0, 1].
    void SetBarPct(float pct);
    void SetReadyViewActive(bool active);
    void SetButtonInteractable(bool interactable);

    void ImmediateShow();
    void ImmediateHide();
    // Slides to the shown x; a small bump (scale from 1.2) 0.2 s after it starts.
    eng::Sequence AnimateShow();
    eng::Sequence AnimateHide();
    // Always from the hidden x.
    eng::Sequence AnimateEntrance();
    // Runs the bar from one count to another at `pctSpeed` bars a second,
    // the count and badge following; a running bar animation is replaced.
    // A maximum below 1 or a speed of 0 or less shows the end at once.
    eng::Tween AnimateBarFromTo(int32_t fromValue, int32_t toValue, int32_t maxValue, float pctSpeed);
    // The icon bumps to the twitch scale and back.
    eng::Sequence AnimateTwitch();

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    eng::RectTransform* Rect() const;
    void SetX(float x);
    void ShowBarValue(float value, int32_t maxValue);
    void OnButtonClicked() { ButtonClickedCallback.Invoke(); }

    eng::Tween barTween_;
    eng::Sequence twitch_;
    float barValue_ = 0;
    PiggyBankIdleMotion idle_;
};
