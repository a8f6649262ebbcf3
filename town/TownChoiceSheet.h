#pragma once
// What the two bottom sheets of the town page share (the building choice
// and the birth choice): the sheet that fades in while its bar stretches up,
// items that pop in, a sparkle, the close button docked on the edge, and the
// fade out.
#include <vector>

#include "engine/core/Multicast.h"
#include "engine/core/Object.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiBehaviour.h"
#include "ui_kit/DockEdgeButton.h"

class TownChoiceSheet : public eng::UiBehaviour {
public:
    eng::Ref<eng::CanvasGroup> _parentCanvasGroup;
    eng::Ref<DockEdgeButton> _closeButton;
    eng::Ref<eng::RectTransform> _barRectTransform;
    eng::Ref<eng::GameObject> _blinkParticleGO;
    float _showDuration = 0.15f;
    float _barScaleDuration = 0.3f;
    float _itemScaleDuration = 0.3f;
    float _itemScaleInterval = 0.1f;
    float _hideDuration = 0.15f;

    eng::Multicast<> CloseCallback;

    // Input off, sparkle off, fading out.
    eng::Tween AnimateHide();
    void ImmediateHide();
    bool IsShowing() const { return _isShowing; }

protected:
    void Awake() override;
    void OnDestroy() override { _showSequence.Kill(); }
    void OnCloseButtonClicked();
    // Stops a running show; the bar flat, sparkle off, the sheet clear but
    // taking input, the close button away, every item at scale 0; then the
    // fade in joined by the bar stretching up after half the fade.
    eng::Sequence BeginShow(const std::vector<eng::Transform*>& items);
    // Item scaling to 1 with a small overshoot.
    eng::Tween ItemIn(eng::Transform* item) const;
    void SetSparkle(bool on);
    void SetInput(bool value);

    eng::Sequence _showSequence;

private:
    bool _isShowing = false;
};
