#pragma once
// The kit's standard templates: counters, reward tokens and the three shared
// popups, built in code with the kit's art, named so that the automation
// driver and tests find their parts ("RewardPopup/Content/Panel/Opened/
// CollectButton"). Screens place them under a screen-space canvas scaled to
// the 1080x1920 reference; the popups come hidden, as owners keep them.
#include <string>

#include "core/GameItemType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/scene/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui_kit/KitArt.h"

class CurrencyView;
class SpawnExplodeSpawner;
class RewardPopup;
class TipPopup;
class PurchaseSuccessPopup;

namespace KitTemplates {

// ---- building blocks ----
// Centred on the parent's centre.
eng::GameObject* Element(const std::string& name, eng::GameObject* parent, eng::Vec2 pos, eng::Vec2 size);
// Covering the parent.
eng::GameObject* Stretched(const std::string& name, eng::GameObject* parent);
// Anchored at the parent's top-left corner, `pos` from it (x right, y down).
eng::GameObject* TopLeft(const std::string& name, eng::GameObject* parent, eng::Vec2 pos, eng::Vec2 size);
eng::Image* Picture(eng::GameObject* go, const eng::Sprite& sprite, eng::Color color = eng::Color::White());
eng::Image* Sliced(eng::GameObject* go, const eng::Sprite& sprite, eng::Color color);
eng::Text* Label(eng::GameObject* go, const std::string& text, float size, eng::Color color, bool bold = true,
                 eng::TextAnchor align = eng::TextAnchor::MiddleCenter);
// A raised, rounded button: a darker lip under its face and a bold label.
eng::Button* RaisedButton(eng::GameObject* parent, const std::string& name, const std::string& label, eng::Vec2 pos,
                          eng::Vec2 size, eng::Color face, eng::Color lip, eng::Color text);
// A button that a player sees refused while it is not interactable: the
// whole of it (face, lip, label) greys and takes `disabled`, its rounded
// shape kept, and its shine rests. Buttons shut only while a popup fades
// keep their look.
void ShowsDisabled(eng::Button& button, eng::Color disabled = KitArt::kDisabledTint);

// ---- kit pieces ----
// A pill counter (300 x 100): the item's icon over its left end, the amount
// in bold. Anchored at the parent's top-left corner, `pos` from it.
CurrencyView* BuildCurrencyView(eng::GameObject* parent, const std::string& name, GameItemType type,
                                eng::Vec2 pos);
// A token of the item's icon that bursts and flies.
eng::Prefab TokenPrefab(GameItemType type);
// A spawner making tokens of the item under `parent`.
SpawnExplodeSpawner* BuildExploder(eng::GameObject* parent, const std::string& name, GameItemType type);
// The chest's states: "Idle" (a wiggle now and then), "Opening" on "IsOpen"
// (a shake, then the lid pops at 0.7 s), "Opened".
eng::AnimatorController ChestController();

// ---- popups, under a canvas covering the screen ----
RewardPopup* BuildRewardPopup(eng::GameObject* canvas, const std::string& name = "RewardPopup");
TipPopup* BuildTipPopup(eng::GameObject* canvas, const std::string& name = "TipPopup");
PurchaseSuccessPopup* BuildPurchaseSuccessPopup(eng::GameObject* canvas,
                                                const std::string& name = "PurchaseSuccessPopup");

} // namespace KitTemplates
