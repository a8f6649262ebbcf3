#pragma once
// The publisher's analytics client. Its core library is not part of this
// edition, so it reports that library's flag and sends nothing.
#include "core/BaseAnalyticClient.h"

class TavixAnalyticClient : public BaseAnalyticClient {
public:
    // The publisher core library's initialised flag; nothing starts it here.
    static inline bool CoreInitialized = false;

    bool IsInitialized() override { return CoreInitialized; }
    void InternalLevelStart(GameplayMode, AnlText, int, const AddiData&) {}
};
