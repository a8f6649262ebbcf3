#pragma once
// The hot-case levels, a settings asset (assets/hot_case/HotCaseLevelsConfig.json):
// screens of cases in order, each case with its id, unlock level, name, level
// template and icon. A case's level template is the file
// assets/hot_case/levels/<LevelPrefab>.json; hot cases are not main levels,
// so they live apart from assets/levels/.
//
// Loading checks that every case can be played and drops the ones that
// cannot (no id, an id given twice, a template that is missing or does not
// load), with one line each naming the case and what is wrong.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Json.h"

class LevelTemplate;

struct HotCaseLevelConfig {
    // Position of the case, shown 1-based in log lines.
    int32_t LevelIndex = 0;
    // Key of the case's state in the record.
    std::string LevelId;
    // The case unlocks when the main-level number is greater than this.
    int32_t UnlockLevel = 0;
    // Card title and analytics label.
    std::string LevelName;
    // The level template's name (file under assets/hot_case/levels/).
    std::string LevelPrefab;
    // Card icon when set: a sprite path under assets/.
    std::string LevelIcon;
    // Card icon otherwise: a remotely loadable sprite.
    std::string LevelIconRef;

    // The loaded template; set for every case a loaded config keeps.
    std::shared_ptr<const LevelTemplate> levelTemplate;

    void Read(eng::JsonReader& r);
};

struct HotCaseLevelPage {
    int32_t PageIndex = 0;
    std::vector<HotCaseLevelConfig> LevelConfigs;

    void Read(eng::JsonReader& r);
};

class HotCaseLevelsConfig {
public:
    static constexpr const char* Tag = "[HotCaseLevelsConfig]";
    static constexpr const char* DefaultPath = "hot_case/HotCaseLevelsConfig.json";
    static std::string TemplatePathOf(std::string_view levelPrefab) {
        return "hot_case/levels/" + std::string(levelPrefab) + ".json";
    }

    // A template by name; null when there is none.
    using TemplateLoader = std::function<std::shared_ptr<const LevelTemplate>(const std::string& levelPrefab)>;

    std::vector<HotCaseLevelPage> levelPages;

    // An asset under assets/; a missing or unreadable one is an error line
    // and a config without cases.
    static std::shared_ptr<const HotCaseLevelsConfig> Load(std::string_view path = DefaultPath);
    // The same from a text; `context` names it in log lines. Without a
    // loader, templates come from assets/hot_case/levels/.
    static std::shared_ptr<const HotCaseLevelsConfig> FromText(std::string_view text, std::string_view context,
                                                               TemplateLoader loader = {});
    // The shipped file of a template, or null (with an error line).
    static std::shared_ptr<const LevelTemplate> LoadTemplate(const std::string& levelPrefab);

    // The first case, walking the pages and each page's cases in order,
    // whose id is exactly levelId; null when none.
    const HotCaseLevelConfig* GetLevelConfig(std::string_view levelId) const;
    size_t CaseCount() const;
    // What the load found wrong, one line each (dropped cases and warnings).
    const std::vector<std::string>& Problems() const { return problems_; }

    void Read(eng::JsonReader& r);

private:
    void Validate(std::string_view context, const TemplateLoader& loader);

    std::vector<std::string> problems_;
};
