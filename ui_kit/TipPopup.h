#pragma once
// A message popup: title, description, an action button and an optional
// close button, filled from its templates by type or by its caller. The
// description of a template turns escapes (\n, \t, \uXXXX...) into the
// characters they name so that templates can hold line breaks; an escape it
// does not know stays as written.
#include <cstdint>
#include <string>
#include <vector>

#include "core/L10NString.h"
#include "engine/core/Json.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui_kit/Popup.h"

enum class TipTemplateType : int32_t { AdsUnavailable = 0, PurchaseFail = 1 };

constexpr bool JsonEnumValid(TipTemplateType v) {
    return v == TipTemplateType::AdsUnavailable || v == TipTemplateType::PurchaseFail;
}

std::string TipTemplateTypeName(TipTemplateType type);

struct TipTemplateData {
    TipTemplateType TemplateType = TipTemplateType::AdsUnavailable;
    L10NString _titleL10N;
    L10NString _descL10N;
    L10NString _buttonL10N;

    std::string Title() const { return _titleL10N.LocalizedValue(); }
    std::string Desc() const;
    std::string Button() const { return _buttonL10N.LocalizedValue(); }

    void Read(eng::JsonReader& r) {
        r.Read("TemplateType", TemplateType);
        r.Read("_titleL10N", _titleL10N);
        r.Read("_descL10N", _descL10N);
        r.Read("_buttonL10N", _buttonL10N);
    }
};

class TipPopup : public Popup {
public:
    eng::Ref<eng::Text> _titleText;
    eng::Ref<eng::Text> _descText;
    eng::Ref<eng::Text> _buttonText;
    eng::Ref<eng::Button> _closeButton;
    eng::Ref<eng::Button> _button;
    std::vector<TipTemplateData> _templatesData;
    void Read(eng::JsonReader& r) {
        Popup::Read(r);
        r.Read("_templatesData", _templatesData);
    }

    eng::Multicast<> CloseClickedCallback;
    eng::Multicast<> ButtonClickedCallback;

    void SetCloseButtonActive(bool value);
    void SetTitle(const std::string& text);
    void SetDesc(const std::string& text);
    void SetButton(const std::string& text);
    // Without a template of the type: an error line, and the texts stay.
    void SetupWithTemplate(TipTemplateType templateType);
    const TipTemplateData* GetTemplateData(TipTemplateType templateType) const;

    void OnCloseButtonClicked();
    void OnButtonClicked();

protected:
    void Start() override;
};
