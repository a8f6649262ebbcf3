#pragma once
// The counter of one item (coins, hammers): an icon, a number and an optional
// button. It counts to new amounts instead of jumping, fades in and out,
// twitches its icon when a token lands and receives the reward fly effects.
// With an auto-managed type it follows the item store by itself; otherwise
// its owner drives it (ImmediateValue for the start, AnimateValue to the new
// total). The number on screen is always `_currentValue`.
#include <cstdint>
#include <optional>

#include "core/GameItem.h"
#include "core/GameItemType.h"
#include "engine/core/Json.h"
#include "engine/core/Multicast.h"
#include "engine/core/Routine.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "ui_kit/ISpawnFlyReceiver.h"

class CurrencyView : public eng::UiBehaviour, public ISpawnFlyReceiver {
public:
    // Template values.
    eng::Ref<eng::CanvasGroup> _canvasGroup;
    eng::Ref<eng::RectTransform> _iconRectTransform;
    float _twitchScale = 1.18f;
    float _twitchDuration = 0.1f;
    eng::Ref<eng::Text> _currencyText;
    float _showDuration = 0.35f;
    float _hideDuration = 0.35f;
    float _defValueDuration = 0.45f;
    eng::Ref<eng::Button> _button;
    GameItemType _autoManageType = GameItemType::None;
    void Read(eng::JsonReader& r);

    eng::Multicast<> ButtonClickedCallback;

    eng::RectTransform* IconRectTransform() const { return _iconRectTransform.Get(); }
    int32_t CurrentValue() const { return _currentValue; }

    eng::Sequence AnimateShow();
    eng::Sequence AnimateHide();
    void ImmediateShow();
    void ImmediateHide();
    // Counts from the number on screen to `toValue` over `overrideDuration`
    // (the default length when none), stopping a running count where it is.
    eng::Tween AnimateValue(int32_t toValue, std::optional<float> overrideDuration = std::nullopt);
    void ImmediateValue(int32_t value);
    void UpdateValue(int32_t value);
    // Not stored: twitches overlap.
    eng::Sequence AnimateTwitch();

    eng::Transform* SpawnFlyTargetTransform() const override { return _iconRectTransform.Get(); }
    void OnSpawnFlyReachedTarget() override { AnimateTwitch(); }
    void OnSpawnFlyUpdateValue(int32_t value) override { AnimateValue(value); }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnButtonClicked() { ButtonClickedCallback.Invoke(); }
    eng::Routine AutoManage(GameItemType type);
    void OnItemChanged(const GameItem& item);

    eng::Sequence _showHideTween;
    eng::Tween _valueTween;
    int32_t _currentValue = 0;
    eng::Connection _itemChanged;
};
