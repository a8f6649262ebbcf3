#pragma once
// The energy counter of the menu's top bar: the energy held (an infinity
// mark instead during an unlimited window) and the time to the next refill,
// or the full mark. With `_isAutoManage` it refreshes itself once a second
// while enabled, from the game manager's energy state, recomputed and never
// stored; a tap raises ButtonClickedCallback (the menu opens the refill popup).
#include <cstdint>
#include <optional>
#include <string>

#include "core/DateTime.h"
#include "engine/core/Json.h"
#include "engine/core/Multicast.h"
#include "engine/core/Routine.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBehaviour.h"

class GameEnergyManager;

class EnergyCurrencyView : public eng::UiBehaviour {
public:
    eng::Ref<eng::CanvasGroup> _canvasGroup;
    eng::Ref<eng::RectTransform> _iconRectTransform;
    eng::Ref<eng::Image> _infinityIcon;
    eng::Ref<eng::Text> _qtyText;
    eng::Ref<eng::Text> _durationText;
    eng::Ref<eng::Text> _fullText;
    eng::Ref<eng::Button> _button;
    bool _isAutoManage = true;
    float _twitchScale = 1.18f;
    float _twitchDuration = 0.1f;
    float _showDuration = 0.35f;
    float _hideDuration = 0.35f;
    float _defValueDuration = 0.45f;
    void Read(eng::JsonReader& r);

    eng::Multicast<> ButtonClickedCallback;

    eng::RectTransform* IconRectTransform() const { return _iconRectTransform.Get(); }
    int64_t CurrentValue() const { return _currentValue; }

    void SetQty(int32_t qty);
    // The infinity mark instead of the number, or the reverse.
    void SetEternalViewActive(bool active);
    // The full mark instead of the duration, or the reverse.
    void SetFullTextActive(bool active);
    // The duration text, IntExtension.FormatTime of the seconds.
    void UpdateDuration(int64_t seconds);
    void UpdateDuration(const TimeSpan& span) { UpdateDuration(span.TotalSecondsWhole()); }
    // Stops a running count first.
    void ImmediateDuration(int64_t seconds);
    // Counts the shown seconds to `seconds` (over `_defValueDuration` when no
    // duration is given), the text following each step.
    eng::Tween AnimateDuration(int64_t seconds, std::optional<float> duration = std::nullopt);
    eng::Tween AnimateDuration(const TimeSpan& span, std::optional<float> duration = std::nullopt) {
        return AnimateDuration(span.TotalSecondsWhole(), duration);
    }

    eng::Sequence AnimateShow();
    eng::Sequence AnimateHide();
    void ImmediateShow();
    void ImmediateHide();
    eng::Sequence AnimateTwitch();

    // One refresh from `energy` as the routine does it every second.
    void ShowEnergy(GameEnergyManager& energy);

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    eng::Routine Refresh();
    void OnButtonClicked() { ButtonClickedCallback.Invoke(); }

    int64_t _currentValue = 0;
    eng::Sequence _showHideTween;
    eng::Tween _valueTween;
    eng::RoutineHandle _tickCoroutine;
};
