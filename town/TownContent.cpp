/*
 * Loads the town list with its templates, portraits and names, and checks that they fit together.
 * Load reads the list first, since it names everything else, then builds the content and logs each
 * fault that Check finds; faults do not stop the loading. Check only collects messages, going from
 * towns to buildings, the tutorial, portraits and names, and each part copes with a piece that did
 * not load.
 */
#include "town/TownContent.h"

#include <algorithm>
#include <set>

#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "town/BuildingModel.h"

namespace {

std::string Quote(std::string_view s) { return "\"" + std::string(s) + "\""; }

std::string Describe(const BuildingPersonReq& req) {
    return "(" + (req.Gender() == Gender::None ? std::string("any gender") : GenderExtension::ToName(req.Gender())) +
           ", " +
           (req.Occupation() == Occupation::None ? std::string("no occupation")
                                                 : OccupationExtension::ToName(req.Occupation())) +
           ")";
}

// A requirement without gender takes either one, but occupation must match exactly: a requirement
// with no occupation is met only by a configuration that has none too.
bool Meets(const PortraitConfig& c, const BuildingPersonReq& req) {
    return !c.IsExcludeFromGen() && c.Occupation() == req.Occupation() &&
           (req.Gender() == Gender::None || c.Gender() == req.Gender());
}

// Compares one description with the template at the same index and adds a line for each
// difference. Buildings are matched by position, models by name, so the order of models may differ
// while that of buildings may not.
void CheckAgreement(const TownConfig& config, const TownConfig& made, std::vector<std::string>& faults) {
    const std::string town = "town " + Quote(config.TownId);
    if (config.TownId != made.TownId) {
        faults.push_back(town + ": its template is town " + Quote(made.TownId));
        // With different ids these are two different towns, and comparing their buildings would
        // only add noise.
        return;
    }
    if (config.IsPlaceholder != made.IsPlaceholder)
        faults.push_back(town + ": the description and the template disagree on IsPlaceholder");
    // The longer list sets the range, so a surplus on either side is reported. With 3 buildings
    // described and 5 in the template, numbers 4 and 5 are named as being in the template only.
    const size_t n = std::max(config.Buildings.size(), made.Buildings.size());
    for (size_t i = 0; i < n; ++i) {
        const std::string at = town + ", building " + std::to_string(i + 1);
        if (i >= config.Buildings.size()) {
            faults.push_back(at + ": " + Quote(made.Buildings[i].BuildingId) + " is in the template only");
            continue;
        }
        if (i >= made.Buildings.size()) {
            faults.push_back(at + ": " + Quote(config.Buildings[i].BuildingId) + " is in the description only");
            continue;
        }
        const BuildingConfig& a = config.Buildings[i];
        const BuildingConfig& b = made.Buildings[i];
        if (a.BuildingId != b.BuildingId) {
            faults.push_back(at + ": the description names " + Quote(a.BuildingId) + ", the template " +
                             Quote(b.BuildingId));
            // Models of two different buildings are not compared. One building inserted early in a
            // list shifts those after it, so a single slip can give a line for each later
            // position.
            continue;
        }
        const std::string building = config.TownId + "/" + a.BuildingId;
        for (const BuildingModelConfig& m : a.Models) {
            // The first model of that name counts, so if a template repeats a name, only the first
            // one's stars are compared.
            const BuildingModelConfig* t = b.GetModel(m.BuiltModelName);
            if (!t)
                faults.push_back(building + ": model " + Quote(m.BuiltModelName) + " is in the description only");
            else if (t->TownRating != m.TownRating)
                faults.push_back(building + ": model " + Quote(m.BuiltModelName) + " is worth " +
                                 std::to_string(m.TownRating) + " stars in the description, " +
                                 std::to_string(t->TownRating) + " in the template");
        }
        // The other direction needs only the missing names, as the stars of shared models were
        // compared above.
        for (const BuildingModelConfig& m : b.Models)
            if (!a.GetModel(m.BuiltModelName))
                faults.push_back(building + ": model " + Quote(m.BuiltModelName) + " is in the template only");
    }
}

} // namespace

