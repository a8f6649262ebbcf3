/*
 * Connects the shop object in the scene to RemoteShopService and shows or hides its window. Awake
 * registers this shop and OnDestroy withdraws it; OpenShop and CloseShop tolerate a missing window
 * and still raise their events.
 */
#include "liveops/RemoteShop.h"

#include "engine/core/Log.h"
#include "liveops/LiveOpsSystem.h"
#include "liveops/OfferService.h"
#include "liveops/PurchaseService.h"
#include "liveops/RemoteShopService.h"
#include "liveops/ShopWindow.h"

void RemoteShop::SetShopWindow(ShopWindow* shopWindow) { _shopWindow = eng::Ref<ShopWindow>(shopWindow); }

void RemoteShop::Awake() {
    _remoteShopService = eng::Ref<RemoteShopService>(LiveOpsSystem::Find<RemoteShopService>());
    _offerService = eng::Ref<OfferService>(LiveOpsSystem::Find<OfferService>());
    if (RemoteShopService* service = _remoteShopService.Get())
        service->SetRemoteShop(this);
    else
        eng::Log::Error("[RemoteShop] the live-operations services are not running; this shop stays unreachable");
}

void RemoteShop::OnDestroy() {
    RemoteShopService* service = _remoteShopService.Get();
    // Another shop may have registered since Awake; clearing without this check would remove that
    // one instead.
    if (service && service->RemoteShop() == this) service->SetRemoteShop(nullptr);
}

void RemoteShop::OpenShop(const std::string& /*shopName*/, const std::string& /*placement*/) {
    // Only a failed product load is started again, and this happens before the window becomes
    // active.
    if (PurchaseService* purchases = LiveOpsSystem::Find<PurchaseService>()) purchases->ValidateProductsLoaded();
    if (ShopWindow* window = _shopWindow.Get()) window->SetActive(true);
    OnShopOpened.Invoke();
}

void RemoteShop::CloseShop() {
    if (ShopWindow* window = _shopWindow.Get()) window->SetActive(false);
    OnShopClosed.Invoke();
}
