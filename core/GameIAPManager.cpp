/*
 * Carries a purchase from its start event to its success callback inside one call, and also offers
 * the entry points a store would use to answer later. StartPurchase remembers the finish callback
 * before raising the start event, so a store answer arriving from a listener can find it.
 * OnProductPurchased and TrackPurchaseFailed empty that single slot before running what it held.
 * The restoring flag makes the purchased and failed answers return early.
 */
#include "core/GameIAPManager.h"

#include "core/AnalyticManager.h"
#include "engine/core/Log.h"

namespace {

void RunFinished(const eng::Delegate<void(bool)>& onFinished, bool success) {
    eng::Guarded("[GameIAPManager] a purchase callback threw", [&] { onFinished.Run(success); });
}

} // namespace

void GameIAPManager::InitializeWithProducts(const std::vector<VaviProduct>& /*products*/,
                                            eng::Delegate<void()> onInitialized) {
    _onInitialized = std::move(onInitialized);
}

void GameIAPManager::OnInitialized() {
    // The flag is set after this call, so IsInitialized() still reads false inside the callback.
    eng::Guarded("[GameIAPManager] the initialised callback threw", [&] { _onInitialized.Run(); });
    _isInitialized = true;
}

void GameIAPManager::StartPurchase(const std::string& productId, bool isLOPurchase,
                                   eng::Delegate<void(bool)> onFinished) {
    _isLOPurchase = isLOPurchase;
    _isRestoringPurchase = false;
    _onLastPurchaseFinished = onFinished;
    OnPurchaseStart.Invoke(productId);
    // Answered at once: the remembered callback has done its work.
    _onLastPurchaseFinished = {};
    // Runs from the parameter because the member is already empty; success listeners hear of the
    // purchase after this callback.
    RunFinished(onFinished, true);
    OnPurchaseSuccess.Invoke(productId);
}

void GameIAPManager::Purchase(const VaviProduct& product, eng::Delegate<void(bool)> onPurchaseFinished) {
    StartPurchase(product.ProductId, true, std::move(onPurchaseFinished));
}

void GameIAPManager::PurchaseNonLO(const std::string& productId, eng::Delegate<void(bool)> onFinished) {
    if (!_isInitialized) {
        RunFinished(onFinished, false);
        return;
    }
    StartPurchase(productId, false, std::move(onFinished));
}

void GameIAPManager::RestorePurchases() {
    // Ignored before initialisation; once set, the flag stays until the next StartPurchase clears
    // it.
    if (_isInitialized) _isRestoringPurchase = true;
}

void GameIAPManager::OnProductPurchased(const std::string& productId) {
    if (_isRestoringPurchase) return;
    // Emptying the slot first means a repeated store answer does not find the same callback again.
    auto onFinished = std::exchange(_onLastPurchaseFinished, {});
    RunFinished(onFinished, true);
    OnPurchaseSuccess.Invoke(productId);
}

// Only logs: the remembered callback stays in place until TrackPurchaseFailed or a later purchase
// takes it.
void GameIAPManager::OnPurchaseFailed(const std::string& productId, const std::string& reason) {
    if (_isRestoringPurchase) return;
    eng::Log::Error("[GameIAPManager] Purchase failed: " + productId + " - " + reason);
}

void GameIAPManager::TrackPurchaseFailed(const std::string& productId, const std::string& reason) {
    auto onFinished = std::exchange(_onLastPurchaseFinished, {});
    RunFinished(onFinished, false);
    OnPurchaseFailure.Invoke(productId, reason);
}
