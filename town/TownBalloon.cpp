/*
 * Lays out a balloon for an anchor point and fills its places from data, then scales it in or out.
 * Both Set...View methods first call RepositionAndResize, which copies the rects of the chosen
 * placement, then fill or hide each place, and finally call SetButtonActive, which corrects the
 * box height for that placement. Each place is a slot with a card over it, and the two swap by
 * alpha and raycast flags rather than by activation. Parts that are unset are skipped throughout.
 */
#include "town/TownBalloon.h"

#include <algorithm>

#include "core/GameConstants.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "town/TownPerson.h"
#include "town/TownPersonSlot.h"

using namespace eng;

namespace {

// One filled field is enough to count as a person, so a record with only a portrait is still
// shown.
bool IsEmptyPerson(const TownPersonData& p) { return p.ID().empty() && p.PortraitName().empty() && p.PersonName().empty(); }

// With either rect missing the target keeps its present layout.
void CopyRect(RectTransform* to, const RectTransform* from) {
    if (!to || !from) return;
    to->Set(from->anchorMin(), from->anchorMax(), from->pivot(), from->anchoredPosition(), from->sizeDelta());
    to->SetLocalRotation(from->localRotation());
    to->SetLocalScale(from->localScale());
}

} // namespace

// Each card's clear click is passed on with the card's index, which is also its slot's index. The
// lists must be filled before this runs, since cards added later get no listener.
void TownBalloon::Awake() {
    if (Button* b = _actionButton.Get()) b->onClick.Add(this, [this] { ActionCallback.Invoke(); });
    for (size_t i = 0; i < _persons.size(); ++i)
        if (TownPerson* p = _persons[i].Get())
            p->ClearButtonClickedCallback.Add(this, [this, i] { ClearSlotClickedCallback.Invoke(static_cast<int>(i)); });
}

// The sign is tested before the cast to size_t, so the -1 from GetSlotIndex gives null here.
TownPersonSlot* TownBalloon::GetSlot(int i) const {
    return i >= 0 && static_cast<size_t>(i) < _slots.size() ? _slots[static_cast<size_t>(i)].Get() : nullptr;
}

TownPerson* TownBalloon::GetPerson(int i) const {
    return i >= 0 && static_cast<size_t>(i) < _persons.size() ? _persons[static_cast<size_t>(i)].Get() : nullptr;
}

int TownBalloon::GetSlotIndex(const TownPersonSlot* slot) const {
    if (!slot) return -1;
    for (size_t i = 0; i < _slots.size(); ++i)
        if (_slots[i].Get() == slot) return static_cast<int>(i);
    return -1;
}

// The shared parent is switched only when slot and card really have the same one; otherwise it may
// hold other things and stays as it is.
void TownBalloon::SetPlaceActive(int i, bool value) {
    TownPersonSlot* slot = GetSlot(i);
    TownPerson* person = GetPerson(i);
    if (slot) {
        slot->gameObject().SetActive(value);
        // The slot and its card share a place in the row; it leaves the row with them.
        GameObject* place = slot->gameObject().parent();
        if (place && person && person->gameObject().parent() == place) place->SetActive(value);
    }
    if (person) person->gameObject().SetActive(value);
}

// The requirements set the number of places; people beyond them are ignored, and places without a
// person count as empty. With 3 requirements and 1 person, place 0 shows the card and places 1 and
// 2 show open slots.
void TownBalloon::SetAsLotView(float x, float y, const std::vector<BuildingPersonReq>& personReqs,
                               const std::vector<TownPersonData>& personsData, bool isBuildable) {
    const int count = static_cast<int>(personReqs.size());
    RepositionAndResize(x, y, count);
    // Runs over the longer list, so leftovers of an earlier, larger layout get hidden too.
    const int places = static_cast<int>(std::max(_slots.size(), _persons.size()));
    for (int i = 0; i < places; ++i) {
        if (i >= count) {
            SetPlaceActive(i, false);
            continue;
        }
        SetPlaceActive(i, true);
        // Clears what the previous lot or a drag preview left behind. For a filled place
        // UpdateSlotFinalView then hides the slot again, so this has to come first.
        if (TownPersonSlot* slot = GetSlot(i)) {
            slot->SetCanvasGroupAlpha(1);
            slot->SetCanvasGrupBlockRaycast(true);
            slot->UnhighlightSlot();
            slot->SetLabelText(personReqs[static_cast<size_t>(i)].LabelL10N().LocalizedValue());
            slot->SetSilhouette(personReqs[static_cast<size_t>(i)].Gender());
        }
        const TownPersonData empty;
        const TownPersonData& data = static_cast<size_t>(i) < personsData.size() ? personsData[static_cast<size_t>(i)] : empty;
        if (IsEmptyPerson(data))
            ClearSlotView(i);
        else
            UpdateSlotFinalView(i, data, true);
    }
    SetButtonActive(true);
    SetButtonInteractable(isBuildable);
}

