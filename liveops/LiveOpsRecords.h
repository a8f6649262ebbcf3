#pragma once
// The game's own kinds of live-operations records, read from the client's
// configuration: offers and their looks, placement settings, shop settings.
// Texts marked as keys are localisation keys of the client's tables; image
// members are configuration image ids (see BalancySpriteConfigs).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Json.h"
#include "sdk/liveops/Catalogue.h"
#include "sdk/liveops/Client.h"

// A reward's look inside a slot.
struct ItemUI {
    std::string Asset;
    std::string Text;  // key of a format with one placeholder
    std::string Icon;
    std::string Background;
    void Read(eng::JsonReader& r) {
        r.Read("Asset", Asset);
        r.Read("Text", Text);
        r.Read("Icon", Icon);
        r.Read("Background", Background);
    }
};

// A slot look: a store slot's, or an offer's shop-slot, popup or banner look.
struct ShopSlotUI {
    std::string id;
    std::string Name;  // key
    std::string Asset;
    std::string Background, Button, InnerBackground, CooldownBackground;
    std::string HeaderBackground;  // popup looks
    std::vector<ItemUI> Items;
    void Read(eng::JsonReader& r) {
        r.Read("Name", Name);
        r.Read("Asset", Asset);
        r.Read("Background", Background);
        r.Read("Button", Button);
        r.Read("InnerBackground", InnerBackground);
        r.Read("CooldownBackground", CooldownBackground);
        r.Read("HeaderBackground", HeaderBackground);
        r.Read("Items", Items);
    }
};

struct OfferButtonUI {
    std::string id;
    std::string Asset;
    std::string Icon, Background, TimerBackground;
    std::string TimerTitle;  // key; empty counts the offer's time down instead
    void Read(eng::JsonReader& r) {
        r.Read("Asset", Asset);
        r.Read("Icon", Icon);
        r.Read("Background", Background);
        r.Read("TimerBackground", TimerBackground);
        r.Read("TimerTitle", TimerTitle);
    }
};

struct COShopSlotUI {
    std::string id;
    std::string Background, Foreground, Button, Asset;
    void Read(eng::JsonReader& r) {
        r.Read("Background", Background);
        r.Read("Foreground", Foreground);
        r.Read("Button", Button);
        r.Read("Asset", Asset);
    }
};

struct OfferBadge {
    std::string Title, SubTitle;  // keys
    std::string Background;
    void Read(eng::JsonReader& r) {
        r.Read("Title", Title);
        r.Read("SubTitle", SubTitle);
        r.Read("Background", Background);
    }
};

// A single-item offer definition (model type "OfferTLO").
struct OfferTLO {
    static constexpr const char* Type = "OfferTLO";
    std::string id;
    int32_t Priority = 0;
    int32_t Limit = 0;
    std::string Name;         // key
    std::string Description;  // key
    std::string Sprite;
    std::string StoreItem;  // store item id
    std::optional<OfferBadge> Badge;
    std::optional<::ShopSlotUI> PopupUI;
    std::optional<OfferButtonUI> ButtonUI;
    std::optional<::ShopSlotUI> ShopSlotUI;
    std::optional<::ShopSlotUI> BannerUI;

    // The definition with that id, with its looks resolved; none when there is
    // no model of this type with the id.
    static std::optional<OfferTLO> Find(const sdk::liveops::Catalogue& c, std::string_view id);
};

// An offer group definition (model type "OfferCO"): store items bought one after another.
struct OfferCO {
    static constexpr const char* Type = "OfferCO";
    std::string id;
    int32_t Priority = 0;
    std::string Name;             // key
    std::string ShopDescription;  // key
    std::vector<std::string> StoreItems;
    std::optional<::ShopSlotUI> PopupUI;
    std::optional<OfferButtonUI> ButtonUI;
    std::optional<COShopSlotUI> ShopSlotUI;

    static std::optional<OfferCO> Find(const sdk::liveops::Catalogue& c, std::string_view id);
};

// One active offer group instance.
struct OfferGroupInfo {
    std::string instanceId;
    std::string vaviIdGameOffer;
    std::string vaviIdGameEvent;
    // Store items of the group bought so far, in the group's order.
    int32_t purchasesCount = 0;
    void Read(eng::JsonReader& r) {
        r.Read("instanceId", instanceId);
        r.Read("vaviIdGameOffer", vaviIdGameOffer);
        r.Read("vaviIdGameEvent", vaviIdGameEvent);
        r.Read("purchasesCount", purchasesCount);
    }
};

enum class FrequencyType : int32_t { ALWAYS = 0, IMPRESSIONS_COUNT = 1, INTERVAL_SECONDS = 2 };
constexpr bool JsonEnumValid(FrequencyType f) { return static_cast<int32_t>(f) >= 0 && static_cast<int32_t>(f) <= 2; }
const char* FrequencyTypeName(FrequencyType f);

// One placement of popups, buttons or banners and the game events it serves.
struct EventPlacement {
    std::string PlacementName;
    std::vector<std::string> Events;
    // Popup placements only.
    FrequencyType Frequency = FrequencyType::ALWAYS;
    int32_t Value = 0;
    int32_t MaxPopups = 1;
    int32_t SessionLimit = 0;
    void Read(eng::JsonReader& r) {
        r.Read("PlacementName", PlacementName);
        r.Read("Events", Events);
        r.Read("Frequency", Frequency);
        r.Read("Value", Value);
        r.Read("MaxPopups", MaxPopups);
        r.Read("SessionLimit", SessionLimit);
    }
    bool Serves(const std::string& gameEvent) const;
};

// The settings "OfferPopupSettings", "OfferButtonSettings", "OfferBannerSettings".
struct PlacementSettings {
    std::vector<EventPlacement> Placements;
    void Read(eng::JsonReader& r) { r.Read("Placements", Placements); }
    static PlacementSettings Find(const sdk::liveops::Catalogue& c, std::string_view name);
};

struct BadgeInfo {
    sdk::liveops::SlotType Type = sdk::liveops::SlotType::Default;
    std::string Text;  // key
    std::string Background;
    void Read(eng::JsonReader& r) {
        r.Read("Type", Type);
        r.Read("Text", Text);
        r.Read("Background", Background);
    }
};

// The settings "ShopSettings".
struct ShopSettings {
    struct TemporaryNoAdsEntry {
        std::string Item;
        int32_t SecondsPerItem = 0;
        void Read(eng::JsonReader& r) {
            r.Read("Item", Item);
            r.Read("SecondsPerItem", SecondsPerItem);
        }
    };
    std::vector<TemporaryNoAdsEntry> TemporaryNoAds;
    std::vector<BadgeInfo> Badges;
    void Read(eng::JsonReader& r) {
        r.Read("TemporaryNoAds", TemporaryNoAds);
        r.Read("Badges", Badges);
    }
    static ShopSettings Find(const sdk::liveops::Catalogue& c);
};
