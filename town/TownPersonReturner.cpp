#include "town/TownPersonReturner.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "town/TownPerson.h"
#include "town/TownPersonBar.h"
#include "town/TownPersonFactory.h"

using namespace eng;

namespace {

// A scale that trembles about its rest value and dies away.
Tween ShakeScale(Transform* t, float duration, float strength, int vibrato) {
    const Vec3 rest = t->localScale();
    return tween::To<float>(
        t, [] { return 0.f; },
        [t, rest, strength, vibrato](float k) {
            // Starts at rest, as the sine is 0 at k = 0, and fades through (1 - k). With vibrato
            // 12 the sine makes 6 full swings, and strength 0.12 keeps the factor within 0.88 to
            // 1.12.
            const float swing = strength * (1 - k) * std::sin(k * 3.1415927f * static_cast<float>(vibrato));
            t->SetLocalScale(rest * (1 + swing));
        },
        1.f, duration)
        .SetEase(Ease::Linear)
        .OnComplete(t, [t, rest] { t->SetLocalScale(rest); });
}

} // namespace

float TownPersonReturner::DragReturnDuration(float distance) const {
    // Keeps a zero speed out of the division. At speed 35, a distance of 7 takes 0.2 s, and from
    // 10.5 on the 0.3 s limit holds.
    if (_personReturnSpeed <= 0) return _personReturnMaxDuration;
    return std::min(distance / _personReturnSpeed, _personReturnMaxDuration);
}

Tween TownPersonReturner::AnimateDragPersonReturn(TownPerson* barPerson) {
    // Must come before the card is shown again: finishing the old return hides this same card.
    CompleteDragReturn();
    TownPerson* drag = _dummyDragPerson.Get();
    if (!drag || !barPerson) return {};
    drag->SetCanvasGroupAlpha(1);
    const Vec3 target = barPerson->transform().position();
    const float duration = DragReturnDuration(Vec3::Distance(drag->transform().position(), target));
    Ref<TownPerson> dragRef(drag), barRef(barPerson);
    _dragReturn = tween::Move(&drag->transform(), target, duration).OnComplete(this, [dragRef, barRef] {
        if (TownPerson* d = dragRef.Get()) d->SetCanvasGroupAlpha(0);
        if (TownPerson* b = barRef.Get()) b->SetCanvasGroupAlpha(1);
    });
    return _dragReturn;
}

void TownPersonReturner::CompleteDragReturn() {
    if (_dragReturn.IsActive()) _dragReturn.Complete();
}

Sequence TownPersonReturner::AnimateSlotPersonReturn(TownPerson* slotPerson, TownPerson* barPerson) {
    TownPersonFactory* factory = _personFactory.Get();
    if (!slotPerson || !barPerson || !factory) return {};
    Transform* parent = _parentTransform.Get() ? _parentTransform.Get() : &transform();
    TownPerson* copy = factory->CreatePerson(barPerson->ToData(), &parent->gameObject());
    if (!copy) return {};
    copy->SetClearButtonActive(false);
    copy->SetCanvasGroupClickable(false);
    copy->transform().SetPosition(slotPerson->transform().position());
    const Vec3 parentScale = parent->lossyScale();
    const Vec3 slotScale = slotPerson->transform().lossyScale();
    // World scale includes the parent's, so a slot at 0.5 under a parent at 2 needs a local 0.25
    // to look the same size.
    copy->transform().SetLocalScale({slotScale.x / parentScale.x, slotScale.y / parentScale.y, 1});
    barPerson->SetCanvasGroupAlpha(0);

    Sequence s = Sequence::Create(this);
    s.Append(ShakeScale(&copy->transform(), _scrollDuration, 0.12f, 12));
    if (TownPersonBar* bar = _personBar.Get()) s.Join(bar->AnimateScrollToEnd(_scrollDuration));
    Ref<TownPerson> copyRef(copy), barRef(barPerson);
    const float moveDuration = _personMoveDuration;
    s.OnComplete(this, [copyRef, barRef, moveDuration] {
        TownPerson* c = copyRef.Get();
        TownPerson* b = barRef.Get();
        if (!c) {
            if (b) b->SetCanvasGroupAlpha(1);
            return;
        }
        if (!b) {
            c->DestroyPerson();
            return;
        }
        // The target is read only now, because the scroll moves the bar card. This flight is not
        // part of the returned sequence, which ends before the copy lands.
        tween::Move(&c->transform(), b->transform().position(), moveDuration).OnComplete(c, [copyRef, barRef] {
            if (TownPerson* cc = copyRef.Get()) cc->DestroyPerson();
            if (TownPerson* bb = barRef.Get()) bb->SetCanvasGroupAlpha(1);
        });
    });
    return s;
}
