#pragma once
// Compares a drawn picture with a stored reference PNG. With
// CASETOWN_UPDATE_REFERENCES=1 the reference is written instead (the test is
// then skipped). On a mismatch the drawn picture is saved beside the build.
// Header-only: only the tests that link the drawing library include it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/render/PixelImage.h"

namespace testsupport {

// Pictures a test saves for people to look at go beside the test binary,
// wherever it was started from, so a run from the source tree leaves it clean.
inline std::filesystem::path BesideTestBinary(const std::string& file) {
    std::error_code ec;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return (ec ? std::filesystem::path(::testing::TempDir()) : exe.parent_path()) / file;
}

inline void ExpectMatchesReference(const eng::PixelImage& actual, const std::filesystem::path& reference,
                                   int channelTolerance = 24, double maxDifferingShare = 0.005) {
    const char* update = std::getenv("CASETOWN_UPDATE_REFERENCES");
    if (update && std::string(update) == "1") {
        std::filesystem::create_directories(reference.parent_path());
        ASSERT_TRUE(actual.SavePng(reference));
        GTEST_SKIP() << "wrote " << reference;
    }
    auto expected = eng::PixelImage::LoadPng(reference);
    ASSERT_TRUE(expected.has_value()) << "no reference at " << reference
                                      << "; run with CASETOWN_UPDATE_REFERENCES=1 to make it";
    ASSERT_EQ(expected->width(), actual.width());
    ASSERT_EQ(expected->height(), actual.height());
    auto differs = [&](eng::Rgba8 a, eng::Rgba8 b) {
        return std::abs(a.r - b.r) > channelTolerance || std::abs(a.g - b.g) > channelTolerance ||
               std::abs(a.b - b.b) > channelTolerance;
    };
    long differing = 0;
    for (int y = 0; y < actual.height(); ++y)
        for (int x = 0; x < actual.width(); ++x) differing += differs(actual.At(x, y), expected->At(x, y));
    double share = static_cast<double>(differing) / (static_cast<double>(actual.width()) * actual.height());
    if (share > maxDifferingShare) {
        std::filesystem::path saved = BesideTestBinary(reference.stem().string() + "_actual.png");
        actual.SavePng(saved);
        ADD_FAILURE() << share * 100 << " % of the pixels differ from " << reference << "; the picture drawn is at "
                      << saved;
    }
}

} // namespace testsupport
