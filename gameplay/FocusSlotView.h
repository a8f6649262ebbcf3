#pragma once
// An enlarged copy of the card a finger holds, with the person's occupation
// under it. The copy grows out of the card's place on screen and goes back
// there when every finger has lifted; then the card shows again. At most one
// copy exists.
#include <string>

#include "engine/core/Delegate.h"
#include "engine/scene/Camera.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBehaviour.h"
#include "level/SlotMono.h"
#include "ui_kit/WorldToViewportTransformer.h"

class FocusSlotView : public eng::UiBehaviour {
public:
    eng::Ref<eng::Camera> _camera;
    eng::Ref<eng::CanvasGroup> _canvasGroup;
    eng::Ref<eng::RectTransform> _slotRefWithOccTransform;
    eng::Ref<eng::RectTransform> _slotRefNoOccTransform;
    eng::Ref<eng::Text> _occupationText;
    eng::Ref<WorldToViewportTransformer> _viewportTransformer;
    // Behind the occupation line, shown only with one.
    eng::Ref<eng::GameObject> _occupationPlate;

    virtual eng::Sequence AnimateShow(SlotMono* refSlotMono, const std::string& label, eng::Delegate<void()> onHide);
    virtual void ImmediateShow(eng::Delegate<void()> onHide);
    virtual eng::Sequence AnimateHide();
    virtual void ImmediateHide();

    static bool IsTouchExist();
    bool IsShown() const { return _isShow; }
    // The copy on show, null when hidden.
    SlotMono* ShownCopy() const { return _showSlotMono.Get(); }

protected:
    void Update() override;
    void OnDestroy() override { _showHideTween.Kill(); }

private:
    void SetInput(bool on);
    void DestroyCopy();
    void RunOnHide();
    // The card's place and its size on screen, in this view's units.
    eng::Vec2 ScreenPlaceOf(SlotMono& slot) const;
    float OnScreenScale() const;

    bool _isShow = false;
    eng::Sequence _showHideTween;
    eng::Delegate<void()> _onHide;
    eng::Ref<SlotMono> _showSlotMono;
    eng::Ref<SlotMono> _refSlotMono;
};
