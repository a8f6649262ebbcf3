/*
 * Holds two JSON texts that are linked by id: the catalogue given to the client at start, and the
 * list of running offers that a test writes to disk. An active offer names a model and a game
 * event; the model names a store item, whose reward names the items. For example, i1051 leads to
 * model 1051, then store item 1037, which pays 300 of item 701 and 2 of item 703. One active
 * entry, iGone, points at 9999, which no model has, so readers must cope with a dangling id. A
 * changed id has to be changed in both texts.
 */
#pragma once
// A small configuration and offer list for the layer's tests.
namespace livetest {

// Under types, refs says which fields hold ids of other records; a dotted name such as
// TemporaryNoAds.Item reaches into a list. Tests count on exact values here: the segment ends at
// level 5, and store item 1060 gives one 708 and two 710, worth 86400 + 2 * 3600 = 93600 seconds
// without ads. Some entries are odd on purpose, such as slot s0 with an empty Asset, the placement
// home listed twice and a Value of 0. The raw string ends at the first closing bracket followed by
// a double quote, so the JSON must not contain that pair.
inline constexpr const char* kCatalogue = R"({
  "types": {
    "OfferTLO": {"refs": {"StoreItem": "StoreItem", "PopupUI": "OfferPopupUI", "ButtonUI": "OfferButtonUI",
                          "ShopSlotUI": "ShopSlotUI", "BannerUI": "OfferBannerUI"}},
    "OfferCO": {"refs": {"StoreItems": "StoreItem"}},
    "OfferPopupUI": {}, "OfferButtonUI": {}, "ShopSlotUI": {}, "OfferBannerUI": {},
    "ShopSettings": {"refs": {"TemporaryNoAds.Item": "Item"}}
  },
  "items": [
    {"id": "701", "name": "ITEM/COIN"},
    {"id": "703", "name": "ITEM/HINT"},
    {"id": "708", "name": "ITEM/NOADS_DAY"},
    {"id": "710", "name": "ITEM/NOADS_HOUR"}
  ],
  "storeItems": [
    {"id": "811", "name": "STORE/COINS", "price": {"type": 2, "ads": 2}, "reward": [{"id": "812", "item": "701", "count": 1200}]},
    {"id": "816", "name": "STORE/COINS_3", "price": {"type": 2, "ads": 3}, "reward": [{"id": "817", "item": "701", "count": 2500}]},
    {"id": "1037", "name": "STORE/DAILY", "reward": [{"id": "1038", "item": "701", "count": 300}, {"id": "1039", "item": "703", "count": 2}]},
    {"id": "1060", "name": "STORE/NOADS", "reward": [{"id": "1061", "item": "708", "count": 1}, {"id": "1062", "item": "710", "count": 2}]},
    {"id": "1012", "name": "STORE/PASS", "reward": [{"id": "1015", "item": "701", "count": 1}]}
  ],
  "gameEvents": [{"id": "1101", "name": "Daily"}, {"id": "1102", "name": "Hints"}, {"id": "1103", "name": "Pass"}, {"id": "1104", "name": "NoAds"}],
  "models": [
    {"id": "p1", "type": "OfferPopupUI", "Asset": "Popup_Test"},
    {"id": "p0", "type": "OfferPopupUI", "Asset": "Popup_Missing"},
    {"id": "b1", "type": "OfferButtonUI", "Asset": "Button_Test"},
    {"id": "s1", "type": "ShopSlotUI", "Asset": "Slot_Test"},
    {"id": "s0", "type": "ShopSlotUI", "Asset": ""},
    {"id": "n1", "type": "OfferBannerUI", "Asset": "Banner_Test"},
    {"id": "1051", "type": "OfferTLO", "Priority": 1, "Limit": 1, "StoreItem": "1037", "PopupUI": "p1", "ButtonUI": "b1", "ShopSlotUI": "s1", "BannerUI": "n1"},
    {"id": "1053", "type": "OfferTLO", "Priority": 2, "Limit": 3, "StoreItem": "811", "PopupUI": "p1", "ButtonUI": "b1", "ShopSlotUI": "s0"},
    {"id": "1055", "type": "OfferTLO", "Priority": 1, "Limit": 5, "StoreItem": "811", "PopupUI": "p1"},
    {"id": "1056", "type": "OfferTLO", "Priority": 3, "StoreItem": "811", "BannerUI": "n1"},
    {"id": "1058", "type": "OfferTLO", "Priority": 1, "StoreItem": "1060", "PopupUI": "p0"},
    {"id": "1057", "type": "OfferTLO", "Priority": 0, "Limit": 1, "StoreItem": "1012", "PopupUI": "p1", "ShopSlotUI": "s1"},
    {"id": "2001", "type": "OfferCO", "Priority": 0, "StoreItems": ["811", "1037"]}
  ],
  "settings": {
    "OfferPopupSettings": {"Placements": [
      {"PlacementName": "session_start", "Events": ["1101", "1102", "1103"], "Frequency": 0, "MaxPopups": 1},
      {"PlacementName": "impressions", "Events": ["1101"], "Frequency": 1, "Value": 3, "MaxPopups": 1},
      {"PlacementName": "never", "Events": ["1101"], "Frequency": 1, "Value": 0, "MaxPopups": 1},
      {"PlacementName": "interval", "Events": ["1101"], "Frequency": 2, "Value": 3600, "MaxPopups": 1},
      {"PlacementName": "limited", "Events": ["1101"], "Frequency": 0, "MaxPopups": 1, "SessionLimit": 2},
      {"PlacementName": "unlimited", "Events": ["1101"], "Frequency": 0, "MaxPopups": 1, "SessionLimit": 0},
      {"PlacementName": "max3", "Events": ["1102"], "Frequency": 0, "MaxPopups": 3},
      {"PlacementName": "hints", "Events": ["1102"], "Frequency": 0, "MaxPopups": 1},
      {"PlacementName": "broken", "Events": ["1104"], "Frequency": 0, "MaxPopups": 2},
      {"PlacementName": "TemporaryNoAds", "Events": ["1101"], "Frequency": 0, "MaxPopups": 1}
    ]},
    "OfferButtonSettings": {"Placements": [
      {"PlacementName": "home", "Events": ["1101", "1102"]},
      {"PlacementName": "home", "Events": ["1101"]}
    ]},
    "OfferBannerSettings": {"Placements": [{"PlacementName": "level_fail", "Events": ["1102"]}]},
    "ShopSettings": {"TemporaryNoAds": [{"Item": "708", "SecondsPerItem": 86400}, {"Item": "710", "SecondsPerItem": 3600}]}
  },
  "abTests": [
    {"id": "t1", "name": "Draft", "status": 0, "variants": ["A"]},
    {"id": "t2", "name": "Paused", "status": 2, "variants": ["A"]},
    {"id": "t3", "name": "Collecting", "status": 4, "variants": ["Only"]},
    {"id": "t4", "name": "Running", "status": 1, "variants": [{"name": "Big", "weight": 1}]},
    {"id": "t5", "name": "Over", "status": 3, "variants": ["A"]}
  ],
  "segments": [{"id": "seg", "name": "Early", "minLevel": 0, "maxLevel": 5}],
  "localization": {"zh-TW": {"ITEM/COIN": "金币", "DEFAULT/ITEMS_AVAILABLE": "剩余 {0}/{1}"}},
  "profile": {"generalInfo": {"level": 0}, "gameData": {"FailCount_Story": 0}}
})";

// In file order; the month pass (1057) last, as the game ships it.
inline constexpr const char* kActiveOffers = R"([
  {"instanceId": "i1051", "vaviIdGameOffer": "1051", "vaviIdGameEvent": "1101", "cycleSeconds": 86400},
  {"instanceId": "i1053", "vaviIdGameOffer": "1053", "vaviIdGameEvent": "1101"},
  {"instanceId": "i1055", "vaviIdGameOffer": "1055", "vaviIdGameEvent": "1102"},
  {"instanceId": "i1056", "vaviIdGameOffer": "1056", "vaviIdGameEvent": "1102"},
  {"instanceId": "iGone", "vaviIdGameOffer": "9999", "vaviIdGameEvent": "1101"},
  {"instanceId": "i2001", "vaviIdGameOffer": "2001", "vaviIdGameEvent": "1101"},
  {"instanceId": "i1058", "vaviIdGameOffer": "1058", "vaviIdGameEvent": "1104"},
  {"instanceId": "i1057", "vaviIdGameOffer": "1057", "vaviIdGameEvent": "1103"}
])";

} // namespace livetest
