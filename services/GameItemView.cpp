/*
 * Builds an item view as an icon above a label and fills it from an item or from another view.
 * Icons come from the item store through a lookup shared by all views, which has to be set before
 * the first update for icons to appear. Both updates store the item type first, then write icon
 * and text as far as the two update flags allow. The setters do nothing when their part is gone.
 */
#include "services/GameItemView.h"

#include "core/IntExtension.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "services/GameInventoryManager.h"

namespace {

// A static inside the function is created on first use, so setting the lookup doesn't depend on
// the initialisation order of other files.
std::function<GameInventoryManager*()>& Lookup() {
    static std::function<GameInventoryManager*()> lookup;
    return lookup;
}

constexpr eng::Color kText = eng::Color::Hex(0x2B2B2B);

} // namespace

void GameItemView::SetInventoryLookup(std::function<GameInventoryManager*()> lookup) { Lookup() = std::move(lookup); }

GameItemView* GameItemView::Build(eng::GameObject* parent, std::string name) {
    eng::Engine::BuildScope scope(eng::Engine::Current());
    auto* root = eng::GameObject::Create<eng::RectTransform>(std::move(name), parent);
    root->transformAs<eng::RectTransform>()->Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {160, 180});

    auto* iconObject = eng::GameObject::Create<eng::RectTransform>("Icon", root);
    // Hung 4 below the top edge and 100 high, the icon ends at 104. The label starts at 108, and
    // its 72 units reach the root's full height of 180.
    iconObject->transformAs<eng::RectTransform>()->Set({0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -4}, {100, 100});
    auto* icon = iconObject->AddComponent<eng::Image>();
    icon->SetPreserveAspect(true);
    icon->SetRaycastTarget(false);

    auto* textObject = eng::GameObject::Create<eng::RectTransform>("Amount", root);
    // Below the icon; a two-line label ("MAR\n通行证") runs on into the panel's padding.
    textObject->transformAs<eng::RectTransform>()->Set({0, 1}, {1, 1}, {0.5f, 1}, {0, -108}, {0, 72});
    auto* text = textObject->AddComponent<eng::Text>();
    text->SetFontSize(40);
    text->SetBold(true);
    text->SetColor(kText);
    text->SetAlignment(eng::TextAnchor::UpperCenter);
    text->SetHorizontalOverflow(eng::Text::HorizontalWrap::Overflow);
    text->SetVerticalOverflow(eng::Text::VerticalWrap::Overflow);
    text->SetRaycastTarget(false);

    auto* view = root->AddComponent<GameItemView>();
    view->SetParts(icon, text);
    return view;
}

void GameItemView::UpdateView(const GameItem& item) {
    // Set even with both update flags off, because the list helpers find views by this type.
    SetItemType(item.ItemType);
    if (_isUpdateIcon) {
        std::optional<eng::Sprite> icon;
        // No lookup, no store or no definition each leave the icon empty, which hides the image
        // instead of keeping the previous item's icon.
        if (auto& lookup = Lookup())
            if (GameInventoryManager* inventory = lookup())
                if (const InventoryItemDef* d = inventory->GetItemDefinition(item.ItemType)) icon = d->Icon;
        SetIconSprite(icon);
    }
    // A label wins over the amount: an item with a StringValue shows that text whatever its
    // IntValue.
    if (_isUpdateText) SetText(!item.StringValue.empty() ? item.StringValue : IntExtension::FormatNumber(item.IntValue));
}

void GameItemView::UpdateView(const GameItemView* other) {
    if (!other || !other->IsAlive()) return;
    SetItemType(other->ItemType());
    // A source without an icon image passes on no sprite, so this view's icon is hidden as well.
    if (_isUpdateIcon) SetIconSprite(other->IconImage() ? other->IconImage()->sprite() : std::nullopt);
    if (_isUpdateText) SetText(other->TextElement() ? other->TextElement()->text() : std::string());
}

void GameItemView::SetIconSprite(std::optional<eng::Sprite> sprite) {
    if (eng::Image* icon = _iconImage.Get()) {
        // A view without an icon shows nothing rather than a white block.
        icon->SetEnabled(sprite.has_value());
        icon->SetSprite(std::move(sprite));
    }
}

void GameItemView::SetText(std::string text) {
    if (eng::Text* t = _text.Get()) t->SetText(std::move(text));
}
