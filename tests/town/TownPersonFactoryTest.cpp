/*
 * Makes small portrait and name repositories in memory, gives them with a seeded random source to
 * a person factory, and checks the people and cards that come out. A seed and the order of the
 * draws fix the result of a birth, so one test replays a whole birth on a second source and
 * compares the two. Others check rules that must hold whatever is drawn, or leave content out of
 * the repositories and expect people all the same. Expected portraits and names follow from the
 * shared sample repositories, so a change to their entries changes what the tests can expect.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "level/SeededDraws.h"
#include "tests/support/EngineFixture.h"
#include "town/TownPerson.h"
#include "town/TownPersonFactory.h"
#include "town/TownPersonalData.h"

namespace {

const std::vector<WeightedColor> kTints{{"sky", {0.5f, 0.7f, 0.9f, 1}, 2}, {"mint", {0.6f, 0.9f, 0.7f, 1}, 1}};

// Two bodies of equal weight under one colour, so a person can come out with either sprite and the
// checks accept both. The name is used for the paths first and moved into the result last.
PortraitConfig Config(std::string name, Gender g, Occupation o = Occupation::None, bool excluded = false) {
    std::vector<WeightedWrappedSprite> bodies{{"v1", WrappedSprite("sprites/portraits/" + name + "_1.png", ""), 1},
                                              {"v2", WrappedSprite("sprites/portraits/" + name + "_2.png", ""), 1}};
    std::vector<PortraitPartConfig> parts{
        PortraitPartConfig(PortraitPartType::Background, kTints, {{"bg", WrappedSprite("sprites/portraits/bg.png", ""), 1}}),
        PortraitPartConfig(PortraitPartType::FullBody, {{"white", eng::Color::White(), 1}}, bodies)};
    return PortraitConfig(std::move(name), g, o, std::move(parts), excluded);
}

std::shared_ptr<const PortraitRepo> Repo(std::vector<PortraitConfig> configs) {
    return std::make_shared<const PortraitRepo>(std::move(configs));
}

// The tests lean on this mix: two plain men and two plain women, a doctor of each gender, a chef
// who is a woman, and an excluded man. There is no nurse, no pilot and no male chef, which gives
// requirements that no portrait meets.
std::shared_ptr<const PortraitRepo> StandardRepo() {
    return Repo({Config("man_a", Gender::Male), Config("man_b", Gender::Male), Config("woman_a", Gender::Female),
                 Config("woman_b", Gender::Female), Config("doctor_m", Gender::Male, Occupation::Doctor),
                 Config("doctor_f", Gender::Female, Occupation::Doctor), Config("chef_f", Gender::Female, Occupation::Chef),
                 Config("hidden_m", Gender::Male, Occupation::None, true)});
}

// Five names for each gender, with none in both lists. A birth has three candidates, so even three
// of one gender do not use them up.
std::shared_ptr<const PersonNameRepo> Names() {
    return std::make_shared<const PersonNameRepo>(std::vector<std::string>{"Adam", "Ben", "Carl", "Dan", "Eli"},
                                                  std::vector<std::string>{"Amy", "Bea", "Cleo", "Dora", "Eve"});
}

BuildingPersonReq Req(Gender g, Occupation o, std::string label = "") {
    return BuildingPersonReq(L10NString("", std::move(label)), g, o);
}

class FactoryTest : public testsupport::EngineTest {
protected:
    // Creates a new object with its own factory on every call. Both repositories may be null,
    // which the missing content test uses. The same seed with the same repositories gives the same
    // sequence of draws.
    TownPersonFactory* Make(uint64_t seed, std::shared_ptr<const PortraitRepo> repo = StandardRepo(),
                            std::shared_ptr<const PersonNameRepo> names = Names()) {
        auto* f = eng::GameObject::Create("TownPage")->AddComponent<TownPersonFactory>();
        f->SetPortraitRepo(std::move(repo));
        f->SetNameRepo(std::move(names));
        f->SetRandom(std::make_shared<eng::Random>(seed));
        return f;
    }
};

bool IsId(const std::string& id) { return std::regex_match(id, std::regex("[A-Za-z0-9]{8}")); }

// The key is gender and name together: a man and a woman may share a name, two women may not. A
// duplicate shows as a failed insert.
void ExpectDistinctNamesByGender(const std::vector<TownPersonData>& people) {
    std::set<std::pair<Gender, std::string>> seen;
    for (const TownPersonData& p : people) EXPECT_TRUE(seen.insert({p.Gender(), p.PersonName()}).second) << p.PersonName();
}

TEST_F(FactoryTest, CandidatesAimAtTheOpenSlotsWithTheExclusiveOneFirst) {
    const BuildingPersonReq doctor = Req(Gender::None, Occupation::Doctor, "Doctor");
    const BuildingPersonReq woman = Req(Gender::Female, Occupation::None, "Woman");
    const BuildingPersonReq chef = Req(Gender::None, Occupation::Chef, "Chef");
    for (uint64_t seed : {1u, 2u, 3u, 4u, 5u}) {
        SCOPED_TRACE(seed);
        TownPersonFactory* f = Make(seed);

        // Nothing open: three people without occupation, genders rolled one by one.
        std::vector<TownPersonData> random = f->CreateChoicesData({BuildingPersonReq::CreateNoReq()}, {});
        ASSERT_EQ(random.size(), 3u);
        for (const TownPersonData& p : random) {
            EXPECT_EQ(p.Occupation(), Occupation::None);
            EXPECT_NE(p.Gender(), Gender::None);
            EXPECT_NE(p.PortraitName(), "hidden_m");
        }
        ExpectDistinctNamesByGender(random);

        // Only a doctor open: three doctors, and with two doctor portraits one is used twice.
        std::vector<TownPersonData> doctors = f->CreateChoicesData({doctor}, {doctor});
        // Three doctors come from doctor_m and doctor_f, so the count of distinct portraits has to
        // be exactly 2: both are used before either comes again.
        std::set<std::string> portraits;
        for (const TownPersonData& p : doctors) {
            EXPECT_EQ(p.Occupation(), Occupation::Doctor);
            EXPECT_EQ(p.ReqLabelL10N().Value, "Doctor");
            EXPECT_EQ(p.BirthLabel(), "Doctor");
            portraits.insert(p.PortraitName());
        }
        EXPECT_EQ(portraits.size(), 2u);
        ExpectDistinctNamesByGender(doctors);

        // A woman's slot, and a chef slot elsewhere: the exclusive one is a
        // female chef under the chef's label, the standard ones plain women.
        std::vector<TownPersonData> mixed = f->CreateChoicesData({woman}, {chef});
        // Index 0 holds the exclusive candidate. The chef requirement names no gender and takes
        // Female from the open woman's slot, which leaves chef_f as the one portrait that meets
        // both.
        EXPECT_EQ(mixed[0].PortraitName(), "chef_f");
        EXPECT_EQ(mixed[0].ReqLabelL10N().Value, "Chef");
        for (int i : {1, 2}) {
            EXPECT_EQ(mixed[i].Gender(), Gender::Female);
            EXPECT_EQ(mixed[i].Occupation(), Occupation::None);
            EXPECT_EQ(mixed[i].ReqLabelL10N().Value, "Woman");
        }
        ExpectDistinctNamesByGender(mixed);

        std::set<std::string> ids;
        for (const auto* list : {&random, &doctors, &mixed})
            for (const TownPersonData& p : *list) {
                EXPECT_TRUE(IsId(p.ID())) << p.ID();
                ids.insert(p.ID());
            }
        EXPECT_EQ(ids.size(), 9u);
    }
}

// The draws of one birth, replayed on a twin source: names, pools, then per
// candidate its id, requirement, gender roll and portrait roll.
TEST_F(FactoryTest, DrawsNamesThenPoolsThenEachCandidateOnOneSource) {
    const uint64_t seed = 20240611;
    TownPersonFactory* f = Make(seed);
    const std::vector<TownPersonData> got = f->CreateChoicesData({}, {});

    // Starts from the same seed as the factory and must make the same calls in the same order. One
    // draw more or less would shift what comes after it, and the ids would no longer match.
    eng::Random twin(seed);
    const auto names = Names();
    std::vector<std::string> male = SeededDraws::Shuffle(names->MaleNames(), twin);
    std::vector<std::string> female = SeededDraws::Shuffle(names->FemaleNames(), twin);
    const auto repo = StandardRepo();
    std::vector<PortraitRepo::ConfigRef> poolA = SeededDraws::Shuffle(repo->GetOccupationConfigs(false), twin);
    // The occupation pool is not needed here and the result is dropped, but the shuffle draws from
    // the source and has to be replayed.
    SeededDraws::Shuffle(repo->GetOccupationConfigs(true), twin);
    struct Expected {
        std::string id, portrait, name;
    };
    std::vector<Expected> expected;
    size_t maleNext = 0, femaleNext = 0;
    std::vector<std::string> usedA;
    for (int i = 0; i < 3; ++i) {
        std::string id;
        for (int c = 0; c < 8; ++c) id += TownPersonFactory::IdChars[static_cast<size_t>(twin.Range(0, 62))];
        twin.Range(0, 1);  // the one no-requirement
        const Gender g = SeededDraws::Roll(twin, 0.5f) ? Gender::Male : Gender::Female;
        // From the pool, else again from the used ones.
        std::string portrait;
        // A portrait leaves the pool once used. The repository has two plain women, so if three
        // women are rolled, the third finds none in the pool and takes the woman used first.
        auto it = std::find_if(poolA.begin(), poolA.end(), [&](const auto& c) { return c->Gender() == g; });
        if (it != poolA.end()) {
            portrait = (*it)->ConfigName();
            usedA.push_back(portrait);
            poolA.erase(it);
        } else {
            auto again = std::find_if(usedA.begin(), usedA.end(),
                                      [&](const std::string& n) { return repo->GetPortraitConfig(n)->Gender() == g; });
            ASSERT_NE(again, usedA.end());
            portrait = *again;
        }
        (*repo->GetPortraitConfig(portrait)).GetRandomPortraitModel(twin);
        // Each gender has its own list and counter: man, woman, man gives male[0], female[0],
        // male[1].
        expected.push_back({id, portrait, g == Gender::Male ? male[maleNext++] : female[femaleNext++]});
    }
    // The exclusive candidate is drawn last and put first.
    std::rotate(expected.begin(), expected.begin() + 2, expected.end());
    // Rotating by two turned the drawn order 0, 1, 2 into 2, 0, 1, the order in which the factory
    // returns them.
    ASSERT_EQ(got.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(got[i].ID(), expected[i].id);
        EXPECT_EQ(got[i].PortraitName(), expected[i].portrait);
        EXPECT_EQ(got[i].PersonName(), expected[i].name);
    }
    // The same seed gives the same birth again.
    EXPECT_EQ(Make(seed)->CreateChoicesData({}, {})[1].ID(), got[1].ID());
}

TEST_F(FactoryTest, IdsComeFromOneSourceAndNeverRepeat) {
    TownPersonFactory* f = Make(7);
    std::set<std::string> ids;
    for (int i = 0; i < 5000; ++i) {
        std::string id = f->NewId();
        ASSERT_TRUE(IsId(id)) << id;
        ids.insert(std::move(id));
    }
    EXPECT_EQ(ids.size(), 5000u);

    // An id already seen on a stored person is never handed out again.
    const std::string first = Make(8)->NewId();
    // Seeded like the factory before it, so its source starts where the first id came from.
    // Completing a stored person is how the factory learns that the id is taken.
    TownPersonFactory* g = Make(8);
    TownPersonData stored(first, "woman_a", "Amy");
    g->CompleteData(stored);
    EXPECT_NE(g->NewId(), first);
    // Without a seed handed in, two factories draw from different sources.
    auto* a = eng::GameObject::Create("A")->AddComponent<TownPersonFactory>();
    auto* b = eng::GameObject::Create("B")->AddComponent<TownPersonFactory>();
    EXPECT_NE(a->NewId(), b->NewId());
}

TEST_F(FactoryTest, CompletionRedrawsLooksAndKeepsWhoThePersonIs) {
    TownPersonFactory* f = Make(11);
    TownPersonData chef("Id000001", "chef_f", "Amy");
    f->CompleteData(chef);
    EXPECT_EQ(chef.Gender(), Gender::Female);
    EXPECT_EQ(chef.Occupation(), Occupation::Chef);
    EXPECT_TRUE(chef.BackgroundColor() == kTints[0].Color() || chef.BackgroundColor() == kTints[1].Color());
    EXPECT_TRUE(chef.PortraitSprite().DefSprite() == "sprites/portraits/chef_f_1.png" ||
                chef.PortraitSprite().DefSprite() == "sprites/portraits/chef_f_2.png");

    // Saved, loaded and completed again: the same person.
    TownPersonalData record;
    record.PersonsData = {chef};
    TownPersonalData loaded;
    ASSERT_TRUE(loaded.Deserialize(record.Serialize()));
    TownPersonData back = loaded.PersonsData.at(0);
    f->CompleteData(back);
    // Looks may be drawn anew on completion, so the comparison after loading is about who the
    // person is: IsSame, gender and occupation, and not the sprite or colour.
    EXPECT_TRUE(back.IsSame(chef));
    EXPECT_EQ(back.Gender(), chef.Gender());
    EXPECT_EQ(back.Occupation(), chef.Occupation());

    // A configuration that is gone: a random one without occupation; id and name stay.
    TownPersonData orphan("Id000002", "retired_look", "Bea");
    // The fallback draws from the four plain people. hidden_m has no occupation either but is
    // excluded, so it must not turn up.
    f->CompleteData(orphan);
    EXPECT_EQ(orphan.ID(), "Id000002");
    EXPECT_EQ(orphan.PersonName(), "Bea");
    EXPECT_TRUE(orphan.PortraitName() == "man_a" || orphan.PortraitName() == "man_b" ||
                orphan.PortraitName() == "woman_a" || orphan.PortraitName() == "woman_b")
        << orphan.PortraitName();
    EXPECT_EQ(orphan.Occupation(), Occupation::None);

    // A person without data has to stay that way: completion must not give them a portrait or a
    // gender.
    TownPersonData empty;
    f->CompleteData(empty);
    EXPECT_TRUE(empty.IsEmpty());
    EXPECT_EQ(empty.Gender(), Gender::None);

    TownPersonData forDoctor = f->CreateData(Req(Gender::Male, Occupation::Doctor));
    EXPECT_EQ(forDoctor.PortraitName(), "doctor_m");
    EXPECT_TRUE(forDoctor.PersonName() == "Adam" || forDoctor.PersonName() == "Ben" || forDoctor.PersonName() == "Carl" ||
                forDoctor.PersonName() == "Dan" || forDoctor.PersonName() == "Eli");
    EXPECT_EQ(f->CreateData(Req(Gender::Female, Occupation::None)).Occupation(), Occupation::None);
    EXPECT_EQ(f->CreateRandomData().Occupation(), Occupation::None);
}

TEST_F(FactoryTest, MissingContentNeverStopsABirth) {
    const BuildingPersonReq doctor = Req(Gender::None, Occupation::Doctor, "Doctor");
    const BuildingPersonReq nurse = Req(Gender::Female, Occupation::Nurse, "Nurse");
    const struct {
        const char* name;
        std::shared_ptr<const PortraitRepo> repo;
        std::shared_ptr<const PersonNameRepo> names;
        std::vector<BuildingPersonReq> reqs;
        std::vector<std::string> logged;
        // False where the repository is empty or null. There the portrait name stays empty, but id
        // and name must still be made.
        bool portraits;  // every candidate has a portrait
    } cases[] = {
        {"no portrait for the slot", StandardRepo(), Names(), {nurse}, {"[TownPersonFactory] no portrait configuration for"}, true},
        {"only women", Repo({Config("woman_a", Gender::Female)}), Names(), {Req(Gender::Male, Occupation::None)},
         {"[TownPersonFactory] no portrait configuration for"}, true},
        {"only excluded portraits", Repo({Config("hidden", Gender::Male, Occupation::None, true)}), Names(), {doctor},
         {"[TownPersonFactory] no portrait configuration for"}, true},
        {"no portraits at all", Repo({}), Names(), {doctor}, {"[TownPersonFactory] the portrait repository is empty"}, false},
        {"no repositories", nullptr, nullptr, {doctor},
         {"[TownPersonFactory] no name repository", "Not enough candidate name available! Need: 3, Available: 0"}, false},
        {"too few names", StandardRepo(),
         std::make_shared<const PersonNameRepo>(std::vector<std::string>{"Adam"}, std::vector<std::string>{"Amy", "Amy"}),
         {BuildingPersonReq::CreateNoReq()},
         {"Not enough candidate name available! Need: 3, Available: 1"}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TownPersonFactory* f = Make(99, c.repo, c.names);
        eng::LogCapture log;
        std::vector<TownPersonData> people = f->CreateChoicesData(c.reqs, {});
        ASSERT_EQ(people.size(), 3u);
        // A name counts once however often it is listed: Amy twice gives 1 available, as does the
        // single Adam, so the message reads the same for women and men.
        for (const std::string& line : c.logged) EXPECT_GE(log.Count(line), 1) << line;
        for (const TownPersonData& p : people) {
            EXPECT_TRUE(IsId(p.ID()));
            // With fewer than three names to draw from, the factory still has to give names that
            // are not empty and that differ within a gender.
            EXPECT_FALSE(p.PersonName().empty());
            EXPECT_EQ(!p.PortraitName().empty(), c.portraits);
        }
        ExpectDistinctNamesByGender(people);
        // A person whose portrait is gone, a random one and one for a pilot, whom no case has a
        // portrait for, must all go through. The last two results are not read: the calls have to
        // return.
        TownPersonData orphan("Id0000zz", "gone", "Zed");
        f->CompleteData(orphan);
        EXPECT_EQ(orphan.PersonName(), "Zed");
        EXPECT_NE(orphan.Gender(), Gender::None);
        f->CreateRandomData();
        f->CreateData(Req(Gender::Female, Occupation::Pilot));
    }
}

TEST_F(FactoryTest, RequirementPicksFollowTheirRules) {
    TownPersonFactory* f = Make(5);
    const BuildingPersonReq man = Req(Gender::Male, Occupation::None, "Man");
    const BuildingPersonReq woman = Req(Gender::Female, Occupation::None, "Woman");
    const BuildingPersonReq doctor = Req(Gender::None, Occupation::Doctor, "Doctor");
    const BuildingPersonReq chef = Req(Gender::None, Occupation::Chef, "Chef");
    const BuildingPersonReq pilot = Req(Gender::None, Occupation::Pilot, "Pilot");
    const std::vector<BuildingPersonReq> none;
    const struct {
        const char* name;
        // The lists go to GetExclusivePersonReq in this order: open slots without an occupation,
        // open slots with one, and slots elsewhere.
        std::vector<BuildingPersonReq> n, o, p;
        // Label and gender together show a merged pick: a chef slot without gender joined with an
        // open woman's slot reads Chef/Female. With an open man's slot it cannot join, as the
        // repository has no male chef, and the man's own requirement is the answer.
        std::set<std::string> exclusive;  // "label/gender" the pick may be
    } cases[] = {
        {"an occupation slot is open", {man}, {doctor}, {chef}, {"Doctor/None"}},
        {"no occupation anywhere", {man, woman}, none, none, {"Man/Male", "Woman/Female"}},
        {"a slot elsewhere a portrait can join", {woman}, none, {chef}, {"Chef/Female"}},
        {"a slot elsewhere no portrait can join", {man}, none, {chef}, {"Man/Male"}},
        {"only slots elsewhere", none, none, {pilot}, {"Pilot/None"}},
        {"nothing", none, none, none, {"/None"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Picks may be random, so all 20 have to lie in the allowed set. Where two are allowed,
        // the test does not ask that both turn up.
        for (int i = 0; i < 20; ++i) {
            BuildingPersonReq r = f->GetExclusivePersonReq(c.n, c.o, c.p);
            EXPECT_TRUE(c.exclusive.contains(r.LabelL10N().Value + "/" + GenderExtension::ToName(r.Gender())))
                << r.ToString();
        }
    }
    EXPECT_EQ(f->GetExclusivePersonReq({woman}, none, {chef}).Occupation(), Occupation::Chef);

    // With both kinds open, a standard candidate aims at an occupation (0.1 - 0.01) / 0.98 of the time.
    int occupation = 0;
    // 0.09 / 0.98 is about 0.0918, or some 1837 of 20000 draws. Chance moves the share by about
    // 0.002 at this count, so the margin of 0.01 is roughly five times that.
    const int draws = 20000;
    for (int i = 0; i < draws; ++i) occupation += f->GetStandardPersonReq({man}, {doctor}).Occupation() != Occupation::None;
    EXPECT_NEAR(occupation / double(draws), 0.09 / 0.98, 0.01);
    // The share applies when both kinds are open. With an occupation slot alone that one is
    // picked, and with nothing open the result is no requirement.
    EXPECT_EQ(f->GetStandardPersonReq(none, {doctor}).LabelL10N().Value, "Doctor");
    EXPECT_TRUE(f->GetStandardPersonReq(none, none).IsNoReq());
}

} // namespace

namespace {

TEST_F(FactoryTest, CardsShowAPersonForARequirementOrAtRandomUnderTheirParent) {
    TownPersonFactory* f = Make(31);
    eng::GameObject* parent = eng::GameObject::Create<eng::RectTransform>("Bar");
    TownPerson* doctor = f->CreatePerson(Req(Gender::Female, Occupation::Doctor), parent);
    ASSERT_NE(doctor, nullptr);
    EXPECT_EQ(doctor->gameObject().parent(), parent);
    EXPECT_EQ(doctor->ToData().PortraitName(), "doctor_f") << "the only portrait meeting the requirement";
    EXPECT_TRUE(IsId(doctor->ToData().ID()));

    // The parent may be left out. Neither gender nor occupation counts as no requirement, so this
    // goes the way of a random person and must not come out as a doctor or chef.
    TownPerson* anyone = f->CreatePerson(Req(Gender::None, Occupation::None));
    ASSERT_NE(anyone, nullptr);
    EXPECT_EQ(anyone->ToData().Occupation(), Occupation::None) << "no requirement gives a random person without occupation";
    TownPerson* random = f->CreateRandomPerson(parent);
    ASSERT_NE(random, nullptr);
    EXPECT_EQ(random->ToData().Occupation(), Occupation::None);
    EXPECT_FALSE(random->ToData().PersonName().empty());
    EXPECT_NE(random->ToData().ID(), anyone->ToData().ID());
}

} // namespace
