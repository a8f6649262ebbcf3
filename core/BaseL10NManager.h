#pragma once
// The language manager: the active language (stored across runs), the
// languages the game offers and a change callback for menus to redraw.
#include <optional>
#include <string>
#include <vector>

#include "core/SystemLanguage.h"
#include "engine/core/Component.h"
#include "engine/core/Json.h"
#include "engine/core/Multicast.h"

class BaseL10NManager : public eng::Component {
public:
    struct Values {
        std::vector<SystemLanguage> _supportedLanguages;
        void Read(eng::JsonReader& r) { r.Read("_supportedLanguages", _supportedLanguages); }
    };
    void ApplyValues(const Values& values) { _supportedLanguages = values._supportedLanguages; }

    SystemLanguage ActiveLanguage() const { return _activeLanguage; }
    // The language the texts are shown in, which the tables decide: it can
    // differ from the active one (every language reads the Chinese tables).
    virtual SystemLanguage LanguageInUse() const { return _activeLanguage; }
    bool IsInitialized() const { return false; }
    const std::vector<SystemLanguage>& SupportedLanguages() const { return _supportedLanguages; }

    eng::Multicast<SystemLanguage> ActiveLanguageChangedCallback;

    // The stored language, else the device's, else English.
    virtual void Initialize();
    bool SetActiveLanguage(SystemLanguage language);
    virtual bool CanLocalize(const std::string& id) = 0;
    // `language` empty: the package's current language.
    virtual std::string Localize(const std::string& id, const std::string& defValue,
                                 std::optional<SystemLanguage> language) = 0;

    static SystemLanguage UnifyChineseLanguageDesignations(SystemLanguage language);
    // Backslash escapes (\t, \n, \\, \uXXXX, ...) become their characters; an
    // unknown or cut-off escape is kept as written.
    static std::string UnescapeValue(const std::string& text);

protected:
    virtual void InternalSetActiveLanguage(SystemLanguage) {}

    std::vector<SystemLanguage> _supportedLanguages;
    std::string _prefKeyActiveLanguage = "PrefKey_ActiveLanguage";

private:
    bool IsSupported(SystemLanguage language) const;

    SystemLanguage _activeLanguage = SystemLanguage::Unknown;
};
