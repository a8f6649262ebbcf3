#include "platform_sdk/IAA.h"

#include <string>

#include "platform_sdk/UtilExtensions.h"

namespace Brelith::IAA {

namespace {
bool& Debugging() {
    static bool on = false;
    return on;
}
} // namespace

bool IsDebugging() { return Debugging(); }

void EnableDebugging() {
    Debugging() = true;
    DevLog::Log(std::string(Tag) + " EnableDebugging: isDebugging = True");
}

void DisableDebugging() {
    Debugging() = false;
    DevLog::Log(std::string(Tag) + " DisableDebugging: isDebugging = False");
}

void Init() {
    if (!IsDebugging()) return;
    DevLog::Log(std::string(Tag) + " Init: the fake adverts are not in this build");
}

void Reset() { Debugging() = false; }

} // namespace Brelith::IAA
