/*
 * Binds one candidate's record to its card and turns a press on any of its three buttons into a
 * single PickCallback that carries the way of payment. SetupView fills the card and
 * UpdatePayButtons decides which buttons can be seen; neither relies on the other having run
 * first. A widget reference that is not set just leaves its part out.
 */
#include "town/TownBirthChoiceItem.h"

#include "core/IntExtension.h"
#include "engine/core/GameObject.h"
#include "town/TownPerson.h"

void TownBirthChoiceItem::Awake() {
    if (eng::Button* b = _pickNormalButton.Get()) b->onClick.Add(this, [this] { PickCallback.Invoke(this, GameItemType::None); });
    if (eng::Button* b = _pickCoinButton.Get()) b->onClick.Add(this, [this] { PickCallback.Invoke(this, GameItemType::Coin); });
    if (eng::Button* b = _pickAdButton.Get()) b->onClick.Add(this, [this] { PickCallback.Invoke(this, GameItemType::Ads); });
}

void TownBirthChoiceItem::SetupView(const TownPersonData& data, bool) {
    _personData = data;
    const std::string title = data.BirthLabel();
    if (eng::Text* t = _titleText.Get()) t->SetText(title);
    if (eng::GameObject* plate = _titleGO.Get()) plate->SetActive(!title.empty());
    if (TownPerson* p = _townPerson.Get()) p->SetFromData(data);
}

void TownBirthChoiceItem::UpdatePayButtons(const CoinRVPayOption& payOption) {
    if (eng::Button* b = _pickCoinButton.Get()) b->gameObject().SetActive(payOption.IsCoinActive());
    // The price is written even while the coin button is hidden, so the label follows the latest
    // option in either state.
    SetCoinPriceText(payOption.CoinCost());
    if (eng::Button* b = _pickAdButton.Get()) b->gameObject().SetActive(payOption.IsRVActive());
    if (eng::Button* b = _pickNormalButton.Get())
        b->gameObject().SetActive(!payOption.IsCoinActive() && !payOption.IsRVActive());
}

void TownBirthChoiceItem::SetCoinPriceText(int price) { SetCoinPriceText(IntExtension::FormatNumber(price)); }

void TownBirthChoiceItem::SetCoinPriceText(const std::string& text) {
    if (eng::Text* t = _coinPriceText.Get()) t->SetText(text);
}
