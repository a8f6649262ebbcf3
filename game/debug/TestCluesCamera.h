#pragma once
// The clue test scene's camera rig: an orthographic camera framing a level
// in the band between the scene's top texts and bottom buttons, panned
// against the finger inside limits and zoomed by pinches. It stands in for
// the gameplay scene's camera manager and level arranger, with the same
// operations, so the scene can move to those once they exist.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/scene/Camera.h"

namespace QORTest {

class TestCluesCamera : public eng::Component {
public:
    eng::Ref<eng::Camera> _camera;
    float _minOrthoSize = 3;
    float _maxOrthoSize = 60;
    float _orthoStep = 0.5f;
    // Size units per pixel of pinch: 100 pixels inwards, 3 units larger.
    float _zoomMultiplier = 0.03f;
    // Screen share kept free of the level at the top and bottom (texts, buttons), and at each side.
    float _topUiPct = 0.16f;
    float _bottomUiPct = 0.14f;
    float _sidePct = 0.04f;

    eng::Camera* Camera() const { return _camera.Get(); }

    // Free width and height in world units at an orthographic size.
    eng::Vec2 GetWorldSize(float orthoSize) const;
    // The first size from the minimum in steps where the level fits; the
    // first size not below the maximum when none does.
    float GetOrthoSize(eng::Vec2 levelSize) const;
    // How far above the level's centre the camera sits so that the centre
    // is in the middle of the free band.
    float GetCenterTranslateY(float orthoSize) const;

    void SetPanLevelBoundary(eng::Vec3 topLeft, eng::Vec3 bottomRight);
    eng::Vec3 MinPanBoundary() const { return min_; }
    eng::Vec3 MaxPanBoundary() const { return max_; }
    // Moves the camera against the finger (screen pixels), inside the limits.
    void Pan(eng::Vec2 panDelta);
    // False without change when the size is already at its limit that way.
    bool Zoom(float zoomDelta);
    void ClampPositionToBoundary();

private:
    float ScreenHeight() const;
    eng::Vec3 min_{}, max_{};
};

} // namespace QORTest
