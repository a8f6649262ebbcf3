/*
 * Shows and hides a panel, at once or as a sequence. Each of the four operations begins with
 * ChangeRequest, which sets the flag, raises the callback and finishes the running sequence. The
 * animated ones then build a new sequence from the building blocks and store it in _showHideTween,
 * where the next request finds it.
 */
#include "ui_kit/Popup.h"

#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"

using namespace eng;

void Popup::SetIsShow(bool value) {
    bool previous = _isShow;
    _isShow = value;
    ShowStateChangedCallback.Invoke(this, previous, value);
}

// A null `onHide` keeps the stored action, which is how the hides leave it alone; a show passes a
// pointer even to an empty action, so it clears the one before.
void Popup::ChangeRequest(bool show, const Action* onHide) {
    SetIsShow(show);
    if (onHide) _onHide = *onHide;
    // Finish whatever runs: its values jump to their end and its pending steps
    // (input switches, the on-hide step) are skipped.
    if (_showHideTween) _showHideTween.Kill(true);
    _showHideTween = {};
}

void Popup::SetInput(bool on) {
    if (CanvasGroup* g = _canvasGroup.Get()) {
        g->SetBlocksRaycasts(on);
        g->SetInteractable(on);
    }
}

void Popup::SetAlpha(float alpha) {
    if (CanvasGroup* g = _canvasGroup.Get()) g->SetAlpha(alpha);
}

Sequence Popup::AnimateShow(Action onHide) {
    ChangeRequest(true, &onHide);
    // Called after the old sequence has jumped to its end, so what the hook sets is not
    // overwritten by that jump.
    OnPopupPreshow();
    Sequence s = Sequence::Create(this);
    switch (_showAnimType) {
    case AnimType::ScaleUp: s.Append(AnimateShowScaleUp()); break;
    case AnimType::Fade: s.Append(AnimateFade()); break;
    // ScaleDown, and also a value outside the enum.
    default: s.Append(AnimateShowScaleDown()); break;
    }
    _showHideTween = s;
    return s;
}

void Popup::ImmediateShow(Action onHide) {
    ChangeRequest(true, &onHide);
    SetAlpha(1);
    SetInput(true);
    if (RectTransform* c = _contentRectTransform.Get()) c->SetLocalScale({1, 1, 1});
    OnPopupPreshow();
}

Sequence Popup::AnimateHide() {
    ChangeRequest(false, nullptr);
    OnPopupPrehide();
    Sequence s = Sequence::Create(this);
    s.AppendCallback(this, [this] {
        // Emptied before it runs, so the action runs once, and a show requested from inside it can
        // store a new action that stays.
        Action onHide = std::exchange(_onHide, Action{});
        onHide.Run();
    });
    s.Append(AnimateHideFade());
    _showHideTween = s;
    return s;
}

void Popup::ImmediateHide() {
    ChangeRequest(false, nullptr);
    SetAlpha(0);
    SetInput(false);
    // Kept: a later hide without a show in between runs it again.
    Action onHide = _onHide;
    // Run from a copy, since the action may itself request a show and replace _onHide.
    onHide.Run();
    OnPopupPrehide();
}

Sequence Popup::AnimateShowScaleUp() {
    if (RectTransform* c = _contentRectTransform.Get()) c->SetLocalScale({0, 0, 0});
    Sequence s = Sequence::Create(this);
    // Input comes on with the first step, so the popup takes clicks while it is still fading in.
    s.AppendCallback(this, [this] { SetInput(true); });
    s.Append(tween::Fade(_canvasGroup.Get(), 1, 0.3f).SetEase(Ease::Linear));
    s.Join(tween::Scale(_contentRectTransform.Get(), 1.f, 0.4f).SetEase(Ease::OutBack).SetDelay(0.1f));
    return s;
}

Sequence Popup::AnimateShowScaleDown() {
    if (RectTransform* c = _contentRectTransform.Get()) c->SetLocalScale({1, 1, 1});
    Sequence s = Sequence::Create(this);
    s.AppendCallback(this, [this] { SetInput(true); });
    s.Append(tween::Fade(_canvasGroup.Get(), 1, 0.3f).SetEase(Ease::Linear));
    s.Join(tween::Scale(_contentRectTransform.Get(), 1.f, 0.4f).From(1.2f));
    return s;
}

Sequence Popup::AnimateFade() {
    // The fade does not touch the scale, so a size left by something else is reset here.
    if (RectTransform* c = _contentRectTransform.Get()) c->SetLocalScale({1, 1, 1});
    Sequence s = Sequence::Create(this);
    s.AppendCallback(this, [this] { SetInput(true); });
    s.Append(tween::Fade(_canvasGroup.Get(), 1, 0.3f).SetEase(Ease::Linear));
    return s;
}

Sequence Popup::AnimateHideFade() {
    Sequence s = Sequence::Create(this);
    s.AppendCallback(this, [this] { SetInput(false); });
    s.Append(tween::Fade(_canvasGroup.Get(), 0, 0.2f).SetEase(Ease::Linear));
    return s;
}
