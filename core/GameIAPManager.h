#pragma once
// The game's purchase adapter for the live-operations purchase service. This
// edition sells nothing for money: the adapter never initialises, answers a
// live-operations purchase with success at once, and refuses purchases
// outside that flow. The store callbacks say what a store back end would call.
//
// The static events are main-thread only, like everything that raises them.
#include <string>
#include <vector>

#include "core/LiveOpsAdapters.h"
#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/Multicast.h"

class AnalyticManager;

class GameIAPManager : public eng::Component, public IPurchaseAdapter {
public:
    static inline eng::Multicast<const std::string&> OnPurchaseStart;
    static inline eng::Multicast<const std::string&> OnPurchaseSuccess;
    static inline eng::Multicast<const std::string&, const std::string&> OnPurchaseFailure;  // product id, reason
    static inline eng::Multicast<> OnPurchasesRestored;

    bool IsInitialized() const override { return _isInitialized; }
    // Only keeps the callback: nothing completes the initialisation here.
    void InitializeWithProducts(const std::vector<VaviProduct>& products, eng::Delegate<void()> onInitialized) override;
    void OnInitialized();
    // A live-operations purchase: started and finished with success at once.
    void Purchase(const VaviProduct& product, eng::Delegate<void(bool)> onPurchaseFinished) override;
    // A purchase outside the live-operations flow (the month pass): refused
    // while not initialised, which in this edition is always.
    void PurchaseNonLO(const std::string& productId, eng::Delegate<void(bool)> onFinished);
    void RestorePurchases();

    // Store callbacks.
    void OnProductPurchased(const std::string& productId);
    void OnPurchaseFailed(const std::string& productId, const std::string& reason);
    void TrackPurchaseFailed(const std::string& productId, const std::string& reason);

    bool IsLOPurchase() const { return _isLOPurchase; }
    bool IsRestoringPurchase() const { return _isRestoringPurchase; }

private:
    void StartPurchase(const std::string& productId, bool isLOPurchase, eng::Delegate<void(bool)> onFinished);

    eng::Ref<AnalyticManager> _analyticManager;
    bool _isInitialized = false;
    eng::Delegate<void()> _onInitialized;
    eng::Delegate<void(bool)> _onLastPurchaseFinished;
    bool _isLOPurchase = false;
    bool _isRestoringPurchase = false;
};
