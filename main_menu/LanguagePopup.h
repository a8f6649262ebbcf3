#pragma once
// The languages the game offers, one item each in scene order with its flag,
// its code and a mark on the current one. A tap on an item asks for that
// language and leaves the popup open; the menu's manager marks the item
// once the language manager has changed language.
#include <optional>
#include <string>
#include <vector>

#include "core/SystemLanguage.h"
#include "engine/core/Multicast.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui_kit/Popup.h"

class LanguageItem : public eng::UiBehaviour {
public:
    // Scene values.
    eng::Ref<eng::Button> _button;
    eng::Ref<eng::Image> _flagImage;
    eng::Ref<eng::Text> _languageCode;
    eng::Ref<eng::GameObject> _selectedImage;
    SystemLanguage _language = SystemLanguage::Unknown;

    eng::Multicast<LanguageItem*> ClickedCallback;

    // The flag's picture; none without one.
    std::optional<eng::Sprite> LanguageSprite() const;
    std::string LanguageCode() const;
    SystemLanguage Language() const { return _language; }
    void SetSelectedImageEnabled(bool value);

protected:
    void Awake() override;
};

class LanguagePopup : public Popup {
public:
    // Scene values.
    std::vector<eng::Ref<LanguageItem>> _languageItems;
    eng::Ref<eng::Button> _closeButton;

    eng::Multicast<SystemLanguage> LanguageClickedCallback;
    eng::Multicast<> CloseCallback;

    void OnLanguageItemClicked(LanguageItem* item);
    // The mark on the items of the language, off on every other.
    void SelectItem(SystemLanguage language);
    // The first item of the language, else the first of the list (null when empty).
    LanguageItem* GetLanguageItem(SystemLanguage language) const;
    // The first item of the language; null when none.
    LanguageItem* FindLanguageItem(SystemLanguage language) const;
    // Logs the content errors the menu can live with: no item at all, or
    // none for the current language. True when there is none.
    bool CheckContent(SystemLanguage current) const;

    // A short name of a language for a view that has no item of it.
    static std::string LanguageCodeOf(SystemLanguage language);

protected:
    void Start() override;
};
