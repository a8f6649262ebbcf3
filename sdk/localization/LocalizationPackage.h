#pragma once
// Stand-in for the localisation package: translation tables per language code
// and a current language. Tables live in assets/l10n/: languages.json lists
// the codes in order ({"languages":[{"code":"zh","enabled":true},...]}) and
// <code>.json holds one flat {"key":"text"} table each.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Engine.h"

namespace sdk {

class LocalizationPackage : public eng::EngineService {
public:
    struct Language {
        std::string code;
        bool enabled = true;
        std::map<std::string, std::string> texts;
    };

    // Loads the tables from the assets folder.
    explicit LocalizationPackage(eng::Engine& engine);

    // Replaces every table; the first enabled language becomes current.
    void SetLanguages(std::vector<Language> languages);
    // False (tables left empty, one line logged) when the list is missing or broken.
    bool LoadFromAssets(std::string_view folder = "l10n");

    // The enabled language whose code is `code` or a regional variant of it
    // ("zh" finds "zh-TW"), case-insensitive; an exact match wins.
    std::optional<std::string> FindLanguage(std::string_view code) const;
    // False when no enabled language has that exact code.
    bool SetCurrentLanguage(std::string_view code);
    // Empty while there are no tables.
    const std::string& CurrentLanguage() const { return current_; }

    std::optional<std::string> Translate(std::string_view key) const;
    std::optional<std::string> Translate(std::string_view key, std::string_view code) const;

    const std::vector<Language>& Languages() const { return languages_; }

private:
    const Language* Find(std::string_view exactCode) const;

    std::vector<Language> languages_;
    std::string current_;
};

} // namespace sdk
