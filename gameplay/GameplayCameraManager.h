#pragma once
// Owns the gameplay scene's orthographic camera: pans it by finger movement
// within limits, zooms it by pinches within size limits and moves it with a
// tween when the game focuses a point.
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Json.h"
#include "engine/core/Math.h"
#include "engine/scene/Camera.h"
#include "engine/tween/Tween.h"

class GameplayCameraManager : public eng::Component {
public:
    // Template values.
    eng::Ref<eng::Camera> _camera;
    bool _isPanEnabled = true;
    float _panMinMultiplier = 0.01f;
    float _panMaxMultiplier = 0.03f;
    bool _isZoomEnabled = true;
    float _zoomMultiplier = 0.03f;
    float _minOrthoSize = 10;
    float _maxOrthoSize = 30;
    float _animPanSpeed = 25;
    float _minAnimPanDuration = 0.1f;
    float _maxAnimPanDuration = 1.2f;
    void Read(eng::JsonReader& r);

    eng::Camera* Camera() const { return _camera.Get(); }
    eng::Vec3 MinPanBoundary() const { return _minPanBoundary; }
    eng::Vec3 MaxPanBoundary() const { return _maxPanBoundary; }

    // The corners in either order.
    void SetPanLevelBoundary(eng::Vec3 topLeftPos, eng::Vec3 botRightPos);
    // Screen pixels; the level follows the finger.
    void Pan(eng::Vec2 panDelta);
    void ClampPositionToBoundary();
    eng::Tween AnimatePan(eng::Vec3 toPos, std::optional<float> overrideDuration = std::nullopt);
    // False, changing nothing, while zoom is off.
    bool Zoom(float zoomDelta);

    // Tells the menu underneath that gameplay has started; whoever owns the
    // menu installs it.
    static void SetGameplayStartedHandler(eng::Owner owner, std::function<void()> handler);

protected:
    void Start() override;

private:
    eng::Vec3 _minPanBoundary{};
    eng::Vec3 _maxPanBoundary{};
};
