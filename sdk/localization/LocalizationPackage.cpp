/*
 * Loads the language list and one table per language, then answers lookups in the current language
 * or a given one. LoadFromAssets builds a complete new list and hands it to SetLanguages, which
 * swaps it in and picks the current language again. FindLanguage turns a loose code into the
 * listed spelling, which SetCurrentLanguage needs because it matches exactly. Disabled languages
 * are loaded too, but Find and FindLanguage pass over them.
 */
#include "sdk/localization/LocalizationPackage.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Assets.h"
#include "engine/core/Log.h"

namespace sdk {

namespace {

std::string Lower(std::string_view s) {
    std::string out(s);
    // The unsigned char parameter matters: std::tolower is undefined for negative values, which
    // bytes outside ASCII can be.
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

// The member `key` of an object, else null.
const eng::Json* Member(const eng::Json& j, const char* key) {
    if (!j.is_object()) return nullptr;
    auto it = j.find(key);
    return it == j.end() ? nullptr : &*it;
}

const eng::Json* Member(const std::optional<eng::Json>& j, const char* key) { return j ? Member(*j, key) : nullptr; }

} // namespace

LocalizationPackage::LocalizationPackage(eng::Engine&) { LoadFromAssets(); }

void LocalizationPackage::SetLanguages(std::vector<Language> languages) {
    languages_ = std::move(languages);
    // Stays empty when no language is enabled; an earlier choice is not carried over.
    current_.clear();
    for (auto& l : languages_) {
        if (l.enabled) {
            current_ = l.code;
            break;
        }
    }
}

bool LocalizationPackage::LoadFromAssets(std::string_view folder) {
    std::string base(folder);
    std::string listPath = base + "/languages.json";
    // Read through const access only: a non-const operator[] inserts missing keys.
    const auto list = eng::Assets::ReadJson(listPath);
    const eng::Json* entries = Member(list, "languages");
    if (!entries || !entries->is_array()) {
        eng::Log::Warning("[Localization] " + listPath + " missing or broken, no tables loaded");
        // A failed load also clears the tables of an earlier one.
        SetLanguages({});
        return false;
    }
    std::vector<Language> loaded;
    for (const eng::Json& entry : *entries) {
        const eng::Json* code = Member(entry, "code");
        // The order of the tests matters: get_ref throws on a value that is not a string.
        if (!code || !code->is_string() || code->get_ref<const std::string&>().empty()) {
            eng::Log::Warning("[Localization] " + listPath + ": an entry without a code, skipped");
            continue;
        }
        Language lang;
        lang.code = code->get<std::string>();
        if (const eng::Json* enabled = Member(entry, "enabled"); enabled && enabled->is_boolean())
            lang.enabled = enabled->get<bool>();
        std::string tablePath = base + "/" + lang.code + ".json";
        const auto table = eng::Assets::ReadJson(tablePath);
        if (!table || !table->is_object()) {
            // The language is still added, so it can become current, and its lookups then find
            // nothing.
            eng::Log::Warning("[Localization] " + tablePath + " missing or broken, the language has no texts");
        } else {
            for (auto it = table->begin(); it != table->end(); ++it) {
                if (it.value().is_string())
                    lang.texts[it.key()] = it.value().get<std::string>();
                else
                    eng::Log::Warning("[Localization] " + tablePath + ": \"" + it.key() + "\" is not a text, skipped");
            }
        }
        loaded.push_back(std::move(lang));
    }
    SetLanguages(std::move(loaded));
    return true;
}

// Case counts here, and of two enabled entries with one code the first wins. The pointer leads
// into languages_ and ends with the next SetLanguages.
const LocalizationPackage::Language* LocalizationPackage::Find(std::string_view exactCode) const {
    for (auto& l : languages_)
        if (l.enabled && l.code == exactCode) return &l;
    return nullptr;
}

std::optional<std::string> LocalizationPackage::FindLanguage(std::string_view code) const {
    std::string wanted = Lower(code);
    if (wanted.empty()) return std::nullopt;
    const Language* regional = nullptr;
    for (auto& l : languages_) {
        if (!l.enabled) continue;
        std::string have = Lower(l.code);
        if (have == wanted) return l.code;
        // The separator test keeps "zh" from matching a longer code such as "zhx". The first
        // regional match is only remembered, because an exact one may follow: with "zh-TW" listed
        // before "zh", asking for "ZH" still gives "zh".
        if (!regional && have.size() > wanted.size() && have.compare(0, wanted.size(), wanted) == 0 &&
            (have[wanted.size()] == '-' || have[wanted.size()] == '_'))
            regional = &l;
    }
    if (regional) return regional->code;
    return std::nullopt;
}

bool LocalizationPackage::SetCurrentLanguage(std::string_view code) {
    if (!Find(code)) return false;
    current_ = std::string(code);
    return true;
}

std::optional<std::string> LocalizationPackage::Translate(std::string_view key) const {
    return Translate(key, current_);
}

// There is no fallback to another language. A key with an empty text counts as found and gives an
// empty string, not nullopt.
std::optional<std::string> LocalizationPackage::Translate(std::string_view key, std::string_view code) const {
    const Language* l = Find(code);
    if (!l) return std::nullopt;
    auto it = l->texts.find(std::string(key));
    if (it == l->texts.end()) return std::nullopt;
    return it->second;
}

} // namespace sdk
