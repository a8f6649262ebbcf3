#pragma once
// The top bar's no-ads counter: the time of no adverts left, or a word when
// there is none, with fades, a twitch of its icon and a counted change.
// Managing itself it reads the time every second while it is shown. The
// menu switches it off when it is built and never on again.
#include <cstdint>
#include <optional>

#include "core/DateTime.h"
#include "engine/core/Multicast.h"
#include "engine/core/Routine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBehaviour.h"

class NoAdsCurrencyView : public eng::UiBehaviour {
public:
    // Scene values.
    eng::Ref<eng::CanvasGroup> _canvasGroup;
    eng::Ref<eng::Image> _iconImage;
    std::optional<eng::Sprite> _iconActiveSprite;
    std::optional<eng::Sprite> _iconInactiveSprite;
    float _twitchScale = 1.18f;
    float _twitchDuration = 0.1f;
    eng::Ref<eng::Text> _durationText;
    eng::Ref<eng::Text> _inactiveText;
    float _showDuration = 0.35f;
    float _hideDuration = 0.35f;
    float _defValueDuration = 0.45f;
    eng::Ref<eng::Button> _button;
    bool _isAutoManage = false;

    eng::Multicast<> ButtonClickedCallback;

    int64_t CurrentValue() const { return _currentValue; }
    // 0 or less: the inactive icon and word; more: the active icon and the time.
    void UpdateValue(int64_t seconds);
    void UpdateValue(TimeSpan time) { UpdateValue(time.TotalSecondsWhole()); }
    eng::Tween AnimateValue(int64_t to, std::optional<float> duration = std::nullopt);
    void ImmediateValue(int64_t value);
    eng::Tween AnimateShow();
    eng::Tween AnimateHide();
    void ImmediateShow();
    void ImmediateHide();
    eng::Tween AnimateTwitch();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    eng::Routine Tick();
    void Show(int64_t seconds);

    int64_t _currentValue = 0;
    eng::Tween _showHideTween;
    eng::Tween _valueTween;
    eng::Tween _twitchTween;
    eng::RoutineHandle _tickCoroutine;
};
