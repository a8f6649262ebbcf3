#include <gtest/gtest.h>

#include "engine/core/Log.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // Tests assert on captured lines; stderr only shows problems.
    eng::Log::SetStderrLevel(eng::LogLevel::Warning);
    return RUN_ALL_TESTS();
}
