#pragma once
// Settings of the A/B-testing client, from the settings asset
// resources/AbTestClientConfig.json. The game id and key are data there,
// never in code; the key is never logged.
#include <string>

#include "engine/core/Json.h"

namespace Brelith {

struct AbTestClientConfig {
    bool enabled = true;
    std::string gameId;
    std::string apiKey;

    void Read(eng::JsonReader& r);

    // The asset, read on first use and kept, unless a test installed its
    // own. A missing or unreadable asset leaves the client off: without its
    // id and key it cannot start.
    static const AbTestClientConfig& Instance();
    // The test seam: these settings replace the asset's until Reset().
    static void UseForTests(AbTestClientConfig config);
    // Back to the asset (read again on next use).
    static void Reset();
};

} // namespace Brelith
