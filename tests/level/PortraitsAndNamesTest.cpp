/*
 * Checks how people get a face and a name: weighted picks, portrait lookups by gender and
 * occupation, parsing of the portrait file, drawing of distinct names, and the display words for
 * occupations and genders. Small repositories built in the tests pin down the filtering and
 * fallback rules, while the shipped data is only checked for loading and for complete
 * translations. Random draws go through a seeded generator passed in by the caller, which keeps
 * each run repeatable. The last test needs a running engine, because display words are looked up
 * through a localization manager; the others work without that fixture.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "core/L10NString.h"
#include "core/QORL10NManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "level/Occupation.h"
#include "level/PersonNameRepo.h"
#include "level/PortraitRepo.h"
#include "sdk/localization/LocalizationPackage.h"
#include "support/EngineFixture.h"

namespace {

// Every config built here has one full-body layer, no tints and the same sprite path,
// sprites/x.png. A search by sprite therefore matches all of them, and the result shows which one
// the repository prefers.
PortraitConfig Config(std::string name, Gender g, Occupation o = Occupation::None, bool excluded = false) {
    return PortraitConfig(std::move(name), g, o,
                          {PortraitPartConfig(PortraitPartType::FullBody, {},
                                              {{"v", WrappedSprite("sprites/" + std::string("x") + ".png", ""), 1}})},
                          excluded);
}

TEST(PortraitsTest, WeightedPicksFavourTheirWeights) {
    eng::Random random(1);
    const eng::Color red{1, 0, 0, 1}, blue{0, 0, 1, 1};
    int firstOfOneZero = 0, secondOfZeroOne = 0;
    for (int i = 0; i < 500; ++i) {
        // The comparison adds 1 for each expected color, so the sums count hits out of 500.
        firstOfOneZero += WeightedExtension::GetRandom(std::vector<WeightedColor>{{"r", red, 1}, {"b", blue, 0}}, random) == red;
        secondOfZeroOne += WeightedExtension::GetRandom(std::vector<WeightedColor>{{"r", red, 0}, {"b", blue, 1}}, random) == blue;
    }
    EXPECT_EQ(firstOfOneZero, 500);
    // One miss is allowed: with weights 0 and 1, a draw that lands exactly on the lower bound may
    // still select the leading zero-weight entry. In the opposite order no such edge exists, so
    // all 500 must match.
    EXPECT_GE(secondOfZeroOne, 499);
    // An empty list is valid input and gives a neutral value: white, which leaves a sprite's
    // colors unchanged when multiplied in, or an empty sprite.
    EXPECT_EQ(WeightedExtension::GetRandom(std::vector<WeightedColor>{}, random), eng::Color::White());
    EXPECT_TRUE(WeightedExtension::GetRandom(std::vector<WeightedWrappedSprite>{}, random).IsEmpty());
    // All weights 0: the first entry.
    const WrappedSprite a("a.png", ""), b("b.png", "");
    EXPECT_EQ(WeightedExtension::GetRandom(std::vector<WeightedWrappedSprite>{{"a", a, 0}, {"b", b, 0}}, random), a);
    // Accumulated weights are running sums: 1, then 1 + 2.5 = 3.5. The last element is the total.
    EXPECT_EQ(WeightedExtension::GetAccWeights(std::vector<WeightedColor>{{"r", red, 1}, {"b", blue, 2.5f}}),
              (std::vector<float>{1, 3.5f}));
}

TEST(PortraitsTest, LookupsFilterShuffleAndRepeat) {
    // The pool sets up the edge cases: two configs named m1 with different genders, one config
    // with an occupation, and one male marked excluded.
    const PortraitRepo repo({Config("m1", Gender::Male), Config("m2", Gender::Male), Config("f1", Gender::Female),
                             Config("doc", Gender::Female, Occupation::Doctor), Config("hidden", Gender::Male, Occupation::None, true),
                             Config("m1", Gender::Female)});
    eng::Random random(3);
    // Only m1 and m2 qualify, since the excluded male is left out. Five requests are filled by
    // shuffling those two and repeating the sequence, so index 2 equals index 0, index 3 equals
    // index 1 and index 4 equals index 0. Neighbors differ as long as there are two candidates.
    std::vector<PortraitRepo::ConfigRef> five = repo.GetFilteredPortraitConfigs(5, Gender::Male, Occupation::None, random);
    ASSERT_EQ(five.size(), 5u);
    EXPECT_NE(five[0], five[1]);
    for (size_t i = 2; i < 5; ++i) EXPECT_EQ(five[i], five[i % 2]);
    EXPECT_TRUE(repo.GetFilteredPortraitConfigs(0, std::nullopt, std::nullopt, random).empty());
    // Repetition needs at least one match; with no male doctor the result is empty, not padded
    // with others.
    EXPECT_TRUE(repo.GetFilteredPortraitConfigs(2, Gender::Male, Occupation::Doctor, random).empty());
    // std::nullopt switches a filter off, so the one doctor is found whatever the gender and
    // returned three times.
    EXPECT_EQ(repo.GetFilteredPortraitConfigs(3, std::nullopt, Occupation::Doctor, random).size(), 3u);
    EXPECT_EQ(repo.GetRandomPortraitConfig(Gender::Female, Occupation::Doctor, random)->ConfigName(), "doc");
    // Gender::None is a value to match, unlike std::nullopt. No config in the pool carries it, so
    // the result is null and callers have to check for that.
    EXPECT_EQ(repo.GetRandomPortraitConfig(Gender::None, std::nullopt, random), nullptr);

    std::vector<std::string> plain;
    for (const auto& c : repo.GetOccupationConfigs(false)) plain.push_back(c->ConfigName());
    // The list keeps repository order and both m1 entries; it drops the doctor and the excluded
    // config.
    EXPECT_EQ(plain, (std::vector<std::string>{"m1", "m2", "f1", "m1"}));
    EXPECT_EQ(repo.GetOccupationConfigs(true).size(), 1u);
    // With a repeated name the first entry wins: the male m1, not the female one at the end.
    EXPECT_EQ(repo.GetPortraitConfig("m1")->Gender(), Gender::Male);
    EXPECT_EQ(repo.GetPortraitConfig("nobody"), nullptr);
    // All six configs use this sprite, so the first in the list is returned. The part type must
    // match as well, which is why Background finds nothing.
    EXPECT_EQ(repo.GetConfig(PortraitPartType::FullBody, "sprites/x.png")->ConfigName(), "m1");
    EXPECT_EQ(repo.GetConfig(PortraitPartType::Background, "sprites/x.png"), nullptr);
    EXPECT_EQ(repo.GetRandomPortraitConfigs(4, random).size(), 4u);
    // The draw without filters takes only configs that have no occupation, so a repository of
    // doctors alone yields nothing.
    EXPECT_TRUE(PortraitRepo({Config("d", Gender::Male, Occupation::Doctor)}).GetRandomPortraitConfigs(2, random).empty());

    // A roll draws per layer a tint, then a sprite.
    auto model = repo.GetPortraitConfig("doc")->GetRandomPortraitModel(random);
    EXPECT_EQ(model->ConfigName(), "doc");
    EXPECT_EQ(model->Occupation(), Occupation::Doctor);
    EXPECT_EQ(model->GetPartModel(PortraitPartType::FullBody).Sprite().DefSprite(), "sprites/x.png");
    // Asking for a layer the portrait lacks gives a placeholder with part type None and a clear
    // tint, so callers can test the type instead of handling a null.
    EXPECT_EQ(model->GetPartModel(PortraitPartType::Background).PartType(), PortraitPartType::None);
    EXPECT_EQ(model->GetPartModel(PortraitPartType::Background).TintColor(), eng::Color::Clear());
}

TEST(PortraitsTest, TheRepositoryReadsItsFieldNames) {
    eng::LogCapture log;
    auto repo = PortraitRepo::FromText(
        R"({"_portraitConfigs":[{"_configName":"chef","_gender":20,"_occupation":30,"_partConfigs":[)"
        R"({"_partType":10,"_tintColors":[{"_name":"sky","_color":{"r":0.5,"g":0.6,"b":0.7,"a":1},"_weight":2}],)"
        R"("_sprites":[{"_name":"bg","_sprite":{"_defSprite":"bg.png"},"_weight":1}]}]},)"
        R"({"_configName":"odd","_gender":15,"_occupation":31}]})",
        "test");
    ASSERT_NE(repo, nullptr);
    ASSERT_EQ(repo->PortraitConfigs().size(), 2u);
    const PortraitConfig& chef = *repo->PortraitConfigs()[0];
    EXPECT_EQ(chef.Occupation(), Occupation::Chef);
    EXPECT_EQ(chef.PartConfigs().at(0).PartName(), "Background");
    EXPECT_FLOAT_EQ(chef.PartConfigs().at(0).TintColors().at(0).Color().g, 0.6f);
    // A gender or an occupation outside the enumerations keeps None, and says so.
    EXPECT_EQ(repo->PortraitConfigs()[1]->Gender(), Gender::None);
    EXPECT_EQ(repo->PortraitConfigs()[1]->Occupation(), Occupation::None);
    EXPECT_GE(log.Count("has the wrong type"), 2);
    // The root must be a JSON object; an array is rejected as a whole, whereas a bad field above
    // costs only that field.
    EXPECT_EQ(PortraitRepo::FromText("[]", "test"), nullptr);
    ASSERT_NE(PortraitRepo::Load(), nullptr);
    EXPECT_GT(PortraitRepo::Load()->PortraitConfigs().size(), 10u);
}

TEST(NamesTest, DrawsDistinctNamesAndFallsBackOnAShortage) {
    const std::vector<std::string> five{"Amy", "Bea", "Cleo", "Dora", "Eve"};
    const std::regex fallback("[0-9a-f]{5}");
    const struct {
        const char* name;
        std::vector<std::string> list;
        int count;
        std::vector<std::string> exclude;
        size_t size;
        bool shortage;
    } cases[] = {
        {"enough", five, 3, {}, 3, false},
        {"three of five with three excluded", five, 3, {"Amy", "Bea", "Cleo"}, 3, true},
        {"a name excluded twice or unknown names remove nothing more", five, 4, {"Amy", "Amy", "Zed"}, 4, false},
        {"a repeated name is offered once", {"Amy", "Amy", "Bea"}, 3, {}, 3, true},
        {"none asked", five, 0, {}, 0, false},
        {"a negative count", five, -1, {}, 0, false},
        {"no list", {}, 2, {}, 2, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own seed, so adding or reordering rows does not change the draws of
        // the others.
        eng::Random random(9);
        eng::LogCapture log;
        std::vector<std::string> names = PersonNameRepo::GetPersonNames(c.list, c.count, c.exclude, random);
        ASSERT_EQ(names.size(), c.size);
        EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), c.size);
        EXPECT_EQ(log.Count("Not enough candidate name available!"), c.shortage ? 1 : 0);
        for (const std::string& n : names) {
            EXPECT_EQ(std::find(c.exclude.begin(), c.exclude.end(), n), c.exclude.end()) << n;
            if (c.shortage) {
                EXPECT_TRUE(std::regex_match(n, fallback)) << n;
            } else {
                EXPECT_NE(std::find(c.list.begin(), c.list.end(), n), c.list.end()) << n;
            }
        }
        // A negative count returns an empty list like zero does, but is also logged as a caller's
        // mistake.
        if (c.count < 0) {
            EXPECT_EQ(log.Count("[PersonNameRepo] cannot draw -1 names"), 1);
        }
    }
    eng::LogCapture log;
    eng::Random random(1);
    PersonNameRepo::GetPersonNames(five, 3, {"Amy", "Bea", "Cleo"}, random);
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "Not enough candidate name available! Need: 3, Available: 2"));
    const PersonNameRepo repo({"Adam"}, five);
    // The two counts are served in one combined list: 1 + 2 = 3 names.
    EXPECT_EQ(repo.GetPersonNames(1, 2, {}, {}, random).size(), 3u);
    ASSERT_NE(PersonNameRepo::Load(), nullptr);
}

TEST(NamesTest, OccupationsAndGendersHaveDisplayNames) {
    EXPECT_EQ(OccupationExtension::ToDisplayName(Occupation::None), "");
    EXPECT_EQ(OccupationExtension::ToDisplayName(Occupation::Army), "Army");
    EXPECT_EQ(OccupationExtension::ToDisplayName(Occupation::Waitress), "Maid/Waitress");
    EXPECT_EQ(OccupationExtension::ToDisplayName(Occupation::Steward), "Flight attendant");
    EXPECT_EQ(OccupationExtension::ToDisplayName(Occupation::Stewardess), "Flight attendant");
    EXPECT_EQ(OccupationExtension::ToDisplayName(Occupation::CustService), "Customer service");
    EXPECT_EQ(OccupationExtension::ToName(Occupation::CustService), "CustService");
    // A value outside the enumeration is written as its number, so it stays visible in messages.
    // JsonEnumValid rejects the same value, and the translation test relies on that to skip gaps.
    EXPECT_EQ(OccupationExtension::ToName(static_cast<Occupation>(77)), "77");
    EXPECT_FALSE(JsonEnumValid(static_cast<Occupation>(77)));
    EXPECT_TRUE(JsonEnumValid(Occupation::Student));
    EXPECT_EQ(GenderExtension::ToDisplayName(Gender::None), "");
    EXPECT_EQ(GenderExtension::ToDisplayName(Gender::Female), "Female");
}

// The shipped tables must name every occupation and gender: a missing key shows
// the English fallback on a Chinese card.
class PersonWordsTest : public testsupport::EngineTest {
protected:
    // The lookup installed by the test captures a raw pointer to its manager. It is cleared before
    // the engine fixture is torn down, so nothing can call it once the manager is gone.
    void TearDown() override {
        L10NString::SetManagerLookup(nullptr);
        EngineTest::TearDown();
    }
};

TEST_F(PersonWordsTest, TheShippedTablesNameEveryOccupationAndGender) {
    ASSERT_TRUE(eng::Engine::Current().GetService<sdk::LocalizationPackage>().LoadFromAssets());
    auto* manager = eng::GameObject::Create("GameManager")->AddComponent<QORL10NManager>();
    manager->ApplyValues({{SystemLanguage::Chinese, SystemLanguage::English}});
    L10NString::SetManagerLookup([manager]() -> BaseL10NManager* { return manager; });
    // In UTF-8 every byte of a non-ASCII character is 0x80 or above, so a single English letter
    // fails the check. The empty case is tested separately because all_of is true for an empty
    // range, and the cast matters where char is signed.
    const auto nonAscii = [](const std::string& s) {
        return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
    };
    ASSERT_TRUE(manager->SetActiveLanguage(SystemLanguage::Chinese));
    EXPECT_EQ(OccupationExtension::ToDisplayName(Occupation::Doctor), "医生");
    EXPECT_EQ(OccupationExtension::ToDisplayName(Occupation::Waitress), "女仆/女服务员");
    // Enumeration values have gaps, so the loop tries each number and skips the invalid ones.
    // Waitress is skipped because its translation contains an ASCII slash; it is compared in full
    // above. The upper bound must stay at or above the largest occupation value, or new ones go
    // unchecked.
    for (int v = 1; v <= 400; ++v) {
        const auto o = static_cast<Occupation>(v);
        if (!JsonEnumValid(o) || o == Occupation::Waitress) continue;
        EXPECT_TRUE(nonAscii(OccupationExtension::ToDisplayName(o))) << OccupationExtension::ToName(o);
    }
    EXPECT_EQ(GenderExtension::ToDisplayName(Gender::Male), "男");
    EXPECT_EQ(GenderExtension::ToDisplayName(Gender::Female), "女");
}

} // namespace
