#pragma once
// The shop's badge: shown while some store slot that asks for it can be
// bought now. It refreshes when it is shown and every time the shop closes;
// shown before any shop host exists, it waits for one to register.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Multicast.h"

class RemoteShop;
class RemoteShopService;

class ShopNotificationIconStatus {
public:
    // The client holds a default store, and an active slot of one of its
    // active pages is available now and asks for the badge.
    static bool HasNotificationShopSlot();
};

class ShopNotificationIcon : public eng::Component {
public:
    // The object shown as the badge (a template value).
    void SetIcon(eng::GameObject* icon) { _icon = eng::Ref<eng::GameObject>(icon); }
    void Refresh();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnStatusChanged();
    void FollowHost(RemoteShop* host);

    eng::Ref<eng::GameObject> _icon;
    eng::Ref<RemoteShopService> _remoteShopService;
    bool _isShopAvailable = false;
    bool _pendingShopSlotAvailability = false;
    eng::Ref<RemoteShop> host_;
    eng::Connection shopClosed_;
    eng::Connection statusChanged_;
};
