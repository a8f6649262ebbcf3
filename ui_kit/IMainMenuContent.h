#pragma once
// A page of the main menu: the home, town, shop, shop pop-up, daily-challenge,
// hot-case and story pages implement it, and the menu's page switcher drives
// them through it. It sits with the interface kit so that the pages, built in
// the features and the town, and the switcher above them share it.
#include <cstdint>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "ui_kit/Popup.h"

// 32-bit page types; None stands for no page.
enum class MainMenuContentType : int32_t {
    None = 0,
    Home = 10,
    DailyChallenge = 20,
    Shop = 30,
    ShopPopup = 33,
    Town = 40,
    Story = 50,
    HotCase = 100,
};

constexpr bool JsonEnumValid(MainMenuContentType v) {
    switch (v) {
    case MainMenuContentType::None:
    case MainMenuContentType::Home:
    case MainMenuContentType::DailyChallenge:
    case MainMenuContentType::Shop:
    case MainMenuContentType::ShopPopup:
    case MainMenuContentType::Town:
    case MainMenuContentType::Story:
    case MainMenuContentType::HotCase:
        return true;
    }
    return false;
}

class IMainMenuContent {
public:
    virtual ~IMainMenuContent() = default;
    virtual MainMenuContentType ContentType() const = 0;
    // Whether the page is shown now.
    virtual bool IsContentActive() const = 0;
    // Shows or hides the page and starts or stops its own work.
    virtual void SetContentActive(bool value) = 0;
    // The popups other parts queued on this page, shown first in, first out
    // each time it opens; the page owns the list.
    std::vector<eng::Ref<Popup>>& PopupQueues() { return popupQueues_; }

    // The one way a page shows its objects: the disabled list goes to the
    // opposite of `value` first, then the menu object, then the extra list.
    static void SetMenuGOsActive(eng::GameObject* menuGO, const std::vector<eng::Ref<eng::GameObject>>& extraGOs,
                                 const std::vector<eng::Ref<eng::GameObject>>& disabledGOs, bool value) {
        for (const auto& go : disabledGOs)
            if (eng::GameObject* g = go.Get()) g->SetActive(!value);
        if (menuGO) menuGO->SetActive(value);
        for (const auto& go : extraGOs)
            if (eng::GameObject* g = go.Get()) g->SetActive(value);
    }

private:
    std::vector<eng::Ref<Popup>> popupQueues_;
};
