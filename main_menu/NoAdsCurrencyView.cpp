/*
 * Shows the ad-free time left, or another text when there is none. The routine that runs once a
 * second, the counting tween and the direct setter all go through UpdateValue, which stores the
 * value and draws it. The value, the fade and the twitch each have their own tween handle, so
 * starting one kind ends its own predecessor and leaves the others running.
 */
#include "main_menu/NoAdsCurrencyView.h"

#include <algorithm>
#include <cstdint>

#include "core/IntExtension.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "main_menu/MainMenuLinks.h"

void NoAdsCurrencyView::Awake() {
    if (eng::Button* b = _button.Get()) b->onClick.Add(this, [this] { ButtonClickedCallback.Invoke(); });
}

void NoAdsCurrencyView::OnEnable() {
    if (_isAutoManage) _tickCoroutine = StartRoutine(Tick());
}

void NoAdsCurrencyView::OnDisable() { StopRoutine(_tickCoroutine); }

void NoAdsCurrencyView::OnDestroy() {
    // The value tween calls back into this object, so it must not outlive it.
    _showHideTween.Kill();
    _valueTween.Kill();
    _twitchTween.Kill();
}

eng::Routine NoAdsCurrencyView::Tick() {
    while (!MainMenuLinks::GameManager()) co_await eng::WaitForSeconds(0.1f);
    for (;;) {
        // Looked up again each round; while there is no manager, the last value stays on show.
        if (IMainMenuGameManager* game = MainMenuLinks::GameManager()) UpdateValue(game->NoAdsSecondsLeft());
        co_await eng::WaitForSeconds(1.f);
    }
}

void NoAdsCurrencyView::Show(int64_t seconds) {
    // Zero and negative values both count as inactive.
    const bool active = seconds > 0;
    if (eng::Image* icon = _iconImage.Get()) {
        const auto& sprite = active ? _iconActiveSprite : _iconInactiveSprite;
        // Without a sprite for the state, the icon keeps its present picture.
        if (sprite) icon->SetSprite(sprite);
    }
    if (eng::Text* t = _durationText.Get()) {
        t->gameObject().SetActive(active);
        if (active) t->SetText(IntExtension::FormatTime(seconds));
    }
    if (eng::Text* t = _inactiveText.Get()) t->gameObject().SetActive(!active);
}

void NoAdsCurrencyView::UpdateValue(int64_t seconds) {
    _currentValue = seconds;
    Show(seconds);
}

eng::Tween NoAdsCurrencyView::AnimateValue(int64_t to, std::optional<float> duration) {
    _valueTween.Kill();
    // Counted in whole seconds; a span beyond an int's range jumps.
    const auto clamp = [](int64_t v) { return static_cast<int>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); };
    // Counts from the value on show: a count from 100 to 40 cut off at 70 goes on from 70. A
    // duration of 0 is passed on as given; the default is for none at all.
    _valueTween = eng::tween::Count(this, clamp(_currentValue), clamp(to), duration.value_or(_defValueDuration),
                                    [this](int v) { UpdateValue(v); });
    return _valueTween;
}

void NoAdsCurrencyView::ImmediateValue(int64_t value) {
    // A count still running would overwrite the new value at its next step.
    _valueTween.Kill();
    UpdateValue(value);
}

eng::Tween NoAdsCurrencyView::AnimateShow() {
    _showHideTween.Kill();
    _showHideTween = eng::tween::Fade(_canvasGroup.Get(), 1, _showDuration).SetEase(eng::Ease::Linear);
    return _showHideTween;
}

eng::Tween NoAdsCurrencyView::AnimateHide() {
    _showHideTween.Kill();
    _showHideTween = eng::tween::Fade(_canvasGroup.Get(), 0, _hideDuration).SetEase(eng::Ease::Linear);
    return _showHideTween;
}

void NoAdsCurrencyView::ImmediateShow() {
    _showHideTween.Kill();
    if (eng::CanvasGroup* g = _canvasGroup.Get()) g->SetAlpha(1);
}

void NoAdsCurrencyView::ImmediateHide() {
    _showHideTween.Kill();
    if (eng::CanvasGroup* g = _canvasGroup.Get()) g->SetAlpha(0);
}

eng::Tween NoAdsCurrencyView::AnimateTwitch() {
    _twitchTween.Kill();
    eng::Image* icon = _iconImage.Get();
    if (!icon) return {};
    eng::Transform* t = &icon->transform();
    eng::Sequence s = eng::Sequence::Create(this);
    s.Append(eng::tween::Scale(t, _twitchScale, _twitchDuration));
    // Ends at a fixed 1, so a twitch that cut off another still returns the icon to normal size.
    s.Append(eng::tween::Scale(t, 1.f, _twitchDuration).SetEase(eng::Ease::InSine));
    _twitchTween = s;
    return s;
}
