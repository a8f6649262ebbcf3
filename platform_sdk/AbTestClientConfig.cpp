/*
 * Loads the client's settings from their resource on first use and keeps them in one process-wide
 * pointer, which tests can replace or clear.
 */
#include "platform_sdk/AbTestClientConfig.h"

#include <memory>
#include <optional>

#include "engine/core/Assets.h"
#include "platform_sdk/AbTestClient.h"

namespace Brelith {

namespace {

constexpr const char* kResource = "AbTestClientConfig";

std::unique_ptr<AbTestClientConfig>& Current() {
    static std::unique_ptr<AbTestClientConfig> current;
    return current;
}

std::unique_ptr<AbTestClientConfig> Load() {
    auto config = std::make_unique<AbTestClientConfig>();
    const std::string context = std::string("resources/") + kResource;
    std::optional<std::string> text = eng::Assets::LoadResourceText(kResource);
    // enabled defaults to true, so a failed read must switch it off explicitly; the log line tells
    // a missing asset from an unreadable one.
    if (!text || !eng::ReadJsonText(*text, *config, context, eng::LogLevel::Warning)) {
        detail::AbTestLogError(std::string(AbTestClient::Tag) + " " + context +
                               (text ? " cannot be read" : " not found") + ": the client stays off");
        config->enabled = false;
    }
    return config;
}

} // namespace

void AbTestClientConfig::Read(eng::JsonReader& r) {
    r.Read("enabled", enabled);
    r.Read("gameId", gameId);
    r.Read("apiKey", apiKey);
}

// The reference points into the kept object, so it ends when UseForTests or Reset replaces or
// drops that object; do not store it.
const AbTestClientConfig& AbTestClientConfig::Instance() {
    auto& current = Current();
    if (!current) current = Load();
    return *current;
}

void AbTestClientConfig::UseForTests(AbTestClientConfig config) {
    Current() = std::make_unique<AbTestClientConfig>(std::move(config));
}

void AbTestClientConfig::Reset() { Current().reset(); }

} // namespace Brelith
