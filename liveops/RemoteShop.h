#pragma once
// The shop window's host in a scene: registers itself with RemoteShopService
// while it exists, and opens and closes its window for whoever asks (the
// menu's shop pages, level play, the open and close buttons). The game
// manager follows OnShopOpened and OnShopClosed to hide and bring back its
// banner.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Multicast.h"

class OfferService;
class RemoteShopService;
class ShopWindow;

class RemoteShop : public eng::Component {
public:
    // The window it shows (a template value).
    void SetShopWindow(ShopWindow* shopWindow);
    ShopWindow* GetShopWindow() const { return _shopWindow.Get(); }

    // Both texts are accepted and not used: a failed product list is loaded
    // again, the window shows, then OnShopOpened.
    void OpenShop(const std::string& shopName, const std::string& placement);
    // The window hides, then OnShopClosed.
    void CloseShop();

    eng::Multicast<> OnShopOpened;
    eng::Multicast<> OnShopClosed;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    eng::Ref<ShopWindow> _shopWindow;
    eng::Ref<RemoteShopService> _remoteShopService;
    eng::Ref<OfferService> _offerService;
};
