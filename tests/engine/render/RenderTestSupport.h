/*
 * Every test built on this fixture starts on its own 64x64 renderer, cleared to black in SetUp.
 * The test draws through `renderer`, then ExpectPixels reads the surface back and compares each
 * probe by way of Near.
 */
#pragma once
// A small headless surface and pixel checks with a tolerance.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/render/Renderer.h"

namespace rendertest {

// Alpha is not compared, so a probe's fourth value only shows up in messages. The limit is
// inclusive: with tol 12 a channel of 116 passes for 128 and 115 does not.
inline bool Near(eng::Rgba8 a, eng::Rgba8 b, int tol = 12) {
    return std::abs(a.r - b.r) <= tol && std::abs(a.g - b.g) <= tol && std::abs(a.b - b.b) <= tol;
}

inline std::string Describe(eng::Rgba8 c) {
    return "(" + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + "," +
           std::to_string(c.a) + ")";
}

constexpr eng::Rgba8 kBlack{0, 0, 0, 255}, kWhite{255, 255, 255, 255}, kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255},
    kBlue{0, 0, 255, 255};

struct Probe {
    int x, y;
    eng::Rgba8 expected;
};

class HeadlessTest : public ::testing::Test {
protected:
    void SetUp() override {
        renderer = eng::Renderer::Headless(64, 64);
        ASSERT_NE(renderer, nullptr);
        renderer->Clear(eng::Color::Black());
    }
    // On failure the picture is saved beside the test's working folder.
    void ExpectPixels(const std::vector<Probe>& probes, const std::string& label) {
        eng::PixelImage img = renderer->ReadPixels();
        bool failed = false;
        for (const Probe& p : probes) {
            eng::Rgba8 got = img.At(p.x, p.y);
            bool ok = Near(got, p.expected);
            failed |= !ok;
            EXPECT_TRUE(ok) << label << " at (" << p.x << "," << p.y << "): got " << Describe(got) << ", want "
                            << Describe(p.expected);
        }
        // The label becomes part of the file name, and a later failure with the same label
        // replaces the picture.
        if (failed) img.SavePng("render_failure_" + label + ".png");
    }

    std::unique_ptr<eng::Renderer> renderer;
};

} // namespace rendertest
