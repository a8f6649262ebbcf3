#pragma once
// The menu's request-play popup: a close button and a play button naming the
// level. The menu prepares it and hides it; nothing shows it.
#include <string>

#include "core/L10NString.h"
#include "engine/core/Multicast.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui_kit/Popup.h"

class NotEnoughHammerPopup : public Popup {
public:
    // Scene values.
    eng::Ref<eng::Button> _closeButton;
    eng::Ref<eng::Button> _button;
    eng::Ref<eng::Text> _buttonText;
    L10NString _buttonTextFormatL10N{"UI/general.level_number", "Level {0}"};

    eng::Multicast<> CloseClickedCallback;
    eng::Multicast<> ButtonClickedCallback;

    // The localised "Level {0}" with the level.
    void SetButtonText(int level);
    void SetButtonText(const std::string& text);

protected:
    void Start() override;
};
