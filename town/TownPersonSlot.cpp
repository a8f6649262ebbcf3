/*
 * Passes the slot's state on to its UI parts, resolving each Ref at the call and skipping a part
 * that is not there. Highlighting and unhighlighting are a pair that undo each other on the ring,
 * the frame and the flag.
 */
#include "town/TownPersonSlot.h"

#include "engine/core/GameObject.h"
#include "town/TownArt.h"

TownPersonSlot* TownPersonSlot::GetFromRaycastResult(const eng::RaycastResult& hit) {
    eng::GameObject* go = hit.gameObject.Get();
    return go ? go->GetComponentInParent<TownPersonSlot>(true, 10) : nullptr;
}

void TownPersonSlot::SetCanvasGroupAlpha(float alpha) {
    if (eng::CanvasGroup* g = _canvasGroup.Get()) g->SetAlpha(alpha);
}

void TownPersonSlot::SetCanvasGrupBlockRaycast(bool value) {
    if (eng::CanvasGroup* g = _canvasGroup.Get()) g->SetBlocksRaycasts(value);
}

void TownPersonSlot::SetLabelText(const std::string& text) {
    if (eng::Text* t = _labelText.Get()) t->SetText(text);
}

void TownPersonSlot::SetSilhouette(Gender gender) {
    eng::Image* img = _silhouetteImage.Get();
    if (!img) return;
    img->SetSprite(gender == Gender::Male     ? TownArt::SlotMale()
                   : gender == Gender::Female ? TownArt::SlotFemale()
                                              : TownArt::SlotAny());
}

eng::Sequence TownPersonSlot::AnimateLabelShake() {
    HorizontalPosShaker* shaker = _labelShaker.Get();
    // Without a shaker the caller gets a default-constructed sequence.
    return shaker ? shaker->AnimateShake() : eng::Sequence();
}

void TownPersonSlot::HiglightSlot() {
    // Set whether or not the ring and frame exist, so IsHighlighted follows the last call and not
    // the visuals.
    _highlighted = true;
    if (Rotator* r = _slotRotator.Get()) {
        r->SetPaused(false);
        r->gameObject().SetActive(true);
    }
    if (eng::Image* img = _slotImage.Get())
        img->transform().SetLocalScale({_slotHighlightScale, _slotHighlightScale, _slotHighlightScale});
}

void TownPersonSlot::UnhighlightSlot() {
    _highlighted = false;
    if (Rotator* r = _slotRotator.Get()) {
        r->SetPaused(true);
        r->gameObject().SetActive(false);
    }
    // Both calls set absolute scales, so repeated highlights do not add up, and the frame's
    // resting scale is taken to be 1.
    if (eng::Image* img = _slotImage.Get()) img->transform().SetLocalScale(eng::Vec3::One());
}
