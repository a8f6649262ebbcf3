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

    // The one way a page shows its objects: the disabled list first, then the
    // menu object, then the extra list (which follow `value`). The disabled
    // list holds what must vanish while the page is shown: showing the page
    // hides each of them, and hiding the page gives each one it hid back the
    // state it had before, so an object that something else keeps hidden (an
    // energy counter without the energy system) never appears because a page
    // was left, and a page that never hid an object leaves it alone. What a
    // page hid is given back even when the list has lost it meanwhile.
    void SetMenuGOsActive(eng::GameObject* menuGO, const std::vector<eng::Ref<eng::GameObject>>& extraGOs,
                          const std::vector<eng::Ref<eng::GameObject>>& disabledGOs, bool value) {
        if (value) {
            for (const auto& ref : disabledGOs) {
                eng::GameObject* go = ref.Get();
                if (!go) continue;
                if (!HidByThisPage(go)) hidden_.push_back({ref, go->activeSelf()});
                go->SetActive(false);
            }
        } else {
            auto hidden = std::move(hidden_);
            hidden_.clear();
            for (const Hidden& h : hidden)
                if (eng::GameObject* go = h.go.Get()) go->SetActive(h.wasActive);
        }
        if (menuGO) menuGO->SetActive(value);
        for (const auto& go : extraGOs)
            if (eng::GameObject* g = go.Get()) g->SetActive(value);
    }

private:
    struct Hidden {
        eng::Ref<eng::GameObject> go;
        bool wasActive = true;
    };
    bool HidByThisPage(const eng::GameObject* go) const {
        for (const Hidden& h : hidden_)
            if (h.go.Get() == go) return true;
        return false;
    }

    std::vector<eng::Ref<Popup>> popupQueues_;
    // What this page's disabled list hid, with the state each had before.
    std::vector<Hidden> hidden_;
};
