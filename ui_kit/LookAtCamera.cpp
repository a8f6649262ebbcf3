/*
 * Turns the object so that its +z axis points at the camera's position and its +y leans towards
 * the camera's own up axis. UpdateLookAt finds the camera and the direction, and LookRotation
 * builds three perpendicular axes from them and reads a quaternion off these. Without a camera the
 * rotation stays as it was.
 */
#include "ui_kit/LookAtCamera.h"

#include <cmath>

#include "engine/core/Transform.h"

using namespace eng;

namespace {

// The rotation whose +z is `forward` and whose +y leans towards `up`.
Quat LookRotation(Vec3 forward, Vec3 up) {
    Vec3 f = forward.Normalized();
    Vec3 r = Vec3::Cross(up, f);
    // With `up` parallel to `forward` the cross product vanishes, so world z stands in for it, and
    // the x axis when `forward` lies along z too.
    if (r.Length() < 1e-6f) r = Vec3::Cross(Vec3{0, 0, 1}, f).Length() > 1e-6f ? Vec3::Cross(Vec3{0, 0, 1}, f)
                                                                                  : Vec3{1, 0, 0};
    r = r.Normalized();
    Vec3 u = Vec3::Cross(f, r);
    // Columns r, u, f of the rotation matrix to a quaternion.
    float m00 = r.x, m01 = u.x, m02 = f.x;
    float m10 = r.y, m11 = u.y, m12 = f.y;
    float m20 = r.z, m21 = u.z, m22 = f.z;
    float trace = m00 + m11 + m22;
    Quat q;
    // The cases keep the divisor s away from zero: for the identity the trace is 3, s is 4 and w
    // comes out as 1.
    if (trace > 0) {
        float s = std::sqrt(trace + 1) * 2;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        float s = std::sqrt(1 + m00 - m11 - m22) * 2;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        float s = std::sqrt(1 + m11 - m00 - m22) * 2;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        float s = std::sqrt(1 + m22 - m00 - m11) * 2;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return q;
}

} // namespace

void LookAtCamera::UpdateLookAt() {
    Camera* camera = _mainCamera.Get() ? _mainCamera.Get() : Camera::main();
    if (!camera) return;
    Vec3 toCamera = camera->transform().position() - transform().position();
    // At the camera's own position there is no direction to normalise.
    if (toCamera.Length() < 1e-6f) return;
    Vec3 up = camera->transform().rotation() * Vec3{0, 1, 0};
    transform().SetRotation(LookRotation(toCamera, up));
}
