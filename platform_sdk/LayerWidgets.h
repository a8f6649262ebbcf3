#pragma once
// Building blocks of the porting layer's own widgets (notice board, feedback
// form, sidebar guide, debug panel and fake adverts). The layer stands below
// the interface kit, so it draws with the engine's shapes and its own small
// pictures (assets/sprites/platform_sdk, made by make_layer_art.py), in the
// game's palette and type sizes on the 1080x1920 reference canvas.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

namespace Brelith::LayerWidgets {

// ---- palette (the game's art direction) ----
inline constexpr eng::Color kPaper = eng::Color::Hex(0xFFF6E5);
inline constexpr eng::Color kPaperSlot = eng::Color::Hex(0xF3E2C0);
inline constexpr eng::Color kInk = eng::Color::Hex(0x2B2B2B);
inline constexpr eng::Color kInkSoft = eng::Color::Hex(0x6B5E4E);
inline constexpr eng::Color kPanel = eng::Color::Hex(0x2F3850);
inline constexpr eng::Color kPanelLight = eng::Color::Hex(0x3B4663);
inline constexpr eng::Color kLight = eng::Color::Hex(0xF4F6FB);
inline constexpr eng::Color kGold = eng::Color::Hex(0xF5B82E);
inline constexpr eng::Color kGoldDark = eng::Color::Hex(0xC98A12);
inline constexpr eng::Color kSteel = eng::Color::Hex(0x6F8FB5);
inline constexpr eng::Color kSteelDark = eng::Color::Hex(0x4A6A90);
inline constexpr eng::Color kEnergy = eng::Color::Hex(0x55C27A);
inline constexpr eng::Color kEnergyDark = eng::Color::Hex(0x3A9A5C);
inline constexpr eng::Color kRed = eng::Color::Hex(0xE5484D);
inline constexpr eng::Color kDim{0.05f, 0.06f, 0.1f, 0.72f};
inline constexpr eng::Color kShadow{0, 0, 0, 0.22f};

// ---- type sizes ----
inline constexpr float kTitleSize = 64;
inline constexpr float kButtonSize = 48;
inline constexpr float kBodySize = 40;
inline constexpr float kSmallSize = 30;

// ---- pictures ----
// The engine's rounded rectangle, nine-sliced (corner radius about 24).
eng::Sprite Rounded();
eng::Sprite Circle();
eng::Sprite Picture(const std::string& file, eng::Vec2 size);

// ---- placing ----
// Centred on the parent's centre, `pos` from it.
eng::GameObject* Element(const std::string& name, eng::GameObject* parent, eng::Vec2 pos, eng::Vec2 size);
// Covering the parent, `inset` in from each edge.
eng::GameObject* Stretched(const std::string& name, eng::GameObject* parent, float inset = 0);
// Anchored at the parent's top centre, `top` down from it.
eng::GameObject* TopCentre(const std::string& name, eng::GameObject* parent, float top, eng::Vec2 size);

// ---- pieces ----
eng::Image* Fill(eng::GameObject* go, eng::Color color);
eng::Image* Panel(eng::GameObject* go, eng::Color color);
// A panel with a soft shadow a few pixels under it, made as a sibling first.
eng::GameObject* ShadowedPanel(const std::string& name, eng::GameObject* parent, eng::Vec2 pos, eng::Vec2 size,
                               eng::Color color);
eng::Text* Label(eng::GameObject* go, const std::string& text, float size, eng::Color color, bool bold = false,
                 eng::TextAnchor align = eng::TextAnchor::MiddleCenter);
// A rounded button with a darker lip under its face and a bold label
// ("<name>/Label"); greys as a whole while not interactable.
eng::Button* FlatButton(eng::GameObject* parent, const std::string& name, const std::string& label, eng::Vec2 pos,
                        eng::Vec2 size, eng::Color face, eng::Color lip, eng::Color text);
// A round close button with a cross ("<name>"), for a panel's corner.
eng::Button* CloseButton(eng::GameObject* parent, const std::string& name, eng::Vec2 pos);
// A text field on a light slot with a placeholder ("<name>/Text", "<name>/Placeholder").
eng::InputField* TextField(eng::GameObject* parent, const std::string& name, const std::string& placeholder,
                           eng::Vec2 pos, eng::Vec2 size, bool multiLine);
// Full-screen dimming that also takes the touches meant for what is below.
eng::Image* Dim(eng::GameObject* root);

} // namespace Brelith::LayerWidgets
