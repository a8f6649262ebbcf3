#pragma once
// Whether the player is in a configured segment.
#include <string>

#include "engine/core/Object.h"

class BalancyService;

class BalancySegmentation {
public:
    explicit BalancySegmentation(BalancyService* bridge) : bridge_(bridge) {}
    // False while the bridge is not initialised.
    bool IsInSegment(const std::string& segmentVaviId) const;

private:
    eng::Ref<BalancyService> bridge_;
};
