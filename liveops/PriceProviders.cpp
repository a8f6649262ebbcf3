/*
 * Works out the text, icon and availability a buy button shows for its store item. Each provider
 * keeps its own copy of the item and looks services up when it needs them, so a missing service
 * leads to a fallback. The providers whose state can change raise StatusChanged, but only between
 * SubscribeListeners and UnsubscribeListeners.
 */
#include "liveops/PriceProviders.h"

#include <charconv>

#include "engine/core/Log.h"
#include "liveops/BalancyService.h"
#include "liveops/InventoryService.h"
#include "liveops/LiveOpsSystem.h"
#include "liveops/PurchaseService.h"
#include "services/RVAdManager.h"

namespace {

// Without the bridge the key itself is shown.
std::string Localize(const std::string& key) {
    BalancyService* bridge = LiveOpsSystem::Find<BalancyService>();
    return bridge ? bridge->Client().Localize(key) : key;
}

// May give null, which callers have to test for.
std::shared_ptr<VaviInventoryItem> InventoryRecord(const std::string& itemId) {
    InventoryService* inventory = LiveOpsSystem::Find<InventoryService>();
    return inventory ? inventory->GetItem(itemId) : nullptr;
}

// Whether the player holds what the price asks for: nothing for a free
// price, the items of a soft price; money and videos are never held.
bool HoldsEnoughFor(const sdk::liveops::Price& price) {
    if (price.IsFree()) return true;
    if (price.type != sdk::liveops::PriceType::Soft) return false;
    // Every item has to be covered: a price of 5 with 4 held fails, even if the other items
    // suffice. SoftCurrencyPriceProvider below looks at the first item only.
    for (const auto& item : price.items) {
        auto record = InventoryRecord(item.item);
        if (!record || record->Amount() < item.count) return false;
    }
    return true;
}

} // namespace

std::string FreePriceProvider::GetPriceText() const { return Localize("DEFAULT/CLAIM"); }

// A video price of 3 gives 3. A video price with a count below 1 falls through to the ids, like
// the other kinds.
int AdsPriceProvider::GetRequiredAdsToWatch(const sdk::liveops::StoreItem& storeItem) {
    if (storeItem.price.type == sdk::liveops::PriceType::Ads && storeItem.price.ads >= 1) return storeItem.price.ads;
    int id = 0;
    const std::string& text = storeItem.id;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), id);
    // The whole id has to be a number that fits an int: "811" goes on to the switch, while "811a",
    // an empty id or an overflowing one asks for one video.
    if (ec != std::errc() || end != text.data() + text.size()) return 1;
    switch (id) {
    case 811: return 2;
    case 816:
    case 1012: return 3;
    default: return 1;
    }
}

int AdsPriceProvider::GetWatchedAds(const sdk::liveops::StoreItem& storeItem) {
    return RVAdManager::GetRvCount(PurchaseService::GetRvLabelById(storeItem.id));
}

std::string AdsPriceProvider::GetPriceText() const {
    const int required = GetRequiredAdsToWatch();
    // A single video needs no progress count; with three required and one watched the text is
    // "1/3".
    if (required == 1) return Localize("免费获得");
    return std::to_string(GetWatchedAds(storeItem_)) + "/" + std::to_string(required);
}

// Calls back in both cases, with no icon when the price is free or the player already holds its
// items, so the button can clear an earlier icon.
void AdsPriceProvider::TryLoadIcon(IconCallback callback) {
    std::optional<eng::Sprite> icon;
    if (!HoldsEnoughFor(storeItem_.price)) icon = watchAdIcon_;
    callback.Run(icon);
}

std::string InAppPurchasePriceProvide::GetPriceText() const { return PurchaseService::GetPrice(storeItem_); }

void InAppPurchasePriceProvide::SubscribeListeners() {
    PurchaseService* purchases = LiveOpsSystem::Find<PurchaseService>();
    // The Connected test keeps a repeated call from adding a second listener. If the service was
    // not there, a later call can still connect.
    if (!purchases || adapterInitialized_.Connected()) return;
    adapterInitialized_ = purchases->OnPurchaseAdapterInitialized.Add(this, [this] { StatusChanged.Invoke(); });
}

void InAppPurchasePriceProvide::UnsubscribeListeners() { adapterInitialized_.Disconnect(); }

// A price without items counts as payable; an item with no inventory record does not.
bool SoftCurrencyPriceProvider::IsAvailable() const {
    const auto& items = storeItem_.price.items;
    if (items.empty()) return true;
    auto record = InventoryRecord(items.front().item);
    return record && record->Amount() >= items.front().count;
}

std::string SoftCurrencyPriceProvider::GetPriceText() const {
    const auto& items = storeItem_.price.items;
    return items.empty() ? std::string() : std::to_string(items.front().count);
}

void SoftCurrencyPriceProvider::TryLoadIcon(IconCallback callback) {
    const auto& items = storeItem_.price.items;
    auto record = items.empty() ? nullptr : InventoryRecord(items.front().item);
    callback.Run(record ? record->Icon() : std::nullopt);
}

void SoftCurrencyPriceProvider::SubscribeListeners() {
    const auto& items = storeItem_.price.items;
    auto record = items.empty() ? nullptr : InventoryRecord(items.front().item);
    if (!record || amountChanged_.Connected()) return;
    // Taken before connecting, so the first change is compared with the real state.
    wasAvailable_ = IsAvailable();
    amountChanged_ = record->OnAmountChanged.Add(this, [this] {
        const bool available = IsAvailable();
        // Only crossing the price matters: at a price of 100, going from 50 to 80 is silent, 80 to
        // 120 raises StatusChanged, and 120 to 110 is silent again.
        if (available == wasAvailable_) return;
        wasAvailable_ = available;
        StatusChanged.Invoke();
    });
}

void SoftCurrencyPriceProvider::UnsubscribeListeners() { amountChanged_.Disconnect(); }
