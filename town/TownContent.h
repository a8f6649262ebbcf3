#pragma once
// The town content as the town page loads it, checked once at load: the
// town list (the "TownManager" template's town template names and authored
// descriptions, in town order), every town template (assets/towns/), the
// portrait repository (assets/portraits/) and the name repository
// (assets/names/). Check lists every fault that would make the towns
// unplayable, each naming what is wrong, and Load logs each as an error:
// descriptions that disagree with their templates, buildings without a
// model worth a star or without a "default" model, requirements no portrait
// configuration open to generation can meet, a gender without a
// configuration lacking an occupation, a tutorial town or building that is
// missing or whose building does not have exactly one requirement, and
// name lists too short for a birth's three candidates of one gender.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Json.h"
#include "level/PersonNameRepo.h"
#include "level/PortraitRepo.h"
#include "town/TownConfig.h"
#include "town/TownTemplate.h"

class TownContent {
public:
    static constexpr std::string_view ListTemplateName = "TownManager";
    // The tutorial's town and building (the tutorial step's defaults).
    static constexpr std::string_view TutorialTownId = "town1";
    static constexpr std::string_view TutorialBuildingId = "house1";
    // Names a birth draws per gender.
    static constexpr int NamesPerGender = 3;

    // The town list from assets/templates/TownManager.json.
    struct ListValues {
        std::vector<std::string> _townPrefabRefs;  // town template names, in town order
        std::vector<TownConfig> _townConfigs;
        std::string _portraitRepo = std::string(PortraitRepo::DefaultName);
        std::string _nameRepo = std::string(PersonNameRepo::DefaultName);
        void Read(eng::JsonReader& r);
    };

    // Loads everything and checks it; every fault is one error line.
    static TownContent Load();
    // From parts already read; a null template stands for one that failed to load.
    TownContent(ListValues list, std::vector<std::shared_ptr<const TownTemplate>> templates,
                std::shared_ptr<const PortraitRepo> portraits, std::shared_ptr<const PersonNameRepo> names);

    const std::vector<TownConfig>& TownConfigs() const { return list_._townConfigs; }
    const std::vector<std::string>& TownPrefabRefs() const { return list_._townPrefabRefs; }
    // Index for index with TownPrefabRefs; null for a template that did not load.
    const std::vector<std::shared_ptr<const TownTemplate>>& TownTemplates() const { return templates_; }
    const std::shared_ptr<const PortraitRepo>& Portraits() const { return portraits_; }
    const std::shared_ptr<const PersonNameRepo>& Names() const { return names_; }

    // Every fault, in a fixed order; empty when the content can be played.
    std::vector<std::string> Check() const;

private:
    ListValues list_;
    std::vector<std::shared_ptr<const TownTemplate>> templates_;
    std::shared_ptr<const PortraitRepo> portraits_;
    std::shared_ptr<const PersonNameRepo> names_;
};
