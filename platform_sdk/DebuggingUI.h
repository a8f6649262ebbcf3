#pragma once
// The layer's debug panel for testers. Its template (a toggle and buttons
// for the debug switches) is not in this build yet: Enable says so and shows
// nothing.
namespace Brelith {

class DebuggingUI {
public:
    static constexpr const char* Tag = "[DebuggingUI]";
    static void Enable();
    static void Disable();
    // Enable ran in this process.
    static bool IsEnabled();
    static void Reset();
};

} // namespace Brelith
