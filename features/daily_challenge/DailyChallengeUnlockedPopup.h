#pragma once
// Announces the daily challenge once, when the player reaches it; its play
// button asks the page for today's play and leaves the popup as it is.
#include "engine/core/Multicast.h"
#include "engine/ui/Button.h"
#include "ui_kit/Popup.h"

class DailyChallengeUnlockedPopup : public Popup {
public:
    // Scene values.
    eng::Ref<eng::Button> _closeButton, _button;

    eng::Multicast<> CloseClickedCallback, ButtonClickedCallback;

    void OnCloseButtonClicekd();
    void OnButtonClicked();

protected:
    void Start() override;
};
