#pragma once
// Fans every typed analytics event out to its clients, in list order.
#include <vector>

#include "core/BaseAnalyticClient.h"
#include "engine/core/Object.h"

class AnalyticManager : public eng::Component {
public:
    std::vector<eng::Ref<BaseAnalyticClient>> _clients;
    // Kept for the template; the clients start only through Initialize.
    bool _isAutoInitializeOnStart = true;

    void Initialize() {
        for (auto& c : _clients)
            if (auto* client = c.Get()) client->Initialize();
    }

#define CASETOWN_ANALYTICS_FORWARD(name, params, args) \
    void name params {                                 \
        for (auto& c : _clients)                       \
            if (auto* client = c.Get()) client->name args; \
    }
    CASETOWN_ANALYTICS_EVENTS(CASETOWN_ANALYTICS_FORWARD)
#undef CASETOWN_ANALYTICS_FORWARD

    // Revenue is not reported through this layer.
    void TrackAdRevenue(const AddiData& /*addiData*/) {}
};
