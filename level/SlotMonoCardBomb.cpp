/*
 * Shows a slot as a card with a back, a flag and two possible fronts, by switching whole parts on
 * and off. The instant looks also serve the animations: marking ends with SetStateClosedMarked,
 * and opening calls SetStateOpened halfway through the flip. The press tween is shared state,
 * because it scales the same rect as the flip; marking and opening kill it before they set that
 * scale.
 */
#include "level/SlotMonoCardBomb.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"

namespace {

void Show(const eng::Ref<eng::RectTransform>& r, bool active) {
    if (eng::RectTransform* t = r.Get()) t->gameObject().SetActive(active);
}

} // namespace

// Without a spawn point in the template the slot's own transform is used, so the result is not
// null.
eng::Transform* SlotMonoCardBomb::GetTopSpawnRef() {
    eng::RectTransform* r = _topSpawnRef.Get();
    return r ? static_cast<eng::Transform*>(r) : &transform();
}

eng::Transform* SlotMonoCardBomb::GetClueSpawnRef() {
    eng::RectTransform* r = _clueSpawnRef.Get();
    return r ? static_cast<eng::Transform*>(r) : &transform();
}

eng::Vec2 SlotMonoCardBomb::GetSlotSize() const {
    eng::RectTransform* r = _cardRectTransform.Get();
    return r ? r->size() : SlotMono::GetSlotSize();
}

void SlotMonoCardBomb::SetGridLabel(const std::string& label) {
    if (eng::Text* t = _gridLabelText.Get()) t->SetText(label);
}

void SlotMonoCardBomb::SetClueText(const std::string& text) {
    if (eng::Text* t = _clueText.Get()) t->SetText(text);
}

// Killing the press tween comes before the scale reset; a tween still running would overwrite the
// 1 on its next update.
void SlotMonoCardBomb::SetStateClosedMarked() {
    _pressTween.Kill();
    if (eng::RectTransform* c = _cardRectTransform.Get()) c->SetLocalScale(eng::Vec3{1, 1, 1});
    Show(_backRectTransform, true);
    Show(_frontNoteRectTransform, false);
    Show(_frontBombRectTransform, false);
    Show(_questionRectTransform, false);
    Show(_flagRectTransform, true);
    // A marked card's image no longer receives pointer hits.
    if (eng::Image* i = _cardImage.Get()) i->SetRaycastTarget(false);
}

// IsCriminal() is read at this moment to choose the front, so the slot's role must be set before
// the card opens. Exactly one of the two fronts is asked to show.
void SlotMonoCardBomb::SetStateOpened() {
    _pressTween.Kill();
    if (eng::RectTransform* c = _cardRectTransform.Get()) c->SetLocalScale(eng::Vec3{1, 1, 1});
    if (eng::Image* i = _cardImage.Get()) i->SetRaycastTarget(false);
    Show(_backRectTransform, false);
    Show(_frontBombRectTransform, IsCriminal());
    Show(_frontNoteRectTransform, !IsCriminal());
}

void SlotMonoCardBomb::SetStateCleared() {
    // Brings up the right front first, then restyles the clue on it.
    SetStateOpened();
    if (eng::Text* t = _clueText.Get()) {
        t->SetColor(_clearedTextColor);
        t->SetStrikethrough(true);
    }
}

void SlotMonoCardBomb::InternalSetStateTo(::SlotState state) {
    switch (state) {
    case ::SlotState::ClosedMarked: SetStateClosedMarked(); break;
    case ::SlotState::Opened: SetStateOpened(); break;
    case ::SlotState::Cleared: SetStateCleared(); break;
    // Closed and Empty have no look here and leave the parts as they are.
    default: break;
    }
}

// The choice depends on the target state alone; targets without a sequence here go to the base
// slot.
eng::Sequence SlotMonoCardBomb::InternalAnimateChangeState(::SlotState from, ::SlotState to) {
    if (to == ::SlotState::ClosedMarked) return AnimateClosedMarked();
    if (to == ::SlotState::Opened) return AnimateOpen();
    if (to == ::SlotState::Cleared) return AnimateCleared();
    return SlotMono::InternalAnimateChangeState(from, to);
}

