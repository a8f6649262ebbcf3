#pragma once
// Fades and gates a whole subtree: alpha multiplies down the tree, and any
// group above an element that is not interactable or does not block
// raycasts switches that off for the element. A group that ignores parent
// groups stops the walk up at itself.
#include "engine/ui/UiBehaviour.h"

namespace eng {

class CanvasGroup : public UiBehaviour {
public:
    float alpha() const { return alpha_; }
    void SetAlpha(float a) { alpha_ = math::Clamp01(a); }
    bool interactable() const { return interactable_; }
    void SetInteractable(bool v) { interactable_ = v; }
    bool blocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool v) { blocksRaycasts_ = v; }
    bool ignoreParentGroups() const { return ignoreParentGroups_; }
    void SetIgnoreParentGroups(bool v) { ignoreParentGroups_ = v; }

    // The product of the alphas of the groups governing `go`.
    static float EffectiveAlpha(const GameObject& go);
    static bool AllowsInteraction(const GameObject& go);
    static bool AllowsRaycasts(const GameObject& go);

private:
    float alpha_ = 1;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

} // namespace eng