void TownBalloon::SetAsBuildingViewView(float x, float y, const std::vector<TownPersonData>& personsData) {
    const int count = static_cast<int>(personsData.size());
    RepositionAndResize(x, y, count);
    const int places = static_cast<int>(std::max(_slots.size(), _persons.size()));
    for (int i = 0; i < places; ++i) {
        if (i >= count) {
            // Hidden, also the slots: one left showing from a lot view would catch a drag.
            SetPlaceActive(i, false);
            continue;
        }
        SetPlaceActive(i, true);
        const TownPersonData& data = personsData[static_cast<size_t>(i)];
        if (IsEmptyPerson(data)) {
            ClearSlotView(i);
            // ClearSlotView has just made the slot catch raycasts; a standing building takes no
            // people, so that is undone after it.
            if (TownPersonSlot* slot = GetSlot(i)) slot->SetCanvasGrupBlockRaycast(false);
        } else {
            UpdateSlotFinalView(i, data, false);
        }
    }
    SetButtonActive(false);
}

// The settled state: the card takes the clicks, while the slot under it is transparent and lets
// raycasts through. Here canClose decides whether the person can be removed again.
void TownBalloon::UpdateSlotFinalView(int i, const TownPersonData& data, bool canClose) {
    if (TownPerson* p = GetPerson(i)) {
        p->SetCanvasGroupAlpha(1);
        p->SetCanvasGroupClickable(true);
        p->SetFromData(data);
        p->SetClearButtonActive(canClose);
    }
    if (TownPersonSlot* slot = GetSlot(i)) {
        slot->SetCanvasGroupAlpha(0);
        slot->SetCanvasGrupBlockRaycast(false);
        slot->UnhighlightSlot();
    }
}

// Unlike the final view, the slot stays visible and highlighted and its raycast flag is untouched,
// so it can remain the drop target. The card ignores clicks meanwhile. ClearSlotView takes the
// preview back.
void TownBalloon::UpdateSlotView(int i, const TownPersonData& data) {
    if (TownPerson* p = GetPerson(i)) {
        p->SetCanvasGroupAlpha(1);
        p->SetCanvasGroupClickable(false);
        p->SetFromData(data);
        p->SetClearButtonActive(false);
    }
    if (TownPersonSlot* slot = GetSlot(i)) {
        slot->SetCanvasGroupAlpha(1);
        slot->HiglightSlot();
    }
}

void TownBalloon::ClearSlotView(int i) {
    if (TownPerson* p = GetPerson(i)) {
        p->SetCanvasGroupAlpha(0);
        p->SetCanvasGroupClickable(false);
    }
    if (TownPersonSlot* slot = GetSlot(i)) {
        slot->SetCanvasGroupAlpha(1);
        slot->SetCanvasGrupBlockRaycast(true);
        slot->UnhighlightSlot();
    }
}

void TownBalloon::SetButtonActive(bool value) {
    if (Button* b = _actionButton.Get()) b->gameObject().SetActive(value);
    // Without the button its row goes, from the side away from the arrow.
    if (RectTransform* box = _boxRectTransform.Get()) {
        // The height is taken from the placement's reference box, not the current one, so repeated
        // calls don't shrink the box further. It relies on _isTop, and RepositionAndResize
        // restores the full height, so this must run after it.
        const BalloonPlacementRef& placement = _isTop ? _topPlacementRef : _botPlacementRef;
        float height = placement.BoxRef.Get() ? placement.BoxRef->sizeDelta().y : box->sizeDelta().y;
        if (!value) height -= _buttonRowHeight;
        box->SetSizeDelta({box->sizeDelta().x, height});
    }
}

