/*
 * Picks, stores and announces the active language, and decodes the escapes in texts. Initialize
 * settles on a language and hands it to SetActiveLanguage, which refuses whatever is not in
 * _supportedLanguages, so that list must be filled first.
 */
#include "core/BaseL10NManager.h"

#include <algorithm>

#include "core/StringExtension.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

void BaseL10NManager::Initialize() {
    auto language = static_cast<SystemLanguage>(eng::Prefs::GetInt(_prefKeyActiveLanguage, static_cast<int>(_activeLanguage)));
    // Comes before the Chinese variants are merged, so that the device's answer is merged as well.
    if (language == SystemLanguage::Unknown) language = DeviceLanguage::Get();
    language = UnifyChineseLanguageDesignations(language);
    // If the list lacks English too, the call logs an error and the active language stays as it
    // was.
    SetActiveLanguage(IsSupported(language) ? language : SystemLanguage::English);
}

bool BaseL10NManager::SetActiveLanguage(SystemLanguage language) {
    if (!IsSupported(language)) {
        eng::Log::Error("Language `" + SystemLanguageName(language) + "` is not supported!");
        return false;
    }
    // The field, the preference and the subclass hook are all done before the callback, so
    // listeners already see the new language.
    _activeLanguage = language;
    eng::Prefs::SetInt(_prefKeyActiveLanguage, static_cast<int>(language));
    InternalSetActiveLanguage(language);
    ActiveLanguageChangedCallback.Invoke(language);
    return true;
}

bool BaseL10NManager::IsSupported(SystemLanguage language) const {
    return std::find(_supportedLanguages.begin(), _supportedLanguages.end(), language) != _supportedLanguages.end();
}

SystemLanguage BaseL10NManager::UnifyChineseLanguageDesignations(SystemLanguage language) {
    if (language == SystemLanguage::ChineseSimplified || language == SystemLanguage::ChineseTraditional)
        return SystemLanguage::Chinese;
    return language;
}

std::string BaseL10NManager::UnescapeValue(const std::string& text) {
    std::string out = StringExtension::Unescape(text);
    // A literal backslash-n left over (written as \\n) still means a line break in the tables.
    std::string result;
    result.reserve(out.size());
    for (size_t k = 0; k < out.size(); ++k) {
        // The bound check keeps a backslash that ends the text.
        if (out[k] == '\\' && k + 1 < out.size() && out[k + 1] == 'n') {
            result += '\n';
            ++k;
        } else {
            result += out[k];
        }
    }
    return result;
}
