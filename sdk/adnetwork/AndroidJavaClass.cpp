/*
 * Checks the class name once, then forwards calls to the current engine's AdNetwork, looking it up
 * afresh for each call so that no pointer to it is kept. An unknown class or a missing engine
 * gives false or the fallback.
 */
#include "sdk/adnetwork/AndroidJavaClass.h"

#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "sdk/adnetwork/AdNetwork.h"

namespace sdk::adnetwork {

AndroidJavaClass::AndroidJavaClass(std::string className) : className_(std::move(className)) {
    known_ = className_ == kListenerClassName;
    if (!known_) eng::Log::Error(std::string(Tag) + " class not found: " + className_);
}

namespace {
// Null when no engine is current, which callers treat as nobody answering.
AdNetwork* Network() {
    eng::Engine* engine = eng::Engine::TryCurrent();
    return engine ? &engine->GetService<AdNetwork>() : nullptr;
}
} // namespace

bool AndroidJavaClass::CallStatic(const std::string& method, const std::vector<int>& args) const {
    if (!known_) {
        eng::Log::Error(std::string(Tag) + " " + className_ + "." + method + ": no such class");
        return false;
    }
    AdNetwork* network = Network();
    return network && network->CallStatic(method, args);
}

bool AndroidJavaClass::CallStaticBool(const std::string& method, bool fallback) const {
    if (!known_) {
        eng::Log::Error(std::string(Tag) + " " + className_ + "." + method + ": no such class");
        return fallback;
    }
    AdNetwork* network = Network();
    if (!network) return fallback;
    // The fallback replaces only a missing result: a real false is returned even when the fallback
    // is true.
    return network->CallStaticBool(method).value_or(fallback);
}

} // namespace sdk::adnetwork
