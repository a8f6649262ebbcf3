#pragma once
// Remembers which shop window host exists, so that the pages, buttons and
// level play that open the shop can reach it, and which notification icon
// is shown. Until a host registers, no shop is available.
#include <optional>

#include "engine/core/Multicast.h"
#include "engine/core/Object.h"
#include "sdk/liveops/Client.h"

class BalancyService;
class RemoteShop;
class ShopNotificationIcon;

class RemoteShopService : public eng::Object {
public:
    explicit RemoteShopService(BalancyService* bridge);

    // Raised when the registered host changes and when the player profile has loaded.
    eng::Multicast<> OnRemoteShopStatusChanged;

    ::RemoteShop* RemoteShop() const { return remoteShop_.Get(); }
    // Registering another host (or none) raises OnRemoteShopStatusChanged; the same one changes nothing.
    void SetRemoteShop(::RemoteShop* remoteShop);
    bool IsRemoteShopAvailable() const { return remoteShop_.Get() != nullptr; }

    ::ShopNotificationIcon* ShopNotificationIcon() const { return notificationIcon_.Get(); }
    void SetShopNotificationIcon(::ShopNotificationIcon* icon);
    void RefreshNotificationIcon();

    // The store the game ships ("DefaultStore"), handed to the client the
    // first time it is asked for once the client has started; none when the
    // file is missing or broken (logged once).
    const std::optional<sdk::liveops::GameStore>& DefaultStore();

private:
    eng::Ref<BalancyService> bridge_;
    eng::Ref<::RemoteShop> remoteShop_;
    eng::Ref<::ShopNotificationIcon> notificationIcon_;
    bool defaultStoreRead_ = false;
};
