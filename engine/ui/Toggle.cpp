/*
 * Flips toggles and keeps a group exclusive. Every change of state goes through Toggle::Set;
 * switching on calls back into the group, which calls Set(false) on the others. switchingOff_ lets
 * those calls past the rule that refuses to switch a grouped toggle off.
 */
#include "engine/ui/Toggle.h"

#include <algorithm>

namespace eng {

void Toggle::SetGraphic(Graphic* g) {
    graphic_ = g;
    ShowGraphic();
}

ToggleGroup* Toggle::group() const { return group_.Get(); }

void Toggle::SetGroup(ToggleGroup* g) {
    if (ToggleGroup* old = group_.Get()) old->Unregister(this);
    group_ = g;
    if (g) {
        g->Register(this);
        // Joining while on switches the other members off, and their events fire.
        if (isOn_) g->NotifyToggleOn(this, true);
    }
}

void Toggle::ShowGraphic() {
    if (Graphic* g = graphic_.Get()) g->SetEnabled(isOn_);
}

void Toggle::Set(bool v, bool notify) {
    if (v == isOn_) return;
    ToggleGroup* g = group_.Get();
    // The last toggle on in a group that needs one stays on.
    if (!v && g && !g->allowSwitchOff() && !g->switchingOff_) return;
    isOn_ = v;
    ShowGraphic();
    // isOn_ is already set, and the others go off first, so their events come before this toggle's
    // own.
    if (v && g) g->NotifyToggleOn(this, notify);
    if (notify) onValueChanged.Invoke(isOn_);
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (!IsActive() || !IsInteractable()) return;
    SetIsOn(!isOn_);
}

bool ToggleGroup::AnyTogglesOn() const { return !ActiveToggles().empty(); }

// Active means switched on here; whether the object itself is active is not checked.
std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (auto& t : toggles_)
        if (Toggle* p = t.Get(); p && p->isOn()) out.push_back(p);
    return out;
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
    switchingOff_ = true;
    for (auto& t : toggles_)
        if (Toggle* p = t.Get()) p->Set(false, notify);
    switchingOff_ = false;
}

void ToggleGroup::Register(Toggle* t) {
    if (std::find(toggles_.begin(), toggles_.end(), Ref<Toggle>(t)) == toggles_.end()) toggles_.emplace_back(t);
}

void ToggleGroup::Unregister(Toggle* t) {
    // Also drops references whose toggle is gone.
    std::erase_if(toggles_, [&](const Ref<Toggle>& x) { return !x || x.Get() == t; });
}

void ToggleGroup::NotifyToggleOn(Toggle* on, bool notify) {
    switchingOff_ = true;
    for (auto& t : toggles_)
        if (Toggle* p = t.Get(); p && p != on) p->Set(false, notify);
    switchingOff_ = false;
}

} // namespace eng
