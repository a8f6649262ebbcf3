/*
 * Checks the angle, float, vector and colour helpers against results worked out by hand. The calls
 * are independent and share no state, so a failure points straight at one helper. Inputs past the
 * usual range show where a helper wraps, clamps or extrapolates.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

#include "core/ColorExtension.h"
#include "core/FloatExtension.h"
#include "core/VectorExtension.h"

namespace {

TEST(MathExtensionTest, AsNormalizedAngle) {
    struct Case {
        float in, out;
    };
    // Results lie from -180 up to but not including 180. For example 540 - 360 = 180, which
    // becomes -180, and -190 + 360 = 170.
    const std::vector<Case> cases = {
        {0, 0}, {360, 0}, {180, -180}, {-30, -30}, {725, 5}, {-180, -180}, {179, 179},
        {-190, 170}, {-720, 0}, {540, -180}, {3645, 45}, {-3645, -45},
    };
    for (const auto& c : cases) EXPECT_NEAR(FloatExtension::AsNormalizedAngle(c.in), c.out, 1e-3) << c.in;
}

TEST(MathExtensionTest, FloatHelpers) {
    // Radius 2 gives 4 pi for both the area (pi * 2 * 2) and the circumference (2 * pi * 2).
    EXPECT_FLOAT_EQ(FloatExtension::GetCircleArea(2), 4 * 3.1415927f);
    EXPECT_FLOAT_EQ(FloatExtension::GetCircleCircumference(2), 4 * 3.1415927f);
    EXPECT_TRUE(FloatExtension::IsNearlyEqual(1.f, 1.1f, 0.2f));
    EXPECT_FALSE(FloatExtension::IsNearlyEqual(1.f, 1.5f, 0.2f));
    EXPECT_FLOAT_EQ(FloatExtension::Lerp(0, 10, 1.5f), 15);  // not clamped
    EXPECT_EQ(FloatExtension::GetValueOrDefault(std::optional<float>{}, 2.f), 2.f);
    // A stored zero is a value, so the default must not replace it.
    EXPECT_EQ(FloatExtension::GetValueOrDefault(std::optional<float>{0.f}, 2.f), 0.f);
}

TEST(MathExtensionTest, VectorsAndColours) {
    EXPECT_EQ(VectorExtension::NewX(eng::Vec3(1, 2, 3), 9), eng::Vec3(9, 2, 3));
    EXPECT_EQ(VectorExtension::NewY(eng::Vec2(1, 2), 9), eng::Vec2(1, 9));
    EXPECT_EQ(VectorExtension::NewZ(eng::Vec3(1, 2, 3), 9), eng::Vec3(1, 2, 9));
    EXPECT_EQ(VectorExtension::NewAbs(eng::Vec3(-1, 2, -3)), eng::Vec3(1, 2, 3));
    // The path adds up its segments: 5 for the 3-4-5 step, then 2 along z.
    EXPECT_FLOAT_EQ(VectorExtension::TotalDistance({{0, 0, 0}, {3, 4, 0}, {3, 4, 2}}), 7);
    EXPECT_EQ(VectorExtension::TotalDistance({{5, 5, 5}}), 0);
    EXPECT_EQ(VectorExtension::TotalDistance({}), 0);

    eng::Color c(0.2f, 0.4f, 0.6f, 0.5f);
    EXPECT_EQ(ColorExtension::NewRGB(c, eng::Color(1, 0, 0, 1)), eng::Color(1, 0, 0, 0.5f));
    EXPECT_EQ(ColorExtension::NewAlpha(c, 0.1f), eng::Color(0.2f, 0.4f, 0.6f, 0.1f));
    EXPECT_EQ(ColorExtension::NewDarken(c, 0), c);
    eng::Color dark = ColorExtension::NewDarken(c, 0.5f);
    EXPECT_FLOAT_EQ(dark.b, 0.3f);
    EXPECT_FLOAT_EQ(dark.a, 0.5f);
    // An amount above 1 stops at black, so no channel turns negative, and alpha is kept.
    EXPECT_EQ(ColorExtension::NewDarken(c, 7), eng::Color(0, 0, 0, 0.5f));
}

} // namespace
