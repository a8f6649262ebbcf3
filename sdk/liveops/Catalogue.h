#pragma once
// The live-operations configuration as the offline client serves it: items,
// store items with prices and rewards, game events, typed models (offers,
// looks, records of the game's own kinds), named settings, segments, A/B
// tests, localisation tables and the profile's default record.
//
// The configuration declares its own model types and, per type, which
// members refer to what ("types": {"OfferTLO": {"refs": {"StoreItem":
// "StoreItem"}}}), so the loader can check every reference without knowing
// the game. A reference target is "Item", "StoreItem", "GameEvent" or a model
// type; a dotted path walks into objects and through lists ("Placements.Events").
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Json.h"

namespace sdk::liveops {

// A localisation key; its text comes from the client's current table.
struct LocalizedString {
    std::string key;
    bool Empty() const { return key.empty(); }
};

enum class PriceType : int32_t { Hard = 0, Soft = 1, Ads = 2 };
constexpr bool JsonEnumValid(PriceType t) { return t == PriceType::Hard || t == PriceType::Soft || t == PriceType::Ads; }

// An item with an amount: a reward entry (with its own record id) or a price item.
struct ItemAmount {
    std::string id;
    std::string item;
    int32_t count = 0;
};

struct Price {
    PriceType type = PriceType::Ads;
    // Hard: the store product and its price; Soft: the items paid; Ads: the videos to watch.
    std::string product;
    double productPrice = 0;
    std::vector<ItemAmount> items;
    int32_t ads = 1;

    bool IsFree() const;
};

struct Item {
    std::string id;
    LocalizedString name;
    eng::Json record;  // the whole record, for members of the game's item kind
};

struct StoreItem {
    std::string id;
    LocalizedString name;
    std::string sprite;  // image id, empty for none
    Price price;
    std::vector<ItemAmount> reward;
    float multiplier = 1;
    eng::Json record;
};

struct GameEvent {
    std::string id;
    std::string name;
};

// A record of a declared type (an offer, a look, a record of the game's own kind).
struct Model {
    std::string id;
    std::string type;
    eng::Json record;
};

struct Segment {
    std::string id;
    std::string name;
    // Players whose profile level (generalInfo.level) lies in the range.
    int32_t minLevel = 0;
    int32_t maxLevel = INT32_MAX;
};

enum class AbTestStatus : int32_t { Draft = 0, Active = 1, Paused = 2, Finished = 3, Collect = 4 };
constexpr bool JsonEnumValid(AbTestStatus s) { return static_cast<int32_t>(s) >= 0 && static_cast<int32_t>(s) <= 4; }

struct AbTest {
    struct Variant {
        std::string name;
        int32_t weight = 1;
    };
    std::string id;
    std::string name;
    AbTestStatus status = AbTestStatus::Draft;
    std::vector<Variant> variants;
};

class Catalogue {
public:
    std::vector<Item> items;
    std::vector<StoreItem> storeItems;
    std::vector<GameEvent> gameEvents;
    std::vector<Model> models;
    // Named records of which there is one (shop settings, placement settings, economy).
    std::map<std::string, eng::Json> settings;
    std::vector<Segment> segments;
    std::vector<AbTest> abTests;
    // Language code -> key -> text, in file order of the languages.
    std::vector<std::pair<std::string, std::map<std::string, std::string>>> localization;
    eng::Json profileDefaults = eng::Json::object();

    const Item* FindItem(std::string_view id) const;
    const StoreItem* FindStoreItem(std::string_view id) const;
    const GameEvent* FindGameEvent(std::string_view id) const;
    const Model* FindModel(std::string_view id) const;
    // The model only when it is of `type`.
    const Model* FindModel(std::string_view id, std::string_view type) const;
    const eng::Json* FindSettings(std::string_view name) const;
    bool Empty() const { return items.empty() && storeItems.empty() && models.empty() && settings.empty(); }
};

// Reads a catalogue file under assets/. Whatever is wrong is logged, one line
// each, naming the file, the record and the member ("[LiveOpsCatalogue] ...");
// a bad record is skipped, a bad reference reads as none, and a missing or
// broken file gives an empty catalogue.
Catalogue LoadCatalogue(std::string_view path);
Catalogue ParseCatalogue(std::string_view text, std::string_view context);

} // namespace sdk::liveops
