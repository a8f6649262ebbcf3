/*
 * Derives a state from the press flag and interactability, and puts the matching look on a graphic
 * or canvas group. ApplyState runs on input and every late update, but writes only when the state
 * differs from applied_. Changes to the look's settings reset applied_ to force a new write, and
 * ClearLook undoes the look before its transition or target is replaced.
 */
#include "engine/ui/Selectable.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace eng {

void Selectable::SetInteractable(bool v) {
    interactable_ = v;
    // Drops the press, so enabling the control again does not show it as pressed.
    if (!v) pressed_ = false;
    ApplyState();
}

bool Selectable::IsInteractable() const { return interactable_ && CanvasGroup::AllowsInteraction(gameObject()); }

void Selectable::SetTransition(Transition t) {
    if (t == transition_) return;
    // Must run before transition_ changes, because ClearLook uses it to find what to reset.
    ClearLook();
    transition_ = t;
    // The group has to exist before Reapply, since ApplyState skips the tint without one.
    if (t == Transition::GroupTint && !GetComponent<CanvasGroup>()) gameObject().AddComponent<CanvasGroup>();
    Reapply();
}

void Selectable::SetTargetGraphic(Graphic* g) {
    ClearLook();
    targetGraphic_ = g;
    Reapply();
}

Graphic* Selectable::targetGraphic() const {
    if (Graphic* g = targetGraphic_.Get()) return g;
    return GetComponent<Graphic>();
}

Selectable::State Selectable::currentState() const {
    if (!IsInteractable()) return State::Disabled;
    return pressed_ ? State::Pressed : State::Normal;
}

void Selectable::OnPointerDown(PointerEventData&) {
    if (!IsInteractable()) return;
    pressed_ = true;
    ApplyState();
}

void Selectable::OnPointerUp(PointerEventData&) {
    // Not guarded by IsInteractable, so a release counts even if a group shut input during the
    // press.
    pressed_ = false;
    ApplyState();
}

void Selectable::OnEnable() {
    applied_.reset();
    ApplyState();
}

void Selectable::OnDisable() {
    pressed_ = false;
    ClearLook();
}

void Selectable::ClearLook() {
    applied_.reset();
    if (transition_ == Transition::GroupTint) {
        if (auto* group = GetComponent<CanvasGroup>()) {
            group->SetTint(Color::White());
            group->SetSaturation(1);
        }
        return;
    }
    if (Graphic* g = targetGraphic()) {
        g->SetTint(Color::White());
        if (auto* img = dynamic_cast<Image*>(g)) img->SetOverrideSprite(std::nullopt);
    }
}

void Selectable::ApplyState() {
    State s = currentState();
    // Here the disabled state came from a group above, not from the control's own flag, so the
    // whole control keeps its normal look.
    if (transition_ == Transition::GroupTint && s == State::Disabled && interactable_) s = State::Normal;
    if (applied_ == s) return;
    applied_ = s;
    const Color tint = s == State::Pressed ? colors_.pressed : s == State::Disabled ? colors_.disabled : colors_.normal;
    if (transition_ == Transition::GroupTint) {
        if (auto* group = GetComponent<CanvasGroup>()) {
            group->SetTint(tint);
            group->SetSaturation(s == State::Disabled ? colors_.disabledSaturation : 1.f);
        }
        return;
    }
    Graphic* g = targetGraphic();
    if (!g) return;
    switch (transition_) {
        case Transition::None:
            g->SetTint(Color::White());
            break;
        case Transition::ColorTint:
            g->SetTint(tint);
            break;
        case Transition::SpriteSwap:
            // In the normal state the override is cleared with nullopt.
            if (auto* img = dynamic_cast<Image*>(g))
                img->SetOverrideSprite(s == State::Pressed    ? spriteState_.pressed
                                       : s == State::Disabled ? spriteState_.disabled
                                                              : std::nullopt);
            break;
        case Transition::GroupTint: break;
    }
}

} // namespace eng
