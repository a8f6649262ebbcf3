#pragma once
// Base of the controls: whether it takes input (its own flag and the canvas
// groups above it), and its look per state, by tinting or by swapping the
// sprite of its target graphic.
#include <optional>

#include "engine/ui/EventHandlers.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace eng {

class Selectable : public UiBehaviour, public IPointerDownHandler, public IPointerUpHandler {
public:
    enum class Transition { None, ColorTint, SpriteSwap };
    enum class State { Normal, Pressed, Disabled };
    struct ColorBlock {
        Color normal{1, 1, 1, 1};
        Color pressed{0.784f, 0.784f, 0.784f, 1};
        Color disabled{0.784f, 0.784f, 0.784f, 0.5f};
    };
    struct SpriteState {
        std::optional<Sprite> pressed, disabled;
    };

    bool interactable() const { return interactable_; }
    void SetInteractable(bool v);
    // Its own flag and every canvas group above it.
    bool IsInteractable() const;
    Transition transition() const { return transition_; }
    void SetTransition(Transition t) { transition_ = t; ApplyState(); }
    const ColorBlock& colors() const { return colors_; }
    void SetColors(ColorBlock c) { colors_ = c; ApplyState(); }
    const SpriteState& spriteState() const { return spriteState_; }
    void SetSpriteState(SpriteState s) { spriteState_ = std::move(s); ApplyState(); }
    // The graphic the look applies to; the object's own graphic by default.
    Graphic* targetGraphic() const;
    void SetTargetGraphic(Graphic* g) { targetGraphic_ = g; ApplyState(); }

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
    bool interactable_ = true;
    bool pressed_ = false;
    Transition transition_ = Transition::ColorTint;
    ColorBlock colors_;
    SpriteState spriteState_;
    Ref<Graphic> targetGraphic_;
    std::optional<State> applied_;
};

} // namespace eng
