#pragma once
// A close button docked on a screen edge that slides in and out. Slides are
// not stopped by later ones: the owner sequences them.
#include "engine/core/Json.h"
#include "engine/core/Multicast.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Button.h"

class DockEdgeButton : public eng::UiBehaviour {
public:
    eng::Ref<eng::RectTransform> _rectTransform;
    eng::Ref<eng::Button> _buttton;
    float _hideX = -120;
    float _showX = 0;
    float _animDuration = 0.4f;
    void Read(eng::JsonReader& r) {
        r.Read("_hideX", _hideX);
        r.Read("_showX", _showX);
        r.Read("_animDuration", _animDuration);
    }

    eng::Multicast<> ButtonClickedCallback;

    // Slides to the shown x; the button lands with a small bump (from 1.2 to
    // its scale, 0.2 s after the slide starts).
    eng::Sequence AnimateShow();
    eng::Sequence AnimateHide();
    void ImmediateShow();
    void ImmediateHide();
    // Always from the hidden position.
    eng::Sequence AnimateEntrance();

protected:
    void Start() override;

private:
    void OnButtonClicked() { ButtonClickedCallback.Invoke(); }
    void SetX(float x);
};
