#include "liveops/PurchaseService.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "liveops/BalancyService.h"
#include "liveops/InventoryService.h"
#include "liveops/RewardService.h"

void ProductsReply::Read(eng::JsonReader& r) {
    r.Read("success", success);
    if (r.Has("error")) {
        Error e;
        if (r.Read("error", e)) error = e;
    }
    r.Read("data", data);
}

void ProductsLoader::LoadAllProducts() {
    retries_ = 0;
    Load();
}

void ProductsLoader::Load() {
    status_ = Status::LOADING;
    BalancyService* bridge = bridge_.Get();
    auto reply = bridge ? bridge->GetFormResources<ProductsReply>("Products") : std::nullopt;
    if (!reply) {
        status_ = Status::FAILED;
        eng::Log::Error("[ProductsLoader] no product list; the next shop opening tries again");
        return;
    }
    if (reply->success) {
        status_ = Status::SUCCESS;
        std::vector<VaviProduct> products;
        for (const eng::Json& record : reply->data) {
            VaviProduct p;
            p.record = record;
            if (record.is_object())
                if (auto id = record.find("item_id"); id != record.end() && id->is_string()) p.ProductId = id->get<std::string>();
            products.push_back(std::move(p));
        }
        OnProductsLoaded.Invoke(products);
        return;
    }
    status_ = Status::FAILED;
    if (!reply->error) {
        eng::Log::Error("[ProductsLoader] the product list failed without an error; the next shop opening tries again");
        return;
    }
    if (reply->error->code != 0) {
        eng::Log::Warning("[ProductsLoader] the product list failed: " + reply->error->message);
        return;
    }
    if (retries_ >= MaxRetries) {
        eng::Log::Error("[ProductsLoader] the product list still fails after " + std::to_string(MaxRetries) +
                        " retries; the next shop opening tries again");
        return;
    }
    ++retries_;
    if (eng::Engine* e = eng::Engine::TryCurrent())
        e->PostAfter(RELOAD_INTERVAL / 1000.0, this, [this] {
            if (status_ == Status::FAILED) Load();
        });
}

PurchaseService::PurchaseService(BalancyService* bridge, InventoryService* inventoryService, RewardService* rewardService)
    : bridge_(bridge), inventory_(inventoryService), reward_(rewardService), loader_(bridge) {
    loader_.OnProductsLoaded.Add(this, [this](const std::vector<VaviProduct>& products) { OnProductsLoaded(products); });
}

void PurchaseService::Initialize(InterfaceRef<IPurchaseAdapter> purchaseAdapter) {
    adapter_ = purchaseAdapter;
    LoadProducts();
}

void PurchaseService::LoadProducts() {
    BalancyService* bridge = bridge_.Get();
    if (!bridge) return;
    if (bridge->IsInitialized()) {
        loader_.LoadAllProducts();
    } else if (!waitingForBridge_) {
        waitingForBridge_ = true;
        bridge->OnBalancyInitialized.Add(this, [this] { loader_.LoadAllProducts(); });
    }
}

void PurchaseService::ValidateProductsLoaded() {
    if (loader_.GetStatus() == ProductsLoader::Status::FAILED) LoadProducts();
}

void PurchaseService::OnProductsLoaded(const std::vector<VaviProduct>& products) {
    if (!adapter_) return;
    adapter_->InitializeWithProducts(products, eng::Delegate<void()>(this, [this] { OnPurchaseAdapterInitialized.Invoke(); }));
}
