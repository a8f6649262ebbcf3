/*
 * Keeps one process-wide flag for the panel, which Enable sets and Disable and Reset clear.
 */
#include "platform_sdk/DebuggingUI.h"

#include <string>

#include "platform_sdk/UtilExtensions.h"

namespace Brelith {

namespace {
bool& Enabled() {
    static bool enabled = false;
    return enabled;
}
} // namespace

void DebuggingUI::Enable() {
    DevLog::Log(std::string(Tag) + " Enable");
    // Tested before the flag is set, so repeated calls give this notice once.
    if (!Enabled()) DevLog::Log(std::string(Tag) + " the panel template is not in this build: nothing is shown");
    Enabled() = true;
}

void DebuggingUI::Disable() {
    DevLog::Log(std::string(Tag) + " Disable");
    Enabled() = false;
}

bool DebuggingUI::IsEnabled() { return Enabled(); }

void DebuggingUI::Reset() { Enabled() = false; }

} // namespace Brelith
