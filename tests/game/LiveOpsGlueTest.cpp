/*
 * Checks the two components that join the game to the live-ops client: BalancyManager, which reads
 * and writes the profile, and GameIAPManager, which answers purchases. SetUp places both on one
 * object without starting the client, so a test can look at the state before the start and then
 * call StartClient. That call loads the configuration built by GlueCatalogue, initialises the
 * manager and runs two frames. Purchase events are static and outlive a test, so TearDown clears
 * them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/DateTimeExtension.h"
#include "core/GameIAPManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/BalancyManager.h"
#include "liveops/CatalogueFixture.h"
#include "liveops/DebugService.h"
#include "liveops/LiveOpsFixture.h"
#include "liveops/PurchaseService.h"

namespace {

// The layer's fixture with the game's profile, an English table and the month-pass product.
std::string GlueCatalogue() {
    // Works on a copy, so the shared configuration text stays as it is for other tests.
    std::string c = livetest::kCatalogue;
    // Replaces the first match. `from` has to occur in the text exactly as written, spaces
    // included: otherwise find returns npos and replace throws std::out_of_range.
    auto swap = [&c](const std::string& from, const std::string& to) { c.replace(c.find(from), from.size(), to); };
    swap(R"("profile": {"generalInfo": {"level": 0}, "gameData": {"FailCount_Story": 0}})",
         R"("profile": {"generalInfo": {"level": 0},
                       "gameData": {"FailCount_DailyChallenge": 0, "FailCount_Story": 0},
                       "adsData": {"RVCount_Story": 0, "RVCount_DailyChallenge": 0, "RVCount_TownUpgrade": 0,
                                   "RVCount_SelectPerson": 0, "RVCount_PlusHeart": 0},
                       "purchases": {"IsPurchased_UnlockCurrentMonthChallenge": false, "dailyChallengeMonthArray": []}})");
    swap(R"("localization": {)", R"("localization": {"en": {"ITEM/COIN": "Coins"}, )");
    // Like the swap above, this replaces an object's opening and so puts an entry at its front
    // while keeping those already there. "en" thereby becomes the first language table, which a
    // later test relies on.
    swap(R"("settings": {)",
         R"("settings": {"PurchaseSettings": {"DailyChallengeUnlockAllProduct": {"ProductId": "com.mivoray.dcpass"}}, )");
    return c;
}

class LiveOpsGlueTest : public livetest::LiveOpsTest {
protected:
    void SetUp() override {
        LiveOpsTest::SetUp();
        Create();
        auto* go = eng::GameObject::Create("GameManager");
        manager = go->AddComponent<BalancyManager>();
        iap = go->AddComponent<GameIAPManager>();
        // Set before the client starts; the first test then looks for the sprite configuration on
        // the bridge.
        manager->SetSpriteConfigs(std::make_shared<BalancySpriteConfigs>());
    }
    // The handlers added by the tests capture local variables by reference. Left in the static
    // events, they would be called in a later test after those variables are gone.
    void TearDown() override {
        DateTimeExtension::SetDebugDayAddSource(nullptr);
        GameIAPManager::OnPurchaseStart.Clear();
        GameIAPManager::OnPurchaseSuccess.Clear();
        GameIAPManager::OnPurchaseFailure.Clear();
        LiveOpsTest::TearDown();
    }
    // The game manager's start: the wrapper starts the client with the game's configuration.
    void StartClient() {
        // The configuration must be in place before Initialize, which starts the client with it.
        bridge->Client().UseCatalogue(sdk::liveops::ParseCatalogue(GlueCatalogue(), "fixture"));
        manager->Initialize();
        Frames(2);
    }

    BalancyManager* manager = nullptr;
    GameIAPManager* iap = nullptr;
};

TEST_F(LiveOpsGlueTest, TheWrapperStartsTheBridgeAndReportsItReady) {
    int ready = 0;
    // Added before the start, so a report made during initialisation is counted too. It must come
    // exactly once.
    manager->InitializedCallback.Add(manager, [&] { ++ready; });
    EXPECT_FALSE(manager->IsInitialized());
    StartClient();
    EXPECT_EQ(manager->GetBalancyService(), bridge);
    EXPECT_TRUE(manager->IsInitialized());
    EXPECT_EQ(ready, 1);
    EXPECT_NE(bridge->SpriteConfigs(), nullptr);
}

TEST_F(LiveOpsGlueTest, AdminTimeFollowsTheGameClockUntilTheClientRuns) {
    DateTimeExtension::SetDebugDayAddSource([] { return 3; });
    EXPECT_EQ(manager->GetAdminTime(), DateTime::Now().AddDays(3));
    // From here the client's clock answers, and the three debug days no longer count: the expected
    // time is ahead by 2 * 3600 = 7200 s and nothing else.
    StartClient();
    LiveOpsSystem::Get<DebugService>()->SetCheatHoursOffset(2);
    EXPECT_EQ(manager->GetAdminTime(), DateTime::Now().AddSeconds(2 * 3600)) << "the client's own clock, with its debug hours";
}

TEST_F(LiveOpsGlueTest, ProfileWritesWaitForTheProfileAndAreStored) {
    // Before the profile: reads give their empty answers and writes are dropped.
    manager->SetLevel(7);
    manager->IncrementStoryFail();
    manager->SaveDailyChallengePassPurchase(DateTime(2024, 12, 5));
    manager->SaveCurrentMonthChallengePurchasedFlag(true);
    // With no profile the level reads -1, which can't be confused with the real starting level 0.
    EXPECT_EQ(manager->GetLevel(), -1);
    EXPECT_FALSE(manager->GetCurrentMonthChallengePurchasedFlag());
    EXPECT_TRUE(manager->GetDailyChallengePassPurchases().empty());
    EXPECT_EQ(manager->GetDailyChallengePassProductId(), "");

    StartClient();
    // 0 and not 7: the early write was dropped, not kept for later.
    EXPECT_EQ(manager->GetLevel(), 0);
    manager->SetLevel(12);
    EXPECT_EQ(manager->GetLevel(), 12);
    // Pairs a manager method with the profile field it must raise, so one loop runs the same
    // checks on every counter.
    struct Counter {
        std::function<void(BalancyManager&)> increment;
        const char* part;
        const char* field;
    } counters[] = {
        {[](BalancyManager& m) { m.IncrementDailyChallengeFail(); }, "gameData", "FailCount_DailyChallenge"},
        {[](BalancyManager& m) { m.IncrementStoryFail(); }, "gameData", "FailCount_Story"},
        {[](BalancyManager& m) { m.IncrementStoryRV(); }, "adsData", "RVCount_Story"},
        {[](BalancyManager& m) { m.IncrementDailyChallengeRV(); }, "adsData", "RVCount_DailyChallenge"},
        {[](BalancyManager& m) { m.IncrementBuildingRV(); }, "adsData", "RVCount_TownUpgrade"},
        {[](BalancyManager& m) { m.IncrementTownPersonRV(); }, "adsData", "RVCount_SelectPerson"},
        {[](BalancyManager& m) { m.IncrementReviveRV(); }, "adsData", "RVCount_PlusHeart"},
    };
    for (const Counter& c : counters) {
        SCOPED_TRACE(c.field);
        c.increment(*manager);
        c.increment(*manager);
        // Two increments from the default 0 give 2. For FailCount_Story this also shows that the
        // increment made before the start wasn't kept, as that would give 3.
        EXPECT_EQ(bridge->Profile()->GetInt(c.part, c.field), 2);
        // A stored count at the top stays there; one below 0 counts on from 0.
        bridge->Profile()->SetInt(c.part, c.field, INT32_MAX);
        // Adding 1 to INT32_MAX would overflow a signed integer, so the count has to stay where it
        // is.
        c.increment(*manager);
        EXPECT_EQ(bridge->Profile()->GetInt(c.part, c.field), INT32_MAX);
        bridge->Profile()->SetInt(c.part, c.field, INT32_MIN);
        c.increment(*manager);
        // From INT32_MIN the first increment gives 1 and the second 2, whereas plain addition
        // would leave a huge negative number.
        c.increment(*manager);
        EXPECT_EQ(bridge->Profile()->GetInt(c.part, c.field), 2);
    }

    // A purchase is stored as month and two-digit year, so the day plays no part: 5 and 28
    // December 2024 both become "1224" and are kept once, and March 2025 adds "0325".
    manager->SaveDailyChallengePassPurchase(DateTime(2024, 12, 5));
    manager->SaveDailyChallengePassPurchase(DateTime(2024, 12, 28));
    manager->SaveDailyChallengePassPurchase(DateTime(2025, 3, 1));
    EXPECT_EQ(manager->GetDailyChallengePassPurchases(), (std::vector<std::string>{"1224", "0325"}));
    manager->SaveCurrentMonthChallengePurchasedFlag(true);
    EXPECT_TRUE(manager->GetCurrentMonthChallengePurchasedFlag());

    // What was written is in the client's stored profile.
    sdk::liveops::Profile stored(bridge->Client().GetCatalogue().profileDefaults);
    // Builds a second profile from the defaults and lays the saved text over it, so the checks
    // below read what was stored and not the client's copy in memory.
    stored.Restore(eng::Prefs::GetString(sdk::liveops::Client::kProfileKey), "stored");
    EXPECT_EQ(stored.GetInt("generalInfo", "level"), 12);
    // This is the 2 left by the last pair of increments in the loop, after the field had been set
    // to INT32_MIN.
    EXPECT_EQ(stored.GetInt("adsData", "RVCount_PlusHeart"), 2);
    EXPECT_EQ(stored.GetTexts("purchases", "dailyChallengeMonthArray"), (std::vector<std::string>{"1224", "0325"}));
    EXPECT_TRUE(stored.GetBool("purchases", "IsPurchased_UnlockCurrentMonthChallenge"));

    // The debug reset goes back to the configuration's defaults.
    manager->ResetProfile();
    Frames(2);
    EXPECT_EQ(manager->GetLevel(), 0);
    EXPECT_TRUE(manager->GetDailyChallengePassPurchases().empty());
}

TEST_F(LiveOpsGlueTest, MonthPassProductAndLanguageComeFromTheClient) {
    manager->SetBalancyLanguage(SystemLanguage::Chinese);  // before the start: nothing
    StartClient();
    EXPECT_EQ(manager->GetDailyChallengePassProductId(), "com.mivoray.dcpass");
    EXPECT_EQ(bridge->Client().Language(), "en") << "the configuration's first table";

    manager->SetBalancyLanguage(SystemLanguage::Chinese);
    // Chinese selects the "zh-TW" table.
    EXPECT_EQ(bridge->Client().Language(), "zh-TW");
    eng::LogCapture logs;
    manager->SetBalancyLanguage(SystemLanguage::English);  // "zh": no such table
    // A language without a table leaves the current one in use and logs the matter once.
    EXPECT_EQ(bridge->Client().Language(), "zh-TW");
    EXPECT_EQ(logs.Count("no localisation table for \"zh\""), 1);
}

TEST_F(LiveOpsGlueTest, PurchaseAdapterAnswersLiveOpsPurchasesAtOnceAndRefusesTheRest) {
    // Events and callbacks write into one list, so the checks cover their order as well as their
    // number.
    std::vector<std::string> order;
    GameIAPManager::OnPurchaseStart.Add(iap, [&](const std::string& id) { order.push_back("start " + id); });
    GameIAPManager::OnPurchaseSuccess.Add(iap, [&](const std::string& id) { order.push_back("success " + id); });
    GameIAPManager::OnPurchaseFailure.Add(iap, [&](const std::string& id, const std::string& why) {
        order.push_back("failure " + id + " " + why);
    });
    auto finished = [&](const char* tag) {
        // `tag` is a parameter and is captured by value, because the delegate runs after this
        // helper has returned; `order` outlives the calls and is captured by reference.
        return eng::Delegate<void(bool)>(iap, [&order, tag](bool ok) { order.push_back(std::string(tag) + (ok ? " true" : " false")); });
    };

    iap->PurchaseNonLO("com.mivoray.dcpass", finished("pass"));
    // Before the adapter is initialised a purchase outside live ops is refused through its
    // callback alone, with no start or failure event.
    EXPECT_EQ(order, (std::vector<std::string>{"pass false"}));

    order.clear();
    iap->Purchase(VaviProduct{"com.mivoray.coins1", {}}, finished("coins"));
    // A live-ops purchase goes through even without initialisation, and the buyer's callback runs
    // before the success event.
    EXPECT_EQ(order, (std::vector<std::string>{"start com.mivoray.coins1", "coins true", "success com.mivoray.coins1"}));
    EXPECT_TRUE(iap->IsLOPurchase());
    order.clear();
    iap->OnProductPurchased("com.mivoray.coins1");
    EXPECT_EQ(order, (std::vector<std::string>{"success com.mivoray.coins1"})) << "the purchase was answered already";

    order.clear();
    eng::LogCapture logs;
    iap->OnPurchaseFailed("com.mivoray.coins2", "cancelled");
    EXPECT_TRUE(logs.Contains(eng::LogLevel::Error, "[GameIAPManager] Purchase failed: com.mivoray.coins2 - cancelled"));
    // The failure event comes from this call. OnPurchaseFailed has just written to the log, and so
    // the list holds one entry after both.
    iap->TrackPurchaseFailed("com.mivoray.coins2", "cancelled");
    EXPECT_EQ(order, (std::vector<std::string>{"failure com.mivoray.coins2 cancelled"}));

    iap->RestorePurchases();
    EXPECT_FALSE(iap->IsRestoringPurchase()) << "never initialised";

    // Handed the product list, it keeps the callback and never raises it.
    Write("liveops/Products.json", R"({"success": true, "data": [{"item_id": "com.mivoray.coins1"}]})");
    int adapterReady = 0;
    auto* purchases = LiveOpsSystem::Get<PurchaseService>();
    // Registered before the service is initialised, so an early report would be seen.
    purchases->OnPurchaseAdapterInitialized.Add(iap, [&] { ++adapterReady; });
    purchases->Initialize(iap);
    StartClient();
    // The product list has loaded, yet the adapter isn't initialised; the two are separate states.
    EXPECT_EQ(purchases->Loader().GetStatus(), ProductsLoader::Status::SUCCESS);
    EXPECT_FALSE(iap->IsInitialized());
    EXPECT_EQ(adapterReady, 0);
    // A store back end that finishes its start raises it once.
    iap->OnInitialized();
    EXPECT_TRUE(iap->IsInitialized());
    EXPECT_EQ(adapterReady, 1);
    order.clear();
    iap->PurchaseNonLO("com.mivoray.dcpass", finished("pass"));
    // The same purchase that was refused at the top of the test now runs in full, in the same
    // order as a live-ops one.
    EXPECT_EQ(order, (std::vector<std::string>{"start com.mivoray.dcpass", "pass true", "success com.mivoray.dcpass"}));
    // The flag left true by the earlier live-ops purchase is cleared by this one.
    EXPECT_FALSE(iap->IsLOPurchase());
}


} // namespace
