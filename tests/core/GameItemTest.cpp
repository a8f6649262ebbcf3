/*
 * Reward items are built, multiplied, drawn at random, looked up in lists and read from JSON here,
 * and the pay option record is filled along several routes. Generators hold an amount range and a
 * set of labels, and each conversion yields freshly made shared items, which the list helpers then
 * search by type. JSON templates fill the same generators, so the reading test ends in the same
 * conversion call. Draws use the shared random generator, which is seeded before the drawing test,
 * and the canvas test reads a global that other tests may change.
 */
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/CoinRVPayOption.h"
#include "core/GameConstants.h"
#include "core/GameItem.h"
#include "core/GameItemExtension.h"
#include "core/GameItemGen.h"
#include "core/IntGameItemGens.h"
#include "engine/core/Json.h"
#include "engine/core/Random.h"

namespace {

// Whatever a constructor is not given stays at None, 0 or the empty string. The checks run on a
// copy of each item, so the copy constructor has to carry type, amount and label as well.
TEST(GameItemTest, ConstructorsAndChanges) {
    struct Case {
        GameItem item;
        GameItemType type;
        int32_t amount;
        std::string label;
    };
    const std::vector<Case> cases = {
        {GameItem(), GameItemType::None, 0, ""},
        {GameItem(GameItemType::Coin, 50), GameItemType::Coin, 50, ""},
        {GameItem(GameItemType::Hint, std::string("x2")), GameItemType::Hint, 0, "x2"},
        {GameItem(GameItemType::NoAds, 3, "3 days"), GameItemType::NoAds, 3, "3 days"},
    };
    for (const auto& c : cases) {
        GameItem copy(c.item);
        EXPECT_EQ(copy.ItemType, c.type);
        EXPECT_EQ(copy.IntValue, c.amount);
        EXPECT_EQ(copy.StringValue, c.label);
    }

    struct Mul {
        int32_t amount, factor, result;
    };
    // Multiply stops at the int32_t limits instead of wrapping. INT_MAX times 2 stays INT_MAX, and
    // INT_MIN times -1 would be 2147483648, one more than fits, so it becomes INT_MAX. The label
    // must survive the multiplication.
    for (auto m : std::vector<Mul>{{7, 3, 21}, {7, 0, 0}, {-4, 2, -8}, {INT_MAX, 2, INT_MAX}, {INT_MIN, 2, INT_MIN}, {INT_MIN, -1, INT_MAX}}) {
        GameItem item(GameItemType::Coin, m.amount, "label");
        item.Multiply(m.factor);
        EXPECT_EQ(item.IntValue, m.result) << m.amount << "*" << m.factor;
        EXPECT_EQ(item.StringValue, "label");
    }
}

TEST(GameItemTest, GeneratorDrawsAmountAndLabel) {
    // Seeding before the first draw makes the 100 rounds repeatable, so the checks on the drawn
    // sets give the same answer on every run.
    eng::Random::Shared().InitState(5);
    // The arguments are minimum, maximum and step, with both ends included: 10, 30, 10 can give
    // 10, 20 or 30. With no label list the item's label is empty.
    GameItemGen none(GameItemType::Coin, RandomRangeInt(10, 30, 10));
    GameItemGen one(GameItemType::Hammer, RandomRangeInt(2, 2, 1), {"only"});
    GameItemGen many(GameItemType::Hint, RandomRangeInt(1, 1, 1), {"a", "b", "c"});
    std::set<int> amounts;
    std::set<std::string> labels;
    // With three equally likely outcomes, the chance that 100 draws miss one of them is about 3 *
    // (2/3)^100, far below one in a trillion, so both sets can be expected to be complete.
    for (int i = 0; i < 100; ++i) {
        auto a = none.ToGameItem();
        EXPECT_EQ(a->ItemType, GameItemType::Coin);
        EXPECT_EQ(a->StringValue, "");
        amounts.insert(a->IntValue);
        EXPECT_EQ(one.ToGameItem()->StringValue, "only");
        labels.insert(many.ToGameItem()->StringValue);
    }
    EXPECT_EQ(amounts, (std::set<int>{10, 20, 30}));
    EXPECT_EQ(labels, (std::set<std::string>{"a", "b", "c"}));

    auto items = GameItemExtension::ToGameItems({none, one});
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0]->ItemType, GameItemType::Coin);
    EXPECT_EQ(items[1]->ItemType, GameItemType::Hammer);
    EXPECT_NE(items[0], GameItemExtension::ToGameItems({none})[0]);  // new items each time
    EXPECT_TRUE(GameItemExtension::ToGameItems({}).empty());
}

