#pragma once
// One spin cycle: main-level wins counted toward a target; a spin at the
// target claims it. 25 wins until the first refresh sets the target.
#include "features/FeatureCycleData.h"

class SpinProgressData : public FeatureCycleData {
public:
    static constexpr int32_t InitialTarget = 25;

    SpinProgressData() : FeatureCycleData(InitialTarget) {}
    // A record text's object, read member by member over the defaults.
    explicit SpinProgressData(const eng::Json& j) : SpinProgressData() { ReadJson(j, "SpinProgressData"); }
};
