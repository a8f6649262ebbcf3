#pragma once
// Building blocks shared by the progression features' view templates, on top
// of the kit's: the features' pictures (assets/sprites/features/, drawn by
// make_feature_art.py beside them), the popup's dim and paper panel, the
// round close button, a progress bar with its count, and texts that stay
// readable over pictures.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

namespace FeatureViewKit {

// Deep fills under light counts: the wins of a spin cycle, the piggy's coins.
inline constexpr eng::Color kWinFill = eng::Color::Hex(0x4A5BD0);
inline constexpr eng::Color kPiggyFill = eng::Color::Hex(0xC25A82);

// A picture of assets/sprites/features/.
eng::Sprite Art(const std::string& file, eng::Vec2 size, float border = 0);

eng::CanvasGroup* Group(eng::GameObject* go);
// Full-screen dimming that takes the touches meant for what lies below.
void Dim(eng::GameObject* root);
// The popup's paper panel ("Panel") with a soft shadow under it.
eng::GameObject* PaperPanel(eng::GameObject* parent, eng::Vec2 pos, eng::Vec2 size);
// The red round "×" button in a panel's corner.
eng::Button* CloseButton(eng::GameObject* parent, eng::Vec2 pos, const std::string& name = "CloseButton");
// A soft dark shadow under light text.
eng::Text* Shadowed(eng::Text* text, float distance = 3);

// A bar ("<name>" with "Fill" and "Count"): a dark trough, the fill in
// `fill`, the count in light bold text over it. The counts are written in
// white and yellow, so fills are deep colours (kWinFill, kPiggyFill).
struct Bar {
    eng::Slider* slider = nullptr;
    eng::Text* text = nullptr;
};
Bar BuildBar(eng::GameObject* parent, const std::string& name, eng::Vec2 pos, eng::Vec2 size, eng::Color fill,
             float textSize);

// "{0}" and "{1}" of `format` filled in.
std::string Fill(std::string format, const std::string& a, const std::string& b = "");

} // namespace FeatureViewKit
