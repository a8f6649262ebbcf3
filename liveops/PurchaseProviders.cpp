/*
 * Answers a buy button's questions about one item and passes its purchase on to PurchaseService.
 * Shop slots ask the live-operations client, reached through BalancyService, while offers decide
 * from the shared record they hold; store items come from the client's catalogue in either case.
 * The service is looked up afresh on each call and may be absent, so each lookup has an answer for
 * that case.
 */
#include "liveops/PurchaseProviders.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "liveops/BalancyService.h"
#include "liveops/LiveOpsSystem.h"
#include "liveops/PurchaseService.h"

namespace {

BalancyService* Bridge() { return LiveOpsSystem::Find<BalancyService>(); }

// Null means either that no BalancyService is registered or that the catalogue has no such id;
// callers cannot tell the two apart.
const sdk::liveops::StoreItem* FindStoreItem(const std::string& id) {
    BalancyService* bridge = Bridge();
    return bridge ? bridge->Client().GetCatalogue().FindStoreItem(id) : nullptr;
}

// "{0}" and "{1}" of a localised format; a format without them stays as it is.
std::string FormatTwo(std::string format, const std::string& first, const std::string& second) {
    // With "3" and "5", "{0} of {1}" becomes "3 of 5". Both tokens are three characters long,
    // hence the 3 below, and the search goes on behind the inserted text, so a value containing
    // its own token cannot loop forever.
    for (auto [token, value] : {std::pair<const char*, const std::string*>{"{0}", &first}, {"{1}", &second}}) {
        for (size_t at = format.find(token); at != std::string::npos; at = format.find(token, at + value->size()))
            format.replace(at, 3, *value);
    }
    return format;
}

void RunNow(const eng::Delegate<void()>& onFinished) {
    eng::Guarded("[PurchaseProvider] a purchase record callback threw", [&] { onFinished.Run(); });
}

} // namespace

void BasePurchaseProvider::Purchase(eng::Ref<eng::GameObject> collectionPoint, eng::Delegate<void(bool)> onComplete) {
    Purchase(1, std::move(collectionPoint), std::move(onComplete));
}

void BasePurchaseProvider::Purchase(int requireRvCount, eng::Ref<eng::GameObject> collectionPoint,
                                    eng::Delegate<void(bool)> onComplete) {
    // lock() gives null for an object that no shared_ptr owns. The strong reference made here
    // moves into the service, which keeps the provider alive while the video plays.
    std::shared_ptr<BasePurchaseProvider> self = weak_from_this().lock();
    PurchaseService* service = LiveOpsSystem::Find<PurchaseService>();
    if (!self || !service) {
        eng::Log::Error(std::string("[PurchaseProvider] ") +
                        (!self ? "a purchase provider not made with std::make_shared cannot buy"
                               : "no purchase service is registered") +
                        "; the purchase of " + GetVaviId() + " ends unpaid");
        eng::Guarded("[PurchaseProvider] a purchase callback threw", [&] { onComplete.Run(false); });
        return;
    }
    service->Purchase(std::move(self), std::move(collectionPoint), std::move(onComplete), requireRvCount);
}

sdk::liveops::Platform BasePurchaseProvider::GetPlatform() {
#ifdef __ANDROID__
    return sdk::liveops::Platform::Android;
#else
    return sdk::liveops::Platform::IOS;
#endif
}

bool ShopSlotPurchaseProvider::IsPurchaseAvailable() const {
    BalancyService* bridge = Bridge();
    // Without the client, the flag in the slot's own copy decides.
    return bridge ? bridge->Client().IsSlotAvailable(slot_) : slot_.available;
}

bool ShopSlotPurchaseProvider::IsTimeValid() const {
    // A slot with empty logic needs no clock. Any other slot needs a client whose clock is
    // synchronised, so a missing service makes it invalid.
    if (slot_.logic.empty()) return true;
    BalancyService* bridge = Bridge();
    return bridge && bridge->Client().IsClockSynchronized();
}

int64_t ShopSlotPurchaseProvider::GetSecondsLeftUntilAvailable() const {
    BalancyService* bridge = Bridge();
    return bridge ? bridge->Client().SecondsUntilAvailable(slot_) : 0;
}

std::optional<std::string> ShopSlotPurchaseProvider::GetHintText() const {
    BalancyService* bridge = Bridge();
    if (slot_.limit <= 0 || !bridge) return std::nullopt;
    // With a limit of 5 and 2 purchases in the cycle, 3 are left; the floor of 0 covers a count
    // above the limit, such as 6 of 5.
    const int left = std::max(slot_.limit - bridge->Client().PurchasesInCycle(slot_), 0);
    return FormatTwo(bridge->Client().Localize("DEFAULT/ITEMS_AVAILABLE"), std::to_string(left), std::to_string(slot_.limit));
}

const sdk::liveops::StoreItem* ShopSlotPurchaseProvider::GetStoreItem() const { return FindStoreItem(slot_.storeItem); }

void ShopSlotPurchaseProvider::TrackSoftPurchase() {
    if (BalancyService* bridge = Bridge()) bridge->Client().TrackSoftPurchase(slot_);
}

void ShopSlotPurchaseProvider::TrackIAPPurchaseSuccess(const sdk::liveops::PaymentInfo& paymentInfo,
                                                       eng::Delegate<void()> onFinished) {
    BalancyService* bridge = Bridge();
    if (!bridge) {
        RunNow(onFinished);
        return;
    }
    bridge->Client().TrackPurchaseValidated(slot_.storeItem, paymentInfo, GetPlatform(), std::move(onFinished));
}

const sdk::liveops::StoreItem* TLOPurchaseProvider::GetStoreItem() const {
    return offer_ ? FindStoreItem(offer_->OfferTLO.StoreItem) : nullptr;
}

void TLOPurchaseProvider::TrackIAPPurchaseSuccess(const sdk::liveops::PaymentInfo&, eng::Delegate<void()> onFinished) {
    RunNow(onFinished);
}

bool COPurchaseProvider::IsPurchaseAvailable() const {
    if (!offer_) return false;
    const auto& items = offer_->OfferCO.StoreItems;
    auto it = std::find(items.begin(), items.end(), storeItemId_);
    // With three items and a purchasesCount of 1, index 0 fails and indexes 1 and 2 pass. An id
    // that is not in the group is unavailable.
    return it != items.end() && (it - items.begin()) >= offer_->OfferGroupInfo.purchasesCount;
}

const sdk::liveops::StoreItem* COPurchaseProvider::GetStoreItem() const { return FindStoreItem(storeItemId_); }

void COPurchaseProvider::TrackIAPPurchaseSuccess(const sdk::liveops::PaymentInfo&, eng::Delegate<void()> onFinished) {
    RunNow(onFinished);
}
