/*
 * Works out whether the shop badge should show and keeps it current. OnEnable registers the icon
 * with the service and either follows the existing host's close event or waits on status changes
 * until a host appears; OnDisable undoes this. The badge state is worked out anew at each Refresh.
 */
#include "liveops/ShopNotificationIcon.h"

#include "liveops/BalancyService.h"
#include "liveops/LiveOpsSystem.h"
#include "liveops/RemoteShop.h"
#include "liveops/RemoteShopService.h"

bool ShopNotificationIconStatus::HasNotificationShopSlot() {
    RemoteShopService* service = LiveOpsSystem::Find<RemoteShopService>();
    BalancyService* bridge = LiveOpsSystem::Find<BalancyService>();
    // A missing service, bridge or store counts as nothing to show.
    if (!service || !bridge) return false;
    const auto& store = service->DefaultStore();
    if (!store) return false;
    for (const auto* page : store->ActivePages())
        for (const auto* slot : page->ActiveSlots())
            if (slot->showNotificationIcon && bridge->Client().IsSlotAvailable(*slot)) return true;
    return false;
}

void ShopNotificationIcon::OnEnable() {
    RemoteShopService* service = LiveOpsSystem::Find<RemoteShopService>();
    _remoteShopService = eng::Ref<RemoteShopService>(service);
    if (service) {
        service->SetShopNotificationIcon(this);
        _isShopAvailable = service->IsRemoteShopAvailable();
        if (_isShopAvailable) {
            FollowHost(service->RemoteShop());
        } else {
            // Also tells OnDisable that there is a status subscription to drop.
            _pendingShopSlotAvailability = true;
            statusChanged_ = service->OnRemoteShopStatusChanged.Add(this, [this] { OnStatusChanged(); });
        }
    }
    Refresh();
}

void ShopNotificationIcon::OnDisable() {
    RemoteShopService* service = _remoteShopService.Get();
    // Another icon may have registered since, and its registration must stay.
    if (service && service->ShopNotificationIcon() == this) service->SetShopNotificationIcon(nullptr);
    shopClosed_.Disconnect();
    host_ = {};
    if (_pendingShopSlotAvailability) {
        _pendingShopSlotAvailability = false;
        statusChanged_.Disconnect();
    }
}

void ShopNotificationIcon::Refresh() {
    if (eng::GameObject* icon = _icon.Get()) icon->SetActive(ShopNotificationIconStatus::HasNotificationShopSlot());
}

void ShopNotificationIcon::OnStatusChanged() {
    RemoteShopService* service = _remoteShopService.Get();
    if (!_pendingShopSlotAvailability || !service) return;
    _isShopAvailable = service->IsRemoteShopAvailable();
    // The event is also raised when the profile loads, which can happen with no host yet; the icon
    // then goes on waiting.
    if (!_isShopAvailable) return;
    _pendingShopSlotAvailability = false;
    statusChanged_.Disconnect();
    Refresh();
    FollowHost(service->RemoteShop());
}

void ShopNotificationIcon::FollowHost(RemoteShop* host) {
    host_ = eng::Ref<RemoteShop>(host);
    if (host) shopClosed_ = host->OnShopClosed.Add(this, [this] { Refresh(); });
}