TEST(GameItemTest, LookupsTakeTheFirstItemOfAType) {
    // The leading null entry makes the lookups step over empty slots, and the two Coin items with
    // different amounts show which one is taken.
    GameItemList items = {
        nullptr,
        std::make_shared<GameItem>(GameItemType::Coin, 5),
        std::make_shared<GameItem>(GameItemType::Hint, 1),
        std::make_shared<GameItem>(GameItemType::Coin, 7),
    };
    struct Case {
        GameItemType type;
        int32_t quantity;
    };
    // The quantity is that of the first match and not a sum: Coin gives 5, not 5 + 7 = 12. A type
    // that is not in the list gives 0.
    for (auto c : std::vector<Case>{{GameItemType::Coin, 5}, {GameItemType::Hint, 1}, {GameItemType::Trophy, 0}})
        EXPECT_EQ(GameItemExtension::GetQuantity(items, c.type), c.quantity);
    // Compares pointers, so the lookup must hand back the very item in the list; an equal copy
    // would fail.
    EXPECT_EQ(GameItemExtension::GetGameItem(items, GameItemType::Coin), items[1]);
    EXPECT_EQ(GameItemExtension::GetGameItem(items, GameItemType::Trophy), nullptr);
    EXPECT_EQ(GameItemExtension::GetGameItem({}, GameItemType::Coin), nullptr);
    EXPECT_EQ(GameItemExtension::GetQuantity({}, GameItemType::Coin), 0);

    // Shared by reference: a label set through the list shows everywhere.
    GameItemExtension::GetGameItem(items, GameItemType::Hint)->SetStringValue("Free");
    EXPECT_EQ(items[2]->StringValue, "Free");
}

TEST(GameItemTest, MilestoneGeneratorsReadFromTemplates) {
    // The second generator leaves out the step and the labels, and the last array element is a
    // number instead of an object. Missing members must fall back to defaults, while the malformed
    // element must not stop the other two from being read.
    auto j = eng::ParseJson(R"({"DataName": "chest", "IntValue": 7, "ItemGens": [
        {"ItemType": 1001, "IntValueGen": {"_minValue": 5, "_maxValue": 5, "_step": 1}, "StringValueGen": ["x"]},
        {"ItemType": 1401, "IntValueGen": {"_minValue": 1, "_maxValue": 1}}, 3]})", "test");
    ASSERT_TRUE(j);
    eng::JsonReader r(*j, "test");
    IntGameItemGens gens;
    gens.Read(r);
    EXPECT_EQ(gens.DataName, "chest");
    EXPECT_EQ(gens.IntValue, 7);
    ASSERT_EQ(gens.ItemGens.size(), 2u);  // the bad element is skipped
    auto items = GameItemExtension::ToGameItems(gens.ItemGens);
    // Minimum equals maximum in both templates, so the amounts are certain (5 and 1) and this test
    // needs no seed.
    EXPECT_EQ(*items[0], GameItem(GameItemType::Coin, 5, "x"));
    EXPECT_EQ(*items[1], GameItem(GameItemType::Trophy, 1, ""));

    IntGameItemGens empty;
    EXPECT_EQ(empty.DataName, "");
    EXPECT_EQ(empty.IntValue, 0);
    EXPECT_TRUE(empty.ItemGens.empty());
}

