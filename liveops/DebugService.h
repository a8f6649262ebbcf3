#pragma once
// The debug console's live-operations tools: the player's id, the running
// A/B tests, a profile reset and an hour offset on the admin clock (outside
// production builds).
#include <string>

#include "engine/core/Object.h"

class BalancyService;
class OfferService;

class DebugService : public eng::Object {
public:
    DebugService(BalancyService* bridge, OfferService* offerService);

    float CheatHoursOffset() const { return cheatHoursOffset_; }
    void SetCheatHoursOffset(float hours) { cheatHoursOffset_ = hours; }
    void AddCheatHours(float hours) { cheatHoursOffset_ += hours; }

    // "Not initialized" before the client has started.
    std::string GetUserID() const;
    std::string GetActiveExperiments() const;
    // Once the client has started: forgets the offer tracking, restarts the player profile, rebuilds the offers.
    void ResetProfile();

private:
    eng::Ref<BalancyService> bridge_;
    eng::Ref<OfferService> offerService_;
    float cheatHoursOffset_ = 0;
};
