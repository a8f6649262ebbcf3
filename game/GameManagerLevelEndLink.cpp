/*
 * Hands the level end's requests on to the running GameManager or to one of the managers it refers
 * to. Apart from the two shop calls, which find their service in LiveOpsSystem, the methods look
 * up GameManager::Instance() afresh and keep nothing, so the link can wake before a game manager
 * exists or outlast one. When the manager is missing, a request does nothing and a question
 * answers false; ProcessGameItems alone has a second route.
 */
#include "game/GameManagerLevelEndLink.h"

#include "core/StoreReviewManager.h"
#include "engine/core/Log.h"
#include "features/energy/GameEnergyManager.h"
#include "features/piggy_bank/GamePiggyBankManager.h"
#include "features/spin/GameSpinManager.h"
#include "game/BalancyManager.h"
#include "game/GameManager.h"
#include "liveops/LiveOpsSystem.h"
#include "liveops/RemoteShop.h"
#include "liveops/RemoteShopService.h"
#include "services/GameInventoryManager.h"
#include "ui_kit/KitLinks.h"

void GameManagerLevelEndLink::Awake() {
    // The first link wins: if a second one wakes while another is installed, callers going through
    // LevelEndLinks keep reaching the first.
    if (!LevelEndLinks::GameManager()) LevelEndLinks::SetGameManager(this);
}

bool GameManagerLevelEndLink::TryShowRV(const std::string& placement, eng::Delegate<void()> rewardAction,
                                        const GameItemList& rewardItems, const AddiData& extraData) {
    GameManager* gm = GameManager::Instance();
    // The && stops before std::move when no game manager runs, so rewardAction is dropped uncalled
    // and false tells the caller that no advert was shown.
    return gm && gm->TryShowRV(placement, std::move(rewardAction), rewardItems, extraData);
}

bool GameManagerLevelEndLink::TryShowInterstitial(const std::string& placement, bool checkCooldown,
                                                  eng::Delegate<void()> closeAction) {
    GameManager* gm = GameManager::Instance();
    // False can mean that no game manager took the request. closeAction has then not been run, so
    // a flow that continues from it has to go on by itself.
    return gm && gm->TryShowInterstitial(placement, checkCooldown, std::move(closeAction));
}

void GameManagerLevelEndLink::ProcessGameItems(const GameItemList& items) {
    // One route runs per call, never both, so the list is not handed on twice. With neither a game
    // manager nor an inventory the items are dropped without a message.
    if (GameManager* gm = GameManager::Instance()) gm->ProcessGameItems(items);
    else if (GameInventoryManager* store = KitLinks::InventoryManager()) store->ProcessGameItems(items);
}

void GameManagerLevelEndLink::SetPendingGameplayCompleteStatus(LevelCompleteStatus status) {
    if (GameManager* gm = GameManager::Instance()) gm->SetPendingGameplayCompleteStatus(status);
}

bool GameManagerLevelEndLink::IsFailWillUseEnergy() {
    GameManager* gm = GameManager::Instance();
    // Either the game manager or its energy manager can be absent; both cases end as a null energy
    // and the answer false.
    GameEnergyManager* energy = gm ? gm->EnergyManager.Get() : nullptr;
    return energy && energy->IsFailWillUseEnergy();
}

void GameManagerLevelEndLink::UseEnergy(int amount) {
    GameManager* gm = GameManager::Instance();
    if (GameEnergyManager* energy = gm ? gm->EnergyManager.Get() : nullptr) energy->UseEnergy(amount);
}

bool GameManagerLevelEndLink::IsSpinStarted() {
    GameManager* gm = GameManager::Instance();
    GameSpinManager* spin = gm ? gm->SpinManager.Get() : nullptr;
    return spin && spin->GetProgressData().IsStarted();
}

void GameManagerLevelEndLink::AddSpinValue(int amount) {
    GameManager* gm = GameManager::Instance();
    if (GameSpinManager* spin = gm ? gm->SpinManager.Get() : nullptr) spin->AddValue(amount);
}

void GameManagerLevelEndLink::RefreshPiggyBankData() {
    GameManager* gm = GameManager::Instance();
    if (GamePiggyBankManager* piggy = gm ? gm->PiggyBankManagerRef.Get() : nullptr) piggy->RefreshPiggyBankData();
}

void GameManagerLevelEndLink::RefreshSpinData() {
    GameManager* gm = GameManager::Instance();
    if (GameSpinManager* spin = gm ? gm->SpinManager.Get() : nullptr) spin->RefreshSpinData();
}

void GameManagerLevelEndLink::SetProfileLevel(int level) {
    GameManager* gm = GameManager::Instance();
    if (::BalancyManager* b = gm ? gm->BalancyManager.Get() : nullptr) b->SetLevel(level);
}

void GameManagerLevelEndLink::IncrementReviveRV() {
    GameManager* gm = GameManager::Instance();
    if (::BalancyManager* b = gm ? gm->BalancyManager.Get() : nullptr) b->IncrementReviveRV();
}

void GameManagerLevelEndLink::IncrementDailyChallengeFail() {
    GameManager* gm = GameManager::Instance();
    if (::BalancyManager* b = gm ? gm->BalancyManager.Get() : nullptr) b->IncrementDailyChallengeFail();
}

void GameManagerLevelEndLink::IncrementStoryFail() {
    GameManager* gm = GameManager::Instance();
    if (::BalancyManager* b = gm ? gm->BalancyManager.Get() : nullptr) b->IncrementStoryFail();
}

void GameManagerLevelEndLink::ShowStoreReview() {
    GameManager* gm = GameManager::Instance();
    if (StoreReviewManager* r = gm ? gm->StoreReviewManagerRef.Get() : nullptr) r->ShowStoreReview();
}

namespace {

// A run without the live-operations registry (it failed to start, or a scene
// runs on its own) has no shop: a tap on a price then opens nothing.
RemoteShopService* ShopService() {
    // Looked up on each call and not cached, so a caller that polls IsRemoteShopAvailable while
    // the service is absent logs the warning every time.
    RemoteShopService* shop = LiveOpsSystem::Find<RemoteShopService>();
    if (!shop) eng::Log::Warning("[GameManagerLevelEndLink] no RemoteShopService is registered: no shop is shown");
    return shop;
}

} // namespace

bool GameManagerLevelEndLink::IsRemoteShopAvailable() {
    RemoteShopService* shop = ShopService();
    return shop && shop->IsRemoteShopAvailable();
}

void GameManagerLevelEndLink::ShowRemoteShop(const std::string& shopName, const std::string& placement) {
    RemoteShopService* shop = ShopService();
    // Does not ask IsRemoteShopAvailable first. ShopService has already logged a missing service;
    // a service whose RemoteShop() is null opens nothing, with no message from here.
    if (::RemoteShop* host = shop ? shop->RemoteShop() : nullptr) host->OpenShop(shopName, placement);
}
