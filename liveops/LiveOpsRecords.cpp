/*
 * Turns the catalogue's JSON records into the game's offer and settings types. An offer lookup
 * finds the model by id and type, reads its plain members, then follows the ids in its look
 * members to further models. A missing offer gives nullopt, while missing settings give a
 * default-constructed record.
 */
#include "liveops/LiveOpsRecords.h"

#include <algorithm>

namespace {

// The member holds another model's id, not the look itself. An absent member, a non-string or an
// id unknown under `type` gives nullopt. T's Read leaves `id` alone, so it is copied from the
// model.
template <class T>
std::optional<T> ReadModel(const sdk::liveops::Catalogue& c, const eng::Json& owner, const char* member,
                           const char* type) {
    auto it = owner.find(member);
    if (it == owner.end() || !it->is_string()) return std::nullopt;
    const sdk::liveops::Model* m = c.FindModel(it->get<std::string>(), type);
    if (!m) return std::nullopt;
    T out{};
    eng::JsonReader r(m->record, "liveops model " + m->id);
    out.Read(r);
    out.id = m->id;
    return out;
}

template <class T>
T ReadSettings(const sdk::liveops::Catalogue& c, std::string_view name) {
    T out{};
    if (const eng::Json* s = c.FindSettings(name)) {
        eng::JsonReader r(*s, "liveops settings " + std::string(name));
        out.Read(r);
    }
    return out;
}

} // namespace

std::optional<OfferTLO> OfferTLO::Find(const sdk::liveops::Catalogue& c, std::string_view id) {
    const sdk::liveops::Model* m = c.FindModel(id, Type);
    if (!m) return std::nullopt;
    OfferTLO o;
    o.id = m->id;
    eng::JsonReader r(m->record, "liveops model " + m->id);
    r.Read("Priority", o.Priority);
    r.Read("Limit", o.Limit);
    r.Read("Name", o.Name);
    r.Read("Description", o.Description);
    r.Read("Sprite", o.Sprite);
    r.Read("StoreItem", o.StoreItem);
    // The badge is embedded in the offer's record, not referenced by id, and is set only when its
    // read succeeds.
    if (r.Has("Badge")) {
        OfferBadge b;
        if (r.Read("Badge", b)) o.Badge = b;
    }
    // Popup, slot and banner looks share one C++ type but are looked up under different model
    // types. The leading :: is needed because the member ShopSlotUI hides the type's name here.
    o.PopupUI = ReadModel<::ShopSlotUI>(c, m->record, "PopupUI", "OfferPopupUI");
    o.ButtonUI = ReadModel<OfferButtonUI>(c, m->record, "ButtonUI", "OfferButtonUI");
    o.ShopSlotUI = ReadModel<::ShopSlotUI>(c, m->record, "ShopSlotUI", "ShopSlotUI");
    o.BannerUI = ReadModel<::ShopSlotUI>(c, m->record, "BannerUI", "OfferBannerUI");
    return o;
}

std::optional<OfferCO> OfferCO::Find(const sdk::liveops::Catalogue& c, std::string_view id) {
    const sdk::liveops::Model* m = c.FindModel(id, Type);
    if (!m) return std::nullopt;
    OfferCO o;
    o.id = m->id;
    eng::JsonReader r(m->record, "liveops model " + m->id);
    r.Read("Priority", o.Priority);
    r.Read("Name", o.Name);
    r.Read("ShopDescription", o.ShopDescription);
    r.Read("StoreItems", o.StoreItems);
    o.PopupUI = ReadModel<::ShopSlotUI>(c, m->record, "PopupUI", "OfferPopupUI");
    o.ButtonUI = ReadModel<OfferButtonUI>(c, m->record, "ButtonUI", "OfferButtonUI");
    o.ShopSlotUI = ReadModel<COShopSlotUI>(c, m->record, "ShopSlotUI", "COShopSlotUI");
    return o;
}

const char* FrequencyTypeName(FrequencyType f) {
    switch (f) {
    case FrequencyType::ALWAYS: return "ALWAYS";
    case FrequencyType::IMPRESSIONS_COUNT: return "IMPRESSIONS_COUNT";
    case FrequencyType::INTERVAL_SECONDS: return "INTERVAL_SECONDS";
    }
    // Reached only by a value outside the enumerators, such as a cast 3.
    return "ALWAYS";
}

bool EventPlacement::Serves(const std::string& gameEvent) const {
    return std::find(Events.begin(), Events.end(), gameEvent) != Events.end();
}

PlacementSettings PlacementSettings::Find(const sdk::liveops::Catalogue& c, std::string_view name) {
    return ReadSettings<PlacementSettings>(c, name);
}

ShopSettings ShopSettings::Find(const sdk::liveops::Catalogue& c) { return ReadSettings<ShopSettings>(c, "ShopSettings"); }
