/*
 * Holds the debug tools' shared state in function-local statics, each built on first use and so
 * ready however early a caller asks.
 */
#include "services/debug/DebugTools.h"

#include "platform_sdk/BR.h"

namespace DebugTools {

namespace {
std::function<bool()>& Override() {
    static std::function<bool()> answer;
    return answer;
}
} // namespace

bool IsDebugBuild() {
    // The override is called on each query, so its answer may change during a run.
    if (Override()) return Override()();
    return Brelith::BR::Env() != Brelith::BR::RuntimeEnv::Release;
}

void SetDebugBuildOverride(std::function<bool()> answer) { Override() = std::move(answer); }

ManagerLink<GameplayTarget>& Gameplay() {
    static ManagerLink<GameplayTarget> link;
    return link;
}

ManagerLink<TownTarget>& Town() {
    static ManagerLink<TownTarget> link;
    return link;
}

} // namespace DebugTools
