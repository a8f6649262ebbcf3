#pragma once
// Drives an engine frame by frame (virtual time) while something outside it,
// such as a loopback server, answers in real time. Each frame yields the CPU
// briefly; a real-time cap keeps a test from hanging.
#include <chrono>
#include <functional>
#include <thread>

#include "engine/core/Engine.h"

namespace testsupport {

// Steps frames until `done` reads true (checked before each frame) or
// `realSeconds` of real time pass; true when done.
inline bool StepUntil(eng::Engine& engine, const std::function<bool()>& done, double realSeconds = 10) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(realSeconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        engine.Step();
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    return true;
}

} // namespace testsupport
