/*
 * Turns a click into a callback and applies the active state to the tab's background, icon and
 * label, at once or animated. Both ways store the state before they report it, as listeners read
 * it back through ItemActiveState.
 */
#include "main_menu/MainMenuTabItem.h"

#include "core/TransformExtension.h"
#include "engine/tween/UiTweens.h"

void MainMenuTabItem::Awake() {
    if (eng::Button* b = _button.Get()) b->onClick += eng::Delegate<void()>::Method(this, &MainMenuTabItem::OnButtonClicked);
}

void MainMenuTabItem::OnButtonClicked() { ButtonClickedCallback.Invoke(this); }

void MainMenuTabItem::SetItemActive(bool value) {
    // A running animation would go on writing over the values set below.
    _tween.Kill();
    _itemActiveState = value;
    if (eng::CanvasGroup* g = _activeBackgroundCanvasGroup.Get()) g->SetAlpha(value ? 1.f : 0.f);
    eng::RectTransform* icon = _iconRectTransform.Get();
    if (eng::RectTransform* ref = StateRef(value); icon && ref) TransformExtension::CopyRectProperties(*icon, *ref, true);
    if (eng::Text* t = _nameText.Get()) t->SetEnabled(value);
    ItemActiveChangedCallback.Invoke(this);
}

eng::Sequence MainMenuTabItem::AnimateItemActive(bool value, std::optional<float> duration) {
    _tween.Kill();
    _itemActiveState = value;
    if (eng::Text* t = _nameText.Get()) t->SetEnabled(value);
    const float d = duration.value_or(_animDuration);
    eng::Sequence s = eng::Sequence::Create(this);
    // The fade and the icon's move run side by side, both for d seconds: 0.15 unless the caller or
    // the scene gives another value.
    if (eng::CanvasGroup* g = _activeBackgroundCanvasGroup.Get()) s.Append(eng::tween::Fade(g, value ? 1.f : 0.f, d));
    eng::RectTransform* icon = _iconRectTransform.Get();
    if (eng::RectTransform* ref = StateRef(value); icon && ref)
        s.Join(TransformExtension::AnimateRectProperties(*icon, *ref, d, true));
    // Kept so that the next change or OnDestroy can stop it.
    _tween = s;
    // Told at once: the page follows the tap, not the end of the animation.
    ItemActiveChangedCallback.Invoke(this);
    return s;
}

void MainMenuTabItem::SetNotifActive(bool value) {
    if (eng::GameObject* dot = _notifGO.Get()) dot->SetActive(value);
}
