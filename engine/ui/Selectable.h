#pragma once
// Base of the controls: whether it takes input (its own flag and the canvas
// groups above it), and its look per state: tinting its target graphic,
// tinting the whole control (every graphic under its object, through the
// canvas group the transition puts there), or swapping the sprite of its
// target graphic. The whole control looks disabled by its own flag only: a
// group above that shuts input for a moment (a popup fading in) leaves it.
#include <optional>

#include "engine/ui/EventHandlers.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace eng {

class Selectable : public UiBehaviour, public IPointerDownHandler, public IPointerUpHandler {
public:
    enum class Transition { None, ColorTint, SpriteSwap, GroupTint };
    enum class State { Normal, Pressed, Disabled };
    struct ColorBlock {
        Color normal{1, 1, 1, 1};
        Color pressed{0.784f, 0.784f, 0.784f, 1};
        Color disabled{0.784f, 0.784f, 0.784f, 0.5f};
        // GroupTint only: how much colour a disabled control keeps (0: grey).
        float disabledSaturation = 1;
    };
    struct SpriteState {
        std::optional<Sprite> pressed, disabled;
    };

    bool interactable() const { return interactable_; }
    void SetInteractable(bool v);
    // Its own flag and every canvas group above it.
    bool IsInteractable() const;
    Transition transition() const { return transition_; }
    // GroupTint adds a canvas group to the object when it has none.
    void SetTransition(Transition t);
    const ColorBlock& colors() const { return colors_; }
    void SetColors(ColorBlock c) { colors_ = c; Reapply(); }
    const SpriteState& spriteState() const { return spriteState_; }
    void SetSpriteState(SpriteState s) { spriteState_ = std::move(s); Reapply(); }
    // The graphic the look applies to; the object's own graphic by default.
    Graphic* targetGraphic() const;
    void SetTargetGraphic(Graphic* g);

    State currentState() const;
    bool isPressed() const { return pressed_; }

    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    // Picks up changes of the groups above.
    void LateUpdate() override { ApplyState(); }
    void ApplyState();

private:
    void Reapply() { applied_.reset(); ApplyState(); }
    // Takes back what the transition put on the target and the group.
    void ClearLook();
    bool interactable_ = true;
    bool pressed_ = false;
    Transition transition_ = Transition::ColorTint;
    ColorBlock colors_;
    SpriteState spriteState_;
    Ref<Graphic> targetGraphic_;
    std::optional<State> applied_;
};

} // namespace eng
