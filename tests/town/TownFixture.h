/*
 * Writes a described town as JSON text, parses it through TownTemplate and instantiates the
 * result, so tests take the template's own reading path instead of assembling components by hand.
 * TownText writes, MakeTemplate parses, and TownTest::Make returns the finished Town. Person
 * builds the people that tests seat in slots or offer as a bar.
 */
#pragma once
// Small towns for the town tests, written as template texts from a short
// description, and people with their gender and occupation set.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Json.h"
#include "level/Gender.h"
#include "level/Occupation.h"
#include "tests/support/EngineFixture.h"
#include "town/Building.h"
#include "town/Town.h"
#include "town/TownLot.h"
#include "town/TownPersonData.h"
#include "town/TownTemplate.h"

namespace towntest {

struct ReqDesc {
    Gender gender = Gender::None;
    Occupation occupation = Occupation::None;
    std::string label;
};

struct ModelDesc {
    std::string name;
    int rating = 1;
    bool exclusive = false;
};

struct BuildingDesc {
    std::string id;
    int step = 0;
    std::vector<ReqDesc> reqs;
    // A building described without models gets a single "default" rated 1, so {"b"} alone is a
    // complete building on step 0.
    std::vector<ModelDesc> models{{"default", 1}};
};

struct PropDesc {
    std::string name;
    std::vector<std::string> buildings;
};

inline eng::Json Req(const ReqDesc& r) {
    eng::Json j = eng::Json::object();
    j["LabelL10N"] = {{"Key", ""}, {"Value", r.label}};
    // Both enums go into the text as their integer values.
    j["Gender"] = static_cast<int>(r.gender);
    j["Occupation"] = static_cast<int>(r.occupation);
    return j;
}

inline std::string TownText(const std::string& id, const std::vector<BuildingDesc>& buildings,
                            const std::vector<PropDesc>& props = {}, bool placeholder = false) {
    eng::Json lots = eng::Json::array();
    // Lots stand in a row along x, 10 apart in the order described: the first at 0, the third at
    // 20. The tap test aims its rays by these positions.
    float x = 0;
    for (const BuildingDesc& b : buildings) {
        eng::Json models = eng::Json::array();
        for (const ModelDesc& m : b.models)
            models.push_back({{"ModelName", m.name}, {"TownRating", m.rating}, {"IsExclusive", m.exclusive},
                              {"HasUpgradeIcon", true}});
        eng::Json reqs = eng::Json::array();
        for (const ReqDesc& r : b.reqs) reqs.push_back(Req(r));
        lots.push_back({{"Pose", {{"Position", {{"x", x}, {"y", 0}, {"z", 0}}}}},
                        {"Building", {{"BuildingId", b.id}, {"BuildStep", b.step}, {"PersonReqs", reqs}, {"Models", models}}}});
        x += 10;
    }
    eng::Json propList = eng::Json::array();
    for (const PropDesc& p : props) propList.push_back({{"Name", p.name}, {"Buildings", p.buildings}});
    eng::Json town = {{"TownId", id},
                      {"TownNameL10N", {{"Key", ""}, {"Value", id}}},
                      {"IsPlaceholder", placeholder},
                      {"Lots", lots},
                      {"ExtraProps", propList}};
    return eng::ToJsonText(town);
}

inline std::shared_ptr<const TownTemplate> MakeTemplate(const std::string& id, const std::vector<BuildingDesc>& buildings,
                                                        const std::vector<PropDesc>& props = {}) {
    return TownTemplate::FromText(id, TownText(id, buildings, props), "test:" + id);
}

inline TownPersonData Person(std::string id, Gender gender, Occupation occupation = Occupation::None) {
    // Portrait and name follow from the id: "m" gives "portrait_m" and "name_m".
    TownPersonData p(id, "portrait_" + id, "name_" + id);
    p.SetGender(gender);
    p.SetOccupation(occupation);
    return p;
}

class TownTest : public testsupport::EngineTest {
protected:
    Town* Make(const std::vector<BuildingDesc>& buildings, const std::vector<PropDesc>& props = {}) {
        auto t = MakeTemplate("t", buildings, props);
        // ASSERT macros need a void function, so a text that does not parse is recorded as a
        // failure here and handed on as a null town.
        EXPECT_NE(t, nullptr);
        return t ? t->Instantiate() : nullptr;
    }
};

} // namespace towntest
