/*
 * Works out how a level fits between the texts and buttons, and moves and sizes the camera.
 * SetPanLevelBoundary has to run before Pan or ClampPositionToBoundary, since the limits start at
 * zero and would pull the camera to the origin. Zoom leaves the position alone.
 */
#include "game/debug/TestCluesCamera.h"

#include <algorithm>

#include "engine/core/Screen.h"
#include "engine/core/Transform.h"

namespace QORTest {

// At least 1, because Pan divides by it.
float TestCluesCamera::ScreenHeight() const { return std::max(1.f, static_cast<float>(eng::Screen::height())); }

// With the default shares, size 10 and aspect 9/16, the view is 11.25 by 20 units and the free
// part 10.35 by 14.
eng::Vec2 TestCluesCamera::GetWorldSize(float orthoSize) const {
    const float aspect = _camera ? _camera->aspect() : 9.f / 16.f;
    const float h = 2 * orthoSize;
    return {h * aspect * (1 - 2 * _sidePct), h * (1 - _topUiPct - _bottomUiPct)};
}

float TestCluesCamera::GetOrthoSize(eng::Vec2 levelSize) const {
    // The lower bound keeps the search moving when the step is zero or negative.
    const float step = std::max(_orthoStep, 0.01f);
    float o = _minOrthoSize;
    while (o < _maxOrthoSize) {
        eng::Vec2 free = GetWorldSize(o);
        if (levelSize.x <= free.x && levelSize.y <= free.y) return o;
        o += step;
    }
    return o;
}

float TestCluesCamera::GetCenterTranslateY(float orthoSize) const {
    // Half the difference of the two shares times the view height of 2 * orthoSize, so the 2
    // cancels out. The defaults at size 10 give 0.2.
    return (_topUiPct - _bottomUiPct) * orthoSize;
}

void TestCluesCamera::SetPanLevelBoundary(eng::Vec3 a, eng::Vec3 b) {
    // Sorted per axis, so the corners may come in any order and std::clamp gets its lower limit
    // first.
    min_ = {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)};
    max_ = {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)};
}

void TestCluesCamera::Pan(eng::Vec2 panDelta) {
    if (!_camera) return;
    const float unitsPerPixel = 2 * _camera->orthographicSize / ScreenHeight();
    eng::Transform& t = _camera->transform();
    eng::Vec3 p = t.position();
    t.SetPosition({p.x - panDelta.x * unitsPerPixel, p.y - panDelta.y * unitsPerPixel, p.z});
    ClampPositionToBoundary();
}

bool TestCluesCamera::Zoom(float zoomDelta) {
    if (!_camera) return false;
    const float before = _camera->orthographicSize;
    const float after = std::clamp(before + _zoomMultiplier * zoomDelta, _minOrthoSize, _maxOrthoSize);
    if (after == before) return false;
    _camera->orthographicSize = after;
    return true;
}

void TestCluesCamera::ClampPositionToBoundary() {
    if (!_camera) return;
    eng::Transform& t = _camera->transform();
    eng::Vec3 p = t.position();
    t.SetPosition({std::clamp(p.x, min_.x, max_.x), std::clamp(p.y, min_.y, max_.y), p.z});
}

} // namespace QORTest
