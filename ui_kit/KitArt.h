#pragma once
// The kit's look: the palette of the art direction and the pictures drawn by
// assets/sprites/ui_kit/make_kit_art.py (and the item icons beside the item
// store), as sprites ready for images.
#include <string>

#include "core/GameItemType.h"
#include "engine/core/Math.h"
#include "engine/ui/Sprite.h"

namespace KitArt {

// ---- colours ----
inline constexpr eng::Color kBackground = eng::Color::Hex(0x232A3A);
inline constexpr eng::Color kPanel = eng::Color::Hex(0x2F3850);
inline constexpr eng::Color kPanelLight = eng::Color::Hex(0x3B4663);
inline constexpr eng::Color kPaper = eng::Color::Hex(0xFFF6E5);
inline constexpr eng::Color kPaperSlot = eng::Color::Hex(0xF3E2C0);
inline constexpr eng::Color kInk = eng::Color::Hex(0x2B2B2B);
inline constexpr eng::Color kInkSoft = eng::Color::Hex(0x6B5E4E);
inline constexpr eng::Color kLight = eng::Color::Hex(0xF4F6FB);
inline constexpr eng::Color kGold = eng::Color::Hex(0xF5B82E);
inline constexpr eng::Color kGoldDark = eng::Color::Hex(0xC98A12);
inline constexpr eng::Color kSteel = eng::Color::Hex(0x6F8FB5);
inline constexpr eng::Color kSteelDark = eng::Color::Hex(0x4A6A90);
inline constexpr eng::Color kEnergy = eng::Color::Hex(0x55C27A);
inline constexpr eng::Color kEnergyDark = eng::Color::Hex(0x3A9A5C);
inline constexpr eng::Color kRed = eng::Color::Hex(0xE5484D);
inline constexpr eng::Color kHint = eng::Color::Hex(0x8B6CEF);
inline constexpr eng::Color kDim{0.05f, 0.06f, 0.1f, 0.72f};
// Multiplies a refused control as a whole: opaque, so its layers do not
// show through one another.
inline constexpr eng::Color kDisabledTint{0.86f, 0.86f, 0.86f, 1};
// How much colour it keeps: greyed, a trace of its own colour left.
inline constexpr float kDisabledSaturation = 0.12f;

// ---- type sizes on the reference canvas ----
inline constexpr float kTitleSize = 68;
inline constexpr float kButtonSize = 52;
inline constexpr float kBodySize = 42;
inline constexpr float kCounterSize = 46;
inline constexpr float kLabelSize = 30;

// ---- pictures ----
inline eng::Sprite Picture(const std::string& name, eng::Vec2 size, float border = 0) {
    return {"sprites/ui_kit/" + name, size, {border, border, border, border}, 100};
}
// Nine-sliced white shapes, tinted where they are used.
inline eng::Sprite Rounded() { return Picture("rounded_32.png", {96, 96}, 34); }
inline eng::Sprite Pill() { return {"sprites/ui_kit/pill.png", {128, 96}, {48, 48, 48, 48}, 100}; }
inline eng::Sprite SoftShadow() { return Picture("soft_shadow.png", {128, 128}, 56); }
inline eng::Sprite ChestClosed() { return Picture("chest_closed.png", {320, 280}); }
inline eng::Sprite ChestOpen() { return Picture("chest_open.png", {320, 300}); }
// A quarter of the opening glow, its centre at the bottom-left corner.
inline eng::Sprite GlowRaysQuarter() { return Picture("glow_rays_quarter.png", {256, 256}); }
inline eng::Sprite Sparkle() { return Picture("sparkle.png", {96, 96}); }
inline eng::Sprite Shine() { return Picture("shine.png", {64, 256}); }
inline eng::Sprite Circle() { return {"builtin/circle", {128, 128}, {}, 100}; }

// The item store's icon of a type (coins and hammers are what the kit flies).
inline eng::Sprite ItemIcon(GameItemType type) {
    const char* name = type == GameItemType::Hammer ? "hammer" : type == GameItemType::Hint ? "hint" : "coin";
    return {std::string("sprites/items/") + name + ".png", {128, 128}, {}, 100};
}

} // namespace KitArt
