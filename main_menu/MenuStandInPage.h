#pragma once
// A page of the menu whose real page is not built yet: it shows and hides its
// objects like every page, so the tab bar has somewhere to go. The home
// stand-in carries the play button; the others say the page is on its way.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "ui_kit/IMainMenuContent.h"

class MenuStandInPage : public eng::Component, public IMainMenuContent {
public:
    // Scene values.
    MainMenuContentType _contentType = MainMenuContentType::None;
    eng::Ref<eng::GameObject> _menuGO;
    std::vector<eng::Ref<eng::GameObject>> _menuExtraGOs;
    std::vector<eng::Ref<eng::GameObject>> _menuDisabledGOs;

    MainMenuContentType ContentType() const override { return _contentType; }
    bool IsContentActive() const override {
        const eng::GameObject* go = _menuGO.Get();
        return go && go->activeSelf();
    }
    void SetContentActive(bool value) override {
        IMainMenuContent::SetMenuGOsActive(_menuGO.Get(), _menuExtraGOs, _menuDisabledGOs, value);
    }
    // Hides its objects; by the menu's manager.
    void Initialize() { SetContentActive(false); }
};
