#pragma once
// Fades and gates a whole subtree: alpha multiplies down the tree, and any
// group above an element that is not interactable or does not block
// raycasts switches that off for the element. A group that ignores parent
// groups stops the walk up at itself. A tint multiplies the colour of every
// graphic under the group, as alpha does, and a saturation below 1 greys
// their colours (a control's whole look when it is disabled).
#include "engine/core/Engine.h"
#include "engine/ui/UiBehaviour.h"

namespace eng {

class CanvasGroup : public UiBehaviour {
public:
    float alpha() const { return alpha_; }
    void SetAlpha(float a) {
        alpha_ = math::Clamp01(a);
        Engine::NoteLookChange();
    }
    bool interactable() const { return interactable_; }
    void SetInteractable(bool v) { interactable_ = v; }
    bool blocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool v) { blocksRaycasts_ = v; }
    bool ignoreParentGroups() const { return ignoreParentGroups_; }
    void SetIgnoreParentGroups(bool v) {
        ignoreParentGroups_ = v;
        Engine::NoteLookChange();
    }
    Color tint() const { return tint_; }
    void SetTint(Color c) {
        tint_ = c;
        Engine::NoteLookChange();
    }
    float saturation() const { return saturation_; }
    void SetSaturation(float s) {
        saturation_ = math::Clamp01(s);
        Engine::NoteLookChange();
    }

    // The product of the alphas of the groups governing `go`.
    static float EffectiveAlpha(const GameObject& go);
    // The product of the tints of the groups governing `go`, its alpha times
    // their alphas.
    static Color EffectiveTint(const GameObject& go);
    // The product of the saturations of the groups governing `go`.
    static float EffectiveSaturation(const GameObject& go);
    static bool AllowsInteraction(const GameObject& go);
    static bool AllowsRaycasts(const GameObject& go);

private:
    float alpha_ = 1;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
    Color tint_ = Color::White();
    float saturation_ = 1;
};

} // namespace eng
