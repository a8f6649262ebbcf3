#pragma once
// The engine's system-language numbering. The active language is stored as
// this number, so the values are part of the stored format.
#include <optional>
#include <string>
#include <string_view>

enum class SystemLanguage : int {
    Afrikaans = 0,
    Arabic = 1,
    Basque = 2,
    Belarusian = 3,
    Bulgarian = 4,
    Catalan = 5,
    Chinese = 6,
    Czech = 7,
    Danish = 8,
    Dutch = 9,
    English = 10,
    Estonian = 11,
    Faroese = 12,
    Finnish = 13,
    French = 14,
    German = 15,
    Greek = 16,
    Hebrew = 17,
    Hungarian = 18,
    Icelandic = 19,
    Indonesian = 20,
    Italian = 21,
    Japanese = 22,
    Korean = 23,
    Latvian = 24,
    Lithuanian = 25,
    Norwegian = 26,
    Polish = 27,
    Portuguese = 28,
    Romanian = 29,
    Russian = 30,
    SerboCroatian = 31,
    Slovak = 32,
    Slovenian = 33,
    Spanish = 34,
    Swedish = 35,
    Thai = 36,
    Turkish = 37,
    Ukrainian = 38,
    Vietnamese = 39,
    ChineseSimplified = 40,
    ChineseTraditional = 41,
    Unknown = 42,
};

// The numbers run without gaps from the first member to the last.
constexpr bool JsonEnumValid(SystemLanguage v) { return v >= SystemLanguage::Afrikaans && v <= SystemLanguage::Unknown; }

// The member name ("German"); a number outside the list prints as that number.
std::string SystemLanguageName(SystemLanguage language);

// The device's language. Desktop and headless runs read it from the locale
// (LANG); tests and the debug console override it.
class DeviceLanguage {
public:
    static SystemLanguage Get();
    // nullopt returns to the locale.
    static void Override(std::optional<SystemLanguage> language);
    // "zh_CN.UTF-8" -> Chinese, "en_US" -> English, anything else -> Unknown.
    static SystemLanguage FromLocale(std::string_view locale);
};
