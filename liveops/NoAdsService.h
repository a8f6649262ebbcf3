#pragma once
// The temporary no-ads time that shop rewards buy: an expiry on the
// client's admin clock, kept in the client's internal profile so that it
// survives restarts, refreshed every second on the layer's routine host
// while it runs. Time bought before the profile has loaded is kept and
// added as soon as it has.
#include <vector>

#include "core/DateTime.h"
#include "engine/core/Multicast.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

class BalancyService;

class NoAdsService : public eng::Object {
public:
    static constexpr int RefreshTimeLeftSeconds = 1;

    explicit NoAdsService(BalancyService* bridge);

    bool IsInitialized() const { return isInitialized_; }
    bool IsNoAdsActive() const { return isNoAdsActive_; }
    eng::Multicast<> OnInitialized;
    eng::Multicast<bool> OnNoAdsStatusChanged;

    // Extends the no-ads time (from now when none is left) and saves it at
    // once. Before the service is initialised the time is queued and added
    // when it is. True when the time is kept.
    bool IncreaseNoAdsDuration(TimeSpan timeSpan);
    // max(expiry - admin time, 0) in whole seconds; zero before initialisation.
    TimeSpan GetNoAdsTimeLeft() const;

private:
    void Init();
    void Refresh();
    void SetNoAdsActive(bool active);
    void Extend(int64_t seconds);
    int64_t AdminTime() const;
    static eng::Routine RefreshWhileActive(eng::Ref<NoAdsService> self);

    eng::Ref<BalancyService> bridge_;
    bool isInitialized_ = false;
    bool isNoAdsActive_ = false;
    std::vector<int64_t> pendingSeconds_;
};
