/*
 * Ties two UI buttons to whichever shop host RemoteShopService holds. The open button looks up the
 * service in Awake, follows status changes between OnEnable and OnDisable, and asks for the host
 * again at each press; the close button looks up both service and host at the press.
 */
#include "liveops/ShopButtons.h"

#include "liveops/LiveOpsSystem.h"
#include "liveops/RemoteShop.h"
#include "liveops/RemoteShopService.h"

void OpenShopButton::Awake() {
    _button = eng::Ref<eng::Button>(GetComponent<eng::Button>());
    _remoteShopService = eng::Ref<RemoteShopService>(LiveOpsSystem::Find<RemoteShopService>());
    if (eng::Button* button = _button.Get()) button->onClick.Add(this, [this] { OnPressed(); });
}

void OpenShopButton::OnEnable() {
    if (RemoteShopService* service = _remoteShopService.Get())
        statusChanged_ = service->OnRemoteShopStatusChanged.Add(this, [this] { RefreshInteractable(); });
    // Changes raised while the button was disabled were not heard, so the state is read again
    // here.
    RefreshInteractable();
}

void OpenShopButton::OnDisable() { statusChanged_.Disconnect(); }

void OpenShopButton::RefreshInteractable() {
    RemoteShopService* service = _remoteShopService.Get();
    if (eng::Button* button = _button.Get()) button->SetInteractable(service && service->IsRemoteShopAvailable());
}

void OpenShopButton::OnPressed() {
    RemoteShopService* service = _remoteShopService.Get();
    if (RemoteShop* shop = service ? service->RemoteShop() : nullptr) shop->OpenShop(ShopName, Placement);
}

void CloseShopButton::Start() {
    if (eng::Button* button = GetComponent<eng::Button>())
        button->onClick.Add(this, [] {
            RemoteShopService* service = LiveOpsSystem::Find<RemoteShopService>();
            if (RemoteShop* shop = service ? service->RemoteShop() : nullptr) shop->CloseShop();
        });
}
