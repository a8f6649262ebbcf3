#pragma once
// Sells store items. This part loads the product list (the data file
// "Products") and hands it to the game's purchase adapter; the purchase by
// rewarded video builds on it.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Json.h"
#include "engine/core/Multicast.h"
#include "engine/core/Object.h"
#include "liveops/Adapters.h"
#include "sdk/liveops/Catalogue.h"

class BalancyService;
class InventoryService;
class RewardService;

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

    explicit ProductsLoader(BalancyService* bridge) : bridge_(bridge) {}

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
    eng::Multicast<const sdk::liveops::StoreItem&> OnStoreItemPurchased;

private:
    eng::Ref<BalancyService> bridge_;
    eng::Ref<InventoryService> inventory_;
    eng::Ref<RewardService> reward_;
    InterfaceRef<IPurchaseAdapter> adapter_;
    ProductsLoader loader_;
    bool waitingForBridge_ = false;
};
