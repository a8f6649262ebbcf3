/*
 * Builds the hot-case config from JSON and keeps just the cases that have an id, a template name
 * and a loaded template. Load fetches the asset's text and hands it to FromText, which parses it
 * and then runs Validate over the pages. Validate rewrites each page's list in place and collects
 * what it found in problems_. The lookups and the count therefore see the kept cases alone. A
 * missing or unreadable config is logged and still gives an object, not null.
 */
#include "features/hot_case/HotCaseLevelsConfig.h"

#include <set>

#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "level/LevelTemplate.h"

void HotCaseLevelConfig::Read(eng::JsonReader& r) {
    r.Read("LevelIndex", LevelIndex);
    r.Read("LevelId", LevelId);
    r.Read("UnlockLevel", UnlockLevel);
    r.Read("LevelName", LevelName);
    r.Read("LevelPrefab", LevelPrefab);
    r.Read("LevelIcon", LevelIcon);
    r.Read("LevelIconRef", LevelIconRef);
}

void HotCaseLevelPage::Read(eng::JsonReader& r) {
    r.Read("PageIndex", PageIndex);
    r.Read("LevelConfigs", LevelConfigs);
}

void HotCaseLevelsConfig::Read(eng::JsonReader& r) { r.Read("levelPages", levelPages); }

std::shared_ptr<const HotCaseLevelsConfig> HotCaseLevelsConfig::Load(std::string_view path) {
    std::optional<std::string> text = eng::Assets::ReadText(path);
    if (!text) {
        eng::Log::Error(std::string(Tag) + " " + std::string(path) + " not found: there are no hot cases");
        return std::make_shared<HotCaseLevelsConfig>();
    }
    return FromText(*text, path);
}

std::shared_ptr<const LevelTemplate> HotCaseLevelsConfig::LoadTemplate(const std::string& levelPrefab) {
    const std::string path = TemplatePathOf(levelPrefab);
    std::optional<std::string> text = eng::Assets::ReadText(path);
    if (!text) return nullptr;
    return LevelTemplate::FromText(levelPrefab, *text, path);
}

std::shared_ptr<const HotCaseLevelsConfig> HotCaseLevelsConfig::FromText(std::string_view text,
                                                                         std::string_view context,
                                                                         TemplateLoader loader) {
    auto config = std::make_shared<HotCaseLevelsConfig>();
    if (!eng::ReadJsonText(text, *config, context)) {
        config->problems_.push_back("not a readable config");
        eng::Log::Error(std::string(Tag) + " " + std::string(context) + ": not a readable config: there are no hot cases");
        return config;
    }
    // An empty std::function tests false, so a caller that passes no loader gets LoadTemplate,
    // which reads the asset files.
    config->Validate(context, loader ? loader : TemplateLoader(&HotCaseLevelsConfig::LoadTemplate));
    return config;
}

void HotCaseLevelsConfig::Validate(std::string_view context, const TemplateLoader& loader) {
    const std::string where = std::string(Tag) + " " + std::string(context) + ": ";
    // Each finding goes to two places: the bare text to problems_, and the same text with tag and
    // context in front to the log.
    auto problem = [&](eng::LogLevel level, const std::string& what) {
        problems_.push_back(what);
        eng::Log::Write(level, where + what);
    };
    // The set lives outside the page loop, so an id repeated on a different page is caught as
    // well.
    std::set<std::string, std::less<>> ids;
    for (size_t p = 0; p < levelPages.size(); ++p) {
        HotCaseLevelPage& page = levelPages[p];
        std::vector<HotCaseLevelConfig> kept;
        for (HotCaseLevelConfig& c : page.LevelConfigs) {
            // The index is widened before adding 1, since the largest int32_t would overflow.
            // LevelIndex 4 with id "a" reads: case 5 "a". The name is a copy, so it does not
            // depend on c after the move below.
            const std::string name = "case " + std::to_string(int64_t{c.LevelIndex} + 1) + " \"" + c.LevelId + "\"";
            if (c.LevelId.empty()) {
                problem(eng::LogLevel::Error, name + " has no LevelId, left out");
                continue;
            }
            // insert reports false in second when the id is already in the set. An id counts as
            // taken from here on, even if its case is then dropped for its prefab or template.
            if (!ids.insert(c.LevelId).second) {
                problem(eng::LogLevel::Error, name + ": the LevelId is given twice, the later one left out");
                continue;
            }
            if (c.LevelPrefab.empty()) {
                problem(eng::LogLevel::Error, name + " has no LevelPrefab, left out");
                continue;
            }
            c.levelTemplate = loader(c.LevelPrefab);
            if (!c.levelTemplate) {
                problem(eng::LogLevel::Error, name + ": level template \"" + c.LevelPrefab +
                                                  "\" is missing or does not load, left out");
                continue;
            }
            // A missing name or icon is a warning without a continue: the case can still be played
            // and is kept.
            if (c.LevelName.empty()) problem(eng::LogLevel::Warning, name + " has no LevelName");
            if (c.LevelIcon.empty() && c.LevelIconRef.empty())
                problem(eng::LogLevel::Warning, name + " has neither LevelIcon nor LevelIconRef");
            // The move empties c, so it has to come after the last check that reads it.
            kept.push_back(std::move(c));
        }
        // A page left without cases stays in levelPages, so the positions of the pages after it do
        // not shift.
        page.LevelConfigs = std::move(kept);
        if (page.LevelConfigs.empty()) problem(eng::LogLevel::Warning, "page " + std::to_string(p + 1) + " has no cases");
    }
    if (CaseCount() == 0) problem(eng::LogLevel::Error, "no playable hot case: the hot-case page needs at least one");
}

// The pointer leads into this config's own vectors: it is valid only while the config lives and
// its lists are unchanged.
const HotCaseLevelConfig* HotCaseLevelsConfig::GetLevelConfig(std::string_view levelId) const {
    for (const auto& page : levelPages)
        for (const auto& c : page.LevelConfigs)
            if (c.LevelId == levelId) return &c;
    return nullptr;
}

size_t HotCaseLevelsConfig::CaseCount() const {
    size_t n = 0;
    for (const auto& page : levelPages) n += page.LevelConfigs.size();
    return n;
}
