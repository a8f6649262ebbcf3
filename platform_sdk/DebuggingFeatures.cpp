/*
 * Carries debug requests across a restart through stored preferences: one run writes a switch, and
 * the next start reads it and acts on it. The tracking switch and its channel id move into process
 * memory and leave the store, so the getters answer for this run alone. Writers save at once,
 * because the restart they wait for may come at any moment.
 */
#include "platform_sdk/DebuggingFeatures.h"

#include "engine/core/Engine.h"
#include "platform_sdk/BR.h"
#include "platform_sdk/IAP.h"
#include "platform_sdk/RemoteConfig.h"
#include "platform_sdk/UtilExtensions.h"
#if CASETOWN_DEBUG_TOOLS
#include "platform_sdk/debug/DebuggingUI.h"
#endif

namespace Brelith {

namespace {
struct State {
    bool isDebuggingIaaTracking = false;
    std::string debuggingTelnId;
};
State& S() {
    static State state;
    return state;
}
} // namespace

bool DebuggingFeatures::IsDebuggingIaaTracking() { return S().isDebuggingIaaTracking; }
const std::string& DebuggingFeatures::DebuggingTelnId() { return S().debuggingTelnId; }

void DebuggingFeatures::RunDebugIaaTracking() {
    // An absent key reads as 0 and takes this exit too, leaving the state untouched.
    if (eng::Prefs::GetInt(KeyDebugIaaTracking, 0) != 1) {
        DevLog::Log(std::string(Tag) + " RunDebugIaaTracking: not debugging IAA tracking.");
        return;
    }
    S().isDebuggingIaaTracking = true;
    S().debuggingTelnId = eng::Prefs::GetString(KeyDebugTelnId, "");
    // Both keys go once they are copied, which limits the switch to one run.
    eng::Prefs::DeleteKey(KeyDebugIaaTracking);
    eng::Prefs::DeleteKey(KeyDebugTelnId);
    eng::Prefs::Save();
    DevLog::Log(std::string(Tag) + " RunDebugIaaTracking: debugging IAA tracking with telnId: " +
                S().debuggingTelnId + ".");
}

#if CASETOWN_DEBUG_TOOLS

void DebuggingFeatures::DebugIaaTracking(const std::string& telnId) {
    DevLog::Log(std::string(Tag) + " DebugIaaTracking: Restart the game to debug IAA Tracking.");
    eng::Prefs::SetInt(KeyDebugIaaTracking, 1);
    eng::Prefs::SetString(KeyDebugTelnId, telnId);
    eng::Prefs::Save();
}

void DebuggingFeatures::ClearData() {
    DevLog::Log(std::string(Tag) + " ClearData");
    eng::Prefs::SetInt(KeyClearData, 1);
    eng::Prefs::Save();
}

void DebuggingFeatures::TestIapTracking() {
    DevLog::Log(std::string(Tag) + " Test tracking order.");
    IAP::Order order;
    order.appId = BR::AppId();
    order.openId = BR::OpenId();
    order.productId = "dummy-product-id";
    order.amount = 100;
    order.status = "Completed";
    IAP::Tracking::TrackOrder(order);
}

void DebuggingFeatures::RunClearData() {
    if (eng::Prefs::GetInt(KeyClearData, 0) != 1) {
        DevLog::Log(std::string(Tag) + " RunClearData: do not clear data.");
        return;
    }
    // This removes KeyClearData as well, so the wipe does not repeat at the following start.
    eng::Prefs::DeleteAll();
    // Written at once: a start that ends early must not bring the data back.
    eng::Prefs::Save();
    DevLog::Log(std::string(Tag) + " RunClearData: data cleared.");
}

void DebuggingFeatures::Run() {
    // Tracking must come first: the wipe deletes its two keys, and a request stored for this start
    // would be lost.
    RunDebugIaaTracking();
    RunClearData();
}

void DebuggingFeatures::CreateDebuggingUI() {
    if (BR::Env() != BR::RuntimeEnv::Release && !RemoteConfig::Instance().disableDebuggingFeatures)
        DebuggingUI::Enable();
}

#endif

void DebuggingFeatures::Reset() { S() = State{}; }

} // namespace Brelith
