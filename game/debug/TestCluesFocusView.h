#pragma once
// A held card read large: its grid label and clue over a dimmed scene. A
// tap anywhere hides it and runs the on-hide action once. It stands in for
// the gameplay scene's focus view.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "level/SlotMono.h"

namespace QORTest {

class TestCluesFocusView : public eng::Component {
public:
    eng::Ref<eng::Text> _labelText;
    eng::Ref<eng::Text> _clueText;
    eng::Ref<eng::Button> _closeButton;

    void Show(SlotMono* slot, const std::string& label, eng::Delegate<void()> onHide);
    void Hide();
    // Switched off, the action kept for nobody.
    void ImmediateHide();
    bool IsShown() const { return gameObject().activeSelf(); }

protected:
    void Awake() override;

private:
    eng::Delegate<void()> onHide_;
};

} // namespace QORTest
