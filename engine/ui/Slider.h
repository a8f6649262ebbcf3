/*
 * Keeps the range, rounding and direction as plain fields and sends value changes from the setters
 * through the private Set, so clamping and notification happen in one place. Setters that alter
 * how the value is shown call UpdateVisuals themselves, because Set stops early when the value is
 * unchanged.
 */
#pragma once
// A value between a minimum and a maximum, set by pressing or dragging along
// the slider; the fill rectangle stretches to the value and the handle sits
// at it.
#include "engine/core/Multicast.h"
#include "engine/ui/Selectable.h"

namespace eng {

class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    float value() const { return value_; }
    void SetValue(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }
    float normalizedValue() const;
    void SetNormalizedValue(float v);
    float minValue() const { return minValue_; }
    // A new bound can move the handle without changing the value: at 5 in 0 to 10, raising the
    // maximum to 20 moves the fraction from 0.5 to 0.25, hence the separate redraw.
    void SetMinValue(float v) { minValue_ = v; Set(value_, true); UpdateVisuals(); }
    float maxValue() const { return maxValue_; }
    void SetMaxValue(float v) { maxValue_ = v; Set(value_, true); UpdateVisuals(); }
    bool wholeNumbers() const { return wholeNumbers_; }
    void SetWholeNumbers(bool v) { wholeNumbers_ = v; Set(value_, true); UpdateVisuals(); }
    Direction direction() const { return direction_; }
    void SetDirection(Direction d) { direction_ = d; UpdateVisuals(); }
    RectTransform* fillRect() const { return fillRect_.Get(); }
    void SetFillRect(RectTransform* r) { fillRect_ = r; UpdateVisuals(); }
    RectTransform* handleRect() const { return handleRect_.Get(); }
    void SetHandleRect(RectTransform* r) { handleRect_ = r; UpdateVisuals(); }

    // Raised after the value is stored and the rectangles are updated, so a handler reads the new
    // state.
    Multicast<float> onValueChanged;

    void OnPointerDown(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    // The press has already moved the value, so the drag should follow at once instead of waiting
    // for a threshold.
    void OnInitializePotentialDrag(PointerEventData& e) override { e.useDragThreshold = false; }

protected:
    void OnEnable() override;
    void OnDestroy() override { onValueChanged.Clear(); }

private:
    void Set(float v, bool notify);
    float ClampValue(float v) const;
    void UpdateVisuals();
    void UpdateDrag(const PointerEventData& e);
    Axis axis() const;
    // Anchors grow rightwards and upwards, so these two directions count from the far end.
    bool reversed() const { return direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom; }

    float value_ = 0, minValue_ = 0, maxValue_ = 1;
    bool wholeNumbers_ = false;
    Direction direction_ = Direction::LeftToRight;
    Ref<RectTransform> fillRect_, handleRect_;
};

} // namespace eng
