#pragma once
// The buttons that open and close the shop through its registered host.
#include "engine/core/Component.h"
#include "engine/core/Multicast.h"
#include "engine/ui/Button.h"

class RemoteShopService;

// Pressable only while a shop host is registered; opens it as the menu's shop.
class OpenShopButton : public eng::Component {
public:
    static constexpr const char* ShopName = "main_shop";
    static constexpr const char* Placement = "menu";

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void RefreshInteractable();
    void OnPressed();

    eng::Ref<eng::Button> _button;
    eng::Ref<RemoteShopService> _remoteShopService;
    eng::Connection statusChanged_;
};

class CloseShopButton : public eng::Component {
protected:
    void Start() override;
};
