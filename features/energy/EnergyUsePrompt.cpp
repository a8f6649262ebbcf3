/*
 * Connects the prompt's two buttons to its callbacks when Start runs, skipping a button that is
 * not set, and enables or disables both together.
 */
#include "features/energy/EnergyUsePrompt.h"

void EnergyUsePrompt::Start() {
    Popup::Start();
    if (eng::Button* b = _actionButton.Get()) b->onClick.Add(this, [this] { ActionCallback.Invoke(); });
    if (eng::Button* b = _closeButton.Get())
        b->onClick.Add(this, [this] {
            AnimateHide();
            CloseCallback.Invoke();
        });
}

void EnergyUsePrompt::SetButtonInteractable(bool value) {
    for (eng::Button* b : {_actionButton.Get(), _closeButton.Get()})
        if (b) b->SetInteractable(value);
}
