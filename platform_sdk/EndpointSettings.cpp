/*
 * Turns the settings asset into one process-wide object that callers reach through Current(). The
 * first call loads and parses the text, and later calls return the same object until Reset drops
 * it or UseForTests replaces it. Reading is tolerant: unknown group names and unsuitable picture
 * origins are logged and skipped while the rest is kept. Base addresses lose their trailing
 * slashes, since callers append paths that begin with one.
 */
#include "platform_sdk/EndpointSettings.h"

#include <array>
#include <memory>
#include <utility>

#include "engine/core/Assets.h"
#include "platform_sdk/UtilExtensions.h"

namespace Brelith {

namespace {

constexpr const char* kTag = "[EndpointSettings]";
constexpr const char* kResource = "EndpointSettings";

// The position in this array is the enum value, and both conversions below rely on it, so the
// order must match ProjectGroup.
constexpr std::array<const char*, 11> kGroupNames = {"Amber", "Birch",  "Cobalt",  "Dune",    "Ember", "Fern",
                                                     "Granite", "Harbor", "Indigo", "DevOnly", "Unknown"};

// A table in the asset is an object keyed by group name.
void ReadTable(eng::JsonReader& r, const char* key, GroupTable& out) {
    // The table is built aside and moved in at the end. When the key cannot be read, `out` keeps
    // what it had; when it can, the old entries are replaced, not merged.
    std::map<std::string, std::string> byName;
    if (!r.Read(key, byName)) return;
    GroupTable table;
    for (auto& [name, value] : byName) {
        if (auto g = ParseProjectGroup(name))
            table[*g] = value;
        else
            DevLog::Warn(std::string(kTag) + " " + r.Context() + ": " + key + " names no group \"" + name +
                              "\", skipped");
    }
    out = std::move(table);
}

struct State {
    std::unique_ptr<EndpointSettings> current;
};

State& S() {
    static State state;
    return state;
}

std::string TrimSlash(std::string s) {
    while (!s.empty() && s.back() == '/') s.pop_back();
    return s;
}

bool IsLoopbackOrigin(std::string_view origin) {
    for (std::string_view host : {"http://127.0.0.1", "http://localhost"})
        if (origin == host || (origin.starts_with(host) && origin[host.size()] == ':')) return true;
    return false;
}

// "scheme://host[:port]" with nothing after it.
bool IsOrigin(std::string_view text) {
    auto scheme = text.find("://");
    if (scheme == std::string_view::npos || scheme == 0) return false;
    std::string_view rest = text.substr(scheme + 3);
    return !rest.empty() && rest.find_first_of("/?#@ ") == std::string_view::npos;
}

} // namespace

const char* ToString(ProjectGroup group) {
    auto i = static_cast<int32_t>(group);
    return i >= 0 && i < static_cast<int32_t>(kGroupNames.size()) ? kGroupNames[static_cast<size_t>(i)] : "Unknown";
}

std::optional<ProjectGroup> ParseProjectGroup(std::string_view name) {
    for (size_t i = 0; i < kGroupNames.size(); ++i)
        if (name == kGroupNames[i]) return static_cast<ProjectGroup>(i);
    return std::nullopt;
}

void EndpointSettings::Read(eng::JsonReader& r) {
    ReadTable(r, "logStoreUrls", logStoreUrls);
    ReadTable(r, "aliCdnDomains", aliCdnDomains);
    ReadTable(r, "volcCdnDomains", volcCdnDomains);
    ReadTable(r, "cdnDomains", cdnDomains);
    ReadTable(r, "aliStorageBuckets", aliStorageBuckets);
    if (r.Read("storageServiceBase", storageServiceBase)) storageServiceBase = TrimSlash(storageServiceBase);
    r.Read("shareCountUrl", shareCountUrl);
    for (auto [key, value] : {std::pair{"gameServiceBase", &gameServiceBase},
                              std::pair{"paymentServiceBase", &paymentServiceBase},
                              std::pair{"attributionServiceBase", &attributionServiceBase}})
        if (r.Read(key, *value)) *value = TrimSlash(*value);
    std::vector<std::string> origins;
    if (r.Read("noticeImageOrigins", origins)) {
        noticeImageOrigins.clear();
        for (std::string& o : origins) {
            o = TrimSlash(o);
            // Pictures come only over https, so nobody on the way can swap them.
            if (IsOrigin(o) && (o.starts_with("https://") || IsLoopbackOrigin(o)))
                noticeImageOrigins.push_back(o);
            else
                DevLog::Warn(std::string(kTag) + " " + r.Context() + ": noticeImageOrigins entry \"" + o +
                             "\" is no https origin, skipped");
        }
    }
    r.Read("remoteLoadPath", remoteLoadPath);
}

const EndpointSettings& EndpointSettings::Current() {
    auto& s = S();
    if (!s.current) {
        // When the asset is missing, the empty settings are still stored, so the error is logged
        // once and the load is not tried again before Reset.
        auto settings = std::make_unique<EndpointSettings>();
        auto text = eng::Assets::LoadResourceText(kResource);
        if (!text)
            DevLog::Error(std::string(kTag) + " resources/" + kResource + " not found: every address is empty");
        else
            eng::ReadJsonText(*text, *settings, std::string("resources/") + kResource, eng::LogLevel::Warning);
        s.current = std::move(settings);
    }
    // The reference lasts only until Reset or UseForTests, which destroy the object behind it.
    return *s.current;
}

EndpointSettings EndpointSettings::Loopback(const std::string& base) {
    const std::string b = TrimSlash(base);
    EndpointSettings e;
    for (size_t i = 0; i < kGroupNames.size(); ++i) {
        // Covers every group, DevOnly and Unknown included, so no lookup in these settings misses.
        auto g = static_cast<ProjectGroup>(i);
        e.logStoreUrls[g] = b + "/log/" + kGroupNames[i] + "/logstores/log/track";
        e.aliCdnDomains[g] = b + "/cdn-primary";
        e.volcCdnDomains[g] = b + "/cdn-second";
        e.cdnDomains[g] = b + "/cdn";
        e.aliStorageBuckets[g] = std::string("bucket-") + kGroupNames[i];
    }
    e.storageServiceBase = b + "/storage";
    e.shareCountUrl = b + "/storage/share-count";
    e.gameServiceBase = b + "/service";
    e.paymentServiceBase = b + "/payment";
    e.attributionServiceBase = b + "/attribution";
    e.noticeImageOrigins = {b};
    e.remoteLoadPath = b + "/cdn-primary/Casetown/Stark/WebGL/20260310-090000";
    return e;
}

void EndpointSettings::UseForTests(EndpointSettings settings) {
    S().current = std::make_unique<EndpointSettings>(std::move(settings));
}

void EndpointSettings::Reset() { S().current.reset(); }

std::string EndpointSettings::Lookup(const GroupTable& table, ProjectGroup group, std::string_view tableName) {
    auto it = table.find(group);
    // An entry that is present but empty is returned without a log; only an absent one is
    // reported.
    if (it != table.end()) return it->second;
    DevLog::Error(std::string(kTag) + " " + std::string(tableName) + " has no entry for " + ToString(group));
    return {};
}

} // namespace Brelith
