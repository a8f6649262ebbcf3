/*
 * Gives debug tools access to the live-operations client and, outside production, puts an
 * adjustable offset on its clock. The constructor installs the clock sources once, while the other
 * methods look up the client on each call and do nothing useful until it is initialised. Missing
 * settings count as production.
 */
#include "liveops/DebugService.h"

#include <chrono>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "liveops/BalancyService.h"
#include "liveops/LiveOpsSystemSettings.h"
#include "liveops/OfferService.h"
#include "liveops/OffersTracking.h"

DebugService::DebugService(BalancyService* bridge, OfferService* offerService)
    : bridge_(bridge), offerService_(offerService) {
    auto settings = TavixSettingsService::GetSettings<LiveOpsSystemSettings>();
    if (!settings || settings->GetEnvironment() == sdk::liveops::Environment::Production) return;
    // Reads the offset at each call, so a later change works without installing the source again.
    // An offset of 1.5 hours adds 5,400,000 milliseconds.
    auto shifted = [this] {
        auto offset = std::chrono::duration<double, std::ratio<3600>>(cheatHoursOffset_);
        return eng::WallClock::Now() + std::chrono::duration_cast<std::chrono::milliseconds>(offset);
    };
    // The client shows one moment; local and universal readings of it differ only in how they are shown.
    bridge->Client().SetAdminDateSource(this, shifted);
    bridge->Client().SetServerDateSource(this, shifted);
}

std::string DebugService::GetUserID() const {
    BalancyService* bridge = bridge_.Get();
    if (!bridge || !bridge->IsInitialized()) return "Not initialized";
    return bridge->Client().UserId();
}

std::string DebugService::GetActiveExperiments() const {
    BalancyService* bridge = bridge_.Get();
    if (!bridge || !bridge->IsInitialized()) return "Not initialized";
    std::string out;
    auto tests = bridge->Client().AbTests();
    for (size_t i = 0; i < tests.size(); ++i) {
        const auto& t = tests[i];
        if (t.status != sdk::liveops::AbTestStatus::Active && t.status != sdk::liveops::AbTestStatus::Collect) continue;
        // The number is the place in the full list, so skipped tests leave gaps, such as 1 and
        // then 3.
        out += std::to_string(i + 1) + ". " + t.name + ": " + t.variant + "\n";
    }
    return out;
}

void DebugService::ResetProfile() {
    BalancyService* bridge = bridge_.Get();
    if (!bridge || !bridge->IsInitialized()) return;
    eng::Prefs::DeleteKey(OffersTrackingData::PrefKey);
    bridge->Client().RestartProfile();
    // Comes last so that the offers are rebuilt against the restarted profile.
    if (OfferService* offers = offerService_.Get()) offers->UpdateOffers(true);
}
