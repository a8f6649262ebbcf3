/*
 * Moves a button between a hidden and a shown anchored x, by tween or at once, and passes its
 * clicks on to ButtonClickedCallback.
 */
#include "ui_kit/DockEdgeButton.h"

#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"

using namespace eng;

void DockEdgeButton::Start() {
    if (Button* b = _buttton.Get()) b->onClick += Delegate<void()>::Method(this, &DockEdgeButton::OnButtonClicked);
}

Sequence DockEdgeButton::AnimateShow() {
    Sequence s = Sequence::Create(this);
    RectTransform* rt = _rectTransform.Get();
    s.Append(tween::AnchorPosX(rt, _showX, _animDuration));
    // The bump runs beside the slide and outlasts it: with the default 0.4 s, the slide ends at
    // 0.4 s and the bump at 0.2 + 0.4 = 0.6 s.
    if (rt) s.Join(tween::Scale(rt, rt->localScale(), _animDuration).From(Vec3{1.2f, 1.2f, 1.2f}).SetDelay(0.2f));
    return s;
}

Sequence DockEdgeButton::AnimateHide() {
    Sequence s = Sequence::Create(this);
    s.Append(tween::AnchorPosX(_rectTransform.Get(), _hideX, _animDuration));
    return s;
}

void DockEdgeButton::SetX(float x) {
    if (RectTransform* rt = _rectTransform.Get()) rt->SetAnchoredPosition({x, rt->anchoredPosition().y});
}

void DockEdgeButton::ImmediateShow() { SetX(_showX); }
void DockEdgeButton::ImmediateHide() { SetX(_hideX); }

Sequence DockEdgeButton::AnimateEntrance() {
    ImmediateHide();
    return AnimateShow();
}
