/*
 * Pins down how a town record turns into JSON text and back, and the rules its towns, buildings
 * and people follow in memory. The reading tests go through Loaded, which feeds text to a fresh
 * record and hands back both the record and the verdict of Deserialize, so what was read and
 * whether it was read without complaint are checked apart. Later tests skip the text, build
 * records and people directly, and check lookup, replacement, slot requirements and labels. One
 * test looks the record up in the type registry and compares its file name and cloud key.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/PersonalDataTypes.h"
#include "engine/core/Log.h"
#include "town/BuildingPersonReq.h"
#include "town/TownPersonalData.h"

namespace {

// Takes the texts in the order in which the record writes them: id, portrait, name. Gender and
// occupation are left alone, so a test that depends on them sets them itself.
TownPersonData Person(std::string id, std::string portrait, std::string name) {
    return TownPersonData(std::move(id), std::move(portrait), std::move(name));
}

// The record comes back even when Deserialize returns false, because some tests look at what
// survives a broken text. Pass no pointer when the verdict does not matter.
TownPersonalData Loaded(const std::string& text, bool* clean = nullptr) {
    TownPersonalData record;
    const bool whole = record.Deserialize(text);
    if (clean) *clean = whole;
    return record;
}

// Whole texts are compared, so the order of the keys, the lack of spaces and the writing of empty
// or zero fields are all part of the format. Leaving out a default such as "coin_spent":0 would
// fail here.
TEST(TownRecordTest, WritesTheExactTextOfEveryShape) {
    TownPersonalData empty;

    TownPersonalData full;
    // A new record writes version 1, so 4 shows that the written number comes from the field.
    full.Version = 4;
    // The bakery has Ben in slot 0, nobody in slot 1 and Carl in slot 2. The free slot must be
    // written as three empty texts, since dropping it would move Carl to slot 1.
    full.TownsData.push_back(TownData(
        "town1",
        {BuildingData("house1", true, "default", {Person("Ab3dE6gH", "woman_a", "Alice")}),
         BuildingData("bakery", false, "",
                      {Person("Zz9yX8wV", "chef_m", "Ben"), TownPersonData::NewEmpty(), Person("Qq1", "man_b", "Carl")}),
         BuildingData("clinic", false, "", {})},
        3, 120));
    // A town made from an id alone has no buildings and both counts at zero, and all of that is
    // still written out.
    full.TownsData.push_back(TownData("town2"));
    full.PersonsData = {Person("Bar00001", "doctor_f", "Daisy")};

    const struct {
        const char* name;
        // The rows refer to the records above instead of copying them, so those records have to
        // outlive the table.
        const TownPersonalData& record;
        std::string text;
    } cases[] = {
        {"new record", empty, R"({"version":1,"towns":[],"persons":[]})"},
        {"towns, slots with a free one between two people, a town without buildings, the bar", full,
         R"({"version":4,"towns":[{"town_id":"town1","buildings":[)"
         R"({"building_id":"house1","is_built":true,"built_model_name":"default","persons":[{"id":"Ab3dE6gH","portrait_name":"woman_a","person_name":"Alice"}]},)"
         R"({"building_id":"bakery","is_built":false,"built_model_name":"","persons":[{"id":"Zz9yX8wV","portrait_name":"chef_m","person_name":"Ben"},{"id":"","portrait_name":"","person_name":""},{"id":"Qq1","portrait_name":"man_b","person_name":"Carl"}]},)"
         R"({"building_id":"clinic","is_built":false,"built_model_name":"","persons":[]}],"birth_count":3,"coin_spent":120},)"
         R"({"town_id":"town2","buildings":[],"birth_count":0,"coin_spent":0}],)"
         R"("persons":[{"id":"Bar00001","portrait_name":"doctor_f","person_name":"Daisy"}]})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.record.Serialize(), c.text);
        // What is written reads back to the same text.
        bool clean = false;
        EXPECT_EQ(Loaded(c.text, &clean).Serialize(), c.text);
        EXPECT_TRUE(clean);
    }
}

TEST(TownRecordTest, ReadsItsPartsAndKeepsFreeSlotsInPlace) {
    // The second town leaves out its counts and the first building is not built, which gives the
    // completeness checks below one town of each kind.
    TownPersonalData r = Loaded(
        R"({"version":9,"towns":[{"town_id":"town1","buildings":[{"building_id":"b","is_built":false,"built_model_name":"",)"
        R"("persons":[{"id":"P1","portrait_name":"x","person_name":"A"},{"id":"","portrait_name":"","person_name":""},)"
        R"({"id":"P3","portrait_name":"y","person_name":"C"}]}],"birth_count":2,"coin_spent":5},)"
        R"({"town_id":"town2","buildings":[]}],"persons":[]})");
    EXPECT_EQ(r.Version, 9);
    ASSERT_EQ(r.TownsData.size(), 2u);
    const TownData& t = r.TownsData[0];
    EXPECT_EQ(t.BirthCount, 2);
    EXPECT_EQ(t.CoinSpent, 5);
    ASSERT_EQ(t.BuildingsData.size(), 1u);
    const BuildingData& b = t.BuildingsData[0];
    EXPECT_EQ(b.BuiltModelName, "");
    ASSERT_EQ(b.PersonsData.size(), 3u);
    EXPECT_EQ(b.PersonsData[0].ID(), "P1");
    // The free slot keeps index 1, so the person after it stays at index 2.
    EXPECT_TRUE(b.PersonsData[1].IsEmpty());
    EXPECT_EQ(b.PersonsData[2].PersonName(), "C");
    // The building is not built, yet it counts as having progress because people sit in its slots.
    EXPECT_TRUE(b.HasProgress());
    // A town with no buildings counts as complete: 0 built of 0.
    EXPECT_TRUE(r.TownsData[1].IsBuildingCompleted());
    // This town has one building and it is not built, so 0 of 1 is not complete.
    EXPECT_FALSE(t.IsBuildingCompleted());
    EXPECT_TRUE(r.PersonsData.empty());
}

// An empty list means two different things here. At the record's top level it leaves the loaded
// towns and persons as they were, while inside a town or a building it clears the list.
TEST(TownRecordTest, RecordListsReplaceOnlyWhenTheyHoldSomethingWhileTownListsAlwaysReplace) {
    TownPersonalData r = Loaded(R"({"towns":[{"town_id":"town1","buildings":[{"building_id":"b"}]}],)"
                                R"("persons":[{"id":"P1","portrait_name":"x","person_name":"A"}]})");
    // This is a second load into a record that already holds data, and two empty lists are still a
    // good read.
    ASSERT_TRUE(r.Deserialize(R"({"towns":[],"persons":[]})"));
    EXPECT_EQ(r.TownsData.size(), 1u);
    EXPECT_EQ(r.PersonsData.size(), 1u);

    bool clean = true;
    TownData& town = r.TownsData[0];
    // The JSON has no town_id, and the check below shows that a missing key leaves the field as it
    // was.
    town.Load(eng::Json::parse(R"({"buildings":[]})"), "test", clean);
    EXPECT_TRUE(town.BuildingsData.empty());
    EXPECT_EQ(town.TownId, "town1");
    BuildingData b("b", false, "", {Person("P9", "x", "Z")});
    b.Load(eng::Json::parse(R"({"persons":[]})"), "test", clean);
    EXPECT_TRUE(b.PersonsData.empty());
    // The flag went into both loads as true and must still be true, because an empty list is no
    // reason for complaint.
    EXPECT_TRUE(clean);
}

// Two kinds of odd input are told apart. A value with a plain meaning, such as 1 for true or " 12
// " for 12, is taken over and the read stays clean, while nonsense such as "maybe" or 1.5 falls
// back to false or 0 and makes the read unclean. Negative counts become 0 and still read clean.
TEST(TownRecordTest, ForeignFormsReadAsMeantAndNeverMakeAnOccupant) {
    const std::string slotNull = R"({"id":null,"portrait_name":null,"person_name":null})";
    const struct {
        const char* name;
        std::string text;
        bool clean;
        bool built;
        int birthCount;
        int coinSpent;
        // One entry for each expected slot, so its length is checked too. In a list of null, a
        // person and 7, the two foreign entries still take up places as free slots, which gives
        // true, false, true.
        std::vector<bool> slotsEmpty;
    } cases[] = {
        {"flag as 1", R"({"towns":[{"town_id":"t","buildings":[{"building_id":"b","is_built":1}]}]})", true, true, 0, 0, {}},
        {"flag as 0", R"({"towns":[{"town_id":"t","buildings":[{"building_id":"b","is_built":0}]}]})", true, false, 0, 0, {}},
        {"flag as text", R"({"towns":[{"town_id":"t","buildings":[{"building_id":"b","is_built":"true"}]}]})", true, true, 0, 0, {}},
        {"flag nonsense", R"({"towns":[{"town_id":"t","buildings":[{"building_id":"b","is_built":"maybe"}]}]})", false, false, 0, 0, {}},
        {"counts as texts", R"({"towns":[{"town_id":"t","buildings":[{"building_id":"b"}],"birth_count":"3","coin_spent":" 12 "}]})", true, false, 3, 12, {}},
        {"negative counts", R"({"towns":[{"town_id":"t","buildings":[{"building_id":"b"}],"birth_count":-2,"coin_spent":"-7"}]})", true, false, 0, 0, {}},
        {"count nonsense", R"({"towns":[{"town_id":"t","buildings":[{"building_id":"b"}],"birth_count":"three","coin_spent":1.5}]})", false, false, 0, 0, {}},
        {"null texts in a slot", R"({"towns":[{"town_id":"t","buildings":[{"building_id":"b","persons":[)" + slotNull + R"(]}]}]})", true, false, 0, 0, {true}},
        {"missing texts in a slot", R"({"towns":[{"town_id":"t","buildings":[{"building_id":"b","persons":[{}]}]}]})", true, false, 0, 0, {true}},
        {"a slot that is no person", R"({"towns":[{"town_id":"t","buildings":[{"building_id":"b","persons":[null,{"id":"P","portrait_name":"x","person_name":"A"},7]}]}]})", false, false, 0, 0, {true, false, true}},
        {"a text that is a number", R"({"towns":[{"town_id":"t","buildings":[{"building_id":"b","persons":[{"id":5}]}]}]})", false, false, 0, 0, {true}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The capture has to exist before the load, or the warnings checked below would be missed.
        eng::LogCapture log;
        // Starts as the opposite of what is expected, so a verdict that was not passed on would
        // fail the test.
        bool clean = !c.clean;
        TownPersonalData r = Loaded(c.text, &clean);
        EXPECT_EQ(clean, c.clean);
        ASSERT_EQ(r.TownsData.size(), 1u);
        const TownData& t = r.TownsData[0];
        EXPECT_EQ(t.BirthCount, c.birthCount);
        EXPECT_EQ(t.CoinSpent, c.coinSpent);
        ASSERT_EQ(t.BuildingsData.size(), 1u);
        const BuildingData& b = t.BuildingsData[0];
        EXPECT_EQ(b.IsBuilt, c.built);
        ASSERT_EQ(b.PersonsData.size(), c.slotsEmpty.size());
        for (size_t i = 0; i < c.slotsEmpty.size(); ++i) EXPECT_EQ(b.PersonsData[i].IsEmpty(), c.slotsEmpty[i]) << i;
        // With no occupant, the built flag is what decides progress. The row with a real person is
        // left out, since that person alone counts as progress.
        if (std::all_of(c.slotsEmpty.begin(), c.slotsEmpty.end(), [](bool e) { return e; })) {
            EXPECT_EQ(b.HasProgress(), c.built);
        }
        // Every foreign form is named in a warning; missing texts are simply absent.
        EXPECT_EQ(log.Count("[TownPersonalData]") > 0, std::string(c.name) != "missing texts in a slot");
        // And it is written back in the record's own form.
        EXPECT_NE(r.Serialize().find(c.built ? R"("is_built":true)" : R"("is_built":false)"), std::string::npos);
    }
}

TEST(TownRecordTest, TheBarDropsEntriesThatAreNoPeopleAndTheRecordSurvivesBrokenTexts) {
    bool clean = false;
    // Unlike a building's slots, the bar's list has no places to keep. The empty person and the
    // "junk" text are dropped, and P1 moves from index 1 to index 0.
    TownPersonalData bar = Loaded(R"({"persons":[{"id":null,"portrait_name":null,"person_name":null},)"
                                  R"({"id":"P1","portrait_name":"x","person_name":"A"},"junk"]})",
                                  &clean);
    ASSERT_EQ(bar.PersonsData.size(), 1u);
    EXPECT_EQ(bar.PersonsData[0].ID(), "P1");
    EXPECT_FALSE(clean);

    // The bare text null reads as clean and loads nobody, whereas text that is not JSON, an array
    // at the top or a list of the wrong type is reported as unclean.
    const struct {
        const char* text;
        bool clean;
    } broken[] = {{"not json", false}, {"null", true}, {"[1,2]", false}, {R"({"towns":{},"persons":3})", false},
                  {R"({"towns":[1,"x",{"town_id":"t"}]})", false}, {R"({"version":"7"})", true}};
    for (const auto& c : broken) {
        SCOPED_TRACE(c.text);
        eng::LogCapture log;
        bool whole = !c.clean;
        TownPersonalData r = Loaded(c.text, &whole);
        EXPECT_EQ(whole, c.clean);
        EXPECT_TRUE(r.PersonsData.empty());
    }
    EXPECT_EQ(Loaded(R"({"version":"7"})").Version, 7);
    // Entries that are not objects are dropped from the town list and hold no place, so 1 and "x"
    // vanish and just the town "t" is left.
    EXPECT_EQ(Loaded(R"({"towns":[1,"x",{"town_id":"t"}]})").TownsData.size(), 1u);
}

TEST(TownRecordTest, FindsTheFirstTownAndReplacesItInPlace) {
    TownPersonalData r;
    // Two towns share the id "a", with birth counts 1 and 3, to show which of them the lookup and
    // the update reach.
    r.TownsData = {TownData("a", {}, 1, 0), TownData("b", {}, 2, 0), TownData("a", {}, 3, 0)};
    EXPECT_EQ(r.GetTownData("a")->BirthCount, 1);
    // Ids are compared with their case, and an unknown id gives a null pointer, so callers have to
    // check before using the result.
    EXPECT_EQ(r.GetTownData("A"), nullptr);
    r.AddOrUpdateTownData(TownData("a", {}, 7, 0));
    ASSERT_EQ(r.TownsData.size(), 3u);
    EXPECT_EQ(r.TownsData[0].BirthCount, 7);
    // The update stops at the first match: the count 1 became 7, while the later duplicate keeps
    // its 3.
    EXPECT_EQ(r.TownsData[2].BirthCount, 3);
    // An id that is not in the list is added at the end, so the towns before it keep their
    // indexes.
    r.AddOrUpdateTownData(TownData("c", {}, 9, 0));
    ASSERT_EQ(r.TownsData.size(), 4u);
    EXPECT_EQ(r.TownsData[3].TownId, "c");

    std::vector<TownPersonData> bar = {Person("P", "x", "A")};
    r.SetPersonsData(bar);
    // Clearing the source list must not reach the record, which holds its own copy of the people.
    bar.clear();
    EXPECT_EQ(r.PersonsData.size(), 1u);
}

TEST(TownRecordTest, IsStoredUnderItsKeyAndNamedForTheCloud) {
    const PersonalDataTypes::Info* info = PersonalDataTypes::FindByShortName("TownPersonalData");
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->make()->FileName(), "TownPersonalData");
    // The cloud key has the form of a .NET assembly-qualified type name and so differs from the
    // file name. Both are compared as whole literals, so a change to either shows up here.
    EXPECT_EQ(info->cloudKey,
              "TownPersonalData, Casetown, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null");
}

// None in a requirement means that anything fits, and otherwise gender and occupation must both
// match. An empty person fits just the requirement that asks for nothing.
TEST(TownRecordTest, PeopleFitSlotsByGenderAndOccupation) {
    TownPersonData maleDoctor = Person("P", "doctor_m", "Ben");
    maleDoctor.SetGender(Gender::Male);
    maleDoctor.SetOccupation(Occupation::Doctor);
    // Her occupation is not set, so she passes a request for a woman but fails one for a female
    // doctor.
    TownPersonData woman = Person("Q", "woman_a", "Alice");
    woman.SetGender(Gender::Female);
    const TownPersonData empty = TownPersonData::NewEmpty();
    const struct {
        BuildingPersonReq req;
        bool doctor, woman, empty;
    } cases[] = {
        {BuildingPersonReq::CreateNoReq(), true, true, true},
        {BuildingPersonReq({}, Gender::Female, Occupation::None), false, true, false},
        {BuildingPersonReq({}, Gender::None, Occupation::Doctor), true, false, false},
        {BuildingPersonReq({}, Gender::Female, Occupation::Doctor), false, false, false},
        {BuildingPersonReq({}, Gender::Male, Occupation::Doctor), true, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.req.ToString());
        EXPECT_EQ(maleDoctor.IsReqValid(c.req), c.doctor);
        EXPECT_EQ(woman.IsReqValid(c.req), c.woman);
        EXPECT_EQ(empty.IsReqValid(c.req), c.empty);
    }
    // The label prints its text "Chef" and not its key "k", followed by the names of the two enum
    // values.
    EXPECT_EQ(BuildingPersonReq(L10NString("k", "Chef"), Gender::Male, Occupation::CustService).ToString(),
              "Chef:Male:CustService");
    EXPECT_EQ(maleDoctor.ToString(), "P:Male:Doctor");
}

// An occupation is needed before there is any label. Once it is set, a label from the offer wins,
// and an empty one gives way to the occupation's own display name.
TEST(TownRecordTest, TheBirthLabelIsTheOfferLabelOrTheOccupation) {
    TownPersonData p = Person("P", "chef_f", "Alice");
    EXPECT_EQ(p.BirthLabel(), "");
    p.SetReqLabel(L10NString("", "Head cook"));
    EXPECT_EQ(p.BirthLabel(), "");  // no occupation, no label
    p.SetOccupation(Occupation::Chef);
    EXPECT_EQ(p.BirthLabel(), "Head cook");
    p.SetReqLabel(L10NString());
    EXPECT_EQ(p.BirthLabel(), "Chef");
    p.SetOccupation(Occupation::Waitress);
    // The display name is not the enum's name, so the one cannot be used in place of the other.
    EXPECT_EQ(p.BirthLabel(), "Maid/Waitress");
}

} // namespace
