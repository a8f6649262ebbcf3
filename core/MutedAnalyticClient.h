#pragma once
// A client that sends nothing; it keeps the base's empty events.
#include "core/BaseAnalyticClient.h"

class MutedAnalyticClient : public BaseAnalyticClient {
public:
    void Initialize() override {}
    void LevelWrongAnswer(GameplayMode mode, AnlText levelName, const std::vector<std::string>& slotIds,
                          const AddiData& addiData) override;

    // A whole-number name capped at maxValue, zero-padded to two digits; any other name unchanged.
    static std::string ParseLevelNameNum(const std::string& levelName, int maxValue);
};
