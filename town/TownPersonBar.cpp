/*
 * Connects the filter tabs to the bar's listeners and switches them so that one is active. A tab
 * click comes to OnPersonBarTabClicked, which may refuse it; otherwise the tabs are switched,
 * their change reports are passed on, and the click itself is reported last. The scroll list
 * methods do nothing when the reference they need is unset.
 */
#include "town/TownPersonBar.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "town/TownPerson.h"

void TownPersonBar::Awake() {
    // The first tab starts active before anyone listens, so that is not reported.
    std::vector<TownPersonBarTab*> tabs = Tabs();
    if (!tabs.empty()) ActivateTabExclusive(tabs.front());
    for (TownPersonBarTab* tab : tabs) {
        tab->ClickedCallback.Add(this, [this](TownPersonBarTab* t) { OnPersonBarTabClicked(t); });
        tab->TabActiveChangedCallback.Add(this, [this](TownPersonBarTab* t, bool v) { OnPersonBarTabActiveChanged(t, v); });
    }
}

void TownPersonBar::SetCanFilterPerson(eng::Owner owner, std::function<bool()> canFilter) {
    canFilterOwner_ = std::move(owner);
    canFilter_ = std::move(canFilter);
}

std::vector<TownPersonBarTab*> TownPersonBar::Tabs() const {
    std::vector<TownPersonBarTab*> out;
    for (const auto& t : _tabs)
        if (TownPersonBarTab* tab = t.Get()) out.push_back(tab);
    return out;
}

void TownPersonBar::OnPersonBarTabClicked(TownPersonBarTab* tab) {
    // A refusal leaves the tabs as they are and reports nothing. Once the owner is gone the
    // predicate is no longer asked, and filtering is free.
    if (canFilter_ && canFilterOwner_.Alive() && !canFilter_()) return;
    ActivateTabExclusive(tab);
    TabClickedCallback.Invoke(tab);
}

void TownPersonBar::OnPersonBarTabActiveChanged(TownPersonBarTab* tab, bool value) {
    TabActiveChangedCallback.Invoke(tab, value);
}

void TownPersonBar::ActivateTabExclusive(TownPersonBarTab* tab) {
    // Tabs are set in list order and each one reports, changed or not. Going from the second tab
    // back to the first, listeners hear the first turn on while the second is still active.
    for (TownPersonBarTab* t : Tabs()) t->SetTabActive(t == tab);
}

void TownPersonBar::DisableFilter() {
    std::vector<TownPersonBarTab*> tabs = Tabs();
    // Skips the permission check and the click report, and stays silent when the first tab is
    // already active.
    if (!tabs.empty() && !tabs.front()->IsTabActive()) ActivateTabExclusive(tabs.front());
}

void TownPersonBar::AddPerson(TownPerson* person) {
    eng::RectTransform* content = _personParentTransform.Get();
    if (!person || !content) return;
    person->transform().SetParent(content, false);
}

eng::Tween TownPersonBar::AnimateScrollToEnd(float duration) {
    eng::ScrollRect* scroll = _scrollRect.Get();
    if (!scroll) return {};
    // The tween can outlive the scroll rect, so its lambdas hold a Ref and test it on each call.
    eng::Ref<eng::ScrollRect> ref(scroll);
    return eng::tween::To<float>(
        scroll, [ref] { return ref ? ref->horizontalNormalizedPosition() : 1.f; },
        [ref](float v) {
            if (ref) ref->SetHorizontalNormalizedPosition(v);
        },
        1.f, duration);
}

void TownPersonBar::SetScrollRectEnabled(bool value) {
    if (eng::ScrollRect* s = _scrollRect.Get()) {
        if (!value) s->StopMovement();
        s->SetEnabled(value);
    }
}

void TownPersonBar::SetBarActive(bool value) { gameObject().SetActive(value); }

void TownPersonBar::SetPersonViewActive(bool value) {
    if (eng::RectTransform* content = _personParentTransform.Get()) content->gameObject().SetActive(value);
}
