/*
 * Keeps the player's fields as JSON, parts holding fields, in a live copy beside the defaults it
 * started from. Getters look a field up through Field, which creates nothing; setters go through
 * Slot, which creates what is missing. Restore lays a stored text over the defaults, so the
 * defaults decide which fields survive a load. The internal profile is a fixed record, and its
 * Write must agree with its Read.
 */
#include "sdk/liveops/Profile.h"

#include "engine/core/Log.h"

namespace sdk::liveops {

Profile::Profile(eng::Json defaults) : defaults_(std::move(defaults)) {
    // Field and Slot look keys up in data_ directly, so both documents must be objects from the
    // start.
    if (!defaults_.is_object()) defaults_ = eng::Json::object();
    data_ = defaults_;
}

// The pointer leads into data_, so use it before the data changes again.
const eng::Json* Profile::Field(std::string_view part, std::string_view field) const {
    auto p = data_.find(part);
    if (p == data_.end() || !p->is_object()) return nullptr;
    auto f = p->find(field);
    return f == p->end() ? nullptr : &*f;
}

// A part that is not an object is replaced, losing its old value. A field the defaults lack can be
// set and written out, but the next Restore drops it.
eng::Json& Profile::Slot(std::string_view part, std::string_view field) {
    eng::Json& p = data_[std::string(part)];
    if (!p.is_object()) p = eng::Json::object();
    return p[std::string(field)];
}

int32_t Profile::GetInt(std::string_view part, std::string_view field, int32_t fallback) const {
    const eng::Json* f = Field(part, field);
    int32_t v = fallback;
    if (f) {
        eng::JsonReader r(data_, "profile");
        if (!r.Convert(*f, v, std::string(field))) v = fallback;
    }
    return v;
}

bool Profile::GetBool(std::string_view part, std::string_view field, bool fallback) const {
    const eng::Json* f = Field(part, field);
    return f && f->is_boolean() ? f->get<bool>() : fallback;
}

std::vector<std::string> Profile::GetTexts(std::string_view part, std::string_view field) const {
    std::vector<std::string> out;
    const eng::Json* f = Field(part, field);
    if (!f || !f->is_array()) return out;
    for (const eng::Json& e : *f)
        if (e.is_string()) out.push_back(e.get<std::string>());
    return out;
}

void Profile::SetInt(std::string_view part, std::string_view field, int32_t value) { Slot(part, field) = value; }
void Profile::SetBool(std::string_view part, std::string_view field, bool value) { Slot(part, field) = value; }
void Profile::SetTexts(std::string_view part, std::string_view field, const std::vector<std::string>& value) {
    Slot(part, field) = value;
}

void Profile::Restore(std::string_view text, std::string_view context) {
    eng::Json restored = defaults_;
    auto stored = eng::ParseJson(text, context);
    if (!stored || !stored->is_object()) {
        eng::Log::Warning("[LiveOpsProfile] " + std::string(context) + ": not a stored profile; defaults kept");
        data_ = std::move(restored);
        return;
    }
    // A float default takes any number, an integer default only integers: 1.5 accepts a stored 2,
    // but 2 refuses 2.5. Comparing types alone would also refuse a stored 5 for a default of -1,
    // since signed and unsigned integers are separate JSON types.
    auto sameKind = [](const eng::Json& a, const eng::Json& b) {
        if (a.is_number() && b.is_number()) return a.is_number_float() || !b.is_number_float();
        return a.type() == b.type();
    };
    for (auto part = restored.begin(); part != restored.end(); ++part) {
        auto sp = stored->find(part.key());
        if (sp == stored->end()) continue;
        if (!part.value().is_object() || !sp->is_object()) {
            if (sameKind(part.value(), *sp))
                part.value() = *sp;
            else
                eng::Log::Warning("[LiveOpsProfile] " + std::string(context) + ": \"" + part.key() +
                                  "\" has the wrong type; default kept");
            continue;
        }
        for (auto f = part.value().begin(); f != part.value().end(); ++f) {
            auto sf = sp->find(f.key());
            if (sf == sp->end()) continue;
            // A field that is itself an array or object is taken whole; its contents are not
            // checked.
            if (sameKind(f.value(), *sf))
                f.value() = *sf;
            else
                eng::Log::Warning("[LiveOpsProfile] " + std::string(context) + ": \"" + part.key() + "." + f.key() +
                                  "\" has the wrong type; default kept");
        }
    }
    data_ = std::move(restored);
}

eng::Json InternalProfile::Write() const {
    eng::Json j = eng::Json::object();
    j["payments"] = {{"noAdsExpiry", payments.noAdsExpiry}, {"noAdsTimeLeft", payments.noAdsTimeLeft}};
    // Set first so that an empty map is still written, as an empty object.
    j["abVariants"] = eng::Json::object();
    for (const auto& [k, v] : abVariants) j["abVariants"][k] = v;
    j["slotPurchases"] = eng::Json::object();
    for (const auto& [k, v] : slotPurchases) j["slotPurchases"][k] = v;
    return j;
}

} // namespace sdk::liveops
