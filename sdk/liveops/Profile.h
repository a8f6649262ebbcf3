#pragma once
// The two records the client keeps for the player in local storage: the
// player profile, whose parts and fields the configuration defines (its
// "profile" record gives every field and its default), and the client's own
// internal profile (payments, chosen A/B variants).
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Json.h"

namespace sdk::liveops {

class Profile {
public:
    explicit Profile(eng::Json defaults = eng::Json::object());

    // Fields are read as `part.field`; a missing or differently typed one reads as the default given.
    int32_t GetInt(std::string_view part, std::string_view field, int32_t fallback = 0) const;
    bool GetBool(std::string_view part, std::string_view field, bool fallback = false) const;
    std::vector<std::string> GetTexts(std::string_view part, std::string_view field) const;
    void SetInt(std::string_view part, std::string_view field, int32_t value);
    void SetBool(std::string_view part, std::string_view field, bool value);
    void SetTexts(std::string_view part, std::string_view field, const std::vector<std::string>& value);

    const eng::Json& Data() const { return data_; }
    // Back to the configuration's defaults.
    void Reset() { data_ = defaults_; }
    // Takes a stored text over the defaults: fields the defaults do not know
    // are dropped, fields of another kind keep the default (one line each).
    void Restore(std::string_view text, std::string_view context);
    std::string ToText() const { return eng::ToJsonText(data_); }

private:
    const eng::Json* Field(std::string_view part, std::string_view field) const;
    eng::Json& Slot(std::string_view part, std::string_view field);

    eng::Json defaults_;
    eng::Json data_;
};

struct InternalProfile {
    struct Payments {
        // Seconds on the admin clock when bought no-ads time ends, and the seconds left at the last refresh.
        int64_t noAdsExpiry = 0;
        int64_t noAdsTimeLeft = 0;
        void Read(eng::JsonReader& r) {
            r.Read("noAdsExpiry", noAdsExpiry);
            r.Read("noAdsTimeLeft", noAdsTimeLeft);
        }
    };
    Payments payments;
    // A/B test id -> the variant this player was put in.
    std::map<std::string, std::string> abVariants;
    // Store slot id -> admin-clock seconds of its soft-currency purchases.
    std::map<std::string, std::vector<int64_t>> slotPurchases;

    void Read(eng::JsonReader& r) {
        r.Read("payments", payments);
        r.Read("abVariants", abVariants);
        r.Read("slotPurchases", slotPurchases);
    }
    eng::Json Write() const;
};

} // namespace sdk::liveops
