/*
 * Fills the popup's texts from a template or directly, and answers its two buttons. Start connects
 * the buttons to their handlers, and each handler hides the popup and tells its listeners.
 */
#include "ui_kit/TipPopup.h"

#include "core/StringExtension.h"

using namespace eng;

std::string TipTemplateTypeName(TipTemplateType type) {
    switch (type) {
    case TipTemplateType::AdsUnavailable: return "AdsUnavailable";
    case TipTemplateType::PurchaseFail: return "PurchaseFail";
    }
    // A value outside the enumerators is named by its number, so 7 gives "7" in the error line.
    return std::to_string(static_cast<int32_t>(type));
}

// Unescaping follows the lookup, so escapes inside the translated text are turned too.
std::string TipTemplateData::Desc() const { return StringExtension::Unescape(_descL10N.LocalizedValue()); }

void TipPopup::Start() {
    Popup::Start();
    if (Button* b = _closeButton.Get()) b->onClick += Delegate<void()>::Method(this, &TipPopup::OnCloseButtonClicked);
    if (Button* b = _button.Get()) b->onClick += Delegate<void()>::Method(this, &TipPopup::OnButtonClicked);
}

void TipPopup::OnCloseButtonClicked() {
    // The hide is started before the listeners run, so they act on a popup already told to close.
    AnimateHide();
    CloseClickedCallback.Invoke();
}

void TipPopup::OnButtonClicked() {
    AnimateHide();
    ButtonClickedCallback.Invoke();
}

void TipPopup::SetCloseButtonActive(bool value) {
    if (Button* b = _closeButton.Get()) b->gameObject().SetActive(value);
}

void TipPopup::SetTitle(const std::string& text) {
    if (Text* t = _titleText.Get()) t->SetText(text);
}

void TipPopup::SetDesc(const std::string& text) {
    if (Text* t = _descText.Get()) t->SetText(text);
}

void TipPopup::SetButton(const std::string& text) {
    if (Text* t = _buttonText.Get()) t->SetText(text);
}

// The first entry of the type wins. The pointer leads into _templatesData, so it must not be kept
// across a change to that vector.
const TipTemplateData* TipPopup::GetTemplateData(TipTemplateType templateType) const {
    for (const TipTemplateData& d : _templatesData)
        if (d.TemplateType == templateType) return &d;
    return nullptr;
}

void TipPopup::SetupWithTemplate(TipTemplateType templateType) {
    const TipTemplateData* data = GetTemplateData(templateType);
    if (!data) {
        Log::Error("Tip Popup: No template data found for " + TipTemplateTypeName(templateType));
        return;
    }
    SetTitle(data->Title());
    SetDesc(data->Desc());
    SetButton(data->Button());
}
