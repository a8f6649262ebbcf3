/*
 * Answers ray and sphere casts by trying the colliders held by the engine's PhysicsWorld one after
 * another, and keeps the table of 32 layer names. The 3D queries share CastAll, which checks the
 * input, filters by enabled state, trigger flag and layer, and sorts the hits by distance. The 2D
 * point query skips the sorting and stops at its first match.
 */
#include "engine/scene/Physics.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/scene/PhysicsWorld.h"

namespace eng {

namespace {

// Built on first use and shared by all the lookups; slots without a name hold empty strings.
std::array<std::string, 32>& LayerNames() {
    static std::array<std::string, 32> names = [] {
        std::array<std::string, 32> n;
        n[0] = "Default";
        n[1] = "TransparentFX";
        n[2] = "Ignore Raycast";
        n[4] = "Water";
        n[5] = "UI";
        return n;
    }();
    return names;
}

std::vector<RaycastHit> CastAll(const Ray& ray, float radius, float maxDistance, int layerMask, bool hitTriggers,
                                const char* what) {
    std::vector<RaycastHit> hits;
    Engine* engine = Engine::TryCurrent();
    float len = ray.direction.Length();
    // The negated comparisons also catch NaN, for which every ordering test is false. An infinite
    // maxDistance passes, as it is the default.
    if (!engine || !(len > 1e-8f) || !std::isfinite(len) || std::isnan(maxDistance) || !(radius >= 0)) {
        Log::Warning(std::string("[Physics] ") + what + ": the ray has no direction or a value is not a number; no hit");
        return hits;
    }
    // Cast requires a unit direction, and this also makes distances world units: direction (0, 0,
    // 5) reaching a surface 10 away reports 10, not 2.
    Ray unit{ray.origin, ray.direction / len};
    for (Collider* c : engine->GetService<PhysicsWorld>().Colliders()) {
        if (!c->isActiveAndEnabled() || (!hitTriggers && c->isTrigger)) continue;
        int layer = c->gameObject().layer();
        // The range check must come first, since shifting by a negative or too large count is
        // undefined. Layer 2 tests bit 4, which the default mask leaves clear.
        if (layer < 0 || layer > 31 || !(layerMask & (1 << layer))) continue;
        RaycastHit h;
        if (c->Cast(unit, radius, maxDistance, h)) hits.push_back(h);
    }
    // A stable sort keeps hits at equal distance in the order the world lists their colliders.
    std::stable_sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) {
        return a.distance < b.distance;
    });
    return hits;
}

} // namespace

GameObject* RaycastHit::gameObject() const { return collider ? &collider->gameObject() : nullptr; }
Transform* RaycastHit::transform() const { return collider ? &collider->transform() : nullptr; }

int LayerMask::NameToLayer(std::string_view name) {
    // An empty name would otherwise match the first unnamed slot, which is layer 3 in the initial
    // table.
    if (name.empty()) return -1;
    auto& names = LayerNames();
    // If two layers share a name, the lower number wins.
    for (int i = 0; i < 32; ++i)
        if (names[static_cast<size_t>(i)] == name) return i;
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    return layer >= 0 && layer < 32 ? LayerNames()[static_cast<size_t>(layer)] : std::string();
}

// Sets one bit per known name: "Default" and "UI" give 1 + 32 = 33. Unknown names are logged and
// skipped, so a list with no known name gives 0, which matches no layer.
int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    int mask = 0;
    for (auto n : names) {
        int layer = NameToLayer(n);
        if (layer < 0)
            Log::Warning("[LayerMask] no layer named \"" + std::string(n) + "\"");
        else
            mask |= 1 << layer;
    }
    return mask;
}

void LayerMask::SetLayerName(int layer, std::string name) {
    if (layer < 0 || layer > 31) {
        Log::Warning("[LayerMask] layer " + std::to_string(layer) + " is out of 0..31");
        return;
    }
    LayerNames()[static_cast<size_t>(layer)] = std::move(name);
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask, bool hitTriggers) {
    auto hits = CastAll(ray, 0, maxDistance, layerMask, hitTriggers, "Raycast");
    // On a miss the caller's hit is left untouched, so it is only meaningful after a true result.
    if (hits.empty()) return false;
    hit = hits.front();
    return true;
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask, bool hitTriggers) {
    return CastAll(ray, 0, maxDistance, layerMask, hitTriggers, "RaycastAll");
}

bool Physics::SphereCast(const Ray& ray, float radius, RaycastHit& hit, float maxDistance, int layerMask,
                         bool hitTriggers) {
    auto hits = CastAll(ray, radius, maxDistance, layerMask, hitTriggers, "SphereCast");
    if (hits.empty()) return false;
    hit = hits.front();
    return true;
}

Collider2D* Physics2D::OverlapPoint(Vec2 point, int layerMask) {
    Engine* engine = Engine::TryCurrent();
    if (!engine) return nullptr;
    // Where colliders overlap, the world's list order decides which one is returned, not depth or
    // distance to the centre.
    for (Collider2D* c : engine->GetService<PhysicsWorld>().Colliders2D()) {
        int layer = c->gameObject().layer();
        if (layer < 0 || layer > 31 || !(layerMask & (1 << layer))) continue;
        if (c->isActiveAndEnabled() && c->OverlapPoint(point)) return c;
    }
    return nullptr;
}

} // namespace eng
