/*
 * Tests town content from asset to score. The shipped towns must load without errors and be
 * playable, a hand-made faulty set must produce an exact list of complaints, and malformed
 * template texts must be refused with their reasons. The last test feeds saved records to
 * TownRules and compares the latest town, star total and built count with worked values. Loading
 * faults are observed through a LogCapture, which Errors reduces to its error messages, while
 * Check returns its faults directly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "tests/town/TownFixture.h"
#include "town/BuildingExtraProp.h"
#include "town/TownContent.h"
#include "town/TownPersonFactory.h"
#include "town/TownRules.h"

namespace towntest {
namespace {

// Keeps the messages in logging order and leaves other levels out, so comparing the result with a
// whole list fixes the number, order and wording of errors but ignores warnings.
std::vector<std::string> Errors(const eng::LogCapture& log) {
    std::vector<std::string> out;
    for (const eng::LogRecord& r : log.Records())
        if (r.level == eng::LogLevel::Error) out.push_back(r.message);
    return out;
}

TEST_F(TownTest, ShippedTownsLoadCheckedAndPlayable) {
    // The capture has to exist before Load, and it stays open to the end of the test, so the
    // second comparison also covers errors logged while towns are instantiated and people created.
    eng::LogCapture log;
    const TownContent content = TownContent::Load();
    EXPECT_EQ(Errors(log), std::vector<std::string>{});
    // An assertion, not an expectation, because the code below indexes the first template.
    ASSERT_EQ(content.TownTemplates().size(), 3u);
    EXPECT_EQ(content.TownConfigs()[0].TownId, "town1");

    TownPersonFactory* factory = eng::GameObject::Create("TownPage")->AddComponent<TownPersonFactory>();
    factory->SetPortraitRepo(content.Portraits());
    factory->SetNameRepo(content.Names());
    // A generator built from a constant makes the people drawn the same on every run, so a failure
    // can be repeated.
    factory->SetRandom(std::make_shared<eng::Random>(3));
    for (const auto& t : content.TownTemplates()) {
        SCOPED_TRACE(t->Name());
        Town* town = t->Instantiate();
        ASSERT_NE(town, nullptr);
        // Data holding nothing but the town's id plays the part of a first visit, which is why no
        // building may count as built afterwards.
        town->ReloadFromData(TownData(town->TownId()));
        town->Initialize();
        EXPECT_EQ(town->GetBuiltCount(), 0);
        for (Building* b : town->Buildings()) {
            SCOPED_TRACE(b->BuildingId());
            // A saved building may carry no model name, so the lookup has to find a model for the
            // empty name too.
            EXPECT_NE(b->GetModel(""), nullptr);
            EXPECT_FALSE(b->GetBuildableModels().empty());
            // Every slot can get a fitting person, for itself and as the exclusive candidate.
            for (const BuildingPersonReq& req : b->PersonReqs()) {
                EXPECT_TRUE(factory->CreateData(req).IsReqValid(req)) << req.ToString();
                // NoStepLimit brings in the occupation requirements of the whole town, not just
                // those of the current build step.
                EXPECT_TRUE(factory->CreateChoicesData({req}, town->GetOccPersonReqs(Town::NoStepLimit))[0].IsReqValid(req))
                    << req.ToString();
            }
        }
    }
    // The tutorial builds one person into town1's house1 at the first step.
    Town* first = content.TownTemplates()[0]->Instantiate();
    Building* house = first->GetBuilding("house1");
    ASSERT_NE(house, nullptr);
    EXPECT_EQ(house->PersonReqs().size(), 1u);
    EXPECT_EQ(house->BuildStep(), first->GetCurrentBuildStep());
    EXPECT_EQ(Errors(log), std::vector<std::string>{});
}

// A content set with one of each fault, and the line that names it.
TEST_F(TownTest, TheCheckNamesEveryFaultOfBrokenContent) {
    TownContent::ListValues list;
    // "ghost" has no description here and its template is passed as null below. That one entry
    // gives both the 2 against 3 count mismatch and the "did not load" line.
    list._townPrefabRefs = {"town1", "town2", "ghost"};
    TownConfig c1;
    c1.TownId = "town1";
    // The description gives "fancy" 2 stars while the template below gives it 0, and "annex" has
    // no building in the template. As "fancy" is the only model there, house1 also lacks a model
    // worth a star and one named "default".
    c1.Buildings = {{"house1", {{2, "fancy"}}}, {"annex", {{1, "default"}}}};
    TownConfig c2;
    c2.TownId = "town2";
    c2.Buildings = {{"shop", {{1, "default"}}}};
    list._townConfigs = {c1, c2};

    // The "nurse" portrait below is female, so the first requirement can be met and only the
    // second, male one is reported. Two requirements on town1/house1 also break the tutorial's
    // rule of exactly one.
    const ReqDesc femaleNurse{Gender::Female, Occupation::Nurse, "Nurse"};
    const ReqDesc maleNurse{Gender::Male, Occupation::Nurse, "Male nurse"};
    auto t1 = MakeTemplate("town1", {{"house1", 0, {femaleNurse, maleNurse}, {{"fancy", 0}}}});
    // The second value is the build step, so -1 triggers the range fault. The only Pilot portrait
    // is the one made with the extra true argument, and it does not count as open to generation.
    auto t2 = MakeTemplate("town2", {{"shop", -1, {{Gender::None, Occupation::Pilot, "Pilot"}}, {{"default", 1}}}});
    ASSERT_TRUE(t1 && t2);

    PortraitPartConfig body(PortraitPartType::FullBody, {}, {{"v", WrappedSprite("sprites/p.png", ""), 1}});
    PortraitPartConfig unset(PortraitPartType::FullBody, {}, {{"v", WrappedSprite("", "sdf/p"), 1}});
    PortraitPartConfig background(PortraitPartType::Background, {}, {});
    // Each faulty entry has one flaw: a repeated name, no name, no gender, only a background part,
    // or an unset picture. The female entries all have an occupation, which causes the "Female
    // without occupation" line.
    auto portraits = std::make_shared<const PortraitRepo>(std::vector<PortraitConfig>{
        PortraitConfig("man", Gender::Male, Occupation::None, {body}),
        PortraitConfig("nurse", Gender::Female, Occupation::Nurse, {body}),
        PortraitConfig("man", Gender::Male, Occupation::Chef, {body}),
        PortraitConfig("", Gender::Male, Occupation::Chef, {body}),
        PortraitConfig("someone", Gender::None, Occupation::None, {body}),
        PortraitConfig("flat", Gender::Male, Occupation::Army, {background}),
        PortraitConfig("blank", Gender::Female, Occupation::Army, {unset}),
        PortraitConfig("pilot", Gender::Male, Occupation::Pilot, {body}, true),
    });
    // Two male names fall short of the three a birth draws. The four female entries hold three
    // distinct names, which is enough, so only the repeated "Amy" is reported.
    auto names = std::make_shared<const PersonNameRepo>(std::vector<std::string>{"Adam", "Ben"},
                                                        std::vector<std::string>{"Amy", "Amy", "Bea", "Cleo"});
    const TownContent content(list, {t1, t2, nullptr}, portraits, names);
    // The full list is compared, so the order of the checks matters as well: descriptions against
    // templates, then the templates themselves, the tutorial building, portraits and names. A new
    // check in Check() changes this list wherever its fault occurs here.
    EXPECT_EQ(content.Check(), (std::vector<std::string>{
        "2 town descriptions for 3 town templates",
        "town1/house1: model \"fancy\" is worth 2 stars in the description, 0 in the template",
        "town \"town1\", building 2: \"annex\" is in the description only",
        "town template \"ghost\" did not load",
        "town1/house1: no model is worth a star",
        "town1/house1: no model is named \"default\"",
        "town1/house1: requirement 2 \"Male nurse\" (Male, Nurse) has no portrait configuration open to generation",
        "town2/shop: build step -1 is below 0",
        "town2/shop: requirement 1 \"Pilot\" (any gender, Pilot) has no portrait configuration open to generation",
        "the tutorial building town1/house1 has 2 requirements; the tutorial fills exactly one",
        "portrait configuration \"man\" is given twice",
        "a portrait configuration has no name",
        "portrait configuration \"someone\" is open to generation but has no gender",
        "portrait configuration \"flat\" has no full-body part",
        "portrait configuration \"blank\": a sprite has no picture",
        "no portrait configuration open to generation is Female without occupation",
        "only 2 distinct male names; a birth draws 3",
        "female name \"Amy\" is listed twice",
    }));

    // Each fault is logged once at load; nothing is missing from an empty set either.
    const TownContent nothing(TownContent::ListValues{}, {}, nullptr, nullptr);
    // A null repository yields a single line; the checks on its contents add nothing.
    EXPECT_EQ(nothing.Check(), (std::vector<std::string>{
        "there is no town that is not a placeholder",
        "the tutorial town \"town1\" is missing",
        "there is no portrait repository",
        "there is no name repository",
    }));
}

TEST_F(TownTest, TemplatesThatCannotBeMadeAreRefusedWithTheirFaults) {
    // The cases hold valid JSON, so what is refused is the content. Cases with several errors show
    // that reading goes on after the first fault. Lots are numbered from 1, so the repeated
    // building in the second case is "lot 2".
    const struct {
        const char* name;
        std::string text;
        std::vector<std::string> errors;
    } cases[] = {
        {"not a template", "[1]", {"[TownTemplate] \"bad\" (test) is not a town template"}},
        {"no id and a building twice",
         R"({"Lots":[{"Building":{"BuildingId":"a","Models":[]}},{"Building":{"BuildingId":"a","Models":[]}}]})",
         {"[TownTemplate] \"bad\": the town has no TownId", "[TownTemplate] \"bad\": lot 2: building \"a\" is given twice"}},
        {"a model twice, an unknown mesh, a prop waiting for nothing",
         R"({"TownId":"t","Lots":[{"Shapes":[{"Mesh":"Sphere"}],"Building":{"BuildingId":"a","Models":[{"ModelName":"m"},{"ModelName":"m"}]}}],)"
         R"("ExtraProps":[{"Name":"p","Buildings":["b"]}]})",
         {"[TownTemplate] \"bad\": building \"a\": model \"m\" is given twice",
          "[TownTemplate] \"bad\": lot 1: shape mesh \"Sphere\" is neither Box nor Prism",
          "[TownTemplate] \"bad\": prop \"p\" waits for building \"b\", which the town does not have"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new capture for each case keeps one case's errors out of the next comparison.
        eng::LogCapture log;
        EXPECT_EQ(TownTemplate::FromText("bad", c.text, "test"), nullptr);
        EXPECT_EQ(Errors(log), c.errors);
    }
    eng::LogCapture log;
    // A missing file is reported under its asset path, towns/<name>.json, and gives null just like
    // a bad text.
    EXPECT_EQ(TownTemplate::Load("no_such_town"), nullptr);
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "[TownTemplate] towns/no_such_town.json not found"));
}

TEST_F(TownTest, TheLatestTownAndTheStarTotalComeFromTheRecord) {
    // Each building lists its models with their stars: x is worth 1 as "default" or 3 as "big", y
    // is worth 2. The flag after the id marks a placeholder, as "deco" is.
    TownConfig a{"a", false, {{"x", {{1, "default"}, {3, "big"}}}, {"y", {{2, "default"}}}}};
    TownConfig deco{"deco", true, {{"z", {{5, "default"}}}}};
    TownConfig b{"b", false, {{"w", {{4, "default"}}}}};
    const std::vector<TownConfig> towns{a, deco, b};
    auto record = [](std::vector<TownData> data) {
        TownPersonalData r;
        r.TownsData = std::move(data);
        return r;
    };
    // In the placeholder case the stars are 3 + 2 for a, 5 for deco and 4 for b, 14 in all. The
    // built count is 3 because deco's building is left out, and the latest index is 2 because deco
    // at 1 is skipped. In the last case, building q has no description: it adds no stars but still
    // counts as built.
    const struct {
        const char* name;
        TownPersonalData record;
        int latest;
        int32_t stars;
        int built;
    } cases[] = {
        {"first start", record({}), 0, 0, 0},
        {"a half built", record({TownData("a", {BuildingData("x", true, "big", {}), BuildingData("y", false, "", {})}, 0, 0)}), 0, 3, 1},
        {"a complete, b unsaved",
         record({TownData("a", {BuildingData("x", true, "default", {}), BuildingData("y", true, "default", {})}, 0, 0)}),
         2, 3, 2},
        {"placeholders count stars but never become the latest",
         record({TownData("a", {BuildingData("x", true, "big", {}), BuildingData("y", true, "", {})}, 0, 0),
                 TownData("deco", {BuildingData("z", true, "default", {})}, 0, 0),
                 TownData("b", {BuildingData("w", true, "default", {})}, 0, 0)}),
         2, 14, 3},
        {"an unnamed or unknown built model counts as the default one",
         record({TownData("a", {BuildingData("x", true, "", {}), BuildingData("y", true, "retired", {})}, 0, 0)}), 2, 3, 2},
        {"unbuilt and undescribed buildings count nothing",
         record({TownData("a", {BuildingData("x", false, "big", {}), BuildingData("q", true, "default", {})}, 0, 0)}), 0, 0,
         1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TownRules::GetLatestTownIndex(towns, c.record), c.latest);
        EXPECT_EQ(TownRules::CalculateTotalTownRating(towns, c.record), c.stars);
        EXPECT_EQ(TownRules::GetAllBuiltCount(towns, c.record), c.built);
    }
    // With nothing but placeholders there is no latest town, and the index is -1.
    EXPECT_EQ(TownRules::GetLatestTownIndex({deco}, TownPersonalData()), -1);

    // The total agrees with what the buildings themselves report.
    Town* town = Make({{"x", 0, {}, {{"default", 1}, {"big", 3}}}});
    // The saved model name is empty, so both sides must fall back to "default" and agree on 1
    // star.
    town->ReloadFromData(TownData("a", {BuildingData("x", true, "", {})}, 0, 0));
    EXPECT_EQ(town->Buildings()[0]->GetRating(),
              TownRules::CalculateTotalTownRating({a}, record({TownData("a", {BuildingData("x", true, "", {})}, 0, 0)})));
}

} // namespace
} // namespace towntest
