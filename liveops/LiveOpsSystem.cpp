/*
 * Builds the live-operations services in dependency order and owns them through one static
 * registry, which the Add, Get and Find templates share. Later services receive raw pointers to
 * earlier ones, so construction order matters and destruction runs backwards. A throw during
 * construction drops the whole registry and travels on to the caller.
 */
#include "liveops/LiveOpsSystem.h"

#include "engine/core/Log.h"
#include "liveops/BalancyService.h"
#include "liveops/DebugService.h"
#include "liveops/InventoryService.h"
#include "liveops/LiveOpsTemplates.h"
#include "liveops/NoAdsService.h"
#include "liveops/OfferPopupService.h"
#include "liveops/OfferService.h"
#include "liveops/PurchaseService.h"
#include "liveops/RemoteShopService.h"
#include "liveops/RewardService.h"
#include "liveops/TavixUserData.h"

// The map alone would destroy its services in key order, which has nothing to do with who points
// at whom.
LiveOpsSystem::Registry::~Registry() {
    // Later services hold earlier ones: they go first.
    for (auto it = keys.rbegin(); it != keys.rend(); ++it) services[*it].reset();
}

// Being a function-local static, the event exists from its first use, so handlers can subscribe
// before Initialize.
eng::Multicast<>& LiveOpsSystem::OnInitialized() {
    static eng::Multicast<> event;
    return event;
}

LiveOpsSystem::Registry& LiveOpsSystem::Map() {
    if (!registry_) registry_ = std::make_unique<Registry>();
    return *registry_;
}

std::string LiveOpsSystem::NameOf(const std::type_info& type) {
    std::string name = eng::TypeName(type);
    size_t colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

std::vector<std::string> LiveOpsSystem::RegisteredServices() { return registry_ ? registry_->order : std::vector<std::string>{}; }

void LiveOpsSystem::Initialize() {
    if (initialized_) return;
    // Starts from an empty registry; services added earlier through Map are dropped here.
    registry_ = std::make_unique<Registry>();
    try {
        TavixUserData::RecordInstallVersion();
        auto balancy = std::make_unique<BalancyService>();
        // The raw pointer is taken before the move empties `balancy`; the object itself stays at
        // the same address.
        BalancyService* bridge = balancy.get();
        Add(std::move(balancy));
        // The shop's and the offers' own templates, loaded by their asset names.
        LiveOpsTemplates::Register(bridge->Client());
        auto inventory = std::make_unique<InventoryService>(bridge);
        InventoryService* inventoryService = inventory.get();
        Add(std::move(inventory));
        auto noAds = std::make_unique<NoAdsService>(bridge);
        NoAdsService* noAdsService = noAds.get();
        Add(std::move(noAds));
        auto reward = std::make_unique<RewardService>(inventoryService, noAdsService);
        RewardService* rewardService = reward.get();
        Add(std::move(reward));
        auto offers = std::make_unique<OfferService>(bridge);
        OfferService* offerService = offers.get();
        Add(std::move(offers));
        Add(std::make_unique<PurchaseService>(bridge, inventoryService, rewardService));
        Add(std::make_unique<RemoteShopService>(bridge));
        Add(std::make_unique<OfferPopupService>(bridge, offerService));
        Add(std::make_unique<DebugService>(bridge, offerService));
    } catch (...) {
        registry_.reset();
        throw;
    }
    // Set before the event, so handlers already see IsInitialized() as true and can look services
    // up.
    initialized_ = true;
    OnInitialized().Invoke();
}

void LiveOpsSystem::Shutdown() {
    initialized_ = false;
    registry_.reset();
    // Without this, old handlers would run again at the next Initialize.
    OnInitialized().Clear();
}
