/*
 * Fills in a missing localization term by looking up the object's English text and taking its key;
 * a term already set, or a text without a match, is left unchanged.
 */
#include "ui_kit/LocalizeTermHelper.h"

#include <algorithm>
#include <cctype>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"

namespace {
bool EqualIgnoringCase(const std::string& a, const std::string& b) {
    // Sizes are compared first, because std::equal would otherwise read past the end of a shorter
    // `b`.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}
} // namespace

std::optional<std::string> LocalizeTermHelper::FindKey(const L10NContent& content, const std::string& text) {
    auto en = content.texts.find("en");
    if (en == content.texts.end()) return std::nullopt;
    // All exact matches are tried before case is ignored, so "Play" gets its own key even when
    // "PLAY" comes earlier.
    for (const auto& [key, value] : en->second)
        if (value == text) return key;
    for (const auto& [key, value] : en->second)
        if (EqualIgnoringCase(value, text)) return key;
    return std::nullopt;
}

void LocalizeTermHelper::Reset(std::string& term) { Reset(term, EditorLocalizationUtil::ReadL10NContent()); }

void LocalizeTermHelper::Reset(std::string& term, const std::optional<L10NContent>& content) {
    const std::string& name = gameObject().name();
    // A lone "-" counts as not set, like an empty term.
    if (!term.empty() && term != "-") {
        eng::Log::Info("[LocalizeTermHelper] " + name + " already has the term \"" + term + "\"; nothing to fill");
        return;
    }
    auto* text = GetComponent<eng::Text>();
    std::string value = text ? text->text() : std::string();
    // Missing content ends in the same warning as a text that is not found.
    std::optional<std::string> key = content ? FindKey(*content, value) : std::nullopt;
    if (!key) {
        eng::Log::Warning("[LocalizeTermHelper] " + name + ": the value \"" + value + "\" was not found");
        return;
    }
    term = *key;
    eng::Log::Info("[LocalizeTermHelper] " + name + ": the term is now \"" + term + "\"");
}
