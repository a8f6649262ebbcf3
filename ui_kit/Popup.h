#pragma once
// The base of every popup: a panel that lives in its scene from the start and
// is shown and hidden any number of times. Animated operations return the
// sequence they start so that callers can append to it, join it or wait for
// it. Every request first finishes the running show or hide (its values jump
// to their end, its pending steps are skipped), so at most one runs.
//
// The shown flag follows the last request, not the picture. The on-hide
// action given to a show runs when the next animated hide starts playing;
// a show asked for before that hide's first step has run replaces the action,
// so the earlier one never runs.
#include <cstdint>

#include "engine/core/Delegate.h"
#include "engine/core/Json.h"
#include "engine/core/Multicast.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiBehaviour.h"

enum class AnimType : int32_t { ScaleUp = 0, ScaleDown = 1, Fade = 2 };

constexpr bool JsonEnumValid(AnimType v) {
    switch (v) {
    case AnimType::ScaleUp:
    case AnimType::ScaleDown:
    case AnimType::Fade:
        return true;
    }
    return false;
}

class Popup : public eng::UiBehaviour {
public:
    using Action = eng::Delegate<void()>;

    // Template values.
    eng::Ref<eng::CanvasGroup> _canvasGroup;
    eng::Ref<eng::RectTransform> _contentRectTransform;
    AnimType _showAnimType = AnimType::ScaleUp;
    void Read(eng::JsonReader& r) { r.Read("_showAnimType", _showAnimType); }

    // (popup, previous flag, new flag), raised on every request, including one
    // that leaves the flag as it was.
    eng::Multicast<Popup*, bool, bool> ShowStateChangedCallback;

    bool IsShow() const { return _isShow; }
    // Only the flag and the callback: nothing is shown or hidden.
    void SetIsShow(bool value);

    virtual eng::Sequence AnimateShow(Action onHide = {});
    virtual void ImmediateShow(Action onHide = {});
    virtual eng::Sequence AnimateHide();
    virtual void ImmediateHide();

    // Building blocks: the three shows and the hide fade, each a new sequence.
    eng::Sequence AnimateShowScaleUp();
    eng::Sequence AnimateShowScaleDown();
    eng::Sequence AnimateFade();
    eng::Sequence AnimateHideFade();

    // The running or last show or hide (a subclass may store a longer one).
    const eng::Sequence& ShowHideTween() const { return _showHideTween; }

protected:
    void Start() override {}
    void OnDestroy() override { _showHideTween.Kill(); }
    virtual void OnPopupPreshow() {}
    virtual void OnPopupPrehide() {}

    // The first steps of every show and hide.
    void ChangeRequest(bool show, const Action* onHide);
    void SetInput(bool on);
    void SetAlpha(float alpha);

    bool _isShow = false;
    eng::Sequence _showHideTween;
    Action _onHide;
};
