/*
 * Loads the product list for the purchase adapter and turns completed rewarded videos into granted
 * store items. Purchase leads to PurchaseAds, which stops the game's time and requests the video;
 * OnVideoClosed undoes that and, for a watched video, lets OnVideoCompleted count it or grant the
 * reward. The state of one purchase travels in a PendingPurchase shared with the close callback,
 * so closing works without the service. On the loading side, ProductsLoader reads the list once
 * the bridge is initialised and hands it to OnProductsLoaded, so the adapter must be set first.
 */
#include "liveops/PurchaseService.h"

#include <charconv>
#include <limits>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "liveops/BalancyService.h"
#include "liveops/InventoryService.h"
#include "liveops/ProductInfo.h"
#include "liveops/PurchaseProviders.h"
#include "liveops/RewardService.h"
#include "platform_sdk/AbTestClient.h"
#include "platform_sdk/Guid.h"
#include "platform_sdk/IAA.h"
#include "platform_sdk/UtilExtensions.h"
#include "services/ManagerLinks.h"
#include "services/PersonalDataManager.h"
#include "services/RVAdManager.h"

namespace {

using Vessant::PersonalDataManagement::PersonalDataManager;

// The guard keeps an exception from a caller's callback out of the purchase flow.
void RunFinished(const eng::Delegate<void(bool)>& onFinished, bool finished) {
    eng::Guarded("[PurchaseService] a purchase callback threw", [&] { onFinished.Run(finished); });
}

} // namespace

// One purchase from its video request until the video closes.
struct PurchaseService::PendingPurchase {
    std::shared_ptr<BasePurchaseProvider> provider;
    // A copy, because the pointer from GetStoreItem is not valid beyond the call that fetched it,
    // and the video closes later.
    sdk::liveops::StoreItem storeItem;
    std::string label;
    int requiredVideos = 1;
    eng::Delegate<void(bool)> onFinished;
    std::shared_ptr<TimeHold> timeHold;
    // Set by the first close, so that a repeated answer for the same purchase does nothing.
    bool closed = false;
};

void ProductsReply::Read(eng::JsonReader& r) {
    r.Read("success", success);
    // error stays empty both when the key is absent and when its value cannot be read; Load treats
    // the two alike and does not retry.
    if (r.Has("error")) {
        Error e;
        if (r.Read("error", e)) error = e;
    }
    r.Read("data", data);
}

ProductsLoader::ProductsLoader(BalancyService* bridge) : bridge_(bridge) {}

void ProductsLoader::LoadAllProducts() {
    retries_ = 0;
    Load();
}

// Ends in SUCCESS or FAILED before it returns. Only a reply that fails with error code 0 schedules
// another try; the other failures wait for ValidateProductsLoaded to find the FAILED status.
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
        // A record without a string "item_id" still goes into the list, with its ProductId left as
        // constructed, so the list keeps the length and order of the file.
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
    // The first load is not counted as a retry: with MaxRetries at 5, one LoadAllProducts can lead
    // to six loads, five seconds apart, before this branch stops them.
    if (retries_ >= MaxRetries) {
        eng::Log::Error("[ProductsLoader] the product list still fails after " + std::to_string(MaxRetries) +
                        " retries; the next shop opening tries again");
        return;
    }
    ++retries_;
    if (eng::Engine* e = eng::Engine::TryCurrent())
        e->PostAfter(RELOAD_INTERVAL / 1000.0, this, [this] {
            // An explicit load may have succeeded during the wait; its result must not be loaded
            // over.
            if (status_ == Status::FAILED) Load();
        });
}

PurchaseService::PurchaseService(BalancyService* bridge, InventoryService* inventoryService, RewardService* rewardService)
    : bridge_(bridge), inventory_(inventoryService), reward_(rewardService), loader_(bridge) {
    loader_.OnProductsLoaded.Add(this, [this](const std::vector<VaviProduct>& products) { OnProductsLoaded(products); });
}

void PurchaseService::Initialize(InterfaceRef<IPurchaseAdapter> purchaseAdapter) {
    // Stored before loading, because an initialised bridge can deliver the list inside
    // LoadProducts, and OnProductsLoaded drops a list that finds no adapter.
    adapter_ = purchaseAdapter;
    LoadProducts();
}

