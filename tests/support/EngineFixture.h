#pragma once
// A fresh engine per test, on virtual time with in-memory preferences.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/Screen.h"

namespace testsupport {

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Screen::Reset();
        engine = std::make_unique<eng::Engine>();
    }
    void TearDown() override { engine.reset(); }

    void Frames(int n = 1) { engine->RunFrames(n); }
    void Seconds(double s) { engine->RunSeconds(s); }

    std::unique_ptr<eng::Engine> engine;
};

} // namespace testsupport
