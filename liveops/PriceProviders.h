#pragma once
// The price a buy button shows for a store item: its text, its icon and
// whether the player can pay it now. Every price of this edition is paid by
// rewarded videos (AdsPriceProvider) or free (FreePriceProvider); the store
// and soft-currency kinds keep the shape for a store that sells.
#include <optional>
#include <string>

#include "engine/core/Delegate.h"
#include "engine/core/Multicast.h"
#include "engine/core/Object.h"
#include "engine/ui/Sprite.h"
#include "sdk/liveops/Catalogue.h"

class BasePriceProvider : public eng::Object {
public:
    using IconCallback = eng::Delegate<void(const std::optional<eng::Sprite>&)>;

    explicit BasePriceProvider(sdk::liveops::StoreItem storeItem) : storeItem_(std::move(storeItem)) {}

    const sdk::liveops::StoreItem& StoreItem() const { return storeItem_; }
    // Raised when the price's text or availability may have changed.
    eng::Multicast<> StatusChanged;

    virtual bool IsAvailable() const = 0;
    virtual std::string GetPriceText() const = 0;
    // Calls back with the icon to show beside the price (none for no icon);
    // kinds without an icon never call back.
    virtual void TryLoadIcon(IconCallback callback) = 0;
    virtual void SubscribeListeners() {}
    virtual void UnsubscribeListeners() {}

protected:
    sdk::liveops::StoreItem storeItem_;
};

class FreePriceProvider : public BasePriceProvider {
public:
    using BasePriceProvider::BasePriceProvider;
    bool IsAvailable() const override { return true; }
    // The localised "DEFAULT/CLAIM".
    std::string GetPriceText() const override;
    void TryLoadIcon(IconCallback) override {}
};

// Paid by rewarded videos, as many as the price asks for: the videos watched
// so far count under the store item's video label until the last one buys it.
class AdsPriceProvider : public BasePriceProvider {
public:
    AdsPriceProvider(sdk::liveops::StoreItem storeItem, std::optional<eng::Sprite> watchAdIcon)
        : BasePriceProvider(std::move(storeItem)), watchAdIcon_(std::move(watchAdIcon)) {}

    bool IsAvailable() const override { return true; }
    // One video: the localised "免费获得"; more: "{watched}/{required}".
    std::string GetPriceText() const override;
    void TryLoadIcon(IconCallback callback) override;

    int GetRequiredAdsToWatch() const { return GetRequiredAdsToWatch(storeItem_); }
    // A video price's own count; the shop's fixed counts for prices of the
    // other kinds, which are paid by videos too (811: 2; 816, 1012: 3; else 1).
    static int GetRequiredAdsToWatch(const sdk::liveops::StoreItem& storeItem);
    // Videos watched toward the next purchase of the store item.
    static int GetWatchedAds(const sdk::liveops::StoreItem& storeItem);

private:
    std::optional<eng::Sprite> watchAdIcon_;
};

// Named as the store path names it.
class InAppPurchasePriceProvide : public BasePriceProvider {
public:
    using BasePriceProvider::BasePriceProvider;
    bool IsAvailable() const override { return true; }
    // "$" and the store product's price.
    std::string GetPriceText() const override;
    void TryLoadIcon(IconCallback) override {}
    // The purchase adapter's readiness changes the status.
    void SubscribeListeners() override;
    void UnsubscribeListeners() override;

private:
    eng::Connection adapterInitialized_;
};

class SoftCurrencyPriceProvider : public BasePriceProvider {
public:
    using BasePriceProvider::BasePriceProvider;
    // The player holds at least the first price item's count.
    bool IsAvailable() const override;
    std::string GetPriceText() const override;
    // The inventory icon of the first price item.
    void TryLoadIcon(IconCallback callback) override;
    // Follows the first price item's amount.
    void SubscribeListeners() override;
    void UnsubscribeListeners() override;

private:
    eng::Connection amountChanged_;
    bool wasAvailable_ = false;
};
