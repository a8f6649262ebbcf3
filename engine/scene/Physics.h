#pragma once
// Ray and sphere casts against the enabled 3D colliders, point queries
// against the 2D ones, and layer masks.
#include <initializer_list>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Collider.h"
#include "engine/scene/Collider2D.h"

namespace eng {

class GameObject;
class Transform;

struct Ray {
    Vec3 origin;
    Vec3 direction{0, 0, 1};
    Vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

struct RaycastHit {
    Collider* collider = nullptr;
    Vec3 point;   // on the collider's surface
    Vec3 normal;  // of the surface, outwards
    float distance = 0;  // how far the ray (or the sphere's centre) travelled
    GameObject* gameObject() const;
    Transform* transform() const;
};

// 32 layers, a bit each. Layer 2 ("Ignore Raycast") is left out of casts by default.
class LayerMask {
public:
    static constexpr int kEverything = ~0;
    static constexpr int kNothing = 0;
    static int NameToLayer(std::string_view name);  // -1 when unnamed
    static std::string LayerToName(int layer);
    static int GetMask(std::initializer_list<std::string_view> names);
    // Names a layer; layers 0..31.
    static void SetLayerName(int layer, std::string name);
};

class Physics {
public:
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();
    static constexpr int kDefaultRaycastLayers = ~(1 << 2);

    // The nearest hit; triggers count unless `hitTriggers` is false.
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = kInfinity,
                        int layerMask = kDefaultRaycastLayers, bool hitTriggers = true);
    // Every hit, nearest first.
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = kInfinity,
                                              int layerMask = kDefaultRaycastLayers, bool hitTriggers = true);
    // A sphere swept along the ray; colliders it overlaps at the start are not hit.
    static bool SphereCast(const Ray& ray, float radius, RaycastHit& hit, float maxDistance = kInfinity,
                           int layerMask = kDefaultRaycastLayers, bool hitTriggers = true);
};

class Physics2D {
public:
    // The first enabled 2D collider containing the point, or null.
    static Collider2D* OverlapPoint(Vec2 point, int layerMask = Physics::kDefaultRaycastLayers);
};

} // namespace eng
