#pragma once
// Frame time as game code reads it. The engine advances it once a frame from
// its clock, which is virtual under --headless and in tests.
#include <chrono>
#include <cstdint>
#include <functional>

namespace eng {

struct TimeState {
    float deltaTime = 0;          // scaled, this frame
    float unscaledDeltaTime = 0;
    double time = 0;              // scaled seconds since start-up
    double unscaledTime = 0;
    double realtimeSinceStartup = 0;
    int64_t frameCount = 0;
    float timeScale = 1;
    float maximumDeltaTime = 1.f / 3.f;  // a long stall counts as this much game time
};

class Time {
public:
    static float deltaTime();
    static float unscaledDeltaTime();
    static double time();
    static double unscaledTime();
    static double realtimeSinceStartup();
    static int64_t frameCount();
    static float timeScale();
    static void SetTimeScale(float scale);
};

// Source of real seconds for the frame loop.
class Clock {
public:
    virtual ~Clock() = default;
    virtual double Now() = 0;
};

class SystemClock final : public Clock {
public:
    double Now() override;

private:
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

class VirtualClock final : public Clock {
public:
    double Now() override { return now_; }
    void Advance(double seconds) { now_ += seconds; }

private:
    double now_ = 0;
};

// The device's wall clock (local date and time); tests replace it. Read in
// milliseconds from the system's seconds, so any date a device can be set to
// is kept: the standard clock counts nanoseconds, which run out in 2262 and
// wrap round to an earlier century.
class WallClock {
public:
    using TimePoint = std::chrono::sys_time<std::chrono::milliseconds>;
    static TimePoint Now();
    // The reading for seconds and nanoseconds since 1970, saturated at the ends of its range.
    static TimePoint FromUnix(int64_t seconds, int64_t nanoseconds);
    // Replaces Now() until reset with nullptr; a source of any system-clock
    // precision is read to the millisecond, rounded down.
    static void Override(std::nullptr_t) { SetSource(nullptr); }
    template <class F>
    static void Override(F source) {
        SetSource([source = std::move(source)]() mutable {
            return std::chrono::floor<std::chrono::milliseconds>(source());
        });
    }

private:
    static void SetSource(std::function<TimePoint()> source);
};

} // namespace eng
