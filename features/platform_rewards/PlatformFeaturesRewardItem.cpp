/*
 * Builds one reward cell, a slot with an icon and an amount label: Build creates the objects with
 * an empty label, and Init then fills in the sprite and the amount.
 */
#include "features/platform_rewards/PlatformFeaturesRewardItem.h"

#include <cmath>

#include "ui_kit/KitArt.h"
#include "ui_kit/KitTemplates.h"

using namespace eng;

void PlatformFeaturesRewardItem::Init(const Sprite& sprite, float amount) {
    if (Image* icon = _icon.Get()) {
        icon->SetSprite(sprite);
        icon->SetPreserveAspect(true);
    }
    if (Text* t = _amount.Get()) {
        // A whole amount prints without decimals, 3.0f as "x3"; 2.5f keeps the six digits of
        // std::to_string, "x2.500000".
        const float whole = std::round(amount);
        t->SetText("x" + (whole == amount ? std::to_string(static_cast<long long>(whole)) : std::to_string(amount)));
    }
}

PlatformFeaturesRewardItem* PlatformFeaturesRewardItem::Build(GameObject* parent, const std::string& name) {
    using namespace KitTemplates;
    GameObject* root = Element(name, parent, {0, 0}, {180, 200});
    Sliced(Stretched("Slot", root), KitArt::Rounded(), KitArt::kPaperSlot)->SetRaycastTarget(false);
    auto* item = root->AddComponent<PlatformFeaturesRewardItem>();
    // The coin only holds the place until Init sets the reward's own sprite.
    Image* icon = Picture(Element("Icon", root, {0, 24}, {110, 110}), KitArt::ItemIcon(GameItemType::Coin));
    Text* amount = Label(Element("Amount", root, {0, -62}, {170, 56}), "", KitArt::kBodySize, KitArt::kInk);
    amount->SetHorizontalOverflow(Text::HorizontalWrap::Overflow);
    item->_icon = Ref<Image>(icon);
    item->_amount = Ref<Text>(amount);
    return item;
}
