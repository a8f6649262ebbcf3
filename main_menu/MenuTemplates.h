#pragma once
// The menu's own views, built in code with the kit's art and the menu's
// pictures, named so that the automation driver and tests find their parts
// ("SettingPopup/Content/Panel/SoundButton"). The scene (game/) places them
// under its screen-space canvas scaled to the 1080x1920 reference; popups
// come hidden.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Sprite.h"
#include "ui_kit/IMainMenuContent.h"

class CurrencyView;
class LanguagePopup;
class MainMenuTab;
class MenuStandInPage;
class NoAdsCurrencyView;
class NotEnoughHammerPopup;
class SettingPopup;

namespace MenuTemplates {

inline constexpr float kTopBarHeight = 160;
inline constexpr float kTabBarHeight = 210;

// A panel covering the safe part of the screen, for what must stay clear of
// a notch and the home bar.
eng::GameObject* SafePanel(const std::string& name, eng::GameObject* parent);

struct TopBar {
    eng::GameObject* root = nullptr;
    CurrencyView* coins = nullptr;
    CurrencyView* hammers = nullptr;
    NoAdsCurrencyView* noAds = nullptr;
    eng::Button* settingButton = nullptr;
};
// Along the top of `safe`: the coin and hammer counters, room for a third
// counter, the no-ads counter and the settings button on the right.
TopBar BuildTopBar(eng::GameObject* safe);

struct TabSpec {
    MainMenuContentType type = MainMenuContentType::None;
    std::string name;   // the item's object name
    std::string label;  // shown under the icon while active
    eng::Sprite icon;
    bool visible = true;  // an item the player never sees still switches its page
};
// Along the bottom of `safe`, its panel reaching on to the screen's edge:
// the visible items share the width in order.
MainMenuTab* BuildTabBar(eng::GameObject* safe, const std::vector<TabSpec>& tabs);

// A page whose own page is not built yet: its picture, its name and a line
// saying it is on its way. Comes hidden.
MenuStandInPage* BuildStandInPage(eng::GameObject* canvas, const std::string& name, MainMenuContentType type,
                                  const eng::Sprite& icon, const std::string& title);

SettingPopup* BuildSettingPopup(eng::GameObject* canvas);
LanguagePopup* BuildLanguagePopup(eng::GameObject* canvas);
NotEnoughHammerPopup* BuildRequestPlayPopup(eng::GameObject* canvas);

// A secondary button: a paper face outlined in the accent, the label in it.
eng::Button* OutlinedButton(eng::GameObject* parent, const std::string& name, const std::string& label, eng::Vec2 pos,
                            eng::Vec2 size, eng::Color accent);

} // namespace MenuTemplates