void TownBalloon::SetButtonInteractable(bool value) {
    if (Button* b = _actionButton.Get()) b->SetInteractable(value);
    if (Image* img = _actionButtonImage.Get()) img->SetSprite(value ? _buttonActiveSprite : _buttonInactiveSprite);
}

void TownBalloon::RepositionAndResize(float x, float y, int count) {
    const Vec2 canvas = GameConstants::DefCanvasSize;
    // Compares the anchor's height as a fraction of the canvas. With _placementPct 0.5, y = 0
    // gives 960 / 1920 = 0.5 and picks the top placement; y = -192 gives 0.4 and picks the bottom
    // one.
    _isTop = _placementPct <= (canvas.y / 2 + y) / canvas.y;
    const BalloonPlacementRef& placement = _isTop ? _topPlacementRef : _botPlacementRef;
    // The references are copied before the anchor is applied, because the steps below change only
    // x or the width and keep the copied y values.
    CopyRect(_containerRectTransform.Get(), placement.ContainerRef.Get());
    CopyRect(_boxRectTransform.Get(), placement.BoxRef.Get());
    CopyRect(_boxBackgroundRectTransform.Get(), placement.BoxBackgroundRef.Get());
    CopyRect(_arrowRectTransform.Get(), placement.ArrowRef.Get());

    RectTransform* own = _rectTransform.Get() ? _rectTransform.Get() : &rectTransform();
    own->SetAnchoredPosition({0, y});
    // The pivot is the point the show and hide tweens scale around, so it follows the anchor: x =
    // 270 gives (270 + 540) / 1080 = 0.75.
    if (RectTransform* container = _containerRectTransform.Get())
        container->SetPivot({(x + canvas.x / 2) / canvas.x, container->pivot().y});
    if (RectTransform* arrow = _arrowRectTransform.Get())
        arrow->SetAnchoredPosition({x, arrow->anchoredPosition().y});
    if (RectTransform* box = _boxRectTransform.Get(); box && !_boxWidths.empty()) {
        // Widths are listed by place count, starting at one. A count of 0 uses the first width,
        // and counts past the end use the last.
        const size_t index = static_cast<size_t>(std::clamp(count, 1, static_cast<int>(_boxWidths.size()))) - 1;
        const float w = _boxWidths[index];
        const float widest = _boxWidths.back();
        // The last width is taken as the widest. If it is 900 and this box is 500, room is 200, so
        // an anchor at x = 350 moves the box only to 200 while the arrow stays at 350. The lower
        // bound of 0 keeps the clamp range valid.
        const float room = std::max(0.f, (widest - w) / 2);
        box->SetSizeDelta({w, box->sizeDelta().y});
        box->SetAnchoredPosition({std::clamp(x, -room, room), box->anchoredPosition().y});
    }
}

void TownBalloon::SetInput(bool value) {
    if (CanvasGroup* g = _canvasGroup.Get()) {
        g->SetInteractable(value);
        g->SetBlocksRaycasts(value);
    }
}

// Listeners run inside this call, before the show and hide methods have touched the scale or the
// input.
void TownBalloon::SetIsShow(bool value) {
    _isShow = value;
    ShowStateChangedCallback.Invoke(value);
}

Tween TownBalloon::AnimateShow() {
    SetIsShow(true);
    // A running hide is finished before the scale is reset; completing it later would overwrite
    // the new start value.
    if (_showTween.IsActive()) _showTween.Complete();
    SetInput(true);
    RectTransform* container = _containerRectTransform.Get();
    if (!container) return {};
    container->SetLocalScale({0, 0, 1});
    _showTween = tween::Scale(container, 1.f, _showDuration).SetEase(Ease::OutBack);
    return _showTween;
}

Tween TownBalloon::AnimateHide() {
    SetIsShow(false);
    if (_showTween.IsActive()) _showTween.Complete();
    // Input goes off at once, so a balloon that is still shrinking takes no clicks.
    SetInput(false);
    RectTransform* container = _containerRectTransform.Get();
    if (!container) return {};
    _showTween = tween::Scale(container, 0.f, _hideDuration).SetEase(Ease::InQuad);
    return _showTween;
}

void TownBalloon::ImmediateHide() {
    SetIsShow(false);
    if (_showTween.IsActive()) _showTween.Complete();
    SetInput(false);
    // Set after Complete, which would leave an interrupted show at full scale.
    if (RectTransform* container = _containerRectTransform.Get()) container->SetLocalScale({0, 0, 1});
}
