/*
 * Runs the inventory, no-ads, reward and purchase services against the fake game adapters and a
 * client started with the test catalogue. A reward passes through several of them: the reward
 * service extends the no-ads time, takes icons from the inventory's records and hands the result
 * to the game. Adapters are attached by each service's Initialize, before or after the client
 * start depending on the test. The no-ads tests move the clock and the engine's frames separately,
 * because the expiry follows the first and the countdown routine the second.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "liveops/CoroutineRunner.h"
#include "liveops/InventoryService.h"
#include "liveops/NoAdsService.h"
#include "liveops/PurchaseService.h"
#include "liveops/RewardInfo.h"
#include "liveops/RewardService.h"
#include "AdapterFakes.h"
#include "CatalogueFixture.h"
#include "LiveOpsFixture.h"

namespace {

using livetest::kCatalogue;
using livetest::LiveOpsTest;

using livetest::FakeInventory;
using livetest::FakePurchases;
using livetest::FakeRewards;

// Returns a reference into the client's catalogue, so it is meant for use while that client runs.
// The id has to be one the catalogue holds, because the lookup's result is dereferenced at once.
const sdk::liveops::StoreItem& StoreItem(BalancyService* bridge, const char* id) {
    return *bridge->Client().GetCatalogue().FindStoreItem(id);
}

TEST_F(LiveOpsTest, InventoryMirrorsTheGameOnceTheClientHasStarted) {
    Create();
    FakeInventory game;
    auto* inventory = LiveOpsSystem::Get<InventoryService>();
    inventory->Initialize(&game);  // before the client is up: loads when it is
    EXPECT_EQ(inventory->GetItem("701"), nullptr);
    eng::LogCapture logs;
    Start(kCatalogue);
    // Item 703 is in the catalogue but not in the fake's holdings, so it is logged and left out
    // while 701 is mirrored with its 50. One missing item must not stop the rest.
    auto coin = inventory->GetItem("701");
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(coin->Amount(), 50);
    EXPECT_EQ(inventory->GetItem("703"), nullptr);
    EXPECT_TRUE(logs.Contains(eng::LogLevel::Error, "[OFFER SYSTEM] Inventory item not found: ITEM/HINT : 703"));

    eng::Object watcher;
    int raised = 0;
    coin->OnAmountChanged.Add(&watcher, [&] { ++raised; });
    game.changed.Invoke("701", 50);  // unchanged
    game.changed.Invoke("703", 9);   // not mirrored
    game.changed.Invoke("999", 9);   // unknown
    EXPECT_EQ(raised, 0);
    // The item fetched earlier is updated in place: coin shows 75 without being fetched again, so
    // holders may keep their pointer.
    game.changed.Invoke("701", 75);
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(coin->Amount(), 75);
    // A removal is passed on to the game's inventory, which owns the amounts.
    inventory->RemoveItem("701", 5);
    EXPECT_EQ(game.removed, (std::vector<std::pair<std::string, int>>{{"701", 5}}));
}

TEST_F(LiveOpsTest, NoAdsTimeRunsOutOnTheRoutineHost) {
    Start(kCatalogue);
    auto* noAds = LiveOpsSystem::Get<NoAdsService>();
    ASSERT_TRUE(noAds->IsInitialized());
    EXPECT_FALSE(noAds->IsNoAdsActive());
    eng::Object watcher;
    std::vector<bool> changes;
    // Added before the first increase, so the list catches both changes: on when time is bought
    // and off when it runs out.
    noAds->OnNoAdsStatusChanged.Add(&watcher, [&](bool active) { changes.push_back(active); });

    ASSERT_TRUE(noAds->IncreaseNoAdsDuration(TimeSpan::FromSeconds(3)));
    EXPECT_TRUE(noAds->IsNoAdsActive());
    EXPECT_EQ(noAds->GetNoAdsTimeLeft().TotalSecondsWhole(), 3);
    ASSERT_NE(Services::CoroutineRunner::Instance(), nullptr);
    // One routine does the countdown while time is left, and it is gone again at the end of the
    // test.
    EXPECT_EQ(engine->Routines().RunningCount(), 1u);
    for (int s = 0; s < 2; ++s) {
        // The clock moves first, so that the routine's next tick already sees the later time.
        // After two rounds, 3 - 2 = 1 second is left and has been written to the internal profile.
        Advance(std::chrono::seconds(1));
        Seconds(1);
    }
    EXPECT_TRUE(noAds->IsNoAdsActive());
    EXPECT_EQ(bridge->InternalProfile()->payments.noAdsTimeLeft, 1);
    Advance(std::chrono::seconds(1));
    // The extra tenth gives the routine room to wake once more after the last second has passed.
    Seconds(1.1);
    EXPECT_FALSE(noAds->IsNoAdsActive());
    EXPECT_EQ(noAds->GetNoAdsTimeLeft().TotalSecondsWhole(), 0);
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));
    EXPECT_EQ(engine->Routines().RunningCount(), 0u);
}

TEST_F(LiveOpsTest, RewardExtendsNoAdsEntryByEntryThenHandsTheItemsOver) {
    Start(kCatalogue);
    FakeInventory inventoryGame;
    FakeRewards rewards;
    LiveOpsSystem::Get<InventoryService>()->Initialize(&inventoryGame);
    auto* reward = LiveOpsSystem::Get<RewardService>();
    reward->GrantReward(StoreItem(bridge, "1060"), nullptr);  // no adapter yet: dropped
    // Without an adapter the whole grant is dropped, the no-ads part included, so the player
    // doesn't get half a reward.
    EXPECT_EQ(bridge->InternalProfile()->payments.noAdsExpiry, 0);

    reward->Initialize(&rewards);
    ASSERT_TRUE(reward->IsInitialized());
    // The button is only carried along: the same reference must come out as the reward's
    // CollectionPoint.
    eng::Ref<eng::GameObject> button(eng::GameObject::Create("BuyButton"));
    reward->GrantReward(StoreItem(bridge, "1060"), button);
    // One day from the first entry (from now), then two hours added by the second.
    int64_t start = bridge->Client().AdminTimeSeconds();
    // ShopSettings gives the seconds per item, and these are multiplied by the rewarded count: 1 *
    // 86400 for 708 and 2 * 3600 for 710. The sum is exact only if the clock stands still between
    // the grant and the reading of start.
    EXPECT_EQ(bridge->InternalProfile()->payments.noAdsExpiry, start + 86400 + 2 * 3600);
    EXPECT_TRUE(LiveOpsSystem::Get<NoAdsService>()->IsNoAdsActive());
    ASSERT_EQ(rewards.granted.size(), 1u);
    const RewardInfo& info = rewards.granted[0];
    ASSERT_EQ(info.Items.size(), 2u);
    EXPECT_EQ(info.Items[1]->VaviId(), "710");
    EXPECT_EQ(info.Items[1]->Amount(), 2);  // the rewarded count, not the holding
    EXPECT_EQ(info.Items[1]->Icon()->path, "icons/710.png");
    EXPECT_EQ(info.StoreItem.id, "1060");
    EXPECT_EQ(info.CollectionPoint, button);
    // Persisted at once.
    EXPECT_NE(eng::Prefs::GetString(sdk::liveops::Client::kInternalProfileKey).find("\"noAdsExpiry\""), std::string::npos);
}

TEST_F(LiveOpsTest, ARewardItemTheInventoryDoesNotKnowIsGrantedWithoutAnIcon) {
    Start(kCatalogue);
    FakeInventory inventoryGame;  // knows no hints (703)
    FakeRewards rewards;
    LiveOpsSystem::Get<InventoryService>()->Initialize(&inventoryGame);
    auto* reward = LiveOpsSystem::Get<RewardService>();
    reward->Initialize(&rewards);
    eng::LogCapture logs;
    // Store item 1037 pays 701, which the fake knows, and 703, which it doesn't. The missing
    // record costs the second item its icon, not its place or its count of 2.
    reward->GrantReward(StoreItem(bridge, "1037"), nullptr);
    ASSERT_EQ(rewards.granted.size(), 1u);
    const auto& items = rewards.granted[0].Items;
    ASSERT_EQ(items.size(), 2u);
    EXPECT_TRUE(items[0]->Icon().has_value());
    EXPECT_EQ(items[1]->VaviId(), "703");
    EXPECT_EQ(items[1]->Amount(), 2);
    EXPECT_FALSE(items[1]->Icon().has_value());
    EXPECT_TRUE(logs.Contains("[RewardService] reward item \"703\" of store item \"1037\" has no inventory record; granted without an icon"));
}

TEST_F(LiveOpsTest, NoAdsBoughtBeforeTheProfileLoadsIsKept) {
    Create();
    auto* noAds = LiveOpsSystem::Get<NoAdsService>();
    ASSERT_FALSE(noAds->IsInitialized());
    // Accepted although there is no profile to write to yet. Both amounts are kept aside and added
    // up, 600 + 60 = 660, while the time left still reads 0; the load then applies them.
    EXPECT_TRUE(noAds->IncreaseNoAdsDuration(TimeSpan::FromSeconds(600)));
    EXPECT_TRUE(noAds->IncreaseNoAdsDuration(TimeSpan::FromSeconds(60)));
    EXPECT_EQ(noAds->GetNoAdsTimeLeft().TotalSecondsWhole(), 0);
    Start(kCatalogue);
    ASSERT_TRUE(noAds->IsInitialized());
    EXPECT_TRUE(noAds->IsNoAdsActive());
    EXPECT_EQ(noAds->GetNoAdsTimeLeft().TotalSecondsWhole(), 660);

    // Kept across a restart in the stored internal profile.
    LiveOpsSystem::Shutdown();
    bridge = nullptr;
    // A minute passes while nothing runs. It is still taken off, 660 - 60 = 600, because what is
    // stored is the moment of expiry.
    Advance(std::chrono::seconds(60));
    Start(kCatalogue);
    auto* again = LiveOpsSystem::Get<NoAdsService>();
    EXPECT_TRUE(again->IsNoAdsActive());
    EXPECT_EQ(again->GetNoAdsTimeLeft().TotalSecondsWhole(), 600);
}

TEST_F(LiveOpsTest, AStoredNoAdsExpiryAtAnyLimitStartsAndExtendsWithoutWrapping) {
    struct Case {
        const char* name;
        int64_t expiry;
        bool active;
        int64_t expiryAfterAnHour;  // 0: the admin clock's now plus the hour
    };
    // The first value fits in 64 bits as seconds, but times 1000 it is 9.3e18, above the limit of
    // about 9.22e18, so a conversion to milliseconds would overflow. At the top an added hour must
    // stop at INT64_MAX; an hour below, it lands exactly there. The bottom value is long expired,
    // so the hour counts from now.
    const std::vector<Case> cases = {
        {"past the milliseconds' range", 9'300'000'000'000'000, true, 9'300'000'000'000'000 + 3600},
        {"the top", INT64_MAX, true, INT64_MAX},
        {"an hour below the top", INT64_MAX - 3600, true, INT64_MAX},
        {"the bottom", INT64_MIN, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LiveOpsSystem::Shutdown();
        bridge = nullptr;
        // The profile is put in storage while no client runs, so the next Start loads it. Both
        // fields get the same extreme value.
        eng::Prefs::SetString(sdk::liveops::Client::kInternalProfileKey,
                              "{\"payments\":{\"noAdsExpiry\":" + std::to_string(c.expiry) +
                                  ",\"noAdsTimeLeft\":" + std::to_string(c.expiry) + "}}");
        Start(kCatalogue);
        auto* noAds = LiveOpsSystem::Get<NoAdsService>();
        ASSERT_TRUE(noAds->IsInitialized());
        EXPECT_EQ(noAds->IsNoAdsActive(), c.active);
        EXPECT_EQ(noAds->GetNoAdsTimeLeft() > TimeSpan(), c.active);
        // A stored negative time left must have been corrected during the start, before any
        // extension.
        EXPECT_GE(bridge->InternalProfile()->payments.noAdsTimeLeft, 0);
        ASSERT_TRUE(noAds->IncreaseNoAdsDuration(TimeSpan::FromSeconds(3600)));
        const int64_t want = c.expiryAfterAnHour ? c.expiryAfterAnHour : bridge->Client().AdminTimeSeconds() + 3600;
        EXPECT_EQ(bridge->InternalProfile()->payments.noAdsExpiry, want);
        EXPECT_TRUE(noAds->IsNoAdsActive());
        // One second of slack, as the time left may already have begun to run down. The check also
        // shows that a huge expiry doesn't wrap round to a small or negative remainder.
        EXPECT_GT(noAds->GetNoAdsTimeLeft(), TimeSpan::FromSeconds(3599));
    }
}

TEST_F(LiveOpsTest, ProductListRetriesAreCappedAndABadReplyNeverCrashes) {
    Start(kCatalogue);
    auto* purchases = LiveOpsSystem::Get<PurchaseService>();
    FakePurchases store;
    struct Case {
        const char* reply;
        ProductsLoader::Status status;
        int retries;  // retries made while nothing else happens
    };
    // Only the reply with error code 0 is tried again, up to MaxRetries. Another code, or a
    // failure with no error record at all, is final at once.
    for (const Case& c : std::vector<Case>{
             {R"({"success": false, "error": {"code": 0, "message": "busy"}})", ProductsLoader::Status::FAILED, ProductsLoader::MaxRetries},
             {R"({"success": false, "error": {"code": 7, "message": "bad key"}})", ProductsLoader::Status::FAILED, 0},
             {R"({"success": false})", ProductsLoader::Status::FAILED, 0},
             {R"({"success": true, "data": [{"item_id": "com.mivoray.coins1"}, {"item_id": "com.mivoray.dcpass"}]})",
              ProductsLoader::Status::SUCCESS, 0}}) {
        SCOPED_TRACE(c.reply);
        Write("liveops/Products.json", c.reply);
        eng::LogCapture logs;
        // The same service is initialised again for every case, so its retry count has to start
        // afresh: the second case expects 0 straight after one that used them all.
        purchases->Initialize(&store);
        // RELOAD_INTERVAL is in milliseconds and Seconds takes seconds. Waiting three intervals
        // longer than the retries need would expose one retry too many.
        Seconds(ProductsLoader::RELOAD_INTERVAL / 1000.0 * (ProductsLoader::MaxRetries + 3));
        EXPECT_EQ(purchases->Loader().GetStatus(), c.status);
        EXPECT_EQ(purchases->Loader().Retries(), c.retries);
    }
    // The store adapter hears of products only after a successful load, so the three failed
    // replies leave no trace here. Products keep the order of the reply.
    ASSERT_EQ(store.initialisations.size(), 1u);
    EXPECT_EQ(store.initialisations[0][1].ProductId, "com.mivoray.dcpass");

    // A failed list is loaded again when the shop opens.
    Write("liveops/Products.json", R"({"success": false, "error": {"code": 3, "message": "x"}})");
    // Code 3 fails without a retry, so the new file written next is not picked up by itself.
    purchases->Initialize(&store);
    Write("liveops/Products.json", R"({"success": true, "data": []})");
    // The reload is finished when this call returns, as no frame runs before the check. An empty
    // product list still counts as success.
    purchases->ValidateProductsLoaded();
    EXPECT_EQ(purchases->Loader().GetStatus(), ProductsLoader::Status::SUCCESS);
}

} // namespace
