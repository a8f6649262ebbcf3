/*
 * Computes the offsets of shakes and punches and picks the short way round for rotations.
 * MakeShakePath draws its random swings once, and ShakeOffset then only interpolates between them,
 * so evaluating a shake uses no further random numbers.
 */
#include "engine/tween/ShakeTween.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"

namespace eng::detail {

std::vector<Vec3> MakeShakePath(float duration, const ShakeSettings& s) {
    Random& rng = Random::Shared();
    // A vibrato of 10 over 0.5 s gives 5 swings, hence 6 points: zero, four offsets and zero. At
    // least 2 swings leave one real offset between the zeros.
    int swings = std::max(2, static_cast<int>(std::lround(std::max(0, s.vibrato) * std::max(0.f, duration))));
    // Half the range to either side, at most 90 degrees, so the cosines below do not turn negative
    // and flip a swing's side.
    float spread = std::clamp(std::isfinite(s.randomness) ? s.randomness : 90.f, 0.f, 180.f) / 2;
    // With strength on x and y the swings turn round the plane; a single axis
    // swings to and fro, each swing off straight back by up to `spread`.
    const bool plane = s.strength.x != 0 && s.strength.y != 0;
    float a = rng.Range(0.f, 360.f);
    std::vector<Vec3> path;
    path.reserve(static_cast<size_t>(swings) + 1);
    path.push_back({});
    for (int i = 0; i < swings - 1; ++i) {
        // With 5 swings the four offsets are scaled by 1, 0.75, 0.5 and 0.25.
        float f = s.fadeOut ? static_cast<float>(swings - 1 - i) / static_cast<float>(swings - 1) : 1.f;
        float side = i % 2 == 0 ? 1.f : -1.f;
        float axis = side * std::cos(rng.Range(-spread, spread) * kDeg2Rad);
        float depth = side * std::cos(rng.Range(-spread, spread) * kDeg2Rad);
        Vec3 swing = plane ? Vec3{std::cos(a * kDeg2Rad), std::sin(a * kDeg2Rad), depth} : Vec3{axis, axis, depth};
        path.push_back(Vec3::Scale(s.strength, swing) * f);
        a += 180 + rng.Range(-spread, spread);
    }
    path.push_back({});
    return path;
}

Vec3 ShakeOffset(const std::vector<Vec3>& path, float e) {
    if (path.size() < 2) return {};
    const int segments = static_cast<int>(path.size()) - 1;
    float at = std::clamp(e, 0.f, 1.f) * static_cast<float>(segments);
    // At e = 1 the index would name the last point, which has no successor; the last segment is
    // used with a fraction of 1.
    int i = std::min(static_cast<int>(at), segments - 1);
    return Vec3::Lerp(path[static_cast<size_t>(i)], path[static_cast<size_t>(i) + 1], at - static_cast<float>(i));
}

Vec3 PunchOffset(Vec3 punch, int vibrato, float elasticity, float e) {
    e = std::clamp(e, 0.f, 1.f);
    // One half wave per vibrato. At 10, e = 0.05 gives 0.95 of the punch and e = 0.15 gives -0.85
    // of it times the elasticity; an elasticity of 0 removes the swing back.
    float swing = std::sin(kPi * static_cast<float>(std::max(1, vibrato)) * e);
    if (swing < 0) swing *= std::clamp(std::isfinite(elasticity) ? elasticity : 1.f, 0.f, 1.f);
    return punch * ((1 - e) * swing);
}

void RotateNode::Resolved() {
    if (!shortest) return;
    // The remainder lies within -180 to 180. From 350 to 10 the difference of -340 becomes 20, so
    // the end value is 370 and the turn passes through 360.
    auto wrap = [](float from, float to) { return from + std::remainder(to - from, 360.f); };
    finalValue = {wrap(startValue.x, finalValue.x), wrap(startValue.y, finalValue.y), wrap(startValue.z, finalValue.z)};
}

} // namespace eng::detail
