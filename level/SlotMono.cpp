/*
 * Carries out a slot's state changes, judges its clue and builds the animations that views share.
 * Both ways of changing state with notice store the new state first, then call the view's hook,
 * then raise the callback. Answer slots are held as references that may no longer resolve, so each
 * reader checks them. The win bob is the one tween kept in a field, because it loops without end
 * and has to be killed.
 */
#include "level/SlotMono.h"

#include <algorithm>

#include "core/TransformExtension.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"

std::vector<SlotMono*> SlotMono::AnswerSlots() const {
    std::vector<SlotMono*> out;
    out.reserve(_answerSlots.size());
    // References that no longer resolve are skipped, so the result can be shorter than the list
    // that was set.
    for (const auto& s : _answerSlots)
        if (SlotMono* p = s.Get()) out.push_back(p);
    return out;
}

void SlotMono::SetAnswerSlots(const std::vector<SlotMono*>& slots) {
    _answerSlots.assign(slots.begin(), slots.end());
}

eng::Sequence SlotMono::InternalAnimateChangeState(::SlotState /*from*/, ::SlotState /*to*/) {
    return eng::Sequence::Create(this);
}

eng::Tween SlotMono::AnimateOpenWrong() {
    // Sets the rotation to identity at the end, so the shake leaves no tilt behind.
    return eng::tween::ShakeRotation(&transform(), 0.5f, eng::Vec3{15, 15, 15}, 24, 90, true)
        .OnComplete(this, [this] { transform().SetLocalRotation(eng::Quat()); });
}

// Leaves the slot at 0.9 scale; AnimatePressAbort brings it back to 1.
eng::Tween SlotMono::AnimatePressActive(bool /*isOpenMode*/) { return eng::tween::Scale(&transform(), 0.9f, 0.1f); }

eng::Tween SlotMono::AnimatePressAbort() { return eng::tween::Scale(&transform(), 1.f, 0.1f); }

eng::Tween SlotMono::AnimateHighlightAnswer() {
    // The scale jumps as soon as this is called; the sequence then holds it for 0.1 s and eases
    // back over 0.7 s.
    transform().SetLocalScale(eng::Vec3{1.1f, 1.1f, 1.1f});
    return eng::Sequence::Create(this)
        .AppendInterval(0.1f)
        .Append(eng::tween::Scale(&transform(), 1.f, 0.7f).SetEase(eng::Ease::OutBack, 2.f));
}

eng::Tween SlotMono::AnimateHighlightCriminal() {
    return eng::Sequence::Create(this)
        .AppendCallback(this, [this] { HighlightCriminalCallback.Invoke(this); })
        .Append(eng::tween::Scale(&transform(), 1.08f, 0.3f).SetEase(eng::Ease::OutSine))
        .Append(eng::tween::Scale(&transform(), 0.9f, 0.3f).SetEase(eng::Ease::InSine))
        .Append(eng::tween::Scale(&transform(), 1.f, 0.3f).SetEase(eng::Ease::OutSine));
}

eng::Tween SlotMono::AnimateWin() {
    // Two bobs at once would both add relative moves to the same transform.
    _winTween.Kill();
    eng::Random& rng = eng::Random::Shared();
    // Lead and rest are drawn once per call, giving each slot its own steady cycle of 2.01 to 3.5
    // s, so neighbours do not bob in step.
    float lead = rng.Range(0.01f, 0.5f);
    float rest = rng.Range(1.f, 2.f);
    eng::Sequence seq = eng::Sequence::Create(this);
    seq.AppendInterval(lead)
        .Append(eng::tween::MoveY(&transform(), 0.2f, 0.5f).SetEase(eng::Ease::OutSine).SetRelative())
        .Append(eng::tween::MoveY(&transform(), -0.2f, 0.5f).SetEase(eng::Ease::InSine).SetRelative())
        .AppendInterval(rest)
        .SetLoops(-1);
    _winTween = seq;
    return seq;
}

SlotMono* SlotMono::GetFromRaycast(eng::GameObject* hit) {
    if (!hit) return nullptr;
    return TransformExtension::GetInParentRecursive<SlotMono>(hit->transform(), 10);
}

bool SlotMono::HasAnswerSlot(const SlotMono* slot) const {
    // Without the null test, a null argument would match a reference that no longer resolves.
    return slot && std::any_of(_answerSlots.begin(), _answerSlots.end(),
                               [slot](const eng::Ref<SlotMono>& s) { return s.Get() == slot; });
}

bool SlotMono::IsAnswerSet() const { return DataMap().contains(std::string(LevelSlotUtil::DataKeyAnswer)); }

bool SlotMono::IsCompleted() const {
    for (const auto& ref : _answerSlots) {
        const SlotMono* s = ref.Get();
        if (!s || s->IsEmptySlot()) continue;
        // Relies on the numeric order of the states: Closed (100) blocks completion, while
        // ClosedMarked (150), Opened (200) and Cleared (300) pass.
        if (static_cast<int32_t>(s->_slotState) < static_cast<int32_t>(::SlotState::ClosedMarked)) return false;
    }
    return true;
}

void SlotMono::SetState(::SlotState state) {
    ::SlotState old = _slotState;
    // Stored before the hook and the callback, so both see the new state. Setting the current
    // state again still raises the callback.
    _slotState = state;
    InternalSetStateTo(state);
    SlotStateChangedCallback.Invoke(this, old, state);
}

eng::Sequence SlotMono::AnimateChangeState(::SlotState state) {
    ::SlotState old = _slotState;
    _slotState = state;
    // The transition is built before listeners run, but they are called before the caller can play
    // it.
    eng::Sequence transition = InternalAnimateChangeState(old, state);
    SlotStateChangedCallback.Invoke(this, old, state);
    return transition;
}

void SlotMono::SetAnchorPos(float x, float y) { rectTransform().SetAnchoredPosition({x, y}); }

void SlotMono::DestroySlot() { eng::Destroy(&gameObject()); }

// An override must call this one, or the endless bob is not killed with the slot.
void SlotMono::OnDestroy() { _winTween.Kill(); }
