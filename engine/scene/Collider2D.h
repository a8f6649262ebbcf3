#pragma once
// 2D colliders in the XY plane of their transform (rotation about z, scale),
// for trigger enter/stay/exit between them. A pair reports while at least one
// of the two is a trigger; no rigid body is needed. Components of either
// object that implement TriggerHandler2D, and are enabled, hear about it.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {

class Collider2D;

class TriggerHandler2D {
public:
    virtual ~TriggerHandler2D() = default;
    virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
    virtual void OnTriggerStay2D(Collider2D& /*other*/) {}
    virtual void OnTriggerExit2D(Collider2D& /*other*/) {}
};

class Collider2D : public Component {
public:
    bool isTrigger = false;
    Vec2 offset{};

    // World-space shape, as a box (center, unit axes, half sizes) or a circle.
    struct Shape {
        bool circle = false;
        Vec2 center;
        Vec2 axisX{1, 0}, axisY{0, 1};
        Vec2 half;  // box half sizes along the axes
        float radius = 0;
    };
    virtual Shape WorldShape() const = 0;
    bool OverlapPoint(Vec2 worldPoint) const;
    bool Overlaps(const Collider2D& other) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

class BoxCollider2D : public Collider2D {
public:
    Vec2 size{1, 1};
    Shape WorldShape() const override;
};

class CircleCollider2D : public Collider2D {
public:
    float radius = 0.5f;
    Shape WorldShape() const override;
};

} // namespace eng
