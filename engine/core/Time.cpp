/*
 * Reads frame time from the current engine and real time from the system. Without an engine the
 * getters see a default TimeState, so timeScale() is 1 and the others are 0. The wall clock asks a
 * replacement source first, if one is set.
 */
#include "engine/core/Time.h"

#include <time.h>

#include <limits>
#include <mutex>

#include "engine/core/Engine.h"

namespace eng {
namespace {
const TimeState& State() {
    static const TimeState none;
    Engine* e = Engine::TryCurrent();
    return e ? e->GetTime() : none;
}
// A function-local static is built on first use, so it is ready even for a caller that runs during
// static initialization.
std::function<WallClock::TimePoint()>& WallOverride() {
    static std::function<WallClock::TimePoint()> f;
    return f;
}
} // namespace

float Time::deltaTime() { return State().deltaTime; }
float Time::unscaledDeltaTime() { return State().unscaledDeltaTime; }
double Time::time() { return State().time; }
double Time::unscaledTime() { return State().unscaledTime; }
double Time::realtimeSinceStartup() { return State().realtimeSinceStartup; }
int64_t Time::frameCount() { return State().frameCount; }
float Time::timeScale() { return State().timeScale; }
void Time::SetTimeScale(float scale) {
    // Negative scales become 0, so scaled time can pause but not be set to run backwards.
    if (Engine* e = Engine::TryCurrent()) e->GetTime().timeScale = scale < 0 ? 0 : scale;
}

double SystemClock::Now() {
    // The steady clock is not moved by changes to the device's date.
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
}

WallClock::TimePoint WallClock::Now() {
    // An empty function tests false, so setting nullptr brings the system clock back.
    if (auto& f = WallOverride()) return f();
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return FromUnix(now.tv_sec, now.tv_nsec);
}

WallClock::TimePoint WallClock::FromUnix(int64_t seconds, int64_t nanoseconds) {
    int64_t ms = 0;
    // The builtins report overflow instead of wrapping, and the sign of the seconds picks the end
    // to saturate at. In range, 1 s and 2,500,000 ns give 1002 ms.
    if (__builtin_mul_overflow(seconds, int64_t{1000}, &ms) ||
        __builtin_add_overflow(ms, nanoseconds / 1'000'000, &ms))
        ms = seconds < 0 ? std::numeric_limits<int64_t>::min() : std::numeric_limits<int64_t>::max();
    return TimePoint(std::chrono::milliseconds(ms));
}

void WallClock::SetSource(std::function<TimePoint()> source) { WallOverride() = std::move(source); }

} // namespace eng