void TownContent::ListValues::Read(eng::JsonReader& r) {
    r.Read("_townPrefabRefs", _townPrefabRefs);
    r.Read("_townConfigs", _townConfigs);
    // The two repository names may be left out of the list; the fields then keep the values they
    // had.
    if (r.Has("_portraitRepo")) r.Read("_portraitRepo", _portraitRepo);
    if (r.Has("_nameRepo")) r.Read("_nameRepo", _nameRepo);
}

TownContent::TownContent(ListValues list, std::vector<std::shared_ptr<const TownTemplate>> templates,
                         std::shared_ptr<const PortraitRepo> portraits, std::shared_ptr<const PersonNameRepo> names)
    : list_(std::move(list)), templates_(std::move(templates)), portraits_(std::move(portraits)),
      names_(std::move(names)) {
    // Makes both lists equally long, so one index serves for a template and its name. With three
    // names and two templates the third becomes null, which Check reports as not loaded. It reads
    // list_ because the parameter has already been moved from.
    templates_.resize(list_._townPrefabRefs.size());
}

TownContent TownContent::Load() {
    ListValues list = eng::LoadTemplate<ListValues>(ListTemplateName);
    std::vector<std::shared_ptr<const TownTemplate>> templates;
    // A result is stored even when it is null, so the templates stay in step with the names and
    // descriptions.
    for (const std::string& name : list._townPrefabRefs) templates.push_back(TownTemplate::Load(name));
    std::shared_ptr<const PortraitRepo> portraits = PortraitRepo::Load(list._portraitRepo);
    std::shared_ptr<const PersonNameRepo> names = PersonNameRepo::Load(list._nameRepo);
    // The list is given away only here, after its names have been used for the loads above.
    TownContent content(std::move(list), std::move(templates), std::move(portraits), std::move(names));
    for (const std::string& fault : content.Check()) eng::Log::Error("[TownContent] " + fault);
    return content;
}

