#pragma once
// What a buy button sells and how the sale is recorded: a store slot of the
// shop, a single-item offer or one store item of an offer group. A purchase
// keeps its provider alive until its video has closed, so providers are made
// with std::make_shared and hold copies of their records, never the screen.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Delegate.h"
#include "engine/core/GameObject.h"
#include "liveops/OfferData.h"
#include "sdk/liveops/Catalogue.h"
#include "sdk/liveops/Client.h"

class BasePurchaseProvider : public std::enable_shared_from_this<BasePurchaseProvider> {
public:
    virtual ~BasePurchaseProvider() = default;

    virtual bool IsPurchaseAvailable() const { return true; }
    virtual bool IsTimeValid() const { return true; }
    virtual int64_t GetSecondsLeftUntilAvailable() const { return 0; }
    virtual std::optional<std::string> GetHintText() const { return std::nullopt; }
    // The store item sold, from the client's configuration; null when the
    // configuration has none. Valid for the current call only.
    virtual const sdk::liveops::StoreItem* GetStoreItem() const = 0;
    virtual std::string GetVaviId() const = 0;
    virtual void TrackSoftPurchase() = 0;
    // onFinished runs once the client has recorded the purchase.
    virtual void TrackIAPPurchaseSuccess(const sdk::liveops::PaymentInfo& paymentInfo, eng::Delegate<void()> onFinished) = 0;
    virtual void TrackIAPPurchaseFailure() = 0;

    // Buys through the purchase service, paid by one video, or by as many as
    // the price asks for. onComplete gets whether the video was watched.
    void Purchase(eng::Ref<eng::GameObject> collectionPoint, eng::Delegate<void(bool)> onComplete);
    void Purchase(int requireRvCount, eng::Ref<eng::GameObject> collectionPoint, eng::Delegate<void(bool)> onComplete);

    // The store the client records purchases for.
    static sdk::liveops::Platform GetPlatform();
};

class ShopSlotPurchaseProvider : public BasePurchaseProvider {
public:
    explicit ShopSlotPurchaseProvider(sdk::liveops::StoreSlot slot) : slot_(std::move(slot)) {}

    bool IsPurchaseAvailable() const override;
    bool IsTimeValid() const override;
    int64_t GetSecondsLeftUntilAvailable() const override;
    // With a purchase limit: the localised "DEFAULT/ITEMS_AVAILABLE" with the
    // purchases left in the cycle and the cycle's limit.
    std::optional<std::string> GetHintText() const override;
    const sdk::liveops::StoreItem* GetStoreItem() const override;
    std::string GetVaviId() const override { return slot_.storeItem; }
    void TrackSoftPurchase() override;
    void TrackIAPPurchaseSuccess(const sdk::liveops::PaymentInfo& paymentInfo, eng::Delegate<void()> onFinished) override;
    void TrackIAPPurchaseFailure() override {}

    const sdk::liveops::StoreSlot& Slot() const { return slot_; }

private:
    sdk::liveops::StoreSlot slot_;
};

// Offers record nothing with the client: their trackers answer at once.
class TLOPurchaseProvider : public BasePurchaseProvider {
public:
    explicit TLOPurchaseProvider(std::shared_ptr<const TLOData> offer) : offer_(std::move(offer)) {}

    const sdk::liveops::StoreItem* GetStoreItem() const override;
    std::string GetVaviId() const override { return offer_ ? offer_->OfferTLO.id : std::string(); }
    void TrackSoftPurchase() override {}
    void TrackIAPPurchaseSuccess(const sdk::liveops::PaymentInfo&, eng::Delegate<void()> onFinished) override;
    void TrackIAPPurchaseFailure() override {}

private:
    std::shared_ptr<const TLOData> offer_;
};

class COPurchaseProvider : public BasePurchaseProvider {
public:
    COPurchaseProvider(std::shared_ptr<const COData> offer, std::string storeItemId)
        : offer_(std::move(offer)), storeItemId_(std::move(storeItemId)) {}

    // The group sells its store items in order: this one is not bought yet.
    bool IsPurchaseAvailable() const override;
    const sdk::liveops::StoreItem* GetStoreItem() const override;
    std::string GetVaviId() const override { return offer_ ? offer_->OfferCO.id : std::string(); }
    void TrackSoftPurchase() override {}
    void TrackIAPPurchaseSuccess(const sdk::liveops::PaymentInfo&, eng::Delegate<void()> onFinished) override;
    void TrackIAPPurchaseFailure() override {}

private:
    std::shared_ptr<const COData> offer_;
    std::string storeItemId_;
};
