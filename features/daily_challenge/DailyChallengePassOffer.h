#pragma once
// A month-pass offer of the daily challenge: the month in its title and
// description, a close button and a buy button. Nothing in the game opens it.
#include <string>

#include "core/DateTime.h"
#include "engine/core/Multicast.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui_kit/Popup.h"

class DailyChallengePassOffer : public Popup {
public:
    // Scene values.
    eng::Ref<eng::Button> _closeButton, _button;
    std::string _titleFormat = "{0} Pass";
    eng::Ref<eng::Text> _titleText;
    std::string _descFormat = "Unlock all {0} daily challenges and play without entry cost!";
    eng::Ref<eng::Text> _descText;
    eng::Ref<eng::Text> _buttonText;

    eng::Multicast<> CloseClickedCallback, ButtonClickedCallback;

    // The date's full month name (not translated) in both texts.
    void UpdateContent(const DateTime& date);
    void SetButtonText(const std::string& text);
    void OnCloseButtonClicked();
    void OnButtonClicked() { ButtonClickedCallback.Invoke(); }

protected:
    void Start() override;
};
