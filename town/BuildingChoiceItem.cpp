/*
 * Fills one offered model's item and reports the way of paying that was pressed. SetupModel sets
 * the picture, stars and decorations, UpdatePayButtons sets the buttons and price, and neither
 * calls the other, so a complete item needs both. A press only raises PickCallback with the item
 * itself, and a listener reads the choice back through Model(). A widget that is not set is passed
 * over.
 */
#include "town/BuildingChoiceItem.h"

#include <algorithm>

#include "core/IntExtension.h"
#include "town/TownText.h"
#include "engine/core/GameObject.h"
#include "town/BuildingModel.h"

void BuildingChoiceItem::Awake() {
    if (eng::Button* b = _pickDefaultButton.Get()) b->onClick.Add(this, [this] { PickCallback.Invoke(this, GameItemType::None); });
    if (eng::Button* b = _pickCoinButton.Get()) b->onClick.Add(this, [this] { PickCallback.Invoke(this, GameItemType::Coin); });
    if (eng::Button* b = _pickAdButton.Get()) b->onClick.Add(this, [this] { PickCallback.Invoke(this, GameItemType::Ads); });
}

void BuildingChoiceItem::SetupModel(BuildingModel* model, int currentRating) {
    // Stored even when null: Model() then returns null, while the picture, stars and decorations
    // stay as they were.
    _model = model;
    if (!model) return;
    SetIconSprite(model->IconSprite());
    // Clamped so that a weaker model never shows a negative gain: worth 5 against a rating of 2
    // gives "+3" in the default format, worth 2 against 5 gives "+0".
    SetRatingText(std::max(model->TownRating() - currentRating, 0));
    SetGOsActive(model->IsExclusive());
}

void BuildingChoiceItem::UpdatePayButtons(const CoinRVPayOption& payOption) {
    if (eng::Button* b = _pickCoinButton.Get()) b->gameObject().SetActive(payOption.IsCoinActive());
    SetCoinPriceText(payOption.CoinCost());
    if (eng::Button* b = _pickAdButton.Get()) b->gameObject().SetActive(payOption.IsRVActive());
    if (eng::Button* b = _pickDefaultButton.Get())
        b->gameObject().SetActive(!payOption.IsCoinActive() && !payOption.IsRVActive());
}

void BuildingChoiceItem::SetIconSprite(const std::string& sprite) {
    eng::Image* icon = _iconImage.Get();
    if (!icon) return;
    // An empty name clears the picture, so a reused item does not keep the previous model's.
    if (sprite.empty()) {
        icon->SetSprite(std::nullopt);
        return;
    }
    icon->SetSprite(eng::Sprite{sprite, {256, 256}, {}, 100});
}

void BuildingChoiceItem::SetRatingText(int rating) {
    SetRatingText(TownText::Format(_ratingFormat, {std::to_string(rating)}));
}

void BuildingChoiceItem::SetRatingText(const std::string& text) {
    if (eng::Text* t = _ratingText.Get()) t->SetText(text);
}

void BuildingChoiceItem::SetGOsActive(bool isExclusive) {
    for (const auto& go : _defaultGOs)
        if (eng::GameObject* g = go.Get()) g->SetActive(!isExclusive);
    for (const auto& go : _exclusiveGOs)
        if (eng::GameObject* g = go.Get()) g->SetActive(isExclusive);
}

void BuildingChoiceItem::SetCoinPriceText(int price) { SetCoinPriceText(IntExtension::FormatNumber(price)); }

void BuildingChoiceItem::SetCoinPriceText(const std::string& text) {
    if (eng::Text* t = _coinPriceText.Get()) t->SetText(text);
}
