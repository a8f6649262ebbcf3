/*
 * Turns a picture's bare name into a sprite description, made afresh on each call, with the
 * folder, the extension and the size filled in at one place.
 */
#pragma once
// The main menu's pictures, drawn by assets/sprites/main_menu/make_menu_art.py,
// as sprites ready for images.
#include <string>

#include "engine/ui/Sprite.h"

namespace MenuArt {

// The name is joined in unchecked: "gear" gives "sprites/main_menu/gear.png". Without a size the
// picture is 160 by 160.
inline eng::Sprite Picture(const std::string& name, eng::Vec2 size = {160, 160}) {
    return {"sprites/main_menu/" + name + ".png", size, {}, 100};
}
inline eng::Sprite TabHome() { return Picture("tab_home"); }
inline eng::Sprite TabShop() { return Picture("tab_shop"); }
inline eng::Sprite TabDaily() { return Picture("tab_daily"); }
inline eng::Sprite TabTown() { return Picture("tab_town"); }
inline eng::Sprite TabHotCase() { return Picture("tab_hot_case"); }
inline eng::Sprite TabStory() { return Picture("tab_story"); }
inline eng::Sprite Gear() { return Picture("gear"); }
inline eng::Sprite Sound() { return Picture("sound"); }
inline eng::Sprite Vibrate() { return Picture("vibrate"); }
inline eng::Sprite Language() { return Picture("language"); }
inline eng::Sprite Check() { return Picture("check"); }
inline eng::Sprite Chevron() { return Picture("chevron"); }
// Three by two, like the boxes the popups give it (84 by 56 and 150 by 100), so filling them keeps
// its proportions.
inline eng::Sprite FlagZh() { return Picture("flag_zh", {180, 120}); }
inline eng::Sprite FlagEn() { return Picture("flag_en", {180, 120}); }

} // namespace MenuArt
