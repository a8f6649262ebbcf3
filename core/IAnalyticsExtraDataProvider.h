#pragma once
// Lets a game component add its own data to an analytics event's parameters.
#include <any>
#include <map>
#include <string>

using AddiData = std::map<std::string, std::any>;

class IAnalyticsExtraDataProvider {
public:
    virtual ~IAnalyticsExtraDataProvider() = default;
    virtual void FillAddiMissionData(AddiData& /*addiData*/, AddiData& /*extraData*/) {}
    virtual void FillAddiEconomyData(AddiData& /*addiData*/) {}
    virtual void FillAddiGameplayData(AddiData& /*addiData*/) {}
    virtual void FillAddiItemsData(AddiData& /*addiData*/) {}
    virtual void FillAddiFailReasonData(AddiData& /*addiData*/) {}
    virtual void FillAddiBoostersData(AddiData& /*addiData*/) {}
    virtual void FillAddiMonetizationData(AddiData& /*addiData*/) {}
};
