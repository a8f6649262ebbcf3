/*
 * Passes language choices from the items to whoever listens, without changing the language itself.
 * Each item reports its own click, the popup turns that into the item's language and raises
 * LanguageClickedCallback. The mark moves only when SelectItem is called from outside.
 */
#include "main_menu/LanguagePopup.h"

#include "core/BaseL10NManager.h"
#include "engine/core/Log.h"

// ---- LanguageItem ----

void LanguageItem::Awake() {
    // Hands over the item itself, so the popup can serve all items with one handler.
    if (eng::Button* b = _button.Get()) b->onClick.Add(this, [this] { ClickedCallback.Invoke(this); });
}

std::optional<eng::Sprite> LanguageItem::LanguageSprite() const {
    const eng::Image* img = _flagImage.Get();
    return img ? img->sprite() : std::nullopt;
}

std::string LanguageItem::LanguageCode() const {
    const eng::Text* t = _languageCode.Get();
    return t ? t->text() : std::string();
}

void LanguageItem::SetSelectedImageEnabled(bool value) {
    if (eng::GameObject* go = _selectedImage.Get()) go->SetActive(value);
}

// ---- LanguagePopup ----

void LanguagePopup::Start() {
    Popup::Start();
    for (const auto& ref : _languageItems)
        if (LanguageItem* item = ref.Get())
            item->ClickedCallback += eng::Delegate<void(LanguageItem*)>::Method(this, &LanguagePopup::OnLanguageItemClicked);
    if (eng::Button* b = _closeButton.Get())
        b->onClick.Add(this, [this] {
            // Hiding begins before the listeners of CloseCallback are told.
            AnimateHide();
            CloseCallback.Invoke();
        });
}

void LanguagePopup::OnLanguageItemClicked(LanguageItem* item) {
    if (item) LanguageClickedCallback.Invoke(item->Language());
}

// Every item is set on or off, so the old mark needs no separate clearing. A language without an
// item leaves none marked.
void LanguagePopup::SelectItem(SystemLanguage language) {
    for (const auto& ref : _languageItems)
        if (LanguageItem* item = ref.Get()) item->SetSelectedImageEnabled(item->Language() == language);
}

LanguageItem* LanguagePopup::FindLanguageItem(SystemLanguage language) const {
    for (const auto& ref : _languageItems)
        if (LanguageItem* item = ref.Get(); item && item->Language() == language) return item;
    return nullptr;
}

// With items for English and French, asking for German gives the English item, the first in the
// list.
LanguageItem* LanguagePopup::GetLanguageItem(SystemLanguage language) const {
    if (LanguageItem* item = FindLanguageItem(language)) return item;
    for (const auto& ref : _languageItems)
        if (LanguageItem* item = ref.Get()) return item;
    return nullptr;
}

bool LanguagePopup::CheckContent(SystemLanguage current) const {
    bool any = false;
    // Empty references do not count as items, so a list made only of those is reported as empty.
    for (const auto& ref : _languageItems) any = any || ref.Get() != nullptr;
    if (!any) {
        eng::Log::Error("[LanguagePopup] the language list is empty: no language can be chosen");
        return false;
    }
    if (!FindLanguageItem(current)) {
        eng::Log::Error("[LanguagePopup] the current language " + SystemLanguageName(current) +
                        " has no item in the language list: none is marked");
        return false;
    }
    return true;
}

std::string LanguagePopup::LanguageCodeOf(SystemLanguage language) {
    // Chinese variants are folded together only to choose the case; the default branch names the
    // language as it was passed in.
    switch (BaseL10NManager::UnifyChineseLanguageDesignations(language)) {
    case SystemLanguage::Chinese: return "中文";
    case SystemLanguage::English: return "English";
    default: return SystemLanguageName(language);
    }
}
