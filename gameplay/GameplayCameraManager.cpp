/*
 * Moves and zooms the gameplay camera within limits, and reports the scene's start through one
 * shared handler. Pan and ClampPositionToBoundary rely on the limits from SetPanLevelBoundary;
 * until that is called both corners are zero and they hold the camera at x and y 0. AnimatePan
 * goes to the given point without clamping it.
 */
#include "gameplay/GameplayCameraManager.h"

#include <algorithm>

#include "engine/core/Delegate.h"
#include "engine/tween/Tweens.h"

namespace {
// A function-local static is made at first use, so the handler can be installed before any camera
// manager exists. It is shared by all instances.
eng::Delegate<void()>& StartedHandler() {
    static eng::Delegate<void()> handler;
    return handler;
}
} // namespace

void GameplayCameraManager::Read(eng::JsonReader& r) {
    r.Read("_isPanEnabled", _isPanEnabled);
    r.Read("_panMinMultiplier", _panMinMultiplier);
    r.Read("_panMaxMultiplier", _panMaxMultiplier);
    r.Read("_isZoomEnabled", _isZoomEnabled);
    r.Read("_zoomMultiplier", _zoomMultiplier);
    r.Read("_minOrthoSize", _minOrthoSize);
    r.Read("_maxOrthoSize", _maxOrthoSize);
    r.Read("_animPanSpeed", _animPanSpeed);
    r.Read("_minAnimPanDuration", _minAnimPanDuration);
    r.Read("_maxAnimPanDuration", _maxAnimPanDuration);
}

void GameplayCameraManager::SetGameplayStartedHandler(eng::Owner owner, std::function<void()> handler) {
    StartedHandler() = eng::Delegate<void()>(std::move(owner), std::move(handler));
}

void GameplayCameraManager::Start() {
    auto& h = StartedHandler();
    // The handler may outlive its owner, so it runs only while that owner is alive.
    if (h.Alive()) h.Run();
}

void GameplayCameraManager::SetPanLevelBoundary(eng::Vec3 a, eng::Vec3 b) {
    _minPanBoundary = {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)};
    _maxPanBoundary = {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)};
}

void GameplayCameraManager::Pan(eng::Vec2 panDelta) {
    eng::Camera* cam = _camera.Get();
    if (!_isPanEnabled || !cam) return;
    float range = _maxOrthoSize - _minOrthoSize;
    // Panning speeds up as the view widens. With the defaults, size 20 lies halfway between 10 and
    // 30, so m is 0.02 and a 50-pixel drag moves the camera 1 unit.
    float t = range > 0 ? std::clamp((cam->orthographicSize - _minOrthoSize) / range, 0.f, 1.f) : 0.f;
    float m = _panMinMultiplier + (_panMaxMultiplier - _panMinMultiplier) * t;
    eng::Vec3 p = cam->transform().position();
    // Subtracted, because the camera must go against the finger for the level to go with it.
    p.x = std::clamp(p.x - panDelta.x * m, _minPanBoundary.x, _maxPanBoundary.x);
    p.y = std::clamp(p.y - panDelta.y * m, _minPanBoundary.y, _maxPanBoundary.y);
    cam->transform().SetPosition(p);
}

void GameplayCameraManager::ClampPositionToBoundary() {
    eng::Camera* cam = _camera.Get();
    if (!cam) return;
    eng::Vec3 p = cam->transform().position();
    p.x = std::clamp(p.x, _minPanBoundary.x, _maxPanBoundary.x);
    p.y = std::clamp(p.y, _minPanBoundary.y, _maxPanBoundary.y);
    cam->transform().SetPosition(p);
}

eng::Tween GameplayCameraManager::AnimatePan(eng::Vec3 toPos, std::optional<float> overrideDuration) {
    eng::Camera* cam = _camera.Get();
    if (!cam) return {};
    // An override is taken as it is; a computed time is clamped. At speed 25, a distance of 5
    // takes 0.2 s, while 50 would take 2 s and is cut to 1.2.
    float duration = overrideDuration ? *overrideDuration
                                      : std::clamp(eng::Vec3::Distance(cam->transform().position(), toPos) /
                                                       std::max(_animPanSpeed, 1e-6f),
                                                   _minAnimPanDuration, _maxAnimPanDuration);
    return eng::tween::Move(&cam->transform(), toPos, duration);
}

bool GameplayCameraManager::Zoom(float zoomDelta) {
    eng::Camera* cam = _camera.Get();
    if (!_isZoomEnabled || !cam) return false;
    // A positive delta enlarges the size, which zooms out: with the default multiplier, 100 adds
    // 3.
    cam->orthographicSize =
        std::clamp(cam->orthographicSize + _zoomMultiplier * zoomDelta, _minOrthoSize, _maxOrthoSize);
    return true;
}
