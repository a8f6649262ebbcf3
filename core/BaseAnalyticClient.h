#pragma once
// One analytics back end: turns the typed game events into its calls. Every
// event does nothing unless a client overrides it.
#include <string>
#include <tuple>

#include "core/AnalyticsEvents.h"
#include "engine/core/Component.h"

class BaseAnalyticClient : public eng::Component {
public:
    virtual void Initialize() {}
    virtual bool IsInitialized() { return true; }

#define CASETOWN_ANALYTICS_EMPTY_EVENT(name, params, args) \
    virtual void name params { (void)std::forward_as_tuple args; }
    CASETOWN_ANALYTICS_EVENTS(CASETOWN_ANALYTICS_EMPTY_EVENT)
#undef CASETOWN_ANALYTICS_EMPTY_EVENT
    virtual void TrackAdRevenue(const AddiData& /*addiData*/) {}

    static std::string Concat(const std::string& string1, const std::string& string2) { return string1 + "_" + string2; }
    // 1..8 name the town-tutorial steps; anything else is "town_tutorial".
    static std::string GetTownTutorialMissionName(int stepNumber);
};