std::vector<std::string> TownContent::Check() const {
    std::vector<std::string> faults;
    // The test below also reports an empty list, since none_of is true when there is nothing to
    // look at.
    const std::vector<TownConfig>& configs = list_._townConfigs;

    // Towns: the descriptions against the templates, index for index.
    if (std::none_of(configs.begin(), configs.end(), [](const TownConfig& t) { return !t.IsPlaceholder; }))
        faults.push_back("there is no town that is not a placeholder");
    if (configs.size() != list_._townPrefabRefs.size())
        faults.push_back(std::to_string(configs.size()) + " town descriptions for " +
                         std::to_string(list_._townPrefabRefs.size()) + " town templates");
    std::set<std::string> townIds;
    // A town described three times gives two lines, one for each repeat after the first.
    for (const TownConfig& c : configs)
        if (!townIds.insert(c.TownId).second) faults.push_back("town " + Quote(c.TownId) + " is described twice");
    for (size_t i = 0; i < templates_.size(); ++i) {
        if (!templates_[i]) {
            faults.push_back("town template " + Quote(list_._townPrefabRefs[i]) + " did not load");
            continue;
        }
        // Templates past the last description have nothing to be compared with; the difference in
        // counts was reported above.
        if (i < configs.size()) CheckAgreement(configs[i], templates_[i]->ToTownConfig(), faults);
    }

    // Buildings: stars, the default look, steps, and people for every slot.
    for (const auto& t : templates_) {
        if (!t) continue;
        for (const TownLotValues& lot : t->Values().Lots) {
            const BuildingValues& b = lot.Building;
            const std::string building = t->Values().TownId + "/" + b.BuildingId;
            // A building without models fails this test and the next, giving two lines.
            if (std::none_of(b.Models.begin(), b.Models.end(),
                             [](const BuildingModelValues& m) { return m.TownRating >= 1; }))
                faults.push_back(building + ": no model is worth a star");
            if (std::none_of(b.Models.begin(), b.Models.end(), [](const BuildingModelValues& m) {
                    return m.ModelName == BuildingModel::DefaultModelName;
                }))
                faults.push_back(building + ": no model is named \"default\"");
            if (b.BuildStep < 0) faults.push_back(building + ": build step " + std::to_string(b.BuildStep) + " is below 0");
            // Without portraits no requirement could be met, and each slot would add a line; the
            // missing repository is reported once further down.
            if (!portraits_) continue;
            for (size_t i = 0; i < b.PersonReqs.size(); ++i) {
                const BuildingPersonReq& req = b.PersonReqs[i];
                const auto& all = portraits_->PortraitConfigs();
                // One matching configuration is enough. For a requirement of a female with some
                // occupation, a male configuration of that occupation or one excluded from
                // generation does not count.
                if (std::none_of(all.begin(), all.end(), [&](const PortraitRepo::ConfigRef& c) { return Meets(*c, req); }))
                    faults.push_back(building + ": requirement " + std::to_string(i + 1) + " " + Quote(req.LabelL10N().Value) +
                                     " " + Describe(req) + " has no portrait configuration open to generation");
            }
        }
    }

    // The tutorial's building.
    const TownTemplate* tutorialTown = nullptr;
    // The search does not stop at a match, so if two templates carry the tutorial id, the last one
    // is checked.
    for (const auto& t : templates_)
        if (t && t->Values().TownId == TutorialTownId) tutorialTown = t.get();
    if (!tutorialTown) {
        faults.push_back("the tutorial town " + Quote(TutorialTownId) + " is missing");
    } else {
        const auto& lots = tutorialTown->Values().Lots;
        auto it = std::find_if(lots.begin(), lots.end(),
                               [](const TownLotValues& l) { return l.Building.BuildingId == TutorialBuildingId; });
        if (it == lots.end())
            faults.push_back("the tutorial building " + Quote(TutorialBuildingId) + " is missing from town " +
                             Quote(TutorialTownId));
        else if (it->Building.PersonReqs.size() != 1)
            faults.push_back("the tutorial building " + std::string(TutorialTownId) + "/" + std::string(TutorialBuildingId) +
                             " has " + std::to_string(it->Building.PersonReqs.size()) +
                             " requirements; the tutorial fills exactly one");
    }

    // Portraits.
    if (!portraits_) {
        faults.push_back("there is no portrait repository");
    } else {
        std::set<std::string> names;
        for (const auto& c : portraits_->PortraitConfigs()) {
            const std::string config = "portrait configuration " + Quote(c->ConfigName());
            // An unnamed configuration is not put into the set, so several of them are reported as
            // unnamed and not as duplicates.
            if (c->ConfigName().empty()) faults.push_back("a portrait configuration has no name");
            else if (!names.insert(c->ConfigName()).second) faults.push_back(config + " is given twice");
            // Such a configuration could never meet a requirement that asks for a gender, as Meets
            // compares the two for equality.
            if (!c->IsExcludeFromGen() && c->Gender() == Gender::None)
                faults.push_back(config + " is open to generation but has no gender");
            if (!c->IsPartsSpritesSet()) faults.push_back(config + ": a sprite has no picture");
            const auto& parts = c->PartConfigs();
            if (std::none_of(parts.begin(), parts.end(),
                             [](const PortraitPartConfig& p) { return p.PartType() == PortraitPartType::FullBody; }))
                faults.push_back(config + " has no full-body part");
        }
        // Each gender needs its own portrait without occupation; one of the two does not make up
        // for the other.
        for (Gender g : {Gender::Male, Gender::Female}) {
            const auto plain = portraits_->GetOccupationConfigs(false);
            if (std::none_of(plain.begin(), plain.end(), [&](const PortraitRepo::ConfigRef& c) { return c->Gender() == g; }))
                faults.push_back("no portrait configuration open to generation is " + GenderExtension::ToName(g) +
                                 " without occupation");
        }
    }

    // Names.
    if (!names_) {
        faults.push_back("there is no name repository");
    } else {
        // Appends to the same fault list for both genders; `which` only words the messages.
        auto checkNames = [&](const std::vector<std::string>& list, const char* which) {
            std::set<std::string> distinct;
            for (const std::string& n : list)
                if (!distinct.insert(n).second) faults.push_back(std::string(which) + " name " + Quote(n) + " is listed twice");
            // Repeats do not help to reach the number: a list of Ann, Ben, Ann counts as 2 names,
            // and the second Ann has its own line as well.
            if (static_cast<int>(distinct.size()) < NamesPerGender)
                faults.push_back(std::string("only ") + std::to_string(distinct.size()) + " distinct " + which +
                                 " names; a birth draws " + std::to_string(NamesPerGender));
        };
        checkNames(names_->MaleNames(), "male");
        checkNames(names_->FemaleNames(), "female");
    }
    // Empty when no check failed.
    return faults;
}
