#pragma once
// The gameplay prompt that asks whether to give the level up for energy: its
// action button raises ActionCallback, its close button hides it and then
// raises CloseCallback. Every level start hides it.
#include "engine/core/Multicast.h"
#include "engine/ui/Button.h"
#include "ui_kit/Popup.h"

class EnergyUsePrompt : public Popup {
public:
    eng::Ref<eng::Button> _actionButton;
    eng::Ref<eng::Button> _closeButton;

    eng::Multicast<> ActionCallback;
    eng::Multicast<> CloseCallback;

    void SetButtonInteractable(bool value);

protected:
    void Start() override;
};
