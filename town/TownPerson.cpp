/*
 * Holds one town person as a UI card and converts it to and from TownPersonData. SetFromData
 * spreads a record over plain fields and the card's widgets, and ToData gathers it back from both.
 * Widgets are optional: a setter whose widget is missing skips the visual part, so cards with
 * different layouts share this code.
 */
#include "town/TownPerson.h"

#include "core/GameConstants.h"
#include "engine/core/GameObject.h"
#include "level/Portrait.h"
#include "town/BuildingPersonReq.h"

void TownPerson::Awake() {
    if (eng::Button* b = _clearButton.Get()) b->onClick.Add(this, [this] { ClearButtonClickedCallback.Invoke(); });
}

// Gives the path of the sprite now shown, not _portraitName; it is empty without an image or after
// an empty portrait was set.
std::string TownPerson::PortraitSpriteName() const {
    eng::Image* image = _portraitImage.Get();
    return image && image->sprite() ? image->sprite()->path : std::string();
}

void TownPerson::SetFromData(const TownPersonData& data) {
    _id = data.ID();
    _portraitName = data.PortraitName();
    SetBackgroundColor(data.BackgroundColor());
    SetPortraitSprite(data.PortraitSprite());
    SetName(data.PersonName());
    _gender = data.Gender();
    _occupation = data.Occupation();
}

TownPersonData TownPerson::ToData() const {
    TownPersonData data(_id, _portraitName, _personName);
    // The image is the only place the colour is kept, so a card without a background image can't
    // hand back the colour it was given.
    if (eng::Image* bg = _backgroundImage.Get()) data.SetBackgroundColor(bg->color());
    data.SetPortraitSprite(_portraitSprite);
    data.SetGender(_gender);
    data.SetOccupation(_occupation);
    return data;
}

// None in a requirement is a wildcard, but None on the person is not: a requirement with Gender
// None and a set occupation checks the occupation alone, while a person of Gender None fails any
// requirement that names a gender.
bool TownPerson::IsReqValid(const BuildingPersonReq& req) const {
    return (req.Gender() == ::Gender::None || req.Gender() == _gender) &&
           (req.Occupation() == ::Occupation::None || req.Occupation() == _occupation);
}

// Looks up through the parents, so a hit on a card's child still finds the person.
TownPerson* TownPerson::GetFromRaycastResult(const eng::RaycastResult& hit) {
    eng::GameObject* go = hit.gameObject.Get();
    return go ? go->GetComponentInParent<TownPerson>(true, 10) : nullptr;
}

void TownPerson::SetCanvasGroupAlpha(float alpha) {
    if (eng::CanvasGroup* g = _canvasGroup.Get()) g->SetAlpha(alpha);
}

void TownPerson::SetCanvasGroupClickable(bool value) {
    SetCanvasGroupInteractable(value);
    SetCanvasGroupBlockRaycast(value);
}

void TownPerson::SetCanvasGroupInteractable(bool value) {
    if (eng::CanvasGroup* g = _canvasGroup.Get()) g->SetInteractable(value);
}

void TownPerson::SetCanvasGroupBlockRaycast(bool value) {
    if (eng::CanvasGroup* g = _canvasGroup.Get()) g->SetBlocksRaycasts(value);
}

void TownPerson::SetClearButtonActive(bool value) {
    if (eng::Button* b = _clearButton.Get()) b->gameObject().SetActive(value);
}

void TownPerson::SetAnchorPos(float x, float y) {
    eng::RectTransform* rt = _rectTransform.Get() ? _rectTransform.Get() : &rectTransform();
    rt->SetAnchoredPosition({x, y});
}

void TownPerson::SetBackgroundSprite(const eng::Sprite& sprite) {
    if (eng::Image* bg = _backgroundImage.Get()) bg->SetSprite(sprite);
}

void TownPerson::SetBackgroundColor(eng::Color color) {
    if (eng::Image* bg = _backgroundImage.Get()) bg->SetColor(color);
}

void TownPerson::SetPortraitSprite(const WrappedSprite& sprite) {
    // Stored before the image check so that ToData returns the portrait even from a card with no
    // image.
    _portraitSprite = sprite;
    eng::Image* image = _portraitImage.Get();
    if (!image) return;
    if (sprite.DefSprite().empty()) {
        image->SetSprite(std::nullopt);
        image->SetEnabled(false);
        return;
    }
    image->SetSprite(PortraitPart::SpriteOf(sprite.DefSprite()));
    // Needed when a card is reused, since an earlier empty portrait left the image disabled.
    image->SetEnabled(true);
}

void TownPerson::SetName(const std::string& name) {
    // Kept apart from the label, which a card may lack.
    _personName = name;
    if (eng::Text* t = _nameText.Get()) t->SetText(name);
}

// Destroys the whole game object, not just this component.
void TownPerson::DestroyPerson() { eng::Destroy(&gameObject()); }
