/*
 * Holds the current shop host and notification icon and raises one status event for both a host
 * change and a loaded profile, so a listener must check availability itself. The default store is
 * read through the bridge on demand.
 */
#include "liveops/RemoteShopService.h"

#include "liveops/BalancyService.h"
#include "liveops/RemoteShop.h"
#include "liveops/ShopNotificationIcon.h"

RemoteShopService::RemoteShopService(BalancyService* bridge) : bridge_(bridge) {
    bridge->OnProfileLoaded.Add(this, [this] { OnRemoteShopStatusChanged.Invoke(); });
}

void RemoteShopService::SetRemoteShop(::RemoteShop* remoteShop) {
    if (remoteShop == remoteShop_.Get()) return;
    remoteShop_ = eng::Ref<::RemoteShop>(remoteShop);
    OnRemoteShopStatusChanged.Invoke();
}

void RemoteShopService::SetShopNotificationIcon(::ShopNotificationIcon* icon) {
    notificationIcon_ = eng::Ref<::ShopNotificationIcon>(icon);
}

void RemoteShopService::RefreshNotificationIcon() {
    if (::ShopNotificationIcon* icon = notificationIcon_.Get()) icon->Refresh();
}

const std::optional<sdk::liveops::GameStore>& RemoteShopService::DefaultStore() {
    static const std::optional<sdk::liveops::GameStore> none;
    BalancyService* bridge = bridge_.Get();
    if (!bridge) return none;
    if (!defaultStoreRead_ && bridge->IsInitialized()) {
        // Set before the read, so a store that cannot be read is not tried again on later calls.
        defaultStoreRead_ = true;
        bridge->Client().SetDefaultStore(bridge->GetFormResources<sdk::liveops::GameStore>("DefaultStore"));
    }
    return bridge->Client().DefaultStore();
}
