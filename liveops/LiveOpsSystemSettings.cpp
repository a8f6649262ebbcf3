/*
 * Creates default settings on the first request unless some were applied before, and logs requests
 * that no settings object answers.
 */
#include "liveops/LiveOpsSystemSettings.h"

#include "engine/core/Log.h"
#include "liveops/LiveOpsSystem.h"

LiveOpsSystemSettingsProvider::LiveOpsSystemSettingsProvider() {
    settings_ = std::make_shared<LiveOpsSystemSettings>();
}

void TavixSettingsService::Build() {
    static bool built = false;
    if (built) return;
    built = true;
    // The local object is discarded at once; its constructor has by then stored the defaults in
    // the static settings_.
    if (!LiveOpsSystemSettingsProvider::GetSettings()) LiveOpsSystemSettingsProvider provider;
}

void TavixSettingsService::LogMissing(const std::type_info& type) {
    eng::Log::Error("Tavix Settings Service: Failed to find settings provider for type '" + LiveOpsSystem::NameOf(type) +
                    "'.Make sure you have implemented 'ITavixSettingsProvider' interface.If the issue persists please "
                    "contact Tavix Studios support.");
}
