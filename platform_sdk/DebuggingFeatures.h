#pragma once
// Debug switches that survive a restart and their actions at start, which
// BR.Init runs before anything reads a stored value: advert-tracking
// debugging with a chosen channel id (read in every build, as the tracker
// takes its launch parameters from it) and, in debug builds only, wiping
// every stored preference, the test order and the debug panel.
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

    static void RunDebugIaaTracking();

#if CASETOWN_DEBUG_TOOLS
    // Take effect at the next start.
    static void DebugIaaTracking(const std::string& telnId);
    static void ClearData();
    // One order to the purchase tracker: "dummy-product-id", 100, "Completed".
    static void TestIapTracking();

    static void RunClearData();
    // Both start-up actions, advert tracking first.
    static void Run();
    // The debug panel, unless this is a release or the configuration turns debugging off.
    static void CreateDebuggingUI();
#endif

    // Forgets this run's switches, as a new process would.
    static void Reset();
};

} // namespace Brelith
