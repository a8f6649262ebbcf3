#pragma once
// The shop as a page of the menu, reached from the tab bar, and the same shop
// laid over the menu with a close button, opened when the player lacks
// coins. Both pages show one shop canvas and menu object and are told apart
// by the shop's close button: hidden on the page, shown on the pop-up. The
// shop window itself is the live-operations shop's, opened through its
// registered host; without one the pages show their objects alone.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "ui_kit/IMainMenuContent.h"

class MainMenuContentManager;

// What the two pages share: their scene values and the shop's opening.
class MenuShopPage : public eng::Component, public IMainMenuContent {
public:
    static constexpr const char* ShopName = "main_shop";
    static constexpr const char* EntryName = "MainMenu";

    // Scene values.
    eng::Ref<eng::Canvas> _shopCanvas;
    eng::Ref<eng::GameObject> _menuGO;
    std::vector<eng::Ref<eng::GameObject>> _menuExtraGOs;
    std::vector<eng::Ref<eng::GameObject>> _menuDisabledGOs;
    eng::Ref<eng::Button> _shopCloseButton;

    // The entry name in snake case ("main_menu").
    static std::string Placement();

protected:
    bool MenuShown() const;
    bool CloseButtonShown() const;
    void SetMenuGOsActive(bool value) {
        IMainMenuContent::SetMenuGOsActive(_menuGO.Get(), _menuExtraGOs, _menuDisabledGOs, value);
    }
    void SetOverrideSorting(bool value);
    void SetCloseButtonShown(bool value);
    // When the game manager exists and a shop host is registered.
    static void OpenShop();
    static void CloseShop();
};

class MenuShopManager : public MenuShopPage {
public:
    MainMenuContentType ContentType() const override { return MainMenuContentType::Shop; }
    bool IsContentActive() const override { return MenuShown() && !CloseButtonShown(); }
    void SetContentActive(bool value) override;
    // Hides its objects; by the menu's manager.
    void Initialize();
};

class MenuShopPopupManager : public MenuShopPage {
public:
    eng::Ref<MainMenuContentManager> _contentManager;

    MainMenuContentType ContentType() const override { return MainMenuContentType::ShopPopup; }
    bool IsContentActive() const override { return MenuShown() && CloseButtonShown(); }
    void SetContentActive(bool value) override;
    // Hides its objects; the close button goes back to the page before.
    void Initialize();

private:
    void OnCloseClicked();
};
