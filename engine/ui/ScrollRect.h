#pragma once
// Scrolls a content rectangle inside a viewport by dragging. Past the edges
// the content follows the finger with resistance and springs back (elastic),
// stops at the edge (clamped), or goes anywhere (unrestricted); let go, it
// keeps its speed and slows down (inertia).
#include "engine/core/Multicast.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/UiBehaviour.h"

namespace eng {

class ScrollRect : public UiBehaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    RectTransform* content() const { return content_.Get(); }
    void SetContent(RectTransform* c) { content_ = c; }
    // The object's own rectangle when unset.
    RectTransform& viewport() const;
    void SetViewport(RectTransform* v) { viewport_ = v; }
    bool horizontal() const { return horizontal_; }
    void SetHorizontal(bool v) { horizontal_ = v; }
    bool vertical() const { return vertical_; }
    void SetVertical(bool v) { vertical_ = v; }
    MovementType movementType() const { return movementType_; }
    void SetMovementType(MovementType m) { movementType_ = m; }
    // Seconds the elastic spring takes to return, roughly.
    float elasticity() const { return elasticity_; }
    void SetElasticity(float v) { elasticity_ = std::max(v, 1e-3f); }
    bool inertia() const { return inertia_; }
    void SetInertia(bool v) { inertia_ = v; }
    // Fraction of the speed kept after one second.
    float decelerationRate() const { return decelerationRate_; }
    void SetDecelerationRate(float v) { decelerationRate_ = math::Clamp01(v); }
    Vec2 velocity() const { return velocity_; }
    void StopMovement() { velocity_ = {}; }
    bool isDragging() const { return dragging_; }

    // (0, 0) shows the content's lower-left end, (1, 1) its upper-right end.
    Vec2 normalizedPosition() const { return {horizontalNormalizedPosition(), verticalNormalizedPosition()}; }
    void SetNormalizedPosition(Vec2 v);
    float horizontalNormalizedPosition() const { return NormalizedPosition(Axis::Horizontal); }
    void SetHorizontalNormalizedPosition(float v) { SetNormalizedPosition(Axis::Horizontal, v); }
    float verticalNormalizedPosition() const { return NormalizedPosition(Axis::Vertical); }
    void SetVerticalNormalizedPosition(float v) { SetNormalizedPosition(Axis::Vertical, v); }

    Multicast<Vec2> onValueChanged;
    Multicast<> onBeginDrag;
    Multicast<> onEndDrag;

    void OnInitializePotentialDrag(PointerEventData& e) override;
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;

protected:
    void LateUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    struct Bounds {
        Vec2 min, max;
        Vec2 size() const { return max - min; }
    };
    Bounds ViewBounds() const;
    Bounds ContentBounds() const;
    // How far the content, moved by `delta`, would have to move back to
    // cover the viewport.
    Vec2 CalculateOffset(Vec2 delta) const;
    float NormalizedPosition(Axis a) const;
    void SetNormalizedPosition(Axis a, float v);
    void SetContentAnchoredPosition(Vec2 p);

    Ref<RectTransform> content_, viewport_;
    bool horizontal_ = true, vertical_ = true;
    MovementType movementType_ = MovementType::Elastic;
    float elasticity_ = 0.1f;
    bool inertia_ = true;
    float decelerationRate_ = 0.135f;
    Vec2 velocity_{};
    bool dragging_ = false;
    Vec2 pointerStartLocal_{}, contentStartPosition_{}, prevPosition_{};
    bool hasPrev_ = false;
};

} // namespace eng
