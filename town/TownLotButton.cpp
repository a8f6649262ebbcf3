/*
 * Passes a button's click on to ClickedCallback with itself as the argument, and sets the
 * position, icon and dot of whichever parts are wired.
 */
#include "town/TownLotButton.h"

#include "engine/core/GameObject.h"
#include "town/Building.h"
#include "town/TownLot.h"

void TownLotButton::Awake() {
    if (eng::Button* b = _button.Get()) b->onClick.Add(this, [this] { ClickedCallback.Invoke(this); });
}

TownLot* TownLotButton::LinkedLot() const { return _linkedLot.Get(); }
void TownLotButton::LinkLot(TownLot* lot) { _linkedLot = lot; }

void TownLotButton::SeAnchoredPosition(float x, float y) {
    // Without a wired rectangle the component's own one is moved.
    eng::RectTransform* rt = _rectTransform.Get() ? _rectTransform.Get() : &rectTransform();
    rt->SetAnchoredPosition({x, y});
}

void TownLotButton::SetIconSprite(const eng::Sprite& sprite) {
    if (eng::Image* img = _iconImage.Get()) img->SetSprite(sprite);
}

void TownLotButton::SetNotifEnabled(bool value) {
    if (eng::Image* img = _notifImage.Get()) img->gameObject().SetActive(value);
}
