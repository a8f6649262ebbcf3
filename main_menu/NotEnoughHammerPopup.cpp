/*
 * Wires the popup's two buttons to its callbacks and fills the label of the play button; the close
 * button starts the hide before it reports, while the play button reports and hides nothing
 * itself.
 */
#include "main_menu/NotEnoughHammerPopup.h"

#include "gameplay/GameplayText.h"

void NotEnoughHammerPopup::Start() {
    Popup::Start();
    if (eng::Button* b = _closeButton.Get())
        b->onClick.Add(this, [this] {
            AnimateHide();
            CloseClickedCallback.Invoke();
        });
    if (eng::Button* b = _button.Get()) b->onClick.Add(this, [this] { ButtonClickedCallback.Invoke(); });
}

void NotEnoughHammerPopup::SetButtonText(int level) {
    SetButtonText(GameplayText::Format(_buttonTextFormatL10N.LocalizedValue(), {std::to_string(level)}));
}

void NotEnoughHammerPopup::SetButtonText(const std::string& text) {
    if (eng::Text* t = _buttonText.Get()) t->SetText(text);
}
