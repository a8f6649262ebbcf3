/*
 * Blends two camera settings by aspect ratio and writes the result to the camera. The overloads
 * narrow down to one: the camera's aspect gives a blended config, and applying that config sets
 * position, angles and field of view. Without a camera nothing happens.
 */
#include "ui_kit/CamAspectConfigurator.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "engine/core/Transform.h"

using namespace eng;

// With tall at 0.5 and wide at 0.75, an aspect of 0.6 gives t = 0.1 / 0.25 = 0.4, so fields of
// view of 60 and 50 blend to 56.
CamAspectConfigurator::Config CamAspectConfigurator::GetConfig(float aspect) const {
    float span = _wideConfig._aspectRatio - _tallConfig._aspectRatio;
    float over = std::max(aspect - _tallConfig._aspectRatio, 0.f);
    // A span of 0 or less cannot be divided by, so t jumps from 0 to 1 just past the tall aspect.
    float t = span > 0 ? math::Clamp01(over / span) : (over > 0 ? 1.f : 0.f);
    // A NaN aspect falls back to the tall setting.
    if (std::isnan(t)) t = 0;
    Config c;
    c._aspectRatio = math::Lerp(_tallConfig._aspectRatio, _wideConfig._aspectRatio, t);
    c._position = Vec3::Lerp(_tallConfig._position, _wideConfig._position, t);
    // Angles blend as plain numbers: halfway between 350 and 10 is 180, not 0.
    c._eulerAngle = Vec3::Lerp(_tallConfig._eulerAngle, _wideConfig._eulerAngle, t);
    c._fov = math::Lerp(_tallConfig._fov, _wideConfig._fov, t);
    return c;
}

void CamAspectConfigurator::Configure(const Config& config) {
    Camera* camera = _camera.Get();
    if (!camera) return;
    camera->transform().SetPosition(config._position);
    camera->transform().SetEulerAngles(config._eulerAngle);
    camera->fieldOfView = config._fov;
}

void CamAspectConfigurator::Configure() {
    if (Camera* camera = _camera.Get()) Configure(camera->aspect());
}

void CamAspectConfigurator::ConfigureAndLog() {
    Camera* camera = _camera.Get();
    if (!camera) return;
    float aspect = camera->aspect();
    Configure(aspect);
    std::ostringstream s;
    s << "Camera configured using " << aspect;
    Log::Info(s.str());
}
