/*
 * Exercises the town model without the page: build steps, models and ratings, slots, saved state,
 * taps, and the manager's star total and birth costs. Tests describe a small town, change it
 * through its setters or reload it from saved data, and compare what the getters then say. Setters
 * only change the state; showing lots, buildings and props takes Initialize or an explicit
 * activation. Tests that loop over cases with differing towns make a town per case and destroy it
 * before the next.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/scene/Physics.h"
#include "tests/town/TownFixture.h"
#include "town/BuildingExtraProp.h"
#include "town/GameTownManager.h"

namespace towntest {
namespace {

// These three helpers reduce model objects to plain strings, so one comparison checks content and
// order together and a failure prints readable names.
std::vector<std::string> Names(const std::vector<BuildingModel*>& models) {
    std::vector<std::string> out;
    for (BuildingModel* m : models) out.push_back(m->ModelName());
    return out;
}

std::vector<std::string> Ids(const std::vector<Building*>& buildings) {
    std::vector<std::string> out;
    for (Building* b : buildings) out.push_back(b->BuildingId());
    return out;
}

std::vector<std::string> Labels(const std::vector<BuildingPersonReq>& reqs) {
    std::vector<std::string> out;
    for (const BuildingPersonReq& r : reqs) out.push_back(r.LabelL10N().Value);
    return out;
}

// Only records the building as built with that model. It does not show it; that takes
// SetBuildingActive or the town's Initialize.
void Build(Building* b, std::string model = "default") {
    b->SetIsBuilt(true);
    b->SetBuiltModelName(std::move(model));
}

// The limit is the lowest step that still has an unbuilt building, but only while that step is
// below the town's highest. With steps 0, 1, 2 and the first two built, the lowest open step is 2,
// which is also the highest, so there is no limit. Negative steps are passed over: for -1 and 1
// only step 1 counts, and it is the highest.
TEST_F(TownTest, TheCurrentBuildStepIsTheLowestOpenStepBelowTheHighest) {
    const struct {
        const char* name;
        std::vector<int> steps;
        std::vector<bool> built;
        int32_t current;
    } cases[] = {
        {"steps 0, 1, 2 with 0 and 1 built: no limit, not 2", {0, 1, 2}, {true, true, false}, INT32_MAX},
        {"steps 0 and 1, a step-0 building open", {0, 0, 1}, {true, false, false}, 0},
        {"step 0 built, step 1 open below step 2", {0, 1, 2}, {true, false, false}, 1},
        {"one step only", {0, 0}, {false, false}, INT32_MAX},
        {"a gap: 0 and 2, nothing built", {0, 2}, {false, false}, 0},
        {"no step 0: 1 and 2", {1, 2}, {false, false}, 1},
        {"negative steps never limit", {-1, 1}, {false, false}, INT32_MAX},
        {"no buildings", {}, {}, INT32_MAX},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<BuildingDesc> specs;
        // Ids run b0, b1 and so on in case order, so built[i] below refers to the building made
        // from steps[i].
        for (size_t i = 0; i < c.steps.size(); ++i) specs.push_back({"b" + std::to_string(i), c.steps[i]});
        Town* town = Make(specs);
        ASSERT_NE(town, nullptr);
        for (size_t i = 0; i < c.built.size(); ++i)
            if (c.built[i]) Build(town->Buildings()[i]);
        EXPECT_EQ(town->GetCurrentBuildStep(), c.current);
        // Destroyed at once, since no frame runs inside the loop that could carry out a deferred
        // destroy.
        eng::DestroyImmediate(&town->gameObject());
    }
    EXPECT_EQ(Town::NoStepLimit, INT32_MAX);
}

TEST_F(TownTest, StepsSelectWhoseRequirementsAreAskedFor) {
    Town* town = Make({{"house", 0, {{Gender::Female, Occupation::None, "Woman"}}},
                       {"bakery", 1, {{Gender::None, Occupation::Chef, "Chef"}, {Gender::Male, Occupation::None, "Man"}}},
                       {"clinic", 1, {{Gender::None, Occupation::Doctor, "Doctor"}}},
                       {"station", 2, {{Gender::Male, Occupation::Police, "Officer"}}}});
    // A step is matched exactly here, not as an upper bound: the house on step 0 is left out.
    EXPECT_EQ(Ids(town->GetBuildingsOnBuildStep(1)), (std::vector<std::string>{"bakery", "clinic"}));
    auto map = town->GetBuildingStepMap();
    ASSERT_EQ(map.size(), 3u);
    EXPECT_EQ(Ids(map[1]), (std::vector<std::string>{"bakery", "clinic"}));

    EXPECT_EQ(Labels(town->GetPersonReqs(0)), (std::vector<std::string>{"Woman"}));
    // Step 1 asks for its own buildings only. "Woman" is missing although the house is still
    // unbuilt; only NoStepLimit gathers the requirements of all steps.
    EXPECT_EQ(Labels(town->GetPersonReqs(1)), (std::vector<std::string>{"Chef", "Man", "Doctor"}));
    EXPECT_EQ(Labels(town->GetPersonReqs(Town::NoStepLimit)),
              (std::vector<std::string>{"Woman", "Chef", "Man", "Doctor", "Officer"}));
    EXPECT_TRUE(town->GetPersonReqs(-1).empty());
    // A seated, fitting chef and a built clinic leave only the man.
    Building* bakery = town->GetBuilding("bakery");
    // Two different reasons drop a requirement: the chef is filled while the bakery stays unbuilt,
    // and the doctor goes because the clinic is built, though nobody sits there.
    bakery->SetPersonData(0, Person("c", Gender::Female, Occupation::Chef));
    Build(town->GetBuilding("clinic"));
    EXPECT_EQ(Labels(town->GetPersonReqs(1)), (std::vector<std::string>{"Man"}));
    // Occupation requirements count filled and built ones too.
    EXPECT_EQ(Labels(town->GetOccPersonReqs(1)), (std::vector<std::string>{"Chef", "Doctor"}));
    EXPECT_EQ(Labels(town->GetOccPersonReqs(Town::NoStepLimit)), (std::vector<std::string>{"Chef", "Doctor", "Officer"}));
}

// The lookup tries the asked name, then "default", then gives null. Activation follows the same
// lookup and switches the other models off, so when nothing is found no model is left showing, as
// the last two cases expect.
TEST_F(TownTest, ModelsAreFoundByNameThenDefaultAndShownExclusively) {
    const struct {
        const char* name;
        std::vector<ModelDesc> models;
        std::string asked;
        std::string found;  // "" for none
        std::vector<bool> shown;
    } cases[] = {
        {"empty name", {{"default", 1}, {"big", 3}}, "", "default", {true, false}},
        {"a model's name", {{"default", 1}, {"big", 3}}, "big", "big", {false, true}},
        {"an unknown name", {{"default", 1}, {"big", 3}}, "tower", "default", {true, false}},
        {"default not first", {{"big", 3}, {"default", 1}}, "", "default", {false, true}},
        {"no default, known name", {{"a", 1}, {"b", 2}}, "b", "b", {false, true}},
        {"no default, empty name", {{"a", 1}, {"b", 2}}, "", "", {false, false}},
        {"no default, unknown name", {{"a", 1}, {"b", 2}}, "c", "", {false, false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Town* town = Make({{"b", 0, {}, c.models}});
        Building* b = town->Buildings()[0];
        BuildingModel* found = b->GetModel(c.asked);
        // A null result is turned into the empty text, so that "nothing found" can stand in the
        // same column as the names.
        EXPECT_EQ(found ? found->ModelName() : "", c.found);
        b->ActivateModelExclusive(c.asked);
        std::vector<BuildingModel*> models = b->Models();
        for (size_t i = 0; i < models.size(); ++i) EXPECT_EQ(models[i]->IsModelActive(), c.shown[i]) << i;
        eng::DestroyImmediate(&town->gameObject());
    }
}

// An unbuilt building rates 0 and offers all its models, whatever model name is stored. Once
// built, the models on offer here are those rated above the current one: "mid" at 3 leaves only
// "top" at 5, and "top" leaves none. An unknown name rates as "default", so it gives 1 and offers
// the other two.
TEST_F(TownTest, RatingAndBuildableModelsFollowTheBuiltModel) {
    Town* town = Make({{"b", 0, {}, {{"default", 1}, {"mid", 3, true}, {"top", 5}}}});
    Building* b = town->Buildings()[0];
    const struct {
        bool built;
        std::string model;
        int32_t rating;
        std::vector<std::string> buildable;
    } cases[] = {
        {false, "top", 0, {"default", "mid", "top"}},
        {true, "default", 1, {"mid", "top"}},
        {true, "mid", 3, {"top"}},
        {true, "top", 5, {}},
        {true, "", 1, {"mid", "top"}},       // an unnamed build shows and rates as "default"
        {true, "gone", 1, {"mid", "top"}},
    };
    // One building serves all cases, so each sets both the built flag and the name and inherits
    // nothing from the case before.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.model);
        b->SetIsBuilt(c.built);
        b->SetBuiltModelName(c.model);
        EXPECT_EQ(b->GetRating(), c.rating);
        EXPECT_EQ(Names(b->GetBuildableModels()), c.buildable);
    }
    // The maximum looks at all models, not at what is built: the loop ended with a rating of 1,
    // yet this is 5.
    EXPECT_EQ(b->GetMaxPossibleRating(), 5);
}

// Slots are served one after another without going back. The doctor slot has the higher key and
// takes the first person in bar order who fits. With the male doctor first, he fills Doctor and
// the woman doctor cannot fill Man, so the answer is false. With the woman first, she fills
// Doctor, he fills Man, and the answer is true. Bar order is therefore part of the input.
TEST_F(TownTest, SolvabilityServesTheHighestKeyFirstAndCanMissAnAssignment) {
    const ReqDesc doctor{Gender::None, Occupation::Doctor, "Doctor"};
    const ReqDesc male{Gender::Male, Occupation::None, "Man"};
    const ReqDesc female{Gender::Female, Occupation::None, "Woman"};
    const TownPersonData maleDoctor = Person("md", Gender::Male, Occupation::Doctor);
    const TownPersonData femaleDoctor = Person("fd", Gender::Female, Occupation::Doctor);
    const TownPersonData man = Person("m", Gender::Male);
    const struct {
        const char* name;
        std::vector<ReqDesc> reqs;
        std::vector<TownPersonData> bar;
        bool solvable;
    } cases[] = {
        {"nothing to fill", {}, {}, true},
        {"a male doctor for Doctor and Man: the doctor slot takes him", {doctor, male}, {maleDoctor}, false},
        {"greedy miss: the male doctor is taken for Doctor, the woman doctor fits no Man",
         {doctor, male}, {maleDoctor, femaleDoctor}, false},
        {"the same people the other way round", {doctor, male}, {femaleDoctor, maleDoctor}, true},
        {"slot order does not matter, the key does", {male, doctor}, {femaleDoctor, maleDoctor}, true},
        {"enough people", {doctor, male}, {man, maleDoctor}, true},
        {"nobody fits", {female}, {man, maleDoctor}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Town* town = Make({{"b", 0, c.reqs}});
        // The bar is passed in directly; the building's own slots are still empty, so all its
        // requirements are open.
        EXPECT_EQ(town->Buildings()[0]->IsPersonReqSolvable(c.bar), c.solvable);
        eng::DestroyImmediate(&town->gameObject());
    }
    // Seated people who fit are not asked for again.
    Town* town = Make({{"b", 0, {doctor, male}}});
    Building* b = town->Buildings()[0];
    b->SetPersonData(0, femaleDoctor);
    // The seated woman doctor fills slot 0, which leaves only Man for the bar to fill.
    EXPECT_TRUE(b->IsPersonReqSolvable({man}));
    // Seating does not check the fit, so slot 0 now holds a man who is no doctor. Both
    // requirements are open again, and a bar with one plain man has nobody for Doctor.
    b->SetPersonData(0, man);  // a misfit in the doctor slot counts as free
    EXPECT_FALSE(b->IsPersonReqSolvable({man}));
    EXPECT_EQ(Labels(b->GetUnfulfilledReqs()), (std::vector<std::string>{"Doctor", "Man"}));
}

// The people list runs parallel to the requirements: the person at index i answers requirement i.
// A building is valid only when every slot holds someone who fits.
TEST_F(TownTest, SlotsHoldOnePersonPerRequirement) {
    Town* town = Make({{"b", 0, {{Gender::Female, Occupation::None, "Woman"}, {Gender::None, Occupation::Chef, "Chef"}}}});
    Building* b = town->Buildings()[0];
    // Never read: written as an empty list.
    EXPECT_TRUE(b->ToData().PersonsData.empty());
    // Stored for fewer requirements: replaced by empty people.
    b->ReloadFromData(BuildingData("b", false, "", {Person("x", Gender::Female)}));
    ASSERT_EQ(b->PersonsData().size(), 2u);
    EXPECT_TRUE(b->PersonsData()[0].IsEmpty());
    EXPECT_FALSE(b->IsPersonReqValid());

    b->SetPersonData(0, Person("w", Gender::Female));
    // The woman fits her slot, but the empty chef slot keeps the building invalid.
    EXPECT_FALSE(b->IsPersonReqValid());
    b->SetPersonData(1, Person("m", Gender::Male, Occupation::Chef));
    EXPECT_TRUE(b->IsPersonReqValid());
    // This overload judges the list it is given and not the people seated, who are valid at this
    // point. One person for two slots fails, and so does a man in the Woman slot, even with a
    // fitting chef beside him.
    EXPECT_FALSE(b->IsPersonReqValid({Person("w", Gender::Female)}));
    EXPECT_FALSE(b->IsPersonReqValid({Person("m", Gender::Male), Person("c", Gender::Male, Occupation::Chef)}));
    {
        eng::LogCapture log;
        // Valid slots are 0 and 1. Index 2 is logged and otherwise ignored; the saved list below
        // still has two people.
        b->SetPersonData(2, Person("z", Gender::Male));
        EXPECT_EQ(log.Count("[Building] b: no slot 2"), 1);
    }
    const BuildingData saved = b->ToData();
    ASSERT_EQ(saved.PersonsData.size(), 2u);
    EXPECT_EQ(saved.PersonsData[1].ID(), "m");
}

// Follows one town from saved data to display, through finishing its last building, a second
// Initialize and back to saved data.
TEST_F(TownTest, StartShowsLotsBuildingsModelsAndPropsFromTheSavedState) {
    Town* town = Make({{"a", 0, {}, {{"default", 1}, {"big", 2}}}, {"b", 0}, {"c", 1}},
                      {{"ab", {"a", "b"}}, {"always", {}}, {"c_only", {"c"}}});
    // The saved list deliberately differs from the town: "b" is missing and stays unbuilt, while
    // "x" names no building here and is not counted. That gives 2 built out of 3.
    TownData saved("t", {BuildingData("a", true, "big", {}), BuildingData("c", true, "", {}), BuildingData("x", true, "", {})},
                   4, 30);
    // The reload comes before Initialize, which shows lots, buildings, models and props according
    // to the state it finds.
    town->ReloadFromData(saved);
    town->Initialize();
    EXPECT_EQ(town->BirthCount(), 4);
    EXPECT_EQ(town->CoinSpent(), 30);
    EXPECT_EQ(town->GetBuiltCount(), 2);
    EXPECT_FLOAT_EQ(town->GetBuiltPct(), 2.f / 3.f);
    EXPECT_FALSE(town->IsBuildingCompleted());

    const std::vector<TownLot*> lots = town->Lots();
    const std::vector<Building*> buildings = town->Buildings();
    // Lot and building take turns: a built building hides its lot, an unbuilt one leaves the lot
    // showing. Only "b" is unbuilt, so only the middle lot shows.
    const std::vector<bool> lotShown{false, true, false}, buildingShown{true, false, true};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(lots[i]->gameObject().activeSelf(), lotShown[i]) << i;
        EXPECT_FALSE(lots[i]->IsNotifIconEnabled());
        EXPECT_EQ(buildings[i]->gameObject().activeSelf(), buildingShown[i]) << i;
    }
    EXPECT_TRUE(buildings[0]->GetModel("big")->IsModelActive());
    EXPECT_FALSE(buildings[0]->GetModel("default")->IsModelActive());
    // "c" was saved as built without a model name, so its default model is the one showing.
    EXPECT_TRUE(buildings[2]->GetModel("")->IsModelActive());
    std::vector<BuildingExtraProp*> props = town->ExtraProps();
    // The first prop needs both a and b, and b is still missing. The second waits for nothing and
    // shows from the start; the third needs only c, which is built.
    EXPECT_FALSE(props[0]->IsPropActive());
    EXPECT_TRUE(props[1]->IsPropActive());
    EXPECT_TRUE(props[2]->IsPropActive());
    // A prop is affected by the buildings on its list, so the one with an empty list ignores b.
    EXPECT_TRUE(props[0]->IsAffectedByBuilding(buildings[1]));
    EXPECT_FALSE(props[1]->IsAffectedByBuilding(buildings[1]));

    // Building b as the build does: shown, then marked built; the prop
    // follows the next showing of a building it waits for.
    int shownEvents = 0;
    // Adding the bool counts showings only; a hide would add 0.
    buildings[1]->ActiveChangedCallback.Add(town, [&](Building*, bool shown) { shownEvents += shown; });
    // The built flag goes in first, so it is already set when the building is shown and its
    // callback runs.
    Build(buildings[1]);
    buildings[1]->SetBuildingActive(true);
    EXPECT_TRUE(props[0]->IsPropActive());
    EXPECT_EQ(shownEvents, 1);

    // Started again after a reload, the props still follow the buildings.
    town->Initialize();
    EXPECT_TRUE(town->IsBuildingCompleted());
    EXPECT_EQ(town->GetBuildableTownLots().size(), 0u);
    // The prop is switched off by hand, and then a building that already shows is shown again. The
    // prop coming back proves that the second Initialize left it listening, and that a repeated
    // showing still notifies.
    props[0]->SetPropActive(false);
    buildings[0]->SetBuildingActive(true);
    EXPECT_TRUE(props[0]->IsPropActive());

    const TownData written = town->ToData();
    EXPECT_EQ(written.TownId, "t");
    // Written data has one entry per building of the town, in town order: b now appears at index
    // 1, and the unknown "x" is gone.
    ASSERT_EQ(written.BuildingsData.size(), 3u);
    EXPECT_EQ(written.BuildingsData[0].BuiltModelName, "big");
    EXPECT_EQ(written.BuildingsData[1].BuildingId, "b");
    EXPECT_TRUE(written.BuildingsData[1].IsBuilt);
    EXPECT_EQ(written.BirthCount, 4);
}

// Sums are clamped before they are stored, so nothing is carried over: 3 - 5 gives 0, and adding 2
// then gives 2, not 0.
TEST_F(TownTest, CountsNeverGoBelowZero) {
    Town* town = Make({{"b"}});
    town->SetBirthCount(3);
    EXPECT_EQ(town->AddBirthCount(-5), 0);
    EXPECT_EQ(town->AddBirthCount(2), 2);
    EXPECT_EQ(town->SetCoinSpent(-1), 0);
    EXPECT_EQ(town->AddCoinSpent(40), 40);
    // 40 plus INT32_MAX would overflow a 32-bit int; the sum stops at INT32_MAX instead.
    EXPECT_EQ(town->AddCoinSpent(INT32_MAX), INT32_MAX);
}

// Rays check which collider lies on top at a point, and the lookups then lead from that collider
// to its lot, building or town.
TEST_F(TownTest, TapsFindTheLotTheBuildingAndTheTown) {
    Town* town = Make({{"a"}, {"b"}});
    town->ReloadFromData(TownData("t", {BuildingData("b", true, "", {})}, 0, 0));
    town->Initialize();
    // Rays start 50 above the ground and point straight down. Lot a stands at x = 0 and b at x =
    // 10, while -15 misses both and meets the ground.
    auto down = [](float x) { return eng::Ray{{x, 50, 0}, {0, -1, 0}}; };
    eng::RaycastHit hit;
    // Over lot a (not built): the lot.
    ASSERT_TRUE(eng::Physics::Raycast(down(0), hit));
    EXPECT_TRUE(hit.gameObject()->CompareTag("TownLot"));
    EXPECT_EQ(TownLot::GetFromCollider(*hit.collider), town->Lots()[0]);
    // The town is found from a lot's collider too, not just from the ground's.
    EXPECT_EQ(Town::GetFromCollider(*hit.collider), town);
    // Over b (built, its lot hidden): the building.
    ASSERT_TRUE(eng::Physics::Raycast(down(10), hit));
    EXPECT_TRUE(hit.gameObject()->CompareTag("Building"));
    EXPECT_EQ(Building::GetFromCollider(*hit.collider), town->GetBuilding("b"));
    // Beside them: the town's ground.
    ASSERT_TRUE(eng::Physics::Raycast(down(-15), hit));
    EXPECT_TRUE(hit.gameObject()->CompareTag("Town"));
    EXPECT_EQ(TownLot::GetFromCollider(*hit.collider), nullptr);
    // A disabled lot takes no taps.
    TownLot* lot = town->Lots()[0];
    // The same ray as for lot a above now passes through it and reaches the ground.
    lot->SetLotEnabled(false);
    EXPECT_FALSE(lot->IsLotEnabled());
    ASSERT_TRUE(eng::Physics::Raycast(down(0), hit));
    EXPECT_TRUE(hit.gameObject()->CompareTag("Town"));
    // Upgrade icons switch with the town.
    Building* b = town->GetBuilding("b");
    town->SetUpgradeIconsEnabled(false);
    EXPECT_FALSE(b->GetModel("")->UpgradeIcon()->IsIconEnabled());
    town->SetUpgradeIconsEnabled(true);
    EXPECT_TRUE(b->GetModel("")->UpgradeIcon()->IsIconEnabled());
    // HasLot writes the lot's position through its second argument; -1 makes sure the 1 below
    // really comes from the call.
    int index = -1;
    EXPECT_TRUE(town->HasLot(town->Lots()[1], index));
    EXPECT_EQ(index, 1);
    EXPECT_EQ(town->GetTownLot(b), town->Lots()[1]);
}

// The total starts at -1, so the first set to 0 is reported as a change from -1. Five calls give
// four reports: of the two that leave 0 at 0, one reports and the other stays silent. Adding -1
// lowers the total from 3 to 2.
TEST_F(TownTest, TheStarTotalReportsEveryChangeWithItsOldValue) {
    GameTownManager* m = eng::GameObject::Create("GameManager")->AddComponent<GameTownManager>();
    std::vector<std::pair<int, int>> calls;
    m->TotalTownRatingChangedCallback.Add(m, [&](int32_t o, int32_t n) { calls.emplace_back(o, n); });
    EXPECT_EQ(m->TotalTownRating(), -1);
    m->SetTotalTownRating(0);
    m->SetTotalTownRating(0);
    m->AddTotalTownRating(0);
    m->AddTotalTownRating(3);
    m->AddTotalTownRating(-1);
    EXPECT_EQ(calls, (std::vector<std::pair<int, int>>{{-1, 0}, {0, 0}, {0, 3}, {3, 2}}));
    EXPECT_EQ(m->TotalTownRating(), 2);
}

// The birth count is an index into the cost list, held within its ends: with costs 1, 2, 3 a count
// of 7 takes the last and -4 the first. An empty list gives a cost of 1 and an error. The Town
// overload reads the count from the town and takes 0 for a null one, also with an error.
TEST_F(TownTest, BirthCostsFollowTheBirthCountAndSayWhatIsMissing) {
    GameTownManager* m = eng::GameObject::Create("GameManager")->AddComponent<GameTownManager>();
    Town* town = Make({{"b"}});
    // Five births run past the three costs of the "by town" case, so it expects the last, 20.
    town->SetBirthCount(5);
    const std::string noCosts = "GameTownManager: birth costs are not filled!";
    const std::string noTown = "GameTownManager: birth costs, town is null!";
    const struct {
        const char* name;
        std::vector<int32_t> costs;
        bool byTown;
        const Town* town;
        int32_t birthCount;
        int32_t cost;
        std::vector<std::string> errors;
    } cases[] = {
        {"first birth", {1, 2, 3}, false, nullptr, 0, 1, {}},
        {"third birth", {1, 2, 3}, false, nullptr, 2, 3, {}},
        {"the last cost repeats", {1, 2, 3}, false, nullptr, 7, 3, {}},
        {"a negative count takes the first", {1, 2, 3}, false, nullptr, -4, 1, {}},
        {"no costs", {}, false, nullptr, 2, 1, {noCosts}},
        {"by town", {10, 15, 20}, true, town, 0, 20, {}},
        {"no town counts as no births", {10, 15, 20}, true, nullptr, 0, 10, {noTown}},
        {"no town, no costs", {}, true, nullptr, 0, 1, {noTown, noCosts}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        m->SetBirthCosts(c.costs);
        // Capture starts after the costs are set, so it holds only what the lookup logs.
        eng::LogCapture log;
        EXPECT_EQ(c.byTown ? m->GetBirthCost(c.town) : m->GetBirthCost(c.birthCount), c.cost);
        std::vector<std::string> errors;
        for (const eng::LogRecord& r : log.Records())
            if (r.level == eng::LogLevel::Error) errors.push_back(r.message);
        EXPECT_EQ(errors, c.errors);
    }
    // The manager keeps its own copy: changing the caller's list afterwards leaves the first cost
    // at 4.
    std::vector<int32_t> costs{4, 5};
    m->SetBirthCosts(costs);
    costs[0] = 99;
    EXPECT_EQ(m->GetBirthCost(0), 4);
}

// The expected numbers are the contents of the "GameTownManager" template, so a change to that
// template has to be made here as well.
TEST_F(TownTest, TheManagerTakesItsTemplateValues) {
    GameTownManager* m = eng::GameObject::Create("GameManager")->AddComponent<GameTownManager>();
    m->ApplyValues(eng::LoadTemplate<GameTownManager::Values>("GameTownManager"));
    EXPECT_TRUE(m->IsBuildUsingStep());
    EXPECT_EQ(m->ReshuffleCoinPrice, 30);
    EXPECT_EQ(m->GetBirthCost(0), 10);
    EXPECT_TRUE(m->PersonPayOption.IsRVActive());
    EXPECT_FALSE(m->PersonPayOption.IsCoinActive());
    EXPECT_EQ(m->BuildingPayOption.CoinCost(), 100);
    m->SetIsBuildUsingStep(false);
    EXPECT_FALSE(m->IsBuildUsingStep());
}

} // namespace
} // namespace towntest