void PurchaseService::LoadProducts() {
    BalancyService* bridge = bridge_.Get();
    if (!bridge) return;
    if (bridge->IsInitialized()) {
        loader_.LoadAllProducts();
    } else if (!waitingForBridge_) {
        // Calls repeated before the bridge is ready must not subscribe again, or its one event
        // would start several loads.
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

// The label is also the key of the stored video count, so changing a text here leaves the counts
// saved under the old one behind. An unlisted id such as "900" is its own label.
std::string PurchaseService::GetRvLabelById(const std::string& vaviId) {
    if (vaviId == "806") return "商城金币1";
    if (vaviId == "811") return "商城金币2";
    if (vaviId == "816") return "商城金币3";
    if (vaviId == "1012") return "通行证";
    if (vaviId == "1037") return "每日礼包";
    if (vaviId == "1083") return "提示礼包";
    if (vaviId == "1090") return "建造礼包";
    return vaviId;
}

std::string PurchaseService::GetPrice(const sdk::liveops::StoreItem& storeItem) {
    char text[32];
    // to_chars writes the shortest text that reads back as the same number, without regard to
    // locale, so 4.99 gives "$4.99". It adds no terminating zero, so the string is built from the
    // end pointer.
    auto [end, ec] = std::to_chars(text, text + sizeof text, storeItem.price.productPrice);
    return "$" + (ec == std::errc() ? std::string(text, end) : std::string("0"));
}

void PurchaseService::Purchase(std::shared_ptr<BasePurchaseProvider> purchaseProvider,
                               eng::Ref<eng::GameObject> collectionPoint, eng::Delegate<void(bool)> onFinished,
                               int requireRvCount) {
    // Replaced even when the purchase is then refused for want of a store item. Rewards read this
    // member when they are granted, not when the video was requested.
    collectionPoint_ = std::move(collectionPoint);
    PurchaseAds(std::move(purchaseProvider), requireRvCount, std::move(onFinished));
}

void PurchaseService::PurchaseAds(std::shared_ptr<BasePurchaseProvider> provider, int requireRvCount,
                                  eng::Delegate<void(bool)> onFinished) {
    const sdk::liveops::StoreItem* storeItem = provider ? provider->GetStoreItem() : nullptr;
    if (!storeItem) {
        eng::Log::Error("[PurchaseService] " +
                        (provider ? "no store item \"" + provider->GetVaviId() + "\" in the configuration"
                                  : std::string("no purchase provider")) +
                        "; nothing to buy");
        RunFinished(onFinished, false);
        return;
    }
    auto purchase = std::make_shared<PendingPurchase>();
    purchase->provider = std::move(provider);
    purchase->storeItem = *storeItem;
    purchase->label = GetRvLabelById(storeItem->id);
    purchase->requiredVideos = std::max(requireRvCount, 1);
    purchase->onFinished = std::move(onFinished);
    purchase->timeHold = timeHold_;

    // The hold is taken before the request, so that even a close arriving during the call finds it
    // in place to give back.
    ++timeHold_->count;
    eng::Time::SetTimeScale(0);
    PersonalDataManager::IsPlayingRV = true;
    // Unbound: however the video ends, and even when this service is gone by
    // then, the close must give back the game's time and clear the playing
    // flag; the purchase's own callbacks keep their owners.
    Brelith::IAA::ShowRewardedVideoAd(
        Brelith::IAA::CloseCallback(eng::Unbound,
                                    [service = eng::Ref<PurchaseService>(this), purchase](bool finished) {
                                        OnVideoClosed(service, *purchase, finished);
                                    }),
        purchase->label);
}

void PurchaseService::OnVideoClosed(eng::Ref<PurchaseService> service, PendingPurchase& purchase, bool finished) {
    // A layer that answers twice must neither pay nor give the time back twice.
    if (purchase.closed) return;
    purchase.closed = true;
    // A refused second request ends here while the first still plays.
    PersonalDataManager::IsPlayingRV = Brelith::IAA::IsShowingRewardedVideo();
    // Two open purchases make the count 2: the first close lowers it to 1 and time stays still,
    // the second reaches 0 and restarts it. Setting the scale to 1 on every close would let the
    // game run behind a video that is still playing.
    if (--purchase.timeHold->count <= 0) {
        purchase.timeHold->count = 0;
        eng::Time::SetTimeScale(1);
    }
    if (finished) {
        if (PurchaseService* self = service.Get())
            eng::Guarded("[PurchaseService] a completed video", [&] { self->OnVideoCompleted(purchase); });
        else
            eng::Log::Error("[PurchaseService] a video for " + purchase.storeItem.id +
                            " completed after the purchase service was gone; not counted");
    }
    // Runs last, so the caller finds the playing flag and the time hold settled and any reward
    // already granted.
    RunFinished(purchase.onFinished, finished);
}

void PurchaseService::OnVideoCompleted(PendingPurchase& purchase) {
    Brelith::AbTestClient::Track("rv_show", {{"label", purchase.label}});
    Brelith::DevLog::Log("激励视频完成");
    const int stored = RVAdManager::GetRvCount(purchase.label);
    // Adding 1 to the largest int would overflow, so the count stays there. For a price of 3
    // videos with 1 stored, this video makes 2 and is only saved; the next makes 3 and goes on to
    // the grant.
    const int watched = stored == std::numeric_limits<int>::max() ? stored : stored + 1;
    RewardService* reward = reward_.Get();
    if (watched < purchase.requiredVideos || !reward || !reward->IsInitialized()) {
        // Short of the price, or nobody to give the reward to yet: the video
        // is kept in the count, so the next one that completes pays it.
        RVAdManager::SetRvCount(purchase.label, watched);
        if (watched >= purchase.requiredVideos)
            eng::Log::Error("[PurchaseService] " + purchase.storeItem.id +
                            " is paid but the game has not given its reward handler yet; the next video grants it");
        return;
    }
    // Cleared before the grant, so videos already spent cannot pay again if a later step throws
    // into the guard of OnVideoClosed.
    Brelith::IAA::ClearRewardedVideoCount(purchase.label);
    reward->GrantReward(purchase.storeItem, collectionPoint_);
    if (purchase.provider) purchase.provider->TrackSoftPurchase();
    OnStoreItemPurchased.Invoke(purchase.storeItem);
}

void PurchaseService::PurchaseIAP(const VaviProduct& product, eng::Delegate<void(bool)> onPurchaseFinished) {
    if (!adapter_) {
        eng::Log::Error("[PurchaseService] no purchase adapter; " + product.ProductId + " is not bought");
        RunFinished(onPurchaseFinished, false);
        return;
    }
    adapter_->Purchase(product, eng::Delegate<void(bool)>(this, [onPurchaseFinished](bool success) {
                           RunFinished(onPurchaseFinished, success);
                       }));
}

// The callback runs exactly once on either path; on failure the provider is told first. A null
// provider is allowed and grants nothing.
void PurchaseService::OnIAPPurchaseFinished(bool success, const std::shared_ptr<BasePurchaseProvider>& provider,
                                            eng::Delegate<void(bool)> onFinished) {
    if (!success) {
        if (provider) provider->TrackIAPPurchaseFailure();
        RunFinished(onFinished, false);
        return;
    }
    const sdk::liveops::StoreItem* storeItem = provider ? provider->GetStoreItem() : nullptr;
    if (RewardService* reward = reward_.Get(); reward && storeItem) reward->GrantReward(*storeItem, collectionPoint_);
    RunFinished(onFinished, true);
}

// An empty price list goes straight to the grant. Otherwise the amount is checked before anything
// is removed: holding 49 against a price of 50 returns false, while exactly 50 is enough.
bool PurchaseService::PurchaseSoft(const sdk::liveops::StoreItem& storeItem, const std::string& parentItemId) {
    const auto& items = storeItem.price.items;
    if (!items.empty()) {
        InventoryService* inventory = inventory_.Get();
        auto record = inventory ? inventory->GetItem(items.front().item) : nullptr;
        if (!record || record->Amount() < items.front().count) {
            eng::Log::Warning("[PurchaseService] " + storeItem.id + " (of " + parentItemId + "): not enough " +
                              items.front().item + " to pay " + std::to_string(items.front().count));
            return false;
        }
        // inventory cannot be null here, since a record was found through it.
        inventory->RemoveItem(items.front().item, items.front().count);
    }
    if (RewardService* reward = reward_.Get()) reward->GrantReward(storeItem, collectionPoint_);
    return true;
}

void PurchaseService::PurchaseFreeItem(const sdk::liveops::StoreItem& storeItem, const std::string& /*parentItemId*/) {
    if (RewardService* reward = reward_.Get()) reward->GrantReward(storeItem, collectionPoint_);
}

void PurchaseService::TrackExternalPurchase(const std::string& productId, const std::string& currency, float price) {
    BalancyService* bridge = bridge_.Get();
    if (!bridge || !bridge->IsInitialized()) return;
    sdk::liveops::PaymentInfo info;
    info.productId = productId;
    info.currency = currency;
    info.price = price;
    // The caller supplies no order id, so a new GUID stands in for both the order and the receipt.
    info.orderId = Brelith::NewGuid();
    info.receipt = info.orderId;
    bridge->Client().TrackPurchaseValidated(productId, info, BasePurchaseProvider::GetPlatform(),
                                            eng::Delegate<void()>(this, [] {}));
}

sdk::liveops::PaymentInfo PurchaseService::GetPaymentInfo(const ProductInfo* productInfo) {
    return productInfo ? productInfo->ToPaymentInfo() : sdk::liveops::PaymentInfo{};
}
