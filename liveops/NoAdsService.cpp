/*
 * Derives the active flag and the seconds left from one stored expiry and announces changes of the
 * flag. Init needs the internal profile; it adds the queued time and then raises OnInitialized.
 * While the flag is on, a routine keeps calling Refresh, and it ends once Refresh finds no time
 * left.
 */
#include "liveops/NoAdsService.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "liveops/BalancyService.h"
#include "liveops/CoroutineRunner.h"

// With the profile already loaded, Init runs inside the constructor, so OnInitialized fires before
// a caller can subscribe; IsInitialized answers for that case.
NoAdsService::NoAdsService(BalancyService* bridge) : bridge_(bridge) {
    if (bridge->IsInternalProfileReady())
        Init();
    else
        bridge->OnInternalProfileLoaded.Add(this, [this] { Init(); });
}

int64_t NoAdsService::AdminTime() const {
    BalancyService* bridge = bridge_.Get();
    return bridge ? bridge->Client().AdminTimeSeconds() : 0;
}

void NoAdsService::Init() {
    // The profile is loaded again after a profile restart: the service is initialised once.
    if (isInitialized_) {
        Refresh();
        return;
    }
    // Refresh comes before the queue because Extend chooses its branch by the active flag.
    Refresh();
    isInitialized_ = true;
    if (!pendingSeconds_.empty()) {
        auto pending = std::move(pendingSeconds_);
        pendingSeconds_.clear();
        for (int64_t s : pending) Extend(s);
        bridge_->Client().SaveInternalProfile();
    }
    OnInitialized.Invoke();
}

void NoAdsService::Refresh() {
    BalancyService* bridge = bridge_.Get();
    if (!bridge || !bridge->InternalProfile()) return;
    auto& payments = bridge->InternalProfile()->payments;
    // Expiry 1000 at admin time 940 leaves 60; from 1000 on the result is held at 0 and the flag
    // goes off.
    int64_t left = std::max<int64_t>(TimeSpan::SaturatedSub(payments.noAdsExpiry, AdminTime()), 0);
    if (left != payments.noAdsTimeLeft) payments.noAdsTimeLeft = left;
    SetNoAdsActive(left > 0);
}

void NoAdsService::SetNoAdsActive(bool active) {
    // The routine's own Refresh passes here on each tick; without this return each tick would
    // start another routine.
    if (active == isNoAdsActive_) return;
    isNoAdsActive_ = active;
    OnNoAdsStatusChanged.Invoke(active);
    if (!active) return;
    if (auto* host = Services::CoroutineRunner::Instance())
        host->StartRoutine(RefreshWhileActive(eng::Ref<NoAdsService>(this)));
    else
        eng::Log::Warning("[NoAdsService] no routine host; the no-ads time is refreshed only when asked");
}

eng::Routine NoAdsService::RefreshWhileActive(eng::Ref<NoAdsService> self) {
    while (self && self->isNoAdsActive_) {
        int64_t left = self->GetNoAdsTimeLeft().TotalSecondsWhole();
        float wait = static_cast<float>(std::min<int64_t>(RefreshTimeLeftSeconds, left + 1));
        co_await eng::WaitForSecondsRealtime{wait};
        // The service may be destroyed during the wait, so the reference is checked again before
        // use.
        if (!self) co_return;
        self->Refresh();
    }
}

void NoAdsService::Extend(int64_t seconds) {
    auto& payments = bridge_->InternalProfile()->payments;
    // Running time is stacked: expiry 1000 plus 300 gives 1300. Otherwise counting starts at the
    // admin time, since an expiry in the past would swallow part of the new time.
    if (isNoAdsActive_) {
        payments.noAdsExpiry = TimeSpan::SaturatedAdd(payments.noAdsExpiry, seconds);
    } else {
        payments.noAdsExpiry = TimeSpan::SaturatedAdd(AdminTime(), seconds);
        Refresh();
    }
}

bool NoAdsService::IncreaseNoAdsDuration(TimeSpan timeSpan) {
    int64_t seconds = timeSpan.TotalSecondsWhole();
    if (!isInitialized_) {
        pendingSeconds_.push_back(seconds);
        return true;
    }
    Extend(seconds);
    bridge_->Client().SaveInternalProfile();
    return true;
}

TimeSpan NoAdsService::GetNoAdsTimeLeft() const {
    BalancyService* bridge = bridge_.Get();
    if (!isInitialized_ || !bridge || !bridge->InternalProfile()) return TimeSpan();
    const int64_t expiry = bridge->InternalProfile()->payments.noAdsExpiry;
    return TimeSpan::FromSeconds(std::max<int64_t>(TimeSpan::SaturatedSub(expiry, AdminTime()), 0));
}
