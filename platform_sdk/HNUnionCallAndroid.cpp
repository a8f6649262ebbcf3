/*
 * Forwards static calls, by method name, to the advert network's Java class through one
 * process-wide object. Each call first checks for the editor behaviour and, when it is on, stops
 * at a log line, so the class handle is made only when a call is really sent.
 */
#include "platform_sdk/HNUnionCallAndroid.h"

#include "platform_sdk/ROVudedEvuvudera.h"
#include "platform_sdk/UtilExtensions.h"

namespace Brelith {

namespace {
std::optional<HNUnionCallAndroid>& Slot() {
    static std::optional<HNUnionCallAndroid> instance;
    return instance;
}

bool NoAndroidSide(const std::string& method) {
    if (!ROVudedEvuvudera::EditorBehaviour()) return false;
    DevLog::Log(std::string(HNUnionCallAndroid::Tag) + " " + method + ": no Android side in the editor, not sent");
    return true;
}
} // namespace

HNUnionCallAndroid& HNUnionCallAndroid::Instance() {
    auto& slot = Slot();
    if (!slot) slot.emplace();
    return *slot;
}

sdk::adnetwork::AndroidJavaClass& HNUnionCallAndroid::Class() {
    if (!class_) class_.emplace(sdk::adnetwork::kListenerClassName);
    return *class_;
}

void HNUnionCallAndroid::CallStatic(const std::string& method) {
    if (NoAndroidSide(method)) return;
    Class().CallStatic(method);
}

void HNUnionCallAndroid::CallStatic(const std::string& method, int argument) {
    if (NoAndroidSide(method)) return;
    Class().CallStatic(method, {argument});
}

bool HNUnionCallAndroid::CallStaticBool(const std::string& method, bool fallback) {
    if (NoAndroidSide(method)) return fallback;
    return Class().CallStaticBool(method, fallback);
}

// Drops the object together with its class handle. A reference kept from Instance() dangles
// afterwards; the next Instance() makes a fresh one.
void HNUnionCallAndroid::Reset() { Slot().reset(); }

} // namespace Brelith
