/*
 * Finds texts whose key the running engine's localisation package cannot translate, and records
 * their default values by key.
 */
#include "level/LevelExtensions.h"

#include "engine/core/Engine.h"
#include "sdk/localization/LocalizationPackage.h"

bool LevelExtensions::CanLocalize(const std::string& key) {
    eng::Engine* e = eng::Engine::TryCurrent();
    // With no current engine every key counts as untranslated.
    return e && e->GetService<sdk::LocalizationPackage>().Translate(key).has_value();
}

void LevelExtensions::Check(const L10NString& text, std::map<std::string, std::string>* missing) {
    if (!missing || CanLocalize(text.Key)) return;
    (*missing)[text.Key] = text.Value;
}
