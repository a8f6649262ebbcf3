/*
 * Sweeps the shine with one looping, speed-based sequence, while a check in each late update hides
 * its graphics when the button looks disabled. The two work apart: hiding leaves the sequence and
 * the playing flag as they are, so the shine reappears wherever the sweep has got to.
 */
#include "ui_kit/ButtonShine.h"

#include <cmath>
#include <utility>

#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Graphic.h"

using namespace eng;

Sequence ButtonShine::StartTween() {
    _isPlaying = true;
    _tween.Kill();
    gameObject().SetActive(true);
    RectTransform* parent = _parent.Get() ? _parent.Get() : rectTransform().parentRect();
    float width = _overrideParentWidth > 0 ? _overrideParentWidth : parent ? parent->rect().width : 0.f;
    float own = rectTransform().rect().width;
    float y = rectTransform().anchoredPosition().y;
    rectTransform().SetAnchoredPosition({0, 0});
    // Written as a negation so that NaN is refused along with 0 and negative speeds. The object
    // stays active and IsPlaying stays true, but the returned sequence is empty.
    if (!(_moveSpeed > 0) || !std::isfinite(_moveSpeed)) {
        Log::Warning("[ButtonShine] " + gameObject().name() + ": a move speed above 0 is needed to sweep");
        _tween = {};
        return _tween;
    }
    Sequence s = Sequence::Create(this);
    // The target is the parent's width plus the shine's own: 200 and 40 give 240, which takes 2
    // seconds at 120 units per second.
    s.Append(tween::AnchorPos(&rectTransform(), {width + own, y}, _moveSpeed).SetSpeedBased().SetEase(Ease::Linear));
    s.AppendInterval(_loopDelay);
    s.SetLoops(_loopCount, LoopType::Restart);
    _tween = s;
    return s;
}

void ButtonShine::LateUpdate() {
    // The button is looked up once, on the first late update; when none is found then, the
    // graphics are left alone from there on.
    if (!std::exchange(_looked, true)) _button = GetComponentInParent<Selectable>();
    Selectable* button = _button.Get();
    if (!button) return;
    // Hidden only when both hold: the button uses the group tint and is not interactable.
    const bool show = button->transition() != Selectable::Transition::GroupTint || button->interactable();
    for (Graphic* g : gameObject().GetComponents<Graphic>())
        if (g->enabled() != show) g->SetEnabled(show);
}

void ButtonShine::StopTween() {
    _isPlaying = false;
    gameObject().SetActive(false);
    _tween.Kill();
}