TEST(GameItemTest, ItemTypeOutsideTheMembersKeepsTheDefault) {
    struct Case {
        const char* value;
        GameItemType read;
    };
    // A number is accepted when it equals a member exactly, even if written as a real such as
    // 2002.0. Names in quotes and booleans are refused, as are numbers that match no member.
    const std::vector<Case> cases = {
        {"1001", GameItemType::Coin},
        {"2002.0", GameItemType::Ads},
        {"4242", GameItemType::None},
        {"1500", GameItemType::None},  // between two members
        {"-1001", GameItemType::None},
        {"4294968297", GameItemType::None},  // wraps to 1001 if cut to 32 bits
        {"\"Coin\"", GameItemType::None},
        {"true", GameItemType::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        // Created anew for each case so that the count below sees just the messages of the current
        // document.
        eng::LogCapture logs;
        GameItem item;
        // IntValue comes after the bad member on purpose: a refused ItemType must neither fail the
        // read nor keep later members from being filled.
        ASSERT_TRUE(eng::ReadJsonText(std::string(R"({"ItemType":)") + c.value + R"(,"IntValue":3})", item, "item.json"));
        EXPECT_EQ(item.ItemType, c.read);
        EXPECT_EQ(item.IntValue, 3);
        bool wrong = logs.Contains(eng::LogLevel::Warning, "[Json] item.json: member \"ItemType\" has the wrong type, default kept");
        // None serves as the mark of a refused value, so the warning is expected exactly in those
        // cases. A row that reads None legitimately would break this rule.
        EXPECT_EQ(wrong, c.read == GameItemType::None);
        EXPECT_EQ(logs.Count("\"ItemType\""), wrong ? 1 : 0);
    }
}

// The live-operations economy record: same five names, plain fields.
struct EconomyPayRecord {
    bool IsCoinActive = false;
    int32_t CoinRewardQty = 0;
    int32_t CoinCost = 0;
    bool IsRVActive = false;
    int32_t RVRewardQty = 0;
};

// The same five values go in by setters, by the property overloads, from another pay option and
// from a plain record. The last two share the name UpdateData although one source has accessor
// methods and the other has bare fields.
TEST(GameItemTest, PayOptionCopiesAllFiveFields) {
    struct Fields {
        bool coin;
        int32_t coinQty, cost;
        bool rv;
        int32_t rvQty;
    };
    auto expectFields = [](const CoinRVPayOption& o, const Fields& f, const char* from) {
        EXPECT_EQ(o.IsCoinActive(), f.coin) << from;
        EXPECT_EQ(o.CoinRewardQty(), f.coinQty) << from;
        EXPECT_EQ(o.CoinCost(), f.cost) << from;
        EXPECT_EQ(o.IsRVActive(), f.rv) << from;
        EXPECT_EQ(o.RVRewardQty(), f.rvQty) << from;
    };
    for (const Fields& f : std::vector<Fields>{{true, 2, 150, true, 1}, {false, 0, 0, false, 0}, {true, 3, 50, false, 5}}) {
        CoinRVPayOption bySetters;
        bySetters.SetIsCoinActive(f.coin);
        bySetters.SetCoinRewardQty(f.coinQty);
        bySetters.SetCoinCost(f.cost);
        bySetters.SetIsRVActive(f.rv);
        bySetters.SetRVRewardQty(f.rvQty);
        expectFields(bySetters, f, "Set* methods");

        CoinRVPayOption byProperties;
        // The accessor name is overloaded: with an argument it writes, without one it reads, as
        // expectFields does.
        byProperties.IsCoinActive(f.coin);
        byProperties.CoinRewardQty(f.coinQty);
        byProperties.CoinCost(f.cost);
        byProperties.IsRVActive(f.rv);
        byProperties.RVRewardQty(f.rvQty);
        expectFields(byProperties, f, "properties");

        // Start from the opposite values so that every field must be overwritten.
        CoinRVPayOption fromOption;
        fromOption.SetIsCoinActive(!f.coin);
        // No row uses -1, so a cost that UpdateData failed to copy would show up.
        fromOption.SetCoinCost(-1);
        fromOption.SetIsRVActive(!f.rv);
        fromOption.UpdateData(bySetters);
        expectFields(fromOption, f, "another pay option");

        CoinRVPayOption fromEconomy;
        fromEconomy.SetIsCoinActive(!f.coin);
        fromEconomy.SetRVRewardQty(-1);
        fromEconomy.SetIsRVActive(!f.rv);
        // The braces fill the record by position, so its members must stay in the order coin flag,
        // coin quantity, cost, video flag, video quantity. Swapping the two middle integers would
        // still compile but mix up reward and cost.
        fromEconomy.UpdateData(EconomyPayRecord{f.coin, f.coinQty, f.cost, f.rv, f.rvQty});
        expectFields(fromEconomy, f, "economy record");
    }
}

TEST(GameItemTest, CanvasConstants) {
    EXPECT_FLOAT_EQ(GameConstants::DefCanvasHeightMult, 9.6f);
    EXPECT_EQ(GameConstants::DefCanvasSize, eng::Vec2(1080, 1920));
    // ChanceCount is writable, and the life test assigns it. When both tests share a process, this
    // check depends on that test putting 3 back.
    EXPECT_EQ(GameConstants::ChanceCount, 3);
}

} // namespace
