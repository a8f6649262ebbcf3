#pragma once
// Sells store items. Every sale is paid by rewarded videos under the store
// item's video label: each completed video is reported to the A/B-testing
// client and counted under the label ("RV_COUNT_" + label, stored, so the
// count outlives a restart); the video that reaches the price's count grants
// the reward through the reward service, clears the count, records the sale
// and announces the item. The game's time stands still (time scale 0) from
// the request until the video closes, however it ends. The product list (the
// data file "Products") goes to the game's purchase adapter.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/LiveOpsAdapters.h"
#include "engine/core/Delegate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Json.h"
#include "engine/core/Multicast.h"
#include "engine/core/Object.h"
#include "sdk/liveops/Catalogue.h"
#include "sdk/liveops/Client.h"

class BalancyService;
class BasePurchaseProvider;
class InventoryService;
class RewardService;
struct ProductInfo;

// The products file: the client's product-list reply.
struct ProductsReply {
    struct Error {
        int32_t code = 0;  // 0 asks for a retry
        std::string message;
        void Read(eng::JsonReader& r) {
            r.Read("code", code);
            r.Read("message", message);
        }
    };
    bool success = false;
    std::optional<Error> error;
    std::vector<eng::Json> data;
    void Read(eng::JsonReader& r);
};

class ProductsLoader : public eng::Object {
public:
    enum class Status { NONE = 0, LOADING = 1, SUCCESS = 2, FAILED = 3 };
    static constexpr int RELOAD_INTERVAL = 5000;  // milliseconds
    // A reply that keeps asking for a retry is a broken file, not a busy
    // server: after this many retries in a row the loader waits for the next
    // explicit load.
    static constexpr int MaxRetries = 5;

    explicit ProductsLoader(BalancyService* bridge);

    Status GetStatus() const { return status_; }
    int Retries() const { return retries_; }
    eng::Multicast<const std::vector<VaviProduct>&> OnProductsLoaded;
    void LoadAllProducts();

private:
    void Load();

    eng::Ref<BalancyService> bridge_;
    Status status_ = Status::NONE;
    int retries_ = 0;
};

class PurchaseService : public eng::Object {
public:
    PurchaseService(BalancyService* bridge, InventoryService* inventoryService, RewardService* rewardService);

    void Initialize(InterfaceRef<IPurchaseAdapter> purchaseAdapter);
    void LoadProducts();
    // Called when the shop opens: a failed product load is tried again.
    void ValidateProductsLoaded();
    void OnProductsLoaded(const std::vector<VaviProduct>& products);
    bool IsPurchaseAdapterReady() const { return true; }
    ProductsLoader& Loader() { return loader_; }

    eng::Multicast<> OnPurchaseAdapterInitialized;
    // Raised when a purchase has granted its reward.
    eng::Multicast<const sdk::liveops::StoreItem&> OnStoreItemPurchased;

    // Shows a video for the provider's store item. onFinished(true) when the
    // video was watched (whether or not it was the last one the price asks
    // for), onFinished(false) when it was closed early, failed or refused.
    // collectionPoint is where the reward's effects start; a later purchase
    // replaces it.
    void Purchase(std::shared_ptr<BasePurchaseProvider> purchaseProvider, eng::Ref<eng::GameObject> collectionPoint,
                  eng::Delegate<void(bool)> onFinished, int requireRvCount = 1);
    eng::Ref<eng::GameObject> CollectionPoint() const { return collectionPoint_; }
    // Purchases whose video has not closed yet.
    int PendingPurchases() const { return timeHold_->count; }

    // The video label of a store item: the shop's names for its known items, else the id itself.
    static std::string GetRvLabelById(const std::string& vaviId);
    // "$" and the store product's price.
    static std::string GetPrice(const sdk::liveops::StoreItem& storeItem);

    // The store path, which nothing in this edition takes: buying for money
    // through the game's purchase adapter, for soft currency, or for free.
    void PurchaseIAP(const VaviProduct& product, eng::Delegate<void(bool)> onPurchaseFinished);
    void OnIAPPurchaseFinished(bool success, const std::shared_ptr<BasePurchaseProvider>& provider,
                               eng::Delegate<void(bool)> onFinished);
    // False, taking nothing and granting nothing, when the player holds less than the price.
    bool PurchaseSoft(const sdk::liveops::StoreItem& storeItem, const std::string& parentItemId);
    void PurchaseFreeItem(const sdk::liveops::StoreItem& storeItem, const std::string& parentItemId);
    void TrackExternalPurchase(const std::string& productId, const std::string& currency, float price);
    static sdk::liveops::PaymentInfo GetPaymentInfo(const ProductInfo* productInfo);

private:
    // How many purchases hold the game's time still; shared with their close
    // handlers, which give the time back even after the service is gone.
    struct TimeHold {
        int count = 0;
    };
    struct PendingPurchase;

    void PurchaseAds(std::shared_ptr<BasePurchaseProvider> provider, int requireRvCount,
                     eng::Delegate<void(bool)> onFinished);
    static void OnVideoClosed(eng::Ref<PurchaseService> service, PendingPurchase& purchase, bool finished);
    void OnVideoCompleted(PendingPurchase& purchase);

    eng::Ref<BalancyService> bridge_;
    eng::Ref<InventoryService> inventory_;
    eng::Ref<RewardService> reward_;
    InterfaceRef<IPurchaseAdapter> adapter_;
    ProductsLoader loader_;
    bool waitingForBridge_ = false;
    eng::Ref<eng::GameObject> collectionPoint_;
    std::shared_ptr<TimeHold> timeHold_ = std::make_shared<TimeHold>();
};
