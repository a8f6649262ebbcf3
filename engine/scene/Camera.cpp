/*
 * Converts points between world, viewport and screen space, and keeps the list of enabled cameras.
 * OnEnable and OnDisable maintain that list, from which main and allCameras choose. Conversions go
 * through the viewport, where the view spans 0 to 1 on both axes, and keep the depth along the
 * camera's forward axis in z, so a point can be taken to the screen and back.
 */
#include "engine/scene/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"

namespace eng {

namespace {

constexpr float kEps = 1e-6f;

// The enabled cameras, in the order they were enabled.
class CameraList final : public EngineService {
public:
    explicit CameraList(Engine&) {}
    std::vector<Ref<Camera>> cameras;
    std::vector<Camera*> Alive() {
        // A camera destroyed while still listed leaves a null reference, dropped here before
        // pointers are handed out.
        std::erase_if(cameras, [](const Ref<Camera>& c) { return c == nullptr; });
        std::vector<Camera*> out;
        for (auto& c : cameras) out.push_back(c.Get());
        return out;
    }
};

CameraList* List() {
    Engine* e = Engine::TryCurrent();
    return e ? &e->GetService<CameraList>() : nullptr;
}

} // namespace

void Camera::OnEnable() {
    if (CameraList* l = List()) l->cameras.emplace_back(this);
}

void Camera::OnDisable() {
    if (CameraList* l = List()) std::erase_if(l->cameras, [this](const Ref<Camera>& c) { return c.Get() == this; });
}

// The first enabled camera tagged MainCamera wins, else the first enabled of all, else null; depth
// plays no part.
Camera* Camera::main() {
    CameraList* l = List();
    if (!l) return nullptr;
    auto all = l->Alive();
    for (Camera* c : all)
        if (c->gameObject().CompareTag("MainCamera")) return c;
    return all.empty() ? nullptr : all.front();
}

std::vector<Camera*> Camera::allCameras() {
    CameraList* l = List();
    if (!l) return {};
    auto all = l->Alive();
    std::stable_sort(all.begin(), all.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
    return all;
}

float Camera::aspect() const {
    int h = Screen::height();
    return h > 0 ? static_cast<float>(Screen::width()) / static_cast<float>(h) : 1.f;
}

// Half the view's size: at any depth when orthographic, at depth 1 in perspective, so callers
// scale it by depth. A 90 degree field of view gives a half height of tan 45 = 1.
Vec2 Camera::HalfExtent() const {
    // Degenerate settings give a tiny view rather than infinities.
    float halfHeight = orthographic ? std::max(std::fabs(orthographicSize), kEps)
                                    : std::max(std::tan(std::clamp(fieldOfView, 0.01f, 179.f) * kDeg2Rad / 2), kEps);
    return {halfHeight * aspect(), halfHeight};
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
    Vec3 v = transform().rotation().Inverse() * (world - transform().position());
    Vec2 half = HalfExtent();
    float scale = 1;
    // Perspective divides by depth, so one near zero is pushed out to kEps on its own side. A
    // negative z in the result marks a point behind the camera.
    if (!orthographic) scale = std::fabs(v.z) < kEps ? (v.z < 0 ? -kEps : kEps) : v.z;
    return {0.5f + v.x / (scale * half.x) * 0.5f, 0.5f + v.y / (scale * half.y) * 0.5f, v.z};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 p) const {
    Vec2 half = HalfExtent();
    // In perspective a depth of 0 collapses the whole view onto the camera's own position.
    float scale = orthographic ? 1.f : p.z;
    Vec3 v{(p.x - 0.5f) * 2 * half.x * scale, (p.y - 0.5f) * 2 * half.y * scale, p.z};
    return transform().position() + transform().rotation() * v;
}

Vec3 Camera::ViewportToScreenPoint(Vec3 p) const {
    return {p.x * static_cast<float>(Screen::width()), p.y * static_cast<float>(Screen::height()), p.z};
}

Vec3 Camera::ScreenToViewportPoint(Vec3 p) const {
    // Both sizes are held to at least 1 because they divide here.
    float w = static_cast<float>(std::max(Screen::width(), 1)), h = static_cast<float>(std::max(Screen::height(), 1));
    return {p.x / w, p.y / h, p.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }
Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const { return ViewportToWorldPoint(ScreenToViewportPoint(screen)); }

Ray Camera::ViewportPointToRay(Vec2 p) const {
    Vec3 onNear = ViewportToWorldPoint({p.x, p.y, nearClipPlane});
    Vec3 forward = transform().rotation() * Vec3{0, 0, 1};
    if (orthographic) return {onNear, forward};
    // Through the point at depth 1, so a zero near plane still gives a direction.
    return {onNear, (ViewportToWorldPoint({p.x, p.y, 1}) - transform().position()).Normalized()};
}

Ray Camera::ScreenPointToRay(Vec2 screen) const { return ViewportPointToRay(ScreenToViewportPoint(screen).xy()); }

} // namespace eng
