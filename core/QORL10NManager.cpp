/*
 * Picks the localisation package's table for the chosen language and reads texts from it. The
 * language asked for and the language shown can differ, because a language without a table leaves
 * the current one in place; LanguageInUse reports what is shown, and that is what the
 * live-operations side receives.
 */
#include "core/QORL10NManager.h"

#include <algorithm>
#include <cctype>

#include "core/LanguageHelper.h"
#include "engine/core/Log.h"
#include "sdk/localization/LocalizationPackage.h"

sdk::LocalizationPackage& QORL10NManager::Package() {
    return eng::Engine::Current().GetService<sdk::LocalizationPackage>();
}

void QORL10NManager::InternalSetActiveLanguage(SystemLanguage language) {
    std::string code = LanguageHelper::To2LetterISOCode(language);
    std::transform(code.begin(), code.end(), code.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // Must come before LanguageInUse, which reads the package's current table.
    if (auto found = Package().FindLanguage(code)) Package().SetCurrentLanguage(*found);
    const SystemLanguage inUse = LanguageInUse();
    if (inUse != language)
        eng::Log::Info("[QORL10NManager] " + SystemLanguageName(language) + " reads the \"" +
                       Package().CurrentLanguage() + "\" tables: the texts are in " + SystemLanguageName(inUse));
    // The callback is optional, and calling an empty std::function would throw.
    if (_balancyManager) _balancyManager(inUse);
}

SystemLanguage QORL10NManager::LanguageInUse() const {
    const SystemLanguage shown =
        UnifyChineseLanguageDesignations(DeviceLanguage::FromLocale(Package().CurrentLanguage()));
    return shown == SystemLanguage::Unknown ? ActiveLanguage() : shown;
}

bool QORL10NManager::CanLocalize(const std::string& id) { return Package().Translate(id).has_value(); }

std::string QORL10NManager::Localize(const std::string& id, const std::string& defValue,
                                     std::optional<SystemLanguage> language) {
    // The id must exist in the current table even when another language is asked for; otherwise
    // the default is returned.
    if (!CanLocalize(id)) return defValue;
    // CanLocalize has just found this text, so the optional holds a value.
    if (!language) return *Package().Translate(id);
    std::string code = LanguageHelper::To2LetterISOCode(*language);
    auto found = Package().FindLanguage(code);
    if (!found) return defValue;
    return Package().Translate(id, *found).value_or(defValue);
}
