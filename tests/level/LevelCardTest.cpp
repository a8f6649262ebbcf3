// The card level and its views: names, clue variables, template clues, the
// progress string and its restore, the witness row, and the card looks.
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Log.h"
#include "engine/ui/SdfImage.h"
#include "level/CardTemplates.h"
#include "level/LevelCard.h"
#include "level/LevelFixture.h"
#include "level/MainLevelLinks.h"
#include "level/SlotMonoCard.h"
#include "level/SlotMonoCardBomb.h"
#include "level/SlotPrefabs.h"
#include "level/WitnessCard.h"
#include "level/WitnessCardGroup.h"

using namespace eng;
using leveltest::LevelTest;

namespace {

// A card of a template: its record, an authored name, and the gender of its portrait.
struct Card {
    std::string record;
    // Left empty, the card gets no authored name and the level draws one for it.
    std::string name;
    Gender gender = Gender::Male;
    // Tests of portraits compare against this path, so changing the default changes what they
    // expect.
    std::string sprite = "sprites/portraits/man_a_1.png";
};

// Writes a card in the shape LevelTemplate reads from a level file, with a portrait of a single
// part. FixedClosedName is left out when the name is empty, so that the name counts as missing and
// not as authored blank.
Json CardJson(const Card& c) {
    Json model = {{"_configName", ""},
                  {"_gender", static_cast<int>(c.gender)},
                  {"_partModels", Json::array({{{"_partType", 20}, {"_sprite", {{"_defSprite", c.sprite}}}}})}};
    Json j = {{"DataString", c.record}, {"ClosedPortraitModel", model}};
    if (!c.name.empty()) j["FixedClosedName"] = c.name;
    return j;
}

class LevelCardTest : public LevelTest {
protected:
    // The gameplay mode is static and one test below changes it. Putting it back keeps a hot case
    // setting from reaching the next test.
    void TearDown() override {
        MainLevelLinks::SetGameplayMode(GameplayMode::Undefined);
        LevelTest::TearDown();
    }
    // Builds a level from JSON text, as a shipped one would be, and initializes it. Fatal
    // assertions cannot be used in a function that returns a value, so a failure is recorded and
    // null comes back; callers must check the result before using it.
    LevelCard* Make(const std::string& name, const std::vector<Card>& cards, Json extra = Json::object()) {
        Json list = Json::array();
        for (const Card& c : cards) list.push_back(CardJson(c));
        extra["_slotCardsData"] = list;
        // A slot prefab given by the caller is kept. The plain card is filled in when there is
        // none.
        if (!extra.contains("_slotPrefab")) extra["_slotPrefab"] = "SlotMonoCard";
        auto t = LevelTemplate::FromText(name, ToJsonText(extra), "test:" + name);
        EXPECT_NE(t, nullptr);
        if (!t) return nullptr;
        auto* level = dynamic_cast<LevelCard*>(t->Instantiate(nullptr));
        EXPECT_NE(level, nullptr);
        if (!level) return nullptr;
        // The seed has to be set before Initialize, which is where names are drawn, or those draws
        // would differ from run to run.
        level->SetRandomSeed(7);
        level->Initialize();
        return level;
    }
    // Gives null when the slot is missing or is not a card. Shown does not check for that, so it
    // must be given the id of a card that exists.
    static SlotMonoCard* CardOf(Level* level, const std::string& id) {
        return dynamic_cast<SlotMonoCard*>(level->GetSlot(id));
    }
    static std::string Shown(Level* level, const std::string& id) {
        return CardOf(level, id)->ClueTextComponent()->text();
    }
};

// A label is the column as a letter followed by the row counted from one: S1-2 is column 2, thus
// C, and row 1, thus 2, which makes C2. A well-formed id that names no slot leaves an empty
// underlined name, while braces without a readable id are left as they are.
TEST_F(LevelCardTest, ClueVariablesNameAndLabelThePeople) {
    LevelCard* level = Make("Vars", {{"id: S0-0\nisOpened: True", "安"},
                                     {"id: S0-1", "白"},
                                     {"id: S1-2\nanswer: 0-0", "陈"}});
    ASSERT_NE(level, nullptr);
    struct Case {
        std::string text, shown;
    } cases[] = {
        {"{S0-1}和{S1-2}", "<u>白</u>和<u>陈</u>"},
        {"{S1-2:label}在这里", "<u>C2</u>在这里"},
        {"{S1-2:LABEL}/{S1-2}", "<u>C2</u>/<u>陈</u>"},
        {"{S9-9}不在", "<u></u>不在"},
        {"{X}与{Sx}照旧", "{X}与{Sx}照旧"},
        {"{S0-0}{S0-0}", "<u>安</u><u>安</u>"},
    };
    for (const Case& c : cases) EXPECT_EQ(level->FormatClueText(c.text, "", ""), c.shown) << c.text;
    // The two extra strings go outside the underline tags, so they are not underlined themselves.
    EXPECT_EQ(level->FormatClueText("{S0-1}", "[", "]"), "[<u>白</u>]");
    // A hole is no card: its name is empty, its label is not.
    EXPECT_EQ(level->FormatClueText("{S1-0}|{S1-0:label}", "", ""), "<u></u>|<u>A2</u>");
}

TEST_F(LevelCardTest, SlotVariableNamesTheFirstAnswerOnEveryPath) {
    // An authored clue opened in play, a clue of a card open from the start,
    // and a template clue all show the first answer's name, never "{SLOT}".
    Json extra = {{"_templateTextRepo", "NoSuchRepo"}};
    LogCapture log;
    LevelCard* level = Make("Slot", {{"id: S0-0\nisOpened: True\ntext: {SLOT}说了真话。\nanswer: 0-1", "安"},
                                     {"id: S0-1\ntext: {SLOT:LABEL}是{SLOT}的位置。\nanswer: 1-1,0-0", "白"},
                                     {"id: S1-1\nanswer: 0-0", "陈"}},
                         extra);
    ASSERT_NE(level, nullptr);
    // The card was open from the start, so no Open call was made for it. Its clue had to be filled
    // in while the level was set up.
    EXPECT_EQ(Shown(level, "S0-0"), "<u>白</u>说了真话。");
    Open(level, level->GetSlot("S0-1"));
    // The first answer is the first one written, not the first in the grid. The record says
    // 1-1,0-0, so both variables mean S1-1: label B2 and name 陈.
    EXPECT_EQ(Shown(level, "S0-1"), "<u>B2</u>是<u>陈</u>的位置。");
    auto repo = std::make_shared<LevelTemplateTextRepo>();
    repo->_lastInnocentTemplateL10Ns = {{"t.last", "{SLOT}替我作证。"}};
    // The clue is chosen when the card opens, so the repository must be in place before that. S1-1
    // is the last closed card, which is why its text comes from the last innocent list.
    level->SetTemplateTextRepo(repo);
    Open(level, level->GetSlot("S1-1"));
    EXPECT_EQ(Shown(level, "S1-1"), "<u>安</u>替我作证。");
}

// Such a criminal has no clue that could be used up, so nothing of its own can tell when it is
// done. It is held until no closed card is left: after S0-2 it still waits, after S0-3 it may
// clear.
TEST_F(LevelCardTest, ACriminalWithoutTextOrAnswerStaysOpenUntilTheLastCard) {
    LevelCard* level = Make("Crime", {{"id: S0-0\nisOpened: True\ntext: 看看\nanswer: 0-1"},
                                      {"id: S0-1\nisCriminal: True"},
                                      {"id: S0-2"},
                                      {"id: S0-3"}});
    ASSERT_NE(level, nullptr);
    SlotMono* criminal = level->GetSlot("S0-1");
    Open(level, criminal, true);
    EXPECT_FALSE(criminal->IsClearable());
    Open(level, level->GetSlot("S0-2"));
    EXPECT_FALSE(criminal->IsClearable());
    Open(level, level->GetSlot("S0-3"));
    EXPECT_TRUE(criminal->IsClearable());
}

// The numbers are chosen to leave no slack. Of four male names 乙 is authored, so three remain for
// the three unnamed men, and every seed must give exactly those three in some order. A repeated
// name would make the set smaller and fail. Two authored cards may still share 乙.
TEST_F(LevelCardTest, NamesAreDrawnByGenderWithoutRepeatingAuthoredOnes) {
    auto names = std::make_shared<PersonNameRepo>(std::vector<std::string>{"甲", "乙", "丙", "丁"},
                                                  std::vector<std::string>{"戊", "己"});
    for (uint64_t seed = 1; seed <= 20; ++seed) {
        LevelCard* level = Make("Names", {{"id: S0-0", "乙", Gender::Male},
                                          {"id: S0-1", "己", Gender::Female},
                                          {"id: S0-2"},
                                          {"id: S1-0"},
                                          {"id: S1-1"},
                                          {"id: S1-2", "乙", Gender::Male},
                                          {"id: S2-0", "", Gender::None}});
        ASSERT_NE(level, nullptr);
        // Make has already initialized the level once with its own seed. The repository and the
        // new seed take effect through the second Initialize, which draws the names again.
        level->SetNameRepo(names);
        level->SetRandomSeed(seed);
        // A card of no gender has no list to draw from. Whatever name it already shows must
        // survive the second set-up.
        CardOf(level, "S2-0")->SetPersonName("模板");
        level->Initialize();
        std::set<std::string> drawn{CardOf(level, "S0-2")->GetPersonName(), CardOf(level, "S1-0")->GetPersonName(),
                                    CardOf(level, "S1-1")->GetPersonName()};
        EXPECT_EQ(drawn, (std::set<std::string>{"甲", "丙", "丁"})) << "seed " << seed;
        EXPECT_EQ(CardOf(level, "S1-2")->GetPersonName(), "乙");
        EXPECT_EQ(CardOf(level, "S2-0")->GetPersonName(), "模板");
        level->DestroyLevel();
    }
}

// Each case is one path to a clue list, and the key that ends up on the slot tells which list was
// used. Every list holds a single entry, so the random choice inside a list cannot blur the
// result.
TEST_F(LevelCardTest, TemplateCluesFollowTheDecisionTree) {
    auto repo = std::make_shared<LevelTemplateTextRepo>();
    repo->_criminalTemplateL10Ns = {{"c", "罪犯"}};
    repo->_lastInnocentTemplateL10Ns = {{"l", "最后"}};
    repo->_midInnocentCorrectTemplateL10Ns = {{"m", "对"}};
    repo->_midInnocentWrongTemplateL10Ns = {{"w", "错"}};
    repo->_rewardTemplateL10Ns = {{"r", "奖励"}};
    struct Case {
        const char* name;
        std::string record;
        bool isCorrect;
        float rewardWeight;
        GameplayMode mode;
        bool last;
        // An empty key means that the slot keeps the clue it had before it was opened.
        std::string key;
        bool reward;
    } cases[] = {
        {"criminal with text keeps it", "isCriminal: True\ntext: 我干的", true, 0, GameplayMode::Main, true, "", false},
        {"criminal without text", "isCriminal: True", true, 0, GameplayMode::Main, false, "c", false},
        {"last innocent with text", "text: 原话", true, 0, GameplayMode::Main, true, "l", false},
        {"hot case keeps authored text", "text: 原话", true, 0, GameplayMode::HotCase, true, "", false},
        {"mid innocent right", "", true, 0, GameplayMode::Main, false, "m", false},
        {"mid innocent wrong", "", false, 100, GameplayMode::Main, false, "w", false},
        {"reward weight 0.01 pays nothing", "", true, 0.01f, GameplayMode::Main, false, "m", false},
        {"full reward weight", "", true, 100, GameplayMode::Main, false, "r", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The mode is set before the level is made, so set-up and opening both run under it. It
        // decides whether the last innocent keeps authored text: a hot case does, the main mode
        // replaces it.
        MainLevelLinks::SetGameplayMode(c.mode);
        std::vector<Card> cards = {{"id: S0-0\nisOpened: True"}, {"id: S0-1\n" + c.record}};
        // An extra closed innocent makes S0-1 a middle card. Without it S0-1 is the last one and
        // takes the other branch.
        if (!c.last) cards.push_back({"id: S0-2"});
        LevelCard* level = Make("Tree", cards);
        ASSERT_NE(level, nullptr);
        level->SetTemplateTextRepo(repo);
        level->SetSlotRewardWeight(c.rewardWeight);
        SlotMono* slot = level->GetSlot("S0-1");
        std::string before = slot->RawL10NString().Key;
        // Preparing alone picks the clue and settles the reward. The slot is not flipped, so no
        // animation has to run here.
        level->PrepareOpenSlot(slot, c.isCorrect);
        EXPECT_EQ(slot->RawL10NString().Key, c.key.empty() ? before : c.key);
        // A reward needs both a right choice and enough weight. A wrong choice at weight 100 gives
        // none, and a right one at 0.01 gives none either.
        EXPECT_EQ(slot->IsGiveReward(), c.reward);
        level->DestroyLevel();
    }
}

// With weights 20 and 80 the share of rewards should be 20 / 100 = 0.2. Over 4000 draws the
// standard deviation is about 0.006, so the margin of 0.03 is wide, and the fixed seed makes the
// result repeatable. An empty weight list falls back to progress_innocent.
TEST(LevelTemplateTextRepoTest, WeightedDrawLookupsAndEmptyLists) {
    Random random(3);
    EXPECT_EQ(LevelTemplateTextRepo::GetRandomMidInnocentTemplateName({}, random), "progress_innocent");
    int rewards = 0;
    for (int i = 0; i < 4000; ++i)
        rewards += LevelTemplateTextRepo::GetRandomMidInnocentTemplateName({{"reward", 20}, {"progress_innocent", 80}},
                                                                          random) == "reward";
    EXPECT_NEAR(rewards / 4000.0, 0.2, 0.03);
    L10NString none = LevelTemplateTextRepo::GetRandomL10N({}, random);
    EXPECT_TRUE(none.Key.empty() && none.Value.empty());
    LevelTemplateTextRepo repo;
    repo._witnessInnocentTemplateL10Ns = {{"w.one", "{SLOT} 是无辜的。"}};
    repo._rewardTemplateL10Ns = {{"r.one", "拿着。"}};
    ASSERT_NE(repo.GetL10NString("w.one"), nullptr);
    // A shown clue has a real slot variable where the template has {SLOT}, and the lookup has to
    // see the two as equal. It also accepts a key or plain text, and returns null when nothing
    // matches.
    EXPECT_EQ(repo.GetL10NString("{S1-2} 是无辜的。")->Key, "w.one");
    EXPECT_EQ(repo.GetL10NString("拿着。")->Key, "r.one");
    EXPECT_EQ(repo.GetL10NString("没有"), nullptr);
    EXPECT_EQ(repo.GetWitnessClueL10N(false, random).Key, "w.one");
    // No criminal list was filled, so the answer is an empty string pair and not an entry from the
    // innocent list.
    EXPECT_TRUE(repo.GetWitnessClueL10N(true, random).IsEmpty());
}

// Saves a part-played level, compares the exact text, then loads it into a fresh level and saves
// again. Since the text is compared whole, a change in key order or spacing fails here even if the
// loader could still read it.
TEST_F(LevelCardTest, ProgressStringByteForByteAndBack) {
    auto repo = std::make_shared<LevelTemplateTextRepo>();
    repo->_midInnocentCorrectTemplateL10Ns = {{"t.mid", "谢谢。"}};
    repo->_lastInnocentTemplateL10Ns = {{"t.last", "最后。"}};
    std::vector<Card> cards = {{"id: S0-0\nisOpened: True\ntext: 起点\nanswer: 0-1"},
                               {"id: S0-1\nanswer: 0-2"},
                               {"id: S0-2\nisCriminal: True\ntext: 是我\nanswer: 0-0"},
                               {"id: S1-0"}};
    LevelCard* level = Make("Level_05", cards);
    ASSERT_NE(level, nullptr);
    level->SetTemplateTextRepo(repo);
    // S0-1 has no text of its own and S1-0 is still closed, so it counts as a middle innocent and
    // takes t.mid. S0-0 keeps its authored clue, which is saved as an empty key.
    Open(level, level->GetSlot("S0-1"));
    level->AddLife(-1);
    const std::string text = level->GetLevelProgressString();
    EXPECT_EQ(text, "{\"level\":\"Level_05\",\"life\":2,\"opened_slots\":{\"S0-0\":\"\",\"S0-1\":\"t.mid\"}}");
    level->DestroyLevel();

    LevelCard* again = Make("Level_05", cards);
    ASSERT_NE(again, nullptr);
    again->SetTemplateTextRepo(repo);
    // The repository must be set before loading, because the save holds the clue's key and not its
    // text.
    ASSERT_TRUE(again->TryLoadLevelProgress(text));
    EXPECT_EQ(again->Life(), 2);
    EXPECT_EQ(again->GetSlot("S0-1")->RawL10NString().Key, "t.mid");
    EXPECT_TRUE(again->GetSlot("S0-1")->IsOpened());
    // The save does not say which cards were cleared. S0-0 asks about S0-1, which is open in the
    // save, so loading works out the cleared state again. Saving once more gives the same text, so
    // a cleared card is still listed among the opened ones.
    EXPECT_EQ(again->GetSlot("S0-0")->SlotState(), SlotState::Cleared);
    EXPECT_EQ(again->GetLevelProgressString(), text);
    // The level name is compared first of all by outcome: progress that belongs to another level
    // is refused with false.
    EXPECT_FALSE(again->TryLoadLevelProgress("{\"level\":\"Other\",\"life\":1}"));
}

// Runs through no witness, one, three and more than there are faces, and in the case of three also
// follows a bought witness into the save and back out.
TEST_F(LevelCardTest, WitnessRowLayoutFacesAndRecords) {
    struct Case {
        int limit;
        int expected;
    } cases[] = {{0, 0}, {1, 1}, {3, 3}, {30, -1}};  // -1: every face no grid card shows
    const std::vector<Card> cards = {{"id: S0-0\nisOpened: True\ntext: 起点\nanswer: 0-1"},
                                     {"id: S0-1\nisCriminal: True"},
                                     {"id: S0-2", "", Gender::Female, "sprites/portraits/woman_a_1.png"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.limit);
        LevelCard* level = Make("Row", cards);
        ASSERT_NE(level, nullptr);
        level->WitnessLimitCount = c.limit;
        level->InitializeLevelWitnessCard(GameItem(GameItemType::Coin, 1200));
        WitnessCardGroup* row = level->GetWitnessCardGroup();
        int expected = c.expected;
        if (expected < 0) {
            expected = 0;
            // Works out how many witnesses the faces allow, by leaving out each face whose sprite
            // a grid card already shows. The assertion after it makes sure that the faces run out
            // before the limit of 30 does, or the case would test nothing new.
            for (const auto& face : level->GetPortraitRepo()->GetOccupationConfigs(false))
                expected += !face->IsPartsHasSprites(PortraitPartType::FullBody, level->GetSlotSprites());
            ASSERT_LT(expected, c.limit);
        }
        // With a limit of zero no group is made at all, so callers must expect null and not an
        // empty row.
        if (expected == 0) {
            EXPECT_EQ(row, nullptr);
            level->DestroyLevel();
            continue;
        }
        ASSERT_NE(row, nullptr);
        auto witnesses = row->WitnessCards();
        ASSERT_EQ(static_cast<int>(witnesses.size()), expected);
        EXPECT_EQ(level->WitnessShownCount(), expected);
        const float d = level->SlotDistance().x;
        for (size_t i = 0; i < witnesses.size(); ++i) {
            // The row is centred on zero with one slot distance between neighbours. Three
            // witnesses stand at -d, 0 and d, and a single one at 0.
            EXPECT_FLOAT_EQ(witnesses[i]->rectTransform().anchoredPosition().x,
                            d * (static_cast<float>(i) - (static_cast<float>(witnesses.size()) - 1) / 2));
            std::string face = witnesses[i]->PersonPortrait()->GetPart(PortraitPartType::FullBody)->GetSprite();
            EXPECT_NE(face, "sprites/portraits/man_a_1.png");
            EXPECT_NE(face, "sprites/portraits/woman_a_1.png");
            EXPECT_EQ(witnesses[i]->CoinCostText()->text(), "1,200");
            EXPECT_FALSE(witnesses[i]->GetPersonName().empty());
        }
        if (c.limit == 3) {
            // One bought and opened: it survives the progress string with its record.
            auto [answers, clue] = level->GenerateWitnessData();
            // Clue and answers are put on the card before PrepareOpenSlot, whose result is the
            // state the card is then given.
            ASSERT_EQ(answers.size(), 1u);
            witnesses[1]->SetRawL10NString(clue);
            witnesses[1]->SetAnswerSlots(answers);
            witnesses[1]->SetState(level->PrepareOpenSlot(witnesses[1], true));
            EXPECT_TRUE(level->IsProgressSavable());
            std::string text = level->GetLevelProgressString();
            auto json = ParseJson(text, "test");
            ASSERT_TRUE(json && json->contains("witness_cards"));
            // The saved array follows the row, so the bought witness is found at index 1 even
            // though the one before it was not bought.
            const Json& saved = (*json)["witness_cards"][1];
            EXPECT_EQ(saved["name"], witnesses[1]->GetPersonName());
            EXPECT_EQ(saved["clue"], clue.Key);
            EXPECT_EQ(saved["answers"], Json::array({answers[0]->SlotId()}));
            WitnessCardData back(saved);
            EXPECT_EQ(back.ToJSON(), saved);
            // Once the level is complete, the witnesses drop out of the progress string.
            level->CompleteLevel(true);
            EXPECT_EQ(level->GetLevelProgressString().find("witness_cards"), std::string::npos);
        }
        level->DestroyLevel();
    }
}

TEST_F(LevelCardTest, RestoredWitnessOfAnOpenTargetIsCleared) {
    LevelCard* level = Make("Restore", {{"id: S0-0\nisOpened: True\ntext: 起点\nanswer: 0-1"},
                                        {"id: S0-1\nisCriminal: True"},
                                        {"id: S0-2"}});
    ASSERT_NE(level, nullptr);
    level->WitnessLimitCount = 2;
    // Progress is loaded before the row exists, so the witness records must wait in the level
    // until InitializeLevelWitnessCard uses them. The first record names S0-0, which is open, and
    // S9-9, which is no slot. The second is empty and stands for a witness not yet bought.
    ASSERT_TRUE(level->TryLoadLevelProgress(
        "{\"level\":\"Restore\",\"life\":3,\"opened_slots\":{\"S0-0\":\"\"},\"witness_cards\":[{\"portrait\":\"man_b\","
        "\"name\":\"老王\",\"clue\":\"LevelTemplates/witness_innocent.01\",\"answers\":[\"S0-0\",\"S9-9\"]},{}]}"));
    level->InitializeLevelWitnessCard(GameItem(GameItemType::Ads, 1));
    auto witnesses = level->GetWitnessCardGroup()->WitnessCards();
    ASSERT_EQ(witnesses.size(), 2u);
    // The unknown S9-9 does not keep the witness waiting. The one target that exists is already
    // open, so the clue has served its purpose and the card comes back cleared, not merely opened.
    EXPECT_EQ(witnesses[0]->SlotState(), SlotState::Cleared);
    EXPECT_EQ(witnesses[0]->GetPersonName(), "老王");
    EXPECT_EQ(witnesses[0]->PersonPortrait()->GetPart(PortraitPartType::FullBody)->GetSprite(),
              "sprites/portraits/man_b_1.png");
    EXPECT_FALSE(witnesses[1]->IsOpened());
    // The price type picks which group is shown: with an ad price the ad group is active and the
    // coin group is not.
    EXPECT_TRUE(witnesses[1]->AdGroup()->activeSelf());
    EXPECT_FALSE(witnesses[1]->CoinGroup()->activeSelf());
}

// Walks one criminal card through closed, marked, opened and cleared, reading the parts that
// change with each state. S1-1 stretches the grid to 2 by 2, so S1-0 becomes the hole examined at
// the end.
TEST_F(LevelCardTest, CardLooksFollowTheState) {
    LevelCard* level = Make("Looks", {{"id: S0-0\nisOpened: True\ntext: 起点\nanswer: 0-1"},
                                      {"id: S0-1\nisCriminal: True\ntext: 是我"},
                                      {"id: S1-1"}});
    ASSERT_NE(level, nullptr);
    SlotMonoCard* criminal = CardOf(level, "S0-1");
    EXPECT_EQ(criminal->CardImage()->color(), (Color{0.15f, 0.15f, 0.15f, 1}));
    EXPECT_FALSE(criminal->EmojiLabelImage()->enabled());
    const std::string name = criminal->GetPersonName();
    criminal->SetState(SlotState::ClosedMarked);  // no look of its own
    EXPECT_EQ(criminal->CardImage()->color(), (Color{0.15f, 0.15f, 0.15f, 1}));
    Open(level, criminal);
    EXPECT_EQ(criminal->CardImage()->color(), (Color{0.75f, 0.03f, 0.03f, 1}));
    EXPECT_TRUE(criminal->EmojiLabelImage()->enabled());
    // No separate name for the opened side was authored, so the flip must leave the drawn name
    // alone.
    EXPECT_EQ(criminal->GetPersonName(), name);
    // The box is hidden by scaling its width to zero and not by switching it off. Clearing the
    // card brings the width to 1.
    EXPECT_EQ(criminal->ClueClearBoxImage()->transform().localScale().x, 0);
    criminal->SetState(SlotState::Cleared);
    EXPECT_EQ(criminal->ClueTextComponent()->color(), criminal->_clearedTextColor);
    EXPECT_EQ(criminal->ClueClearBoxImage()->transform().localScale().x, 1);
    // The hole at S1-0: no name plate, no hits.
    SlotMonoCard* hole = CardOf(level, "S1-0");
    ASSERT_NE(hole, nullptr);
    EXPECT_TRUE(hole->IsEmptySlot());
    // An image that takes no raycasts cannot be hit, so a finger on the hole does not press a
    // card.
    EXPECT_FALSE(hole->CardImage()->raycastTarget());
    EXPECT_EQ(level->GetSlotFocusedLabel(hole), "");
}

// Samples the flip at three moments: at 0.1 seconds the old name still shows, at 0.2 the new one
// does, and at 0.5 the card is back in its place at full width.
TEST_F(LevelCardTest, TheFlipSwapsTheLookAtItsMiddleAndEndsInPlace) {
    LevelCard* level = Make("Flip", {{"id: S0-0\nisOpened: True\ntext: 起点\nanswer: 0-1"}, {"id: S0-1\ntext: 我"}});
    ASSERT_NE(level, nullptr);
    SlotMonoCard* card = CardOf(level, "S0-1");
    // Gives the card a new name for its opened side and a portrait model without parts. The record
    // text stays the same, so the name is what reveals the moment of the swap.
    card->SetSlotCardDataVars(SlotCardData("S0-1", card->DataString(), "", "新名", nullptr,
                                           std::make_shared<PortraitModel>()));
    const Vec3 start = card->CardRectTransform()->position();
    // The clue has to be ready before the animation starts, because the flip changes the look
    // partway through.
    level->PrepareOpenSlot(card, true);
    Sequence flip = card->AnimateChangeState(SlotState::Opened);
    Seconds(0.1);
    EXPECT_NE(card->GetPersonName(), "新名");
    Seconds(0.1);
    EXPECT_EQ(card->GetPersonName(), "新名");
    Seconds(0.3);
    EXPECT_NEAR(card->CardRectTransform()->position().x, start.x, 1e-3);
    EXPECT_NEAR(card->CardRectTransform()->localScale().x, 1, 1e-3);
    // An opened model without parts keeps the closed portrait.
    EXPECT_EQ(card->PersonPortrait()->GetPart(PortraitPartType::FullBody)->GetSprite(), "sprites/portraits/man_a_1.png");
}

// The press and the flip both work on the card. Were the press still running after the flip began,
// the two would pull at the same scale and the card could end at a size other than 1.
TEST_F(LevelCardTest, BombCardKillsItsPressBeforeItFlips) {
    GameObject* go = Instantiate(CardTemplates::SlotMonoCardBombPrefab(), nullptr, "Bomb");
    auto* bomb = go->GetComponent<SlotMonoCardBomb>();
    ASSERT_NE(bomb, nullptr);
    bomb->SetState(SlotState::Closed);  // no look of its own
    bomb->AnimatePressActive();
    // Long enough for the press to have begun but not to be relied on as finished, so the flip
    // starts in the middle of it.
    Seconds(0.05);
    bomb->AnimateChangeState(SlotState::Opened);
    Seconds(0.6);
    EXPECT_NEAR(bomb->CardRectTransform()->localScale().x, 1, 1e-3);
    bomb->SetState(SlotState::Cleared);
    EXPECT_TRUE(bomb->ClueTextComponent()->strikethrough());
}

} // namespace

namespace {

class PortraitViewTest : public testsupport::EngineTest {};

TEST_F(PortraitViewTest, ModelsShowOnPlainAndDistanceFieldLayers) {
    auto* go = GameObject::Create<RectTransform>("Portrait");
    auto* portrait = go->AddComponent<Portrait>();
    // Each layer gets exactly one kind of image, distance field or plain, and the part is told
    // which. The portrait must then pick the matching sprite from a model.
    auto layer = [&](const char* name, PortraitPartType type, bool sdf) {
        auto* part = GameObject::Create<RectTransform>(name, go)->AddComponent<PortraitPart>();
        part->SetPartType(type);
        if (sdf)
            part->SetSdfImage(part->gameObject().AddComponent<SdfImage>());
        else
            part->SetImage(part->gameObject().AddComponent<Image>());
        return part;
    };
    PortraitPart* bg = layer("Background", PortraitPartType::Background, false);
    PortraitPart* body = layer("FullBody", PortraitPartType::FullBody, true);
    portrait->SetParts({bg, body});
    const Color tint{0.2f, 0.4f, 0.6f, 1};
    // A wrapped sprite takes the plain path first and the distance field path second. Each part
    // here fills in just the one its layer can draw.
    auto both = std::make_shared<PortraitModel>(
        "chef_m", Gender::Male, Occupation::Chef,
        std::vector<PortraitPartModel>{{PortraitPartType::Background, Color::White(), WrappedSprite("bg.png", "")},
                                       {PortraitPartType::FullBody, tint, WrappedSprite("", "body_sdf.png")}});
    portrait->ApplyModel(both);
    EXPECT_EQ(portrait->Gender(), Gender::Male);
    EXPECT_EQ(portrait->Occupation(), Occupation::Chef);
    EXPECT_EQ(bg->GetSprite(), "bg.png");
    EXPECT_EQ(body->GetSprite(), "body_sdf.png");
    EXPECT_FALSE(portrait->HasNullSprites());
    // The model is rebuilt from what the layers show, so tint and sprite come back but the
    // configuration name chef_m does not.
    auto shown = portrait->ToPortraitModel();
    EXPECT_EQ(shown->ConfigName(), "");
    EXPECT_EQ(shown->GetPartModel(PortraitPartType::FullBody).TintColor(), tint);
    EXPECT_EQ(shown->GetPartModel(PortraitPartType::FullBody).Sprite().SDFSpriteRef(), "body_sdf.png");
    // The outline starts with an alpha of 0.3, so the zero read below must come from switching it
    // off. Switching off works through the alpha.
    body->GetSdfImage()->SetOutlineColor({0.1f, 0.1f, 0.1f, 0.3f});
    body->SetOutlineEnabled(false);
    EXPECT_EQ(body->GetSdfImage()->outlineColor().a, 0);
    // A model of the body alone hides the background: its sprite stays, transparent.
    auto bodyOnly = std::make_shared<PortraitModel>(
        "", Gender::Female, Occupation::None,
        std::vector<PortraitPartModel>{{PortraitPartType::FullBody, tint, WrappedSprite("", "other.png")}});
    portrait->ApplyModel(bodyOnly);
    // A layer that the new model does not mention is made transparent and keeps its old sprite.
    // Code that asks for the sprite cannot tell from it whether the layer is visible.
    EXPECT_EQ(bg->GetSprite(), "bg.png");
    EXPECT_EQ(bg->GetImage()->color(), Color::Clear());
    LogCapture log;
    // A null model is reported as an error and changes nothing: the gender stays Female from the
    // model applied before it.
    portrait->ApplyModel(nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Part model is null!"));
    EXPECT_EQ(portrait->Gender(), Gender::Female);
}

// The label is found through the sprite on show, not through anything in the card's record. A face
// with no occupation and a sprite that matches no known face both give an empty label.
TEST_F(LevelCardTest, FocusedLabelNamesTheOccupationOfTheShownFace) {
    LevelCard* level = Make("Focus", {{"id: S0-0\nisOpened: True\ntext: 起点\nanswer: 0-1", "", Gender::Male,
                                       "sprites/portraits/chef_m_1.png"},
                                      {"id: S0-1", "", Gender::Male, "sprites/portraits/man_a_1.png"},
                                      {"id: S0-2", "", Gender::Male, "sprites/portraits/nobody.png"}});
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->GetSlotFocusedLabel(level->GetSlot("S0-0")), "Chef");
    EXPECT_EQ(level->GetSlotFocusedLabel(level->GetSlot("S0-1")), "");
    EXPECT_EQ(level->GetSlotFocusedLabel(level->GetSlot("S0-2")), "");
}

} // namespace
