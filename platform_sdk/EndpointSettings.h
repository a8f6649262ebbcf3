#pragma once
// Every address the porting layer talks to, read from the settings asset
// resources/EndpointSettings.json: per publisher group the log store, the two
// content networks and the storage bucket; the storage, game (notices and
// feedback), payment and attribution services; the hosts notice pictures may
// come from; the base of remotely loaded assets. Addresses carry their scheme
// and host, so tests point the whole layer at a loopback server with one call
// (UseForTests).
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Json.h"

namespace Brelith {

// The publisher groups the porting firm serves; 9 and 10 are its own.
enum class ProjectGroup : int32_t {
    Amber = 0,
    Birch = 1,
    Cobalt = 2,
    Dune = 3,
    Ember = 4,
    Fern = 5,
    Granite = 6,
    Harbor = 7,
    Indigo = 8,
    DevOnly = 9,
    Unknown = 10,
};
constexpr bool JsonEnumValid(ProjectGroup g) {
    return static_cast<int32_t>(g) >= 0 && static_cast<int32_t>(g) <= 10;
}
// The member's name ("Amber"); "Unknown" for a value outside the members.
const char* ToString(ProjectGroup group);
// The member named exactly by `name`; nullopt for anything else.
std::optional<ProjectGroup> ParseProjectGroup(std::string_view name);

using GroupTable = std::map<ProjectGroup, std::string>;

struct EndpointSettings {
    // Web-tracking endpoint of the group's log store (scheme, host, path ending "/track").
    GroupTable logStoreUrls;
    // Scheme and host of the group's primary and second content network.
    GroupTable aliCdnDomains;
    GroupTable volcCdnDomains;
    GroupTable cdnDomains;
    // Bucket names, not addresses.
    GroupTable aliStorageBuckets;
    // Scheme and host of the storage service (cloud storage).
    std::string storageServiceBase;
    // Full address of the share-count endpoint.
    std::string shareCountUrl;
    // Scheme and host of the game service (notices, feedback).
    std::string gameServiceBase;
    // Scheme and host of the payment service (paid orders).
    std::string paymentServiceBase;
    // Scheme and host of the attribution service (register and active reports).
    std::string attributionServiceBase;
    // Origins ("https://host[:port]") that notice pictures may be fetched from.
    // The reader keeps only https ones, and loopback ones for tests.
    std::vector<std::string> noticeImageOrigins;
    // Base address of the remotely loaded assets (AddressableParams.RemoteLoadPath).
    std::string remoteLoadPath;

    void Read(eng::JsonReader& r);

    // The settings in force: the asset, read on first use, unless a test
    // installed its own. A missing table entry is empty text, logged once.
    static const EndpointSettings& Current();
    // Settings where every address is `base` (e.g. "http://127.0.0.1:8080")
    // followed by a path naming its role, so one loopback server can tell the
    // requests apart: "/cdn-primary", "/cdn-second", "/cdn", "/log/<group>",
    // "/storage", "/storage/share-count", "/service", "/payment", "/attribution";
    // notice pictures may come from `base` itself.
    static EndpointSettings Loopback(const std::string& base);
    // The test seam: these settings replace the asset's until Reset().
    static void UseForTests(EndpointSettings settings);
    // Back to the asset (read again on next use).
    static void Reset();

    // Lookups that log a missing entry instead of inventing one.
    static std::string Lookup(const GroupTable& table, ProjectGroup group, std::string_view tableName);
};

} // namespace Brelith
