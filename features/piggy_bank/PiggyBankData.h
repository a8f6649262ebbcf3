#pragma once
// One piggy bank: piggy-bank coins won toward a target; breaking it for a
// video claims it. 700 coins until the first refresh sets the target.
#include "features/FeatureCycleData.h"

class PiggyBankData : public FeatureCycleData {
public:
    static constexpr int32_t InitialTarget = 700;

    PiggyBankData() : FeatureCycleData(InitialTarget) {}
    // A record text's object, read member by member over the defaults.
    explicit PiggyBankData(const eng::Json& j) : PiggyBankData() { ReadJson(j, "PiggyBankData"); }
};
