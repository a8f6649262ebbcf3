/*
 * Flies a temporary copy of a person's card from a reference card to the real card's place in the
 * bar. The real card stays transparent until the copy lands. A highlighted birth first swells the
 * copy under a shine, while a normal one only pauses; both then scroll the bar to its end and
 * start the flight.
 */
#include "town/TownBirthAnimator.h"

#include "core/AudioClipType.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "services/AudioManager.h"
#include "town/TownPerson.h"
#include "town/TownPersonBar.h"
#include "town/TownPersonFactory.h"

using namespace eng;

// The shine is kept active and hidden by alpha, so AnimateBirth only has to fade it.
void TownBirthAnimator::Initialize() {
    if (CanvasGroup* shine = _shineCanvasGroup.Get()) {
        shine->gameObject().SetActive(true);
        shine->SetAlpha(0);
    }
}

// Returns an empty sequence, with the real card still visible, if a card, the factory or the copy
// is missing.
Sequence TownBirthAnimator::AnimateBirth(TownPerson* refPerson, TownPerson* person, bool isHighlight) {
    TownPersonFactory* factory = _personFactory.Get();
    if (!refPerson || !person || !factory) return {};
    Transform* parent = _parentTransform.Get() ? _parentTransform.Get() : &transform();
    const TownPersonData record = person->ToData();
    TownPerson* copy = factory->CreatePerson(record, &parent->gameObject());
    if (!copy) return {};
    copy->SetFromData(record);
    copy->SetClearButtonActive(false);
    copy->SetCanvasGroupClickable(false);
    copy->transform().SetPosition(refPerson->transform().position());
    const Vec3 refScale = refPerson->transform().localScale();
    copy->transform().SetLocalScale(refScale);

    CanvasGroup* shine = _shineCanvasGroup.Get();
    if (shine) {
        shine->SetAlpha(0);
        shine->transform().SetPosition(refPerson->transform().position());
    }
    // Alpha instead of deactivation keeps the card in place as the flight's target.
    person->SetCanvasGroupAlpha(0);

    Sequence s = Sequence::Create(this);
    if (isHighlight) {
        AudioManagerExtension::PlayWithGlobalFallback(_audioManager.Get(), AudioClipType::AddPersonExclusive);
        Sequence swell = Sequence::Create(copy);
        swell.Append(tween::Scale(&copy->transform(), refScale * _personUpscale, _personUpscaleDuration)
                         .SetEase(Ease::OutSine));
        swell.AppendInterval(_personIdleDuration);
        swell.Append(tween::Scale(&copy->transform(), refScale, _personDownscaleDuration).SetEase(Ease::InSine));
        if (shine) s.Append(tween::Fade(shine, 1, _shineFadeInDuration).SetEase(Ease::Linear));
        // Joined to the shine's fade so both start together; without a shine there is nothing to
        // join.
        if (shine)
            s.Join(swell);
        else
            s.Append(swell);
    } else {
        AudioManagerExtension::PlayWithGlobalFallback(_audioManager.Get(), AudioClipType::AddPersonNormal);
        s.AppendInterval(0.2f);
    }
    if (TownPersonBar* bar = _personBar.Get()) s.Append(bar->AnimateScrollToEnd(_scrollDuration));
    else s.AppendInterval(_scrollDuration);
    // Either card may be destroyed during the scroll, so the callbacks hold references and check
    // them again.
    Ref<TownPerson> copyRef(copy), personRef(person);
    const float moveDuration = _personMoveDuration;
    // The target position is read only now, because the scroll before it can move the real card.
    s.AppendCallback(this, [copyRef, personRef, moveDuration] {
        TownPerson* c = copyRef.Get();
        TownPerson* p = personRef.Get();
        if (!c || !p) {
            // With one card gone the flight is dropped: the copy is removed, or the real card is
            // revealed at once.
            if (c) c->DestroyPerson();
            if (p) p->SetCanvasGroupAlpha(1);
            return;
        }
        // These two tweens run outside the returned sequence, which goes straight on to the
        // shine's fade-out. The sequence can therefore end before the copy lands, and its end
        // doesn't mean the real card is visible.
        tween::Move(&c->transform(), p->transform().position(), moveDuration);
        // Scales to full size over the same time as the move, so its completion marks the landing
        // and swaps the copy for the real card.
        tween::Scale(&c->transform(), Vec3::One(), moveDuration).OnComplete(c, [copyRef, personRef] {
            if (TownPerson* cc = copyRef.Get()) cc->DestroyPerson();
            if (TownPerson* pp = personRef.Get()) pp->SetCanvasGroupAlpha(1);
        });
    });
    if (isHighlight && shine) s.Append(tween::Fade(shine, 0, _shineFadeOutDuration).SetEase(Ease::Linear));
    return s;
}
