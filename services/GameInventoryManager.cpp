/*
 * Holds the amount of each item type and keeps three places in step: the held list, the saved
 * player record and the live-operations side. ApplyValues must come before Initialize, which
 * builds the held items from the accepted definitions and the record. After that, additions and
 * removals work out a new amount and pass it to SetItem, which stores it, tells listeners, saves
 * and then raises the mirror event. Lookups by type or id go through the definitions, so an id
 * without one has no effect.
 */
#include "services/GameInventoryManager.h"

#include <algorithm>
#include <limits>
#include <set>
#include <variant>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/prefs/PrefsStore.h"
#include "services/PersonalData.h"
#include "services/PersonalDataManager.h"

using Vessant::PersonalDataManagement::PersonalData;
using Vessant::PersonalDataManagement::PersonalDataManager;

namespace {

constexpr const char* Tag = "[GameInventoryManager] ";

struct IconValues {
    std::string path;
    float width = 0, height = 0;
    void Read(eng::JsonReader& r) {
        r.Read("path", path);
        r.Read("width", width);
        r.Read("height", height);
    }
};

std::string Name(GameItemType t) { return std::to_string(static_cast<int32_t>(t)); }

// Limits a 64-bit sum to 0 through 2147483647, so the narrowing cast can't wrap.
int32_t Clamped(int64_t amount) {
    return static_cast<int32_t>(std::clamp<int64_t>(amount, 0, std::numeric_limits<int32_t>::max()));
}

} // namespace

void InventoryItemDef::Read(eng::JsonReader& r) {
    r.Read("ItemType", ItemType);
    r.Read("StartAmount", StartAmount);
    r.Read("VaviId", VaviId);
    r.Read("SaveKey", SaveKey);
    IconValues icon;
    // Without a path the icon stays unset instead of becoming a sprite with an empty path.
    if (r.Read("Icon", icon) && !icon.path.empty()) Icon = eng::Sprite{icon.path, {icon.width, icon.height}};
}

void GameInventoryManager::ApplyValues(const Values& values) {
    std::set<GameItemType> types;
    std::set<std::string> keys, ids;
    // Clearing the list invalidates pointers handed out earlier by GetItemDefinition.
    _definitions.clear();
    for (const InventoryItemDef& d : values._definitions) {
        // The first matching reason wins and names the refusal. Empty save keys and ids are left
        // out of the comparison, so several definitions may lack them.
        std::string clash;
        if (d.ItemType == GameItemType::None)
            clash = "has no item type";
        else if (types.count(d.ItemType))
            clash = "repeats item type " + Name(d.ItemType);
        else if (!d.SaveKey.empty() && keys.count(d.SaveKey))
            clash = "repeats save key \"" + d.SaveKey + "\"";
        else if (!d.VaviId.empty() && ids.count(d.VaviId))
            clash = "repeats live-operations id \"" + d.VaviId + "\"";
        if (!clash.empty()) {
            eng::Log::Error(std::string(Tag) + "a definition " + clash + "; skipped");
            continue;
        }
        // Recorded only once the definition is accepted, so a refused one doesn't block a later
        // definition that shares its other values.
        types.insert(d.ItemType);
        if (!d.SaveKey.empty()) keys.insert(d.SaveKey);
        if (!d.VaviId.empty()) ids.insert(d.VaviId);
        _definitions.push_back(d);
    }
}

void GameInventoryManager::Initialize() {
    // The flag is set on entry, so a repeated call leaves the current amounts alone.
    if (std::exchange(initialized_, true)) return;
    items_.clear();
    auto& store = PersonalDataManager::Instance();
    PersonalData& record = store.GetPersonalData<PersonalData>();
    const auto& stored = eng::Engine::Current().GetPrefs().All();
    for (const InventoryItemDef& d : _definitions) {
        int32_t amount = d.StartAmount;
        if (!d.SaveKey.empty()) {
            // An amount of the older scheme, kept as its own stored integer: it moves
            // into the record, and both changes land in the one save below.
            auto old = stored.find(d.SaveKey);
            if (old != stored.end() && std::holds_alternative<int64_t>(old->second)) {
                // The older amount replaces one already in the record, and the lookup below then
                // reads it back. With 7 stored under the key and a start amount of 3, the item
                // starts at 7.
                record.Inventories.Set(d.SaveKey, eng::Prefs::GetInt(d.SaveKey, d.StartAmount));
                eng::Prefs::DeleteKey(d.SaveKey);
            }
            if (record.Inventories.Contains(d.SaveKey))
                amount = record.Inventories.Get(d.SaveKey);
            else
                record.Inventories.Set(d.SaveKey, amount);
        }
        // Covers a negative start amount as well as a negative saved one; the record is corrected
        // too, so the warning doesn't return at the next start for a saved item.
        if (amount < 0) {
            eng::Log::Warning(std::string(Tag) + "item " + Name(d.ItemType) + " loaded as " + std::to_string(amount) +
                              "; held as 0");
            amount = 0;
            if (!d.SaveKey.empty()) record.Inventories.Set(d.SaveKey, 0);
        }
        items_.push_back(std::make_shared<GameItem>(d.ItemType, amount));
    }
    store.SavePersonalData(record);
}

