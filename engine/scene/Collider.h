#pragma once
// 3D colliders for ray and sphere casts. A collider takes part while it is
// enabled on an active object; its shape follows its transform (position,
// rotation and scale) at the moment of each cast.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {

struct Ray;
struct RaycastHit;

class Collider : public Component {
public:
    bool isTrigger = false;

    // The first contact of a sphere of `radius` (0 for a ray) moving along the
    // ray, within `maxDistance`. Not hit when the sphere already overlaps the
    // shape at the ray's origin. `ray.direction` must be unit length.
    virtual bool Cast(const Ray& ray, float radius, float maxDistance, RaycastHit& hit) const = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

// A box of `size` around `center`, in the object's local space.
class BoxCollider : public Collider {
public:
    Vec3 center{};
    Vec3 size{1, 1, 1};

    bool Cast(const Ray& ray, float radius, float maxDistance, RaycastHit& hit) const override;
};

// A sphere around `center` (local space); its radius grows with the largest
// axis of the object's scale.
class SphereCollider : public Collider {
public:
    Vec3 center{};
    float radius = 0.5f;

    bool Cast(const Ray& ray, float radius, float maxDistance, RaycastHit& hit) const override;
};

} // namespace eng
