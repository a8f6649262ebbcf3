/*
 * Runs the common opening and closing of a choice sheet. BeginShow resets every part to its start
 * state and returns a sequence that derived sheets extend with ItemIn tweens and keep in
 * _showSequence. The hide methods turn input and sparkle off at once, whatever the fade does.
 */
#include "town/TownChoiceSheet.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"

using namespace eng;

void TownChoiceSheet::Awake() {
    if (DockEdgeButton* close = _closeButton.Get()) close->ButtonClickedCallback.Add(this, [this] { OnCloseButtonClicked(); });
}

void TownChoiceSheet::OnCloseButtonClicked() {
    // Input is already off and IsShowing already false when the listeners of CloseCallback run.
    AnimateHide();
    CloseCallback.Invoke();
}

void TownChoiceSheet::SetSparkle(bool on) {
    if (GameObject* go = _blinkParticleGO.Get()) go->SetActive(on);
}

void TownChoiceSheet::SetInput(bool value) {
    if (CanvasGroup* g = _parentCanvasGroup.Get()) {
        g->SetInteractable(value);
        g->SetBlocksRaycasts(value);
    }
}

Sequence TownChoiceSheet::BeginShow(const std::vector<Transform*>& items) {
    // The old show must stop before the resets below, or its tweens would go on writing the same
    // scales and alpha.
    _showSequence.Kill();
    _isShowing = true;
    if (RectTransform* bar = _barRectTransform.Get()) {
        Vec3 s = bar->localScale();
        bar->SetLocalScale({s.x, 0, s.z});
    }
    SetSparkle(false);
    CanvasGroup* group = _parentCanvasGroup.Get();
    if (group) group->SetAlpha(0);
    SetInput(true);
    if (DockEdgeButton* close = _closeButton.Get()) close->ImmediateHide();
    for (Transform* item : items)
        if (item) item->SetLocalScale({0, 0, 0});

    Sequence s = Sequence::Create(this);
    s.Append(tween::Fade(group, 1, _showDuration).SetEase(Ease::Linear));
    if (RectTransform* bar = _barRectTransform.Get()) {
        // The height is already 0 here; only x and z of this copy are used, to keep the width and
        // depth while y is animated.
        const Vec3 scale = bar->localScale();
        Ref<RectTransform> ref(bar);
        // With the default times the stretch starts at 0.075 s and takes 0.3 s, so it outlasts the
        // 0.15 s fade.
        s.Join(tween::To<float>(
                   bar, [ref] { return ref ? ref->localScale().y : 1.f; },
                   [ref, scale](float y) {
                       if (ref) ref->SetLocalScale({scale.x, y, scale.z});
                   },
                   1.f, _barScaleDuration)
                   .SetEase(Ease::OutBack)
                   .SetDelay(_showDuration / 2));
    }
    return s;
}

Tween TownChoiceSheet::ItemIn(Transform* item) const {
    return tween::Scale(item, 1.f, _itemScaleDuration).SetEase(Ease::OutBack);
}

Tween TownChoiceSheet::AnimateHide() {
    _isShowing = false;
    SetInput(false);
    SetSparkle(false);
    return tween::Fade(_parentCanvasGroup.Get(), 0, _hideDuration).SetEase(Ease::Linear);
}

void TownChoiceSheet::ImmediateHide() {
    // Killed first, since a show still running would raise the alpha again after it is set to 0
    // below.
    _showSequence.Kill();
    _isShowing = false;
    SetInput(false);
    SetSparkle(false);
    if (CanvasGroup* g = _parentCanvasGroup.Get()) g->SetAlpha(0);
}