eng::Sequence SlotMonoCardBomb::AnimateClosedMarked() {
    _pressTween.Kill();
    if (eng::RectTransform* c = _cardRectTransform.Get()) c->SetLocalScale(eng::Vec3{1, 1, 1});
    eng::Sequence seq = eng::Sequence::Create(this);
    // Done while building, before anything plays: the flag has to be active to be seen growing,
    // and at scale 0 it does not flash up at full size.
    if (eng::RectTransform* flag = _flagRectTransform.Get()) {
        flag->gameObject().SetActive(true);
        flag->SetLocalScale(eng::Vec3{0, 0, 0});
    }
    if (eng::RectTransform* q = _questionRectTransform.Get()) seq.Append(eng::tween::Scale(q, 0.f, 0.1f));
    if (eng::RectTransform* flag = _flagRectTransform.Get())
        seq.Append(eng::tween::Scale(flag, 1.f, 0.25f).SetEase(eng::Ease::OutBack, 2.f));
    // Settles the rest of the marked look, such as hiding the question mark's object and turning
    // off pointer hits, once the flag is up.
    seq.AppendCallback(this, [this] { SetStateClosedMarked(); });
    return seq;
}

eng::Sequence SlotMonoCardBomb::AnimateOpen() {
    _pressTween.Kill();
    eng::Sequence seq = eng::Sequence::Create(this);
    eng::RectTransform* card = _cardRectTransform.Get();
    // Switched off as soon as the sequence is built, not at the middle of the flip, so the card
    // image takes no new press while it turns.
    if (eng::Image* i = _cardImage.Get()) i->SetRaycastTarget(false);
    if (!card) {
        // No flip is possible without the card rect, but the opened look is still applied.
        seq.AppendCallback(this, [this] { SetStateOpened(); });
        return seq;
    }
    // A killed press may have left the card at up to 0.9 scale, so the flip starts from a known
    // size.
    card->SetLocalScale(eng::Vec3{1, 1, 1});
    const float s = _openScale;
    seq.Append(eng::tween::Rotate(card, eng::Vec3{0, 90, 0}, _openRotate1Duration).SetEase(eng::Ease::InSine))
        .Join(eng::tween::MoveX(card, -_openXDistance, _openRotate1Duration).SetRelative().SetEase(eng::Ease::InSine))
        .Join(eng::tween::Scale(card, s, _openRotate1Duration).SetEase(eng::Ease::InSine))
        .AppendCallback(this, [this, s] {
            if (eng::RectTransform* c = _cardRectTransform.Get()) {
                c->SetLocalScale(eng::Vec3{s, s, s});
                // Both 90 and -90 show the card edge-on, so the jump is invisible and the front
                // turns in from -90 to 0 without being mirrored.
                c->SetEulerAngles(eng::Vec3{0, -90, 0});
            }
            // The back is swapped for the note or the bomb here, while neither face can be seen.
            SetStateOpened();
        })
        .Append(eng::tween::Rotate(card, eng::Vec3{0, 0, 0}, _openRotate2Duration).SetEase(eng::Ease::OutSine))
        .Join(eng::tween::MoveX(card, _openXDistance, _openRotate2Duration).SetRelative().SetEase(eng::Ease::OutSine))
        .Join(eng::tween::Scale(card, 1.f, _openRotate2Duration).SetEase(eng::Ease::OutBack, 2.f));
    return seq;
}

// The stamp starts after max(0.5 - 0.4 / 2, 0.01) = 0.3 seconds with the default duration, so it
// is halfway through when the text fade ends at 0.5.
eng::Sequence SlotMonoCardBomb::AnimateCleared() {
    eng::Sequence seq = eng::Sequence::Create(this);
    if (eng::Text* t = _clueText.Get())
        seq.Append(eng::tween::ColorTo(t, _clearedTextColor, 0.5f).SetEase(eng::Ease::Linear));
    if (eng::Image* box = _clueClearBoxImage.Get())
        seq.Join(eng::tween::Scale(&box->transform(), 1.f, _clearBoxScaleDuration)
                     .SetDelay(std::max(0.5f - _clearBoxScaleDuration * 0.5f, 0.01f))
                     .SetEase(eng::Ease::OutBack, 2.f));
    // Strikethrough is an on/off switch, so it waits for the fade and the stamp to finish.
    seq.AppendCallback(this, [this] {
        if (eng::Text* t = _clueText.Get()) {
            t->SetColor(_clearedTextColor);
            t->SetStrikethrough(true);
        }
    });
    return seq;
}

// The tween is kept as well as returned, so a later marking or opening can kill it even if the
// caller has dropped its handle.
eng::Tween SlotMonoCardBomb::AnimatePressActive(bool /*isOpenMode*/) {
    _pressTween = eng::tween::Scale(_cardRectTransform.Get(), 0.9f, 0.1f);
    return _pressTween;
}

eng::Tween SlotMonoCardBomb::AnimatePressAbort() {
    _pressTween = eng::tween::Scale(_cardRectTransform.Get(), 1.f, 0.1f);
    return _pressTween;
}
