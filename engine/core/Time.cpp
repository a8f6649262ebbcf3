#include "engine/core/Time.h"

#include <mutex>

#include "engine/core/Engine.h"

namespace eng {
namespace {
const TimeState& State() {
    static const TimeState none;
    Engine* e = Engine::TryCurrent();
    return e ? e->GetTime() : none;
}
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
    if (Engine* e = Engine::TryCurrent()) e->GetTime().timeScale = scale < 0 ? 0 : scale;
}

double SystemClock::Now() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
}

WallClock::TimePoint WallClock::Now() {
    auto& f = WallOverride();
    return f ? f() : std::chrono::system_clock::now();
}

void WallClock::Override(std::function<TimePoint()> source) { WallOverride() = std::move(source); }

} // namespace eng