// Returns the held object itself, not a copy: writing through it changes the amount without
// callbacks or saving.
GameItemPtr GameInventoryManager::Held(GameItemType type) const {
    for (const auto& i : items_)
        if (i->ItemType == type) return i;
    return nullptr;
}

void GameInventoryManager::SetItem(GameItemType type, int32_t amount) {
    GameItemPtr held = Held(type);
    // A type without a definition can still be held; it gets an entry here, but is neither saved
    // nor mirrored.
    if (!held) {
        held = std::make_shared<GameItem>(type, 0);
        items_.push_back(held);
    }
    held->IntValue = std::max(amount, 0);
    // Listeners get a snapshot, so a nested SetItem from one of them doesn't alter the item the
    // others are being given.
    const GameItem changed = *held;
    ItemChangedCallback.Invoke(changed);
    // Looked up after the listeners have run, so the pointer is still good if one of them replaced
    // the definitions.
    const InventoryItemDef* d = GetItemDefinition(type);
    if (!d) return;
    // A handler may have set the amount again: keep and mirror what is held now.
    const int32_t now = held->IntValue;
    if (!d->SaveKey.empty()) {
        auto& store = PersonalDataManager::Instance();
        PersonalData& record = store.GetPersonalData<PersonalData>();
        record.Inventories.Set(d->SaveKey, now);
        store.SavePersonalData(record);
    }
    // A copy, so the id stays valid while handlers run, even if one reloads the definitions.
    const std::string id = d->VaviId;
    onItemAmountChanged_.Invoke(id, now);
}

void GameInventoryManager::AddItem(GameItemType type, int32_t amount) {
    // Adds in 64 bits and then clamps: 5 held plus -8 gives 0, and 2147483647 plus 1 stays at
    // 2147483647.
    SetItem(type, Clamped(static_cast<int64_t>(GetItemQuantity(type)) + amount));
}

void GameInventoryManager::AddItem(const std::string& vaviId, int32_t amount) {
    if (const InventoryItemDef* d = GetItemDefinition(vaviId)) AddItem(d->ItemType, amount);
}

void GameInventoryManager::RemoveItem(const std::string& vaviId, int amount) {
    // The smallest int has no positive counterpart, so negating it would overflow; the largest
    // amount stands in for it.
    AddItem(vaviId, amount == std::numeric_limits<int>::min() ? std::numeric_limits<int32_t>::max() : -amount);
}

int32_t GameInventoryManager::GetItemQuantity(GameItemType type) const {
    GameItemPtr held = Held(type);
    return held ? held->IntValue : 0;
}

const InventoryItemDef* GameInventoryManager::GetItemDefinition(GameItemType type) const {
    for (const auto& d : _definitions)
        if (d.ItemType == type) return &d;
    return nullptr;
}

const InventoryItemDef* GameInventoryManager::GetItemDefinition(const std::string& vaviId) const {
    for (const auto& d : _definitions)
        if (d.VaviId == vaviId) return &d;
    return nullptr;
}

void GameInventoryManager::ProcessGameItems(const GameItemList& items) {
    const GameItemList copy = items;  // a handler may change the caller's list
    // A negative IntValue takes items away through the same path.
    for (const auto& i : copy)
        if (i) AddItem(i->ItemType, i->IntValue);
}

GameItemList GameInventoryManager::GetGameItems(const std::vector<std::shared_ptr<VaviInventoryItem>>& items) const {
    GameItemList out;
    for (const auto& v : items)
        if (v)
            if (const InventoryItemDef* d = GetItemDefinition(v->VaviId()))
                out.push_back(std::make_shared<GameItem>(d->ItemType, v->Amount()));
    return out;
}

std::map<GameItemType, std::shared_ptr<VaviInventoryItem>> GameInventoryManager::GetVaviItemMap(
    const std::vector<std::shared_ptr<VaviInventoryItem>>& items) const {
    std::map<GameItemType, std::shared_ptr<VaviInventoryItem>> out;
    // emplace leaves an existing entry in place, so later items of the same type are dropped.
    for (const auto& v : items)
        if (v)
            if (const InventoryItemDef* d = GetItemDefinition(v->VaviId())) out.emplace(d->ItemType, v);
    return out;
}

GameItemList GameInventoryManager::GetClonedGameItems() const {
    GameItemList out;
    // New objects, so a caller can change them without touching the held amounts.
    for (const auto& i : items_) out.push_back(std::make_shared<GameItem>(*i));
    return out;
}

std::shared_ptr<VaviInventoryItem> GameInventoryManager::CreateInventoryItem(const std::string& vaviId) {
    const InventoryItemDef* d = GetItemDefinition(vaviId);
    if (!d) return nullptr;
    GameItemPtr held = Held(d->ItemType);
    if (!held) return std::make_shared<VaviInventoryItem>(vaviId, 0, std::nullopt);
    return std::make_shared<VaviInventoryItem>(vaviId, held->IntValue, d->Icon);
}
