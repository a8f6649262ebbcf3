/*
 * Tests the store of item amounts: loading from the core record, changing, reporting to listeners
 * and saving. The fixture builds a store from a list of definitions, subscribes two recording
 * handlers and initialises it. Restart drops the records in memory and opens a new store on the
 * same preferences, which is how the tests imitate the next start. Most tests then compare the
 * held amount, the record's text and the recorded calls. The last test needs no fixture and checks
 * the shipped definitions against the live-operations catalogue.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/Template.h"
#include "services/GameInventoryManager.h"
#include "tests/services/RecordsFixture.h"

namespace recordstest {
namespace {

InventoryItemDef Def(GameItemType type, int start, std::string vaviId, std::string saveKey) {
    InventoryItemDef d;
    d.ItemType = type;
    d.StartAmount = start;
    d.VaviId = std::move(vaviId);
    d.SaveKey = std::move(saveKey);
    // The path reads the id from d, because the parameter has been moved from by now.
    d.Icon = eng::Sprite{"sprites/items/" + d.VaviId + ".png", {128, 128}};
    return d;
}

// Coins and hints kept in the core record, piggy-bank coins not kept.
GameInventoryManager::Values TestDefinitions() {
    return {{Def(GameItemType::Coin, 100, "701", "Item.Coin"), Def(GameItemType::Hint, 3, "703", "Item.Hint"),
             Def(GameItemType::PiggyBankCoin, 5, "707", "")}};
}

class InventoryTest : public RecordsTest {
protected:
    void SetUp() override {
        RecordsTest::SetUp();
        Open();
    }
    // The store as the game manager makes it at start.
    void Open(const GameInventoryManager::Values& values = TestDefinitions()) {
        // The former store is destroyed at once, so that two stores do not work on the same
        // records while the new one starts.
        if (inventory) eng::DestroyImmediate(&inventory->gameObject());
        inventory = eng::GameObject::Create("GameManager")->AddComponent<GameInventoryManager>();
        inventory->ApplyValues(values);
        changes.clear();
        mirrored.clear();
        // Both handlers are added before Initialize, so a change reported during loading would be
        // recorded too. The first test relies on this when it expects changes to be empty.
        inventory->ItemChangedCallback.Add(probe.Get(), [this](const GameItem& i) { changes.push_back(i); });
        inventory->OnItemAmountChangedEvent().Add(probe.Get(), [this](const std::string& id, int amount) {
            mirrored.emplace_back(id, amount);
        });
        inventory->Initialize();
    }
    // The next start on this device: the records are read again from the stored preferences.
    void Restart(const GameInventoryManager::Values& values = TestDefinitions()) {
        PersonalDataManager::Reset();
        Open(values);
    }
    PersonalData& Core() { return Store().GetPersonalData<PersonalData>(); }

    eng::Ref<GameInventoryManager> inventory;
    std::vector<GameItem> changes;
    std::vector<std::pair<std::string, int>> mirrored;
};

TEST_F(InventoryTest, AFirstRunHoldsTheStartAmountsAndSavesThemInOneSave) {
    EXPECT_EQ(inventory->GetItemQuantity(GameItemType::Coin), 100);
    EXPECT_EQ(inventory->GetItemQuantity(GameItemType::Hint), 3);
    EXPECT_EQ(inventory->GetItemQuantity(GameItemType::PiggyBankCoin), 5);
    // An item type without a definition has the amount 0 rather than causing an error.
    EXPECT_EQ(inventory->GetItemQuantity(GameItemType::Hammer), 0);
    // Both kept items stand in one text with the version at 2. The piggy-bank coins have no save
    // key and so do not appear.
    EXPECT_EQ(eng::Prefs::GetString("PersonalData"), CoreText(1, 2, 0, R"({"Item.Coin":100,"Item.Hint":3})"));
    ASSERT_EQ(inventory->ItemMap().size(), 3u);
    EXPECT_EQ(inventory->ItemMap()[0]->ItemType, GameItemType::Coin);
    EXPECT_EQ(inventory->ItemMap()[2]->ItemType, GameItemType::PiggyBankCoin);
    EXPECT_TRUE(changes.empty());
}

TEST_F(InventoryTest, EveryChangeIsClampedAtZeroReportedKeptAndMirrored) {
    struct Case {
        std::string name;
        GameItemType type;
        bool set;  // SetItem, else AddItem
        int32_t amount;
        int32_t held;
        bool kept;      // written into the core record
        bool mirrored;  // has a definition
    };
    const int32_t max = std::numeric_limits<int32_t>::max();
    // The cases run in order on one store. Coins go from 100 to 0, then to 40. Adding the 32-bit
    // maximum stops at that maximum instead of wrapping round, and adding the lowest value then
    // gives -1, which is held as 0. Hints go from 3 to 0, piggy-bank coins from 5 to 15, and the
    // undefined trophy from 0 to 2.
    const std::vector<Case> cases = {
        {"set -5", GameItemType::Coin, true, -5, 0, true, true},
        {"spend more than held", GameItemType::Hint, false, -50, 0, true, true},
        {"add", GameItemType::Coin, false, 40, 40, true, true},
        {"add past the 32-bit range", GameItemType::Coin, false, max, max, true, true},
        {"spend the lowest amount", GameItemType::Coin, false, std::numeric_limits<int32_t>::min(), 0, true, true},
        {"not kept", GameItemType::PiggyBankCoin, false, 10, 15, false, true},
        {"no definition", GameItemType::Trophy, false, 2, 2, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both are taken afresh for each case, since the cases before have already raised the
        // version and changed the amounts.
        const int32_t versionBefore = Core().Version;
        const auto coreBefore = Core().Inventories;
        changes.clear();
        mirrored.clear();
        if (c.set)
            inventory->SetItem(c.type, c.amount);
        else
            inventory->AddItem(c.type, c.amount);
        EXPECT_EQ(inventory->GetItemQuantity(c.type), c.held);
        // One call gives one report, and it carries the amount held after clamping: setting -5
        // reports 0.
        ASSERT_EQ(changes.size(), 1u);
        EXPECT_EQ(changes[0], GameItem(c.type, c.held));
        if (c.kept) {
            const std::string key = inventory->GetItemDefinition(c.type)->SaveKey;
            EXPECT_EQ(Core().Inventories.Get(key), c.held);
            EXPECT_EQ(Core().Version, versionBefore + 1);
            // The stored text equals the record in memory, so the save has reached the preferences
            // before the call returns.
            EXPECT_EQ(eng::Prefs::GetString("PersonalData"), Core().Serialize());
        } else {
            // An item without a save key must not cause a save at all, so even the version stays
            // as it was.
            EXPECT_EQ(Core().Version, versionBefore);
            EXPECT_EQ(Core().Inventories, coreBefore);
        }
        if (c.mirrored) {
            ASSERT_EQ(mirrored.size(), 1u);
            // The second event names the item by its VaviId instead of its type. An item without a
            // definition has no such id, so nothing is sent for it.
            EXPECT_EQ(mirrored[0], std::make_pair(inventory->GetItemDefinition(c.type)->VaviId, int(c.held)));
        } else {
            EXPECT_TRUE(mirrored.empty());
        }
    }
}

TEST_F(InventoryTest, AHandlerThatChangesTheAmountAgainIsWhatIsKeptAndMirrored) {
    inventory->ItemChangedCallback.Add(probe.Get(), [this](const GameItem& i) {
        // The handler runs inside the outer SetItem and calls it again. The test for 5 ends the
        // recursion, because the inner call reports 9.
        if (i.ItemType == GameItemType::Coin && i.IntValue == 5) inventory->SetItem(GameItemType::Coin, 9);
    });
    inventory->SetItem(GameItemType::Coin, 5);
    EXPECT_EQ(inventory->GetItemQuantity(GameItemType::Coin), 9);
    // The outer call goes on after the inner one has finished. If it kept or mirrored its own
    // argument, 5 would overwrite the newer 9.
    EXPECT_EQ(Core().Inventories.Get("Item.Coin"), 9);
    ASSERT_FALSE(mirrored.empty());
    EXPECT_EQ(mirrored.back(), std::make_pair(std::string("701"), 9));
}

TEST_F(InventoryTest, LoadedAmountsComeFromTheRecordClampedAtZero) {
    struct Case {
        std::string name;
        std::string stored;  // the core record's Inventories
        int32_t coins, hints;
        std::string kept;  // Inventories after the load
    };
    // A stored 0 is a real amount and does not bring back the start amount; a missing key does.
    // Filled-in keys come after those already stored, and the key "Old" survives although no
    // definition uses it.
    const std::vector<Case> cases = {
        {"stored amounts", R"({"Item.Coin":250,"Item.Hint":0})", 250, 0, R"({"Item.Coin":250,"Item.Hint":0})"},
        {"a key missing takes the start amount", R"({"Item.Coin":7})", 7, 3, R"({"Item.Coin":7,"Item.Hint":3})"},
        {"a negative amount is held and kept as 0", R"({"Item.Coin":-30,"Item.Hint":2})", 0, 2,
         R"({"Item.Coin":0,"Item.Hint":2})"},
        {"keys of items no longer defined stay", R"({"Old":4})", 100, 3, R"({"Old":4,"Item.Coin":100,"Item.Hint":3})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The record's text has to be in the preferences before Restart, which drops the copy in
        // memory and reads it again.
        eng::Prefs::SetString("PersonalData", CoreText(6, 4, 0, c.stored));
        Restart();
        EXPECT_EQ(inventory->GetItemQuantity(GameItemType::Coin), c.coins);
        EXPECT_EQ(inventory->GetItemQuantity(GameItemType::Hint), c.hints);
        // The version goes from 4 to 5 in each case, even where no amount changed: a load saves
        // once, however many keys it fills in or corrects.
        EXPECT_EQ(eng::Prefs::GetString("PersonalData"), CoreText(6, 5, 0, c.kept));
    }
}

TEST_F(InventoryTest, AmountsSurviveARestartAndAnItemNotKeptStartsAgain) {
    inventory->SetItem(GameItemType::Coin, 321);
    // The store now holds 55, but with no save key the amount falls back to the start amount of 5
    // on the restart.
    inventory->AddItem(GameItemType::PiggyBankCoin, 50);
    Restart();
    EXPECT_EQ(inventory->GetItemQuantity(GameItemType::Coin), 321);
    EXPECT_EQ(inventory->GetItemQuantity(GameItemType::PiggyBankCoin), 5);
}

TEST_F(InventoryTest, AnOlderStoredAmountMovesIntoTheRecordInTheSameSave) {
    eng::Prefs::SetString("PersonalData", CoreText(6, 4, 0, R"({"Item.Coin":5})"));
    // An amount under the item's own preference key wins over the record's 5. The load takes 777
    // into the record and deletes the key, which keeps it from overwriting later amounts.
    eng::Prefs::SetInt("Item.Coin", 777);
    eng::Prefs::SetString("Item.Hint", "not an amount");
    Restart();
    EXPECT_EQ(inventory->GetItemQuantity(GameItemType::Coin), 777);
    EXPECT_FALSE(eng::Prefs::HasKey("Item.Coin"));
    EXPECT_EQ(eng::Prefs::GetString("PersonalData"), CoreText(6, 5, 0, R"({"Item.Coin":777,"Item.Hint":3})"));
    // Only an integer counts as an older amount.
    EXPECT_EQ(inventory->GetItemQuantity(GameItemType::Hint), 3);
    // The text that is not an integer is neither used nor deleted; the hints take their start
    // amount of 3.
    EXPECT_EQ(eng::Prefs::GetString("Item.Hint"), "not an amount");
    // Gone after the first run: the record's amount holds from then on.
    inventory->SetItem(GameItemType::Coin, 10);
    Restart();
    EXPECT_EQ(inventory->GetItemQuantity(GameItemType::Coin), 10);
}

TEST_F(InventoryTest, TheLiveOperationsSideByIds) {
    auto coin = inventory->CreateInventoryItem("701");
    ASSERT_NE(coin, nullptr);
    // The item made for an id carries the amount held at this moment, here the start amount of
    // 100.
    EXPECT_EQ(coin->Amount(), 100);
    ASSERT_TRUE(coin->Icon().has_value());
    EXPECT_EQ(coin->Icon()->path, "sprites/items/701.png");
    EXPECT_EQ(inventory->CreateInventoryItem("999"), nullptr);  // no such item in the game

    InterfaceRef<IInventoryAdapter> adapter(inventory.Get());  // as the live-operations services hold it
    // Removing through the interface changes the same store: 100 - 30 leaves 70 coins.
    adapter->RemoveItem("701", 30);
    EXPECT_EQ(inventory->GetItemQuantity(GameItemType::Coin), 70);
    inventory->AddItem("703", 2);
    EXPECT_EQ(inventory->GetItemQuantity(GameItemType::Hint), 5);
    changes.clear();
    inventory->AddItem("999", 2);
    // "70" is the beginning of all three defined ids, so a match by prefix would take something
    // away here.
    inventory->RemoveItem("70", 2);  // ids match exactly
    EXPECT_TRUE(changes.empty());

    std::vector<std::shared_ptr<VaviInventoryItem>> reward = {
        std::make_shared<VaviInventoryItem>("703", 1, std::nullopt),
        std::make_shared<VaviInventoryItem>("999", 4, std::nullopt),
        std::make_shared<VaviInventoryItem>("701", 50, std::nullopt),
        std::make_shared<VaviInventoryItem>("703", 8, std::nullopt),
    };
    // The unknown "999" is left out, and the rest keep their order. The two hint entries stay
    // separate, which gives three items from four.
    GameItemList items = inventory->GetGameItems(reward);
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(*items[0], GameItem(GameItemType::Hint, 1));
    EXPECT_EQ(*items[1], GameItem(GameItemType::Coin, 50));
    EXPECT_EQ(*items[2], GameItem(GameItemType::Hint, 8));
    auto byType = inventory->GetVaviItemMap(reward);
    ASSERT_EQ(byType.size(), 2u);
    // The map has one entry per type and the first one wins: the hints show 1, neither the later 8
    // nor the sum 9.
    EXPECT_EQ(byType[GameItemType::Hint]->Amount(), 1);
}

TEST_F(InventoryTest, ItemListsInAndOut) {
    GameItemList grant = {std::make_shared<GameItem>(GameItemType::Coin, 5), nullptr,
                          std::make_shared<GameItem>(GameItemType::Hint, -10),
                          std::make_shared<GameItem>(GameItemType::Coin, 1)};
    // The null entry is skipped, and the two coin entries add up: 100 + 5 + 1 = 106. The hints, 3
    // - 10, stop at 0.
    inventory->ProcessGameItems(grant);
    EXPECT_EQ(inventory->GetItemQuantity(GameItemType::Coin), 106);
    EXPECT_EQ(inventory->GetItemQuantity(GameItemType::Hint), 0);
    // An empty list is accepted.
    inventory->ProcessGameItems({});

    GameItemList copies = inventory->GetClonedGameItems();
    ASSERT_EQ(copies.size(), inventory->ItemMap().size());
    // Writing to a copy must leave the store's own item alone, so the coins still read 106
    // afterwards.
    copies[0]->IntValue = 1;
    EXPECT_EQ(inventory->GetItemQuantity(GameItemType::Coin), 106);
    EXPECT_NE(copies[0].get(), inventory->ItemMap()[0].get());
}

TEST_F(InventoryTest, DefinitionsThatWouldShareAnAmountAreRefused) {
    GameInventoryManager::Values values = TestDefinitions();
    // The first three additions each repeat one thing: the type Coin, the save key "Item.Coin" and
    // the id "701". Only the trophy is new in all three, so four definitions remain from seven.
    values._definitions.push_back(Def(GameItemType::Coin, 1, "801", "Item.Coin2"));
    values._definitions.push_back(Def(GameItemType::Hammer, 1, "802", "Item.Coin"));
    values._definitions.push_back(Def(GameItemType::Shield, 1, "701", "Item.Shield"));
    values._definitions.push_back(Def(GameItemType::Trophy, 1, "803", "Item.Trophy"));
    eng::LogCapture log;
    Restart(values);
    EXPECT_EQ(log.Count("[GameInventoryManager] a definition repeats"), 3);
    ASSERT_EQ(inventory->Definitions().size(), 4u);
    EXPECT_EQ(inventory->Definitions().back().ItemType, GameItemType::Trophy);
    // The earlier definition keeps its place and the later one is refused, so "701" still means
    // coins and not the shield.
    EXPECT_EQ(inventory->GetItemDefinition("701")->ItemType, GameItemType::Coin);
}

TEST(InventoryDefinitions, TheShippedDefinitionsCoverTheCatalogueAndTheirIconsExist) {
    const auto values = eng::LoadTemplate<GameInventoryManager::Values>(GameInventoryManager::TemplateName);
    ASSERT_FALSE(values._definitions.empty());
    auto catalogue = eng::ParseJson(eng::Assets::ReadText("liveops/catalogue.json").value_or(""), "catalogue");
    ASSERT_TRUE(catalogue && catalogue->contains("items"));
    // The check runs one way: a catalogue item needs a definition, but a definition may exist
    // without a catalogue item.
    for (const auto& item : (*catalogue)["items"]) {
        const std::string id = item.value("id", "");
        bool found = false;
        for (const auto& d : values._definitions) found = found || d.VaviId == id;
        EXPECT_TRUE(found) << "catalogue item " << id << " has no definition";
    }
    for (const auto& d : values._definitions) {
        // The assertion stops the test on a definition without an icon, because the next line
        // reads the icon's path.
        ASSERT_TRUE(d.Icon.has_value()) << static_cast<int>(d.ItemType);
        EXPECT_TRUE(std::filesystem::exists(eng::Assets::Root() / d.Icon->path)) << d.Icon->path;
        EXPECT_GE(d.StartAmount, 0);
    }
}

} // namespace
} // namespace recordstest
