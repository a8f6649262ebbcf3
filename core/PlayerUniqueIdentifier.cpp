/*
 * Supplies one id for the player and keeps it the same between runs. Get looks in the process
 * cache, then in the preferences, and only then asks the platform or makes a random GUID, which it
 * stores at once. The package identifier and the platform source must be set before the first Get,
 * since a cached id is returned without looking at either.
 */
#include "core/PlayerUniqueIdentifier.h"

#include <cstdio>
#include <random>

#include "engine/core/Engine.h"

namespace {

struct State {
    std::string cached;
    std::string packageIdentifier = "com.casetown.game";
    std::function<std::string()> platformId;
};

// Built on first use, so it is ready even for calls made during static initialisation.
State& S() {
    static State state;
    return state;
}

} // namespace

// The identifier "a.b" gives the key "a.b_id"; changing the identifier later makes reads and
// writes use another entry.
std::string PlayerUniqueIdentifier::PrefKey() { return S().packageIdentifier + "_id"; }

void PlayerUniqueIdentifier::SetPackageIdentifier(std::string identifier) { S().packageIdentifier = std::move(identifier); }

void PlayerUniqueIdentifier::SetPlatformDeviceId(std::function<std::string()> source) { S().platformId = std::move(source); }

void PlayerUniqueIdentifier::ResetCache() { S().cached.clear(); }

std::string PlayerUniqueIdentifier::Get() {
    if (!S().cached.empty()) return S().cached;
    S().cached = eng::Prefs::GetString(PrefKey(), "");
    if (S().cached.empty()) {
        S().cached = GetSystemDeviceUniqueIdentifier();
        eng::Prefs::SetString(PrefKey(), S().cached);
    }
    return S().cached;
}

std::string PlayerUniqueIdentifier::GetSystemDeviceUniqueIdentifier() {
    // With no source set, the platform counts as having no id.
    std::string id = S().platformId ? S().platformId() : std::string("n/a");
    if (id == "n/a") return NewGuid();
    return id;
}

// Replaces the cached and the stored id together, so Get returns the new one now and after a
// restart.
void PlayerUniqueIdentifier::Set(const std::string& id) {
    S().cached = id;
    eng::Prefs::SetString(PrefKey(), id);
}

void PlayerUniqueIdentifier::Delete() { eng::Prefs::DeleteKey(PrefKey()); }

std::string PlayerUniqueIdentifier::NewGuid() {
    // Not the engine's seeded source: every device would get the same id.
    std::random_device device;
    unsigned char bytes[16];
    // Four 32-bit draws fill the 16 bytes, low byte first.
    for (int i = 0; i < 16; i += 4) {
        uint32_t word = device();
        for (int k = 0; k < 4; ++k) bytes[i + k] = static_cast<unsigned char>(word >> (8 * k));
    }
    // The high half of this byte holds the version: 0xAB becomes 0x4B.
    bytes[6] = static_cast<unsigned char>((bytes[6] & 0x0F) | 0x40);
    // The top two bits hold the variant, 10 in binary: 0xFF becomes 0xBF, so the fourth group
    // starts with 8, 9, a or b.
    bytes[8] = static_cast<unsigned char>((bytes[8] & 0x3F) | 0x80);
    // 32 digits, 4 dashes and the closing null.
    char text[37];
    std::snprintf(text, sizeof text, "%02x%02x%02x%02x-%02x%02x-%02x%02x-%02x%02x-%02x%02x%02x%02x%02x%02x", bytes[0],
                  bytes[1], bytes[2], bytes[3], bytes[4], bytes[5], bytes[6], bytes[7], bytes[8], bytes[9], bytes[10],
                  bytes[11], bytes[12], bytes[13], bytes[14], bytes[15]);
    return text;
}
