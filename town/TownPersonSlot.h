#pragma once
// An empty place in a lot balloon waiting for a person of one requirement:
// its frame and the requirement's label. While a dragged person hovers over
// it the frame grows and its ring turns; a person dropped that does not fit
// shakes the label.
#include <string>

#include "engine/core/Object.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBehaviour.h"
#include "level/Gender.h"
#include "ui_kit/HorizontalPosShaker.h"
#include "ui_kit/Rotator.h"

class TownPersonSlot : public eng::UiBehaviour {
public:
    eng::Ref<eng::CanvasGroup> _canvasGroup;
    eng::Ref<eng::Text> _labelText;
    eng::Ref<eng::Image> _slotImage;
    float _slotHighlightScale = 1.15f;
    eng::Ref<Rotator> _slotRotator;
    eng::Ref<HorizontalPosShaker> _labelShaker;
    // The figure waiting in the frame: a man, a woman or anyone.
    eng::Ref<eng::Image> _silhouetteImage;

    // The slot on the hit object or up to 10 levels above it; null otherwise.
    static TownPersonSlot* GetFromRaycastResult(const eng::RaycastResult& hit);

    void SetCanvasGroupAlpha(float alpha);
    void SetCanvasGrupBlockRaycast(bool value);
    void SetLabelText(const std::string& text);
    void SetSilhouette(Gender gender);
    eng::Sequence AnimateLabelShake();
    void HiglightSlot();
    void UnhighlightSlot();
    bool IsHighlighted() const { return _highlighted; }

private:
    bool _highlighted = false;
};
