#pragma once
// Debug switches that survive a restart (advert-tracking debugging with a
// chosen channel id, wiping every stored preference) and their actions at
// start, which BR.Init runs before anything reads a stored value.
#include <string>

namespace Brelith {

class DebuggingFeatures {
public:
    static constexpr const char* Tag = "[DebuggingFeatures]";
    static constexpr const char* KeyDebugIaaTracking = "Debug.IaaTracking";
    static constexpr const char* KeyDebugTelnId = "Debug.TelnId";
    static constexpr const char* KeyClearData = "Debug.ClearData";

    // Found at this start; the switch works for one run only.
    static bool IsDebuggingIaaTracking();
    static const std::string& DebuggingTelnId();

    // Take effect at the next start.
    static void DebugIaaTracking(const std::string& telnId);
    static void ClearData();

    static void RunDebugIaaTracking();
    static void RunClearData();
    static void Run();
    // The debug panel, unless this is a release or the configuration turns debugging off.
    static void CreateDebuggingUI();

    // Forgets this run's switches, as a new process would.
    static void Reset();
};

} // namespace Brelith
