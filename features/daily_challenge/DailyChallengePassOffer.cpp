/*
 * Puts the month's name into the offer's two texts and turns taps on its buttons into callbacks
 * for whoever listens.
 */
#include "features/daily_challenge/DailyChallengePassOffer.h"

#include "core/Culture.h"
#include "features/FeatureViewKit.h"

void DailyChallengePassOffer::Start() {
    // This override replaces the base Start, so the popup's own setup runs only through this call.
    Popup::Start();
    if (eng::Button* b = _closeButton.Get()) b->onClick.Add(this, [this] { OnCloseButtonClicked(); });
    if (eng::Button* b = _button.Get()) b->onClick.Add(this, [this] { OnButtonClicked(); });
}

void DailyChallengePassOffer::UpdateContent(const DateTime& date) {
    const std::string month = Culture::Current().MonthName(date.Month());
    if (eng::Text* t = _titleText.Get()) t->SetText(FeatureViewKit::Fill(_titleFormat, month));
    if (eng::Text* t = _descText.Get()) t->SetText(FeatureViewKit::Fill(_descFormat, month));
}

void DailyChallengePassOffer::SetButtonText(const std::string& text) {
    if (eng::Text* t = _buttonText.Get()) t->SetText(text);
}

void DailyChallengePassOffer::OnCloseButtonClicked() {
    // Hiding starts before the listeners are told, so they are called with the hide already
    // requested.
    AnimateHide();
    CloseClickedCallback.Invoke();
}
