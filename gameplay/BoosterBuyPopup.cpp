/*
 * Fills in the purchase popup and turns its taps into callbacks. SetupView stores the booster's
 * type and leaves one of the two price buttons active; the coin path ends in SetBuyCoinCostText,
 * which also redoes the layout. Both buy buttons raise the same callback, which carries the stored
 * type but not which button was tapped.
 */
#include "gameplay/BoosterBuyPopup.h"

#include "core/IntExtension.h"
#include "engine/ui/LayoutRebuilder.h"

using namespace eng;

namespace {

void Rebuild(const std::vector<Ref<RectTransform>>& rects) {
    for (const auto& r : rects)
        if (RectTransform* rect = r.Get()) LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
}

} // namespace

void BoosterBuyPopup::Start() {
    Popup::Start();
    // The lambda reads _itemType at the tap, not here, so one wiring serves later SetupView calls.
    for (Button* b : {_buyCoinButton.Get(), _buyAdButton.Get()})
        if (b) b->onClick.Add(this, [this] { BuyClickedCallback.Invoke(_itemType); });
    if (Button* b = _closeButton.Get())
        b->onClick.Add(this, [this] {
            // Listeners hear of the close before the hide animation starts.
            CloseClickedCallback.Invoke();
            AnimateHide();
        });
}

void BoosterBuyPopup::SetupView(const GameItem& boosterItem, const GameItem& costItem) {
    _itemType = boosterItem.ItemType;
    if (Text* t = _buyQtyText.Get()) t->SetText("x" + std::to_string(boosterItem.IntValue));
    const bool byVideo = costItem.ItemType == GameItemType::Ads;
    if (Button* b = _buyAdButton.Get()) b->gameObject().SetActive(byVideo);
    if (Button* b = _buyCoinButton.Get()) b->gameObject().SetActive(!byVideo);
    // A video price has no amount to print, so the coin text keeps its old value behind the
    // inactive button.
    if (byVideo) {
        Rebuild(_buyAdRebuildTransforms);
        return;
    }
    SetBuyCoinCostText(costItem.IntValue);
}

void BoosterBuyPopup::SetBuyCoinCostText(int value) { SetBuyCoinCostText(IntExtension::FormatNumber(value)); }

void BoosterBuyPopup::SetBuyCoinCostText(const std::string& text) {
    if (Text* t = _buyCoinCostText.Get()) t->SetText(text);
    Rebuild(_buyCoinRebuildTransforms);
}
