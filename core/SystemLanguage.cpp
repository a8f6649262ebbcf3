/*
 * Names languages and picks the device language, taking a process-wide override first and the LANG
 * environment variable otherwise.
 */
#include "core/SystemLanguage.h"

#include <array>
#include <cstdlib>

namespace {

// Indexed by the enumeration's numeric value, so the order must follow SystemLanguage; a shifted
// entry would give wrong names without an error.
constexpr std::array<const char*, 43> kNames = {
    "Afrikaans", "Arabic",     "Basque",     "Belarusian",    "Bulgarian",         "Catalan",
    "Chinese",   "Czech",      "Danish",     "Dutch",         "English",           "Estonian",
    "Faroese",   "Finnish",    "French",     "German",        "Greek",             "Hebrew",
    "Hungarian", "Icelandic",  "Indonesian", "Italian",       "Japanese",          "Korean",
    "Latvian",   "Lithuanian", "Norwegian",  "Polish",        "Portuguese",        "Romanian",
    "Russian",   "SerboCroatian", "Slovak",  "Slovenian",     "Spanish",           "Swedish",
    "Thai",      "Turkish",    "Ukrainian",  "Vietnamese",    "ChineseSimplified", "ChineseTraditional",
    "Unknown",
};

std::optional<SystemLanguage>& OverrideSlot() {
    static std::optional<SystemLanguage> value;
    return value;
}

} // namespace

std::string SystemLanguageName(SystemLanguage language) {
    int n = static_cast<int>(language);
    // A value outside the table is returned as its number, so 43 gives "43".
    if (n < 0 || n >= static_cast<int>(kNames.size())) return std::to_string(n);
    return kNames[static_cast<size_t>(n)];
}

SystemLanguage DeviceLanguage::Get() {
    // An override holding Unknown still wins; only an empty optional lets LANG decide.
    if (OverrideSlot()) return *OverrideSlot();
    const char* lang = std::getenv("LANG");
    // getenv returns null for an unset variable, and a string_view must not be built from null.
    return FromLocale(lang ? lang : "");
}

void DeviceLanguage::Override(std::optional<SystemLanguage> language) { OverrideSlot() = language; }

SystemLanguage DeviceLanguage::FromLocale(std::string_view locale) {
    // Setting bit 0x20 lower-cases ASCII letters, so "EN_US" matches "en"; prefixes must be
    // lower-case.
    auto starts = [&](std::string_view prefix) {
        if (locale.size() < prefix.size()) return false;
        for (size_t i = 0; i < prefix.size(); ++i)
            if ((locale[i] | 0x20) != prefix[i]) return false;
        return true;
    };
    if (starts("zh")) return SystemLanguage::Chinese;
    if (starts("en")) return SystemLanguage::English;
    return SystemLanguage::Unknown;
}
