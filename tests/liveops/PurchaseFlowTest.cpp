/*
 * Follows a purchase from the press of a buy button to the reward. A press queues the ad network's
 * answer and calls the provider with the number of videos the price asks for; each completed video
 * raises a stored count under the item's label, and the one that reaches the price grants the
 * reward and announces the item. Failures, restarts, a vanished button and a throwing reward
 * handler are run through the same path, with time scale and play flag checked on the way out. The
 * rest covers price texts, icons, labels, slot limits and group offers.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "AdapterFakes.h"
#include "CatalogueFixture.h"
#include "LiveOpsFixture.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "liveops/InventoryService.h"
#include "liveops/OfferService.h"
#include "liveops/PriceProviders.h"
#include "liveops/PurchaseProviders.h"
#include "liveops/PurchaseService.h"
#include "liveops/RewardService.h"
#include "platform_sdk/HNUnionSDKListener.h"
#include "platform_sdk/IAA.h"
#include "platform_sdk/RemoteConfig.h"
#include "sdk/abtest/AbTestSdk.h"
#include "sdk/adnetwork/AdNetwork.h"
#include "services/ManagerLinks.h"
#include "services/PersonalDataManager.h"
#include "services/RVAdManager.h"

namespace {

using livetest::FakeInventory;
using livetest::FakeRewards;
using livetest::kCatalogue;
using sdk::adnetwork::AdNetwork;
using Outcome = AdNetwork::Outcome;
using Vessant::PersonalDataManagement::PersonalDataManager;

// Owns a test's callbacks, like a buy button.
class Caller : public eng::Component {};

// Sets the two ids and leaves the rest at its defaults, so a test that needs a limit adds it to
// the result.
sdk::liveops::StoreSlot Slot(const char* id, const char* storeItem) {
    sdk::liveops::StoreSlot slot;
    slot.id = id;
    slot.storeItem = storeItem;
    return slot;
}

class PurchaseFlowTest : public livetest::LiveOpsTest {
protected:
    void SetUp() override {
        LiveOpsTest::SetUp();
        // These four keep state outside the engine that the base class sets up afresh, so they are
        // reset on both sides of every test.
        ManagerLinks::Reset();
        Brelith::IAA::Reset();
        Brelith::HNUnionSDKListener::Reset();
        Brelith::RemoteConfig::Reset();
        // Fetched from the engine, so this has to come after the base SetUp.
        network = &engine->GetService<AdNetwork>();
        abtest = &engine->GetService<sdk::AbTestSdk>();
        Brelith::IAA::Init();
        StartServices();
        button = eng::GameObject::Create("BuyButton")->AddComponent<Caller>();
        Frames(1);
    }
    void TearDown() override {
        ManagerLinks::Reset();
        Brelith::IAA::Reset();
        Brelith::HNUnionSDKListener::Reset();
        Brelith::RemoteConfig::Reset();
        LiveOpsTest::TearDown();
    }

    // The services as the game starts them: client up, adapters handed over.
    void StartServices() {
        Start(kCatalogue);
        // Start alone does not hand over the adapters. One test below leaves this step out on
        // purpose to pay while nobody can take the reward.
        LiveOpsSystem::Get<InventoryService>()->Initialize(&inventory);
        LiveOpsSystem::Get<RewardService>()->Initialize(&rewards);
        purchases = LiveOpsSystem::Get<PurchaseService>();
        // Tied to the service object, so the handler has to be added again whenever a restart has
        // made new services.
        purchases->OnStoreItemPurchased.Add(&inventory, [this](const sdk::liveops::StoreItem& item) {
            announced.push_back(item.id);
        });
    }

    // Dereferences the lookup unchecked, so the id must be in the fixture's catalogue.
    const sdk::liveops::StoreItem& Item(const char* id) { return *bridge->Client().GetCatalogue().FindStoreItem(id); }

    // Presses a buy button: the price decides how many videos buy the item.
    void Buy(const std::shared_ptr<BasePurchaseProvider>& provider, Outcome outcome) {
        // Queued before the press, so the answer is ready when the video is asked for.
        network->QueueOutcome(AdNetwork::Kind::Reward, outcome);
        const sdk::liveops::StoreItem* item = provider->GetStoreItem();
        // A provider without a store item still needs a number of videos to be called with, so an
        // empty item is priced instead of dereferencing null.
        AdsPriceProvider price(item ? *item : sdk::liveops::StoreItem{}, std::nullopt);
        // The button plays two parts: its object is the point the reward is collected from, and it
        // owns the callback, which is dropped once the button is destroyed.
        provider->Purchase(price.GetRequiredAdsToWatch(), eng::Ref<eng::GameObject>(&button->gameObject()),
                           eng::Delegate<void(bool)>(button, [this](bool finished) { results.push_back(finished); }));
    }
    // Two seconds over the limit for an answer, so even a video that never reports back has been
    // given up by then.
    void WaitForTheVideo() { Seconds(Brelith::IAA::RewardedVideoAnswerTimeLimit + 2); }

    std::vector<std::string> TrackedLabels() const {
        std::vector<std::string> out;
        for (const auto& call : abtest->CallsOf(sdk::AbTestSdk::CallType::Track)) {
            // Checked here so that every test reading the labels also makes sure nothing else was
            // tracked.
            EXPECT_EQ(call.name, "rv_show");
            out.push_back(call.properties.at("label"));
        }
        return out;
    }

    AdNetwork* network = nullptr;
    sdk::AbTestSdk* abtest = nullptr;
    FakeInventory inventory;
    FakeRewards rewards;
    PurchaseService* purchases = nullptr;
    Caller* button = nullptr;
    // One entry for each press that has ended. True means the video was watched to its end, not
    // that the item was granted: the first of two videos already gives true.
    std::vector<bool> results;
    // Ids in the order the purchase service announced them, added only when an item is fully paid.
    std::vector<std::string> announced;
};

TEST_F(PurchaseFlowTest, StoreItem811TakesTwoVideosAndGrantsOnlyOnTheSecond) {
    auto slot = std::make_shared<ShopSlotPurchaseProvider>(Slot("843", "811"));
    // Kept through both purchases: the text changes from 0/2 to 1/2 and back without a new object,
    // so the count is read each time.
    AdsPriceProvider price(Item("811"), std::nullopt);
    EXPECT_EQ(price.GetPriceText(), "0/2");

    Buy(slot, Outcome::Complete);
    // Read before any frame has passed, so the press itself must stop the time.
    EXPECT_FLOAT_EQ(eng::Time::timeScale(), 0) << "time stands still while the video plays";
    EXPECT_TRUE(PersonalDataManager::IsPlayingRV);
    WaitForTheVideo();
    EXPECT_EQ(results, (std::vector<bool>{true}));
    // One of two videos is watched: the press has succeeded, but neither reward nor announcement
    // may come yet.
    EXPECT_TRUE(rewards.granted.empty());
    EXPECT_TRUE(announced.empty());
    // The count is kept under the item's label, not under its id 811.
    EXPECT_EQ(RVAdManager::GetRvCount("商城金币2"), 1);
    EXPECT_EQ(price.GetPriceText(), "1/2");
    EXPECT_EQ(TrackedLabels(), (std::vector<std::string>{"商城金币2"}));
    EXPECT_FLOAT_EQ(eng::Time::timeScale(), 1);
    EXPECT_FALSE(PersonalDataManager::IsPlayingRV);

    Buy(slot, Outcome::Complete);
    WaitForTheVideo();
    EXPECT_EQ(results, (std::vector<bool>{true, true}));
    ASSERT_EQ(rewards.granted.size(), 1u);
    const RewardInfo& reward = rewards.granted[0];
    EXPECT_EQ(reward.StoreItem.id, "811");
    ASSERT_EQ(reward.Items.size(), 1u);
    EXPECT_EQ(reward.Items[0]->VaviId(), "701");
    EXPECT_EQ(reward.Items[0]->Amount(), 1200);
    EXPECT_EQ(reward.CollectionPoint.Get(), &button->gameObject());
    EXPECT_EQ(announced, (std::vector<std::string>{"811"}));
    EXPECT_EQ(TrackedLabels(), (std::vector<std::string>{"商城金币2", "商城金币2"}));
    // After the grant the entry is removed, not set to zero, and the next purchase starts from
    // 0/2.
    EXPECT_FALSE(eng::Prefs::HasKey("RV_COUNT_商城金币2"));
    EXPECT_EQ(price.GetPriceText(), "0/2");
    EXPECT_FALSE(eng::Prefs::HasKey("811商城金币2")) << "no second count under the id and the label";
    EXPECT_FLOAT_EQ(eng::Time::timeScale(), 1);
    EXPECT_EQ(network->CallsOf("ShowRewardVideoAd").size(), 2u);

    // Nothing more comes later.
    Seconds(5);
    // The extra seconds would bring out a second grant or callback from an answer handled twice.
    EXPECT_EQ(rewards.granted.size(), 1u);
    EXPECT_EQ(results.size(), 2u);
}

TEST_F(PurchaseFlowTest, AStoredVideoCountAtALimitPaysOrCountsFromZero) {
    struct Case {
        int stored;
        size_t granted;  // rewards after one completed video of a two-video price
        int countAfter;
    };
    auto slot = std::make_shared<ShopSlotPurchaseProvider>(Slot("843", "811"));
    // The largest value already covers the price of two, so the video pays, one reward comes and
    // the count returns to 0; adding one to it plainly would overflow. The smallest value counts
    // as zero, so the video makes it 1 of 2 and nothing is granted.
    for (const Case& c : std::vector<Case>{{INT32_MAX, 1, 0}, {INT32_MIN, 0, 1}}) {
        rewards.granted.clear();
        RVAdManager::SetRvCount("商城金币2", c.stored);
        Buy(slot, Outcome::Complete);
        WaitForTheVideo();
        EXPECT_EQ(rewards.granted.size(), c.granted) << c.stored;
        EXPECT_EQ(RVAdManager::GetRvCount("商城金币2"), c.countAfter) << c.stored;
    }
}

TEST_F(PurchaseFlowTest, AVideoThatDoesNotCompleteGrantsNothingAndKeepsTheCount) {
    struct Case {
        const char* name;
        Outcome outcome;
        bool videoLoaded;
    } cases[] = {
        {"closed early", Outcome::DismissEarly, true},
        {"failed", Outcome::Fail, true},
        {"no answer", Outcome::NoAnswer, true},
        {"no video to show", Outcome::Complete, false},
    };
    auto slot = std::make_shared<ShopSlotPurchaseProvider>(Slot("843", "811"));
    // One video is completed first, so a count of 1 afterwards shows that a failure neither adds
    // to it nor clears it.
    Buy(slot, Outcome::Complete);
    WaitForTheVideo();
    ASSERT_EQ(RVAdManager::GetRvCount("商城金币2"), 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        results.clear();
        // For the last case no video is loaded, so the press fails although the queued outcome is
        // Complete.
        network->SetVideoAvailable(c.videoLoaded);
        Buy(slot, c.outcome);
        WaitForTheVideo();
        EXPECT_EQ(results, (std::vector<bool>{false}));
        EXPECT_TRUE(rewards.granted.empty());
        EXPECT_TRUE(announced.empty());
        EXPECT_EQ(RVAdManager::GetRvCount("商城金币2"), 1);
        // The single label comes from the completed video before the loop; failed ones are not
        // tracked.
        EXPECT_EQ(TrackedLabels().size(), 1u);
        EXPECT_FLOAT_EQ(eng::Time::timeScale(), 1);
        EXPECT_FALSE(PersonalDataManager::IsPlayingRV);
        // A purchase left pending would keep later presses from starting.
        EXPECT_EQ(purchases->PendingPurchases(), 0);
        network->SetVideoAvailable(true);
    }
    // The count still buys with one more video.
    Buy(slot, Outcome::Complete);
    // The kept 1 and this video make 2 of 2.
    WaitForTheVideo();
    EXPECT_EQ(rewards.granted.size(), 1u);
}

TEST_F(PurchaseFlowTest, WatchedVideosOutliveARestart) {
    auto slot = std::make_shared<ShopSlotPurchaseProvider>(Slot("844", "816"));
    Buy(slot, Outcome::Complete);
    WaitForTheVideo();
    Buy(slot, Outcome::Complete);
    WaitForTheVideo();
    EXPECT_EQ(RVAdManager::GetRvCount("商城金币3"), 2);

    // A new process: fresh services over the same stored preferences.
    LiveOpsSystem::Shutdown();
    // Start creates the services only when this pointer is null, so the one to the service just
    // shut down has to be cleared.
    bridge = nullptr;
    StartServices();
    AdsPriceProvider price(Item("816"), std::nullopt);
    // The text comes from the stored count, so the two videos of the earlier run are still worth
    // something.
    EXPECT_EQ(price.GetPriceText(), "2/3");
    // Starting up must not grant by itself; the third video has to be watched.
    EXPECT_TRUE(rewards.granted.empty());
    Buy(slot, Outcome::Complete);
    WaitForTheVideo();
    ASSERT_EQ(rewards.granted.size(), 1u);
    EXPECT_EQ(rewards.granted[0].StoreItem.id, "816");
    EXPECT_EQ(price.GetPriceText(), "0/3");
}

TEST_F(PurchaseFlowTest, TimeStandsStillFromThePressUntilTheLastVideoCloses) {
    // Three seconds per video, so the checks two seconds in fall while it is still playing.
    network->SetVideoSeconds(3);
    auto daily = std::make_shared<ShopSlotPurchaseProvider>(Slot("847", "1037"));
    Buy(daily, Outcome::Complete);
    Seconds(2);
    EXPECT_FLOAT_EQ(eng::Time::timeScale(), 0);
    // A second press while the video plays is refused at once; the first keeps the time still.
    Buy(daily, Outcome::Complete);
    // The only result so far is the refusal of the second press; the first press has not ended.
    EXPECT_EQ(results, (std::vector<bool>{false}));
    EXPECT_FLOAT_EQ(eng::Time::timeScale(), 0);
    EXPECT_TRUE(PersonalDataManager::IsPlayingRV);
    // The button goes while its video plays: its completion is dropped, the time still comes back.
    eng::DestroyImmediate(&button->gameObject());
    // Two and three seconds make five, past the end of the three-second video.
    Seconds(3);
    EXPECT_FLOAT_EQ(eng::Time::timeScale(), 1);
    EXPECT_FALSE(PersonalDataManager::IsPlayingRV);
    // The owner of the first press's callback is gone, so no true is added.
    EXPECT_EQ(results, (std::vector<bool>{false}));
    ASSERT_EQ(rewards.granted.size(), 1u) << "one video buys the daily pack";
    // The reward still arrives without the button, so whoever takes it has to cope with an empty
    // collection point.
    EXPECT_EQ(rewards.granted[0].CollectionPoint.Get(), nullptr);
    EXPECT_EQ(TrackedLabels(), (std::vector<std::string>{"每日礼包"}));
}

TEST_F(PurchaseFlowTest, ARewardHandlerThatThrowsStillEndsThePurchase) {
    class ThrowingRewards : public eng::Object, public IRewardAdapter {
    public:
        void GrantReward(const RewardInfo&) override { throw std::runtime_error("popup missing"); }
    } throwing;
    // Takes the place of the adapter handed over in SetUp, so the exception is thrown in the
    // middle of the grant.
    LiveOpsSystem::Get<RewardService>()->Initialize(&throwing);
    eng::LogCapture logs;
    Buy(std::make_shared<ShopSlotPurchaseProvider>(Slot("847", "1037")), Outcome::Complete);
    WaitForTheVideo();
    // The callback and the return of normal time must come after the exception too, or the game
    // would stand still for good.
    EXPECT_EQ(results, (std::vector<bool>{true}));
    EXPECT_FLOAT_EQ(eng::Time::timeScale(), 1);
    EXPECT_EQ(logs.Count("popup missing"), 1);
}

TEST_F(PurchaseFlowTest, AVideoWatchedBeforeTheGameTakesRewardsIsKeptForTheNext) {
    LiveOpsSystem::Shutdown();
    bridge = nullptr;
    // Start and not StartServices, so the services run without inventory and reward adapters.
    Start(kCatalogue);
    purchases = LiveOpsSystem::Get<PurchaseService>();
    eng::LogCapture logs;
    auto daily = std::make_shared<ShopSlotPurchaseProvider>(Slot("847", "1037"));
    Buy(daily, Outcome::Complete);
    WaitForTheVideo();
    // The pack costs one video and is paid, but with nobody to take the reward the count stays
    // instead of being cleared.
    EXPECT_EQ(RVAdManager::GetRvCount("每日礼包"), 1);
    EXPECT_EQ(logs.Count("[PurchaseService] 1037 is paid"), 1);
    LiveOpsSystem::Get<InventoryService>()->Initialize(&inventory);
    LiveOpsSystem::Get<RewardService>()->Initialize(&rewards);
    Buy(daily, Outcome::Complete);
    WaitForTheVideo();
    // The kept video and the new one make 2 against a price of 1. That gives one reward, not two,
    // and the count goes back to 0 with nothing carried over.
    EXPECT_EQ(rewards.granted.size(), 1u);
    EXPECT_EQ(RVAdManager::GetRvCount("每日礼包"), 0);
}

TEST_F(PurchaseFlowTest, AProviderWithoutAStoreItemEndsAtOnceUnpaid) {
    eng::LogCapture logs;
    Buy(std::make_shared<ShopSlotPurchaseProvider>(Slot("900", "404")), Outcome::Complete);
    // Read without waiting a frame: the refusal comes within the call, before time is stopped or a
    // video is asked for.
    EXPECT_EQ(results, (std::vector<bool>{false}));
    EXPECT_FLOAT_EQ(eng::Time::timeScale(), 1);
    EXPECT_TRUE(network->CallsOf("ShowRewardVideoAd").empty());
    EXPECT_TRUE(logs.Contains(eng::LogLevel::Error,
                              "[PurchaseService] no store item \"404\" in the configuration; nothing to buy"));

    // A provider the purchase cannot keep alive is refused too.
    ShopSlotPurchaseProvider onStack(Slot("843", "811"));
    results.clear();
    onStack.Purchase(eng::Ref<eng::GameObject>(), eng::Delegate<void(bool)>(button, [this](bool f) { results.push_back(f); }));
    EXPECT_EQ(results, (std::vector<bool>{false}));
}

TEST_F(PurchaseFlowTest, LabelsAndRequiredVideos) {
    // An id without a label of its own, such as 4242, is used as the label itself.
    for (auto [id, label] : std::vector<std::pair<const char*, const char*>>{
             {"806", "商城金币1"}, {"811", "商城金币2"}, {"816", "商城金币3"}, {"1012", "通行证"},
             {"1037", "每日礼包"}, {"1083", "提示礼包"}, {"1090", "建造礼包"}, {"4242", "4242"}})
        EXPECT_EQ(PurchaseService::GetRvLabelById(id), label) << id;

    // ads is what the price carries, required what the provider should ask for. For an Ads price
    // they agree, so 1090 needs 4. For other price types the shop's count for the id wins: 811
    // with a Hard price and ads 1 needs 2. The whole id has to match, so x811 falls back to 1.
    struct Case {
        const char* id;
        sdk::liveops::PriceType type;
        int ads;
        int required;
        // A price of a single video reads as free of charge instead of 0/1.
        const char* text;
    } cases[] = {
        {"811", sdk::liveops::PriceType::Ads, 2, 2, "0/2"},
        {"806", sdk::liveops::PriceType::Ads, 1, 1, "免费获得"},
        {"1090", sdk::liveops::PriceType::Ads, 4, 4, "0/4"},  // the price's own count
        {"811", sdk::liveops::PriceType::Hard, 1, 2, "0/2"},  // other prices: the shop's counts
        {"816", sdk::liveops::PriceType::Soft, 1, 3, "0/3"},
        {"1012", sdk::liveops::PriceType::Hard, 1, 3, "0/3"},
        {"1037", sdk::liveops::PriceType::Hard, 1, 1, "免费获得"},
        {"x811", sdk::liveops::PriceType::Hard, 1, 1, "免费获得"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.id) + " type " + std::to_string(static_cast<int>(c.type)));
        sdk::liveops::StoreItem item;
        item.id = c.id;
        item.price.type = c.type;
        item.price.ads = c.ads;
        AdsPriceProvider price(item, std::nullopt);
        EXPECT_EQ(price.GetRequiredAdsToWatch(), c.required);
        EXPECT_EQ(price.GetPriceText(), c.text);
        EXPECT_TRUE(price.IsAvailable());
    }
    // The shipped catalogue prices its multi-video items as the shop sells them.
    std::ifstream file(savedRoot / "liveops" / "catalogue.json");
    // Read through the saved root, because the assets root points to the test's own folder while a
    // test runs.
    std::stringstream text;
    text << file.rdbuf();
    auto shipped = sdk::liveops::ParseCatalogue(text.str(), "catalogue.json");
    for (auto [id, required] : std::vector<std::pair<const char*, int>>{{"806", 1}, {"811", 2}, {"816", 3}, {"1012", 3}, {"1037", 1}}) {
        ASSERT_NE(shipped.FindStoreItem(id), nullptr) << id;
        EXPECT_EQ(AdsPriceProvider::GetRequiredAdsToWatch(*shipped.FindStoreItem(id)), required) << id;
    }
}

TEST_F(PurchaseFlowTest, PriceKindsTextIconAndListeners) {
    eng::Sprite video{"icons/video.png", {32, 32}, {}, 100};
    std::vector<std::optional<eng::Sprite>> icons;
    // Collects every answer, so the number of entries tells whether a provider called back at all,
    // and an empty entry tells that it answered without an icon.
    auto onIcon = BasePriceProvider::IconCallback(button, [&](const std::optional<eng::Sprite>& s) { icons.push_back(s); });

    AdsPriceProvider ads(Item("811"), video);
    ads.TryLoadIcon(onIcon);
    FreePriceProvider free(Item("1037"));
    EXPECT_EQ(free.GetPriceText(), "DEFAULT/CLAIM");
    free.TryLoadIcon(onIcon);
    // Two providers were asked and one answered: the free price does not call back.
    ASSERT_EQ(icons.size(), 1u) << "the free price has no icon";
    EXPECT_EQ(icons[0], video);

    sdk::liveops::StoreItem bought = Item("811");
    // Clears the video price copied from the catalogue, so only the fields set next describe the
    // price.
    bought.price = {};
    bought.price.type = sdk::liveops::PriceType::Hard;
    bought.price.product = "com.mivoray.coins2";
    bought.price.productPrice = 1.99;
    InAppPurchasePriceProvide store(bought);
    EXPECT_EQ(store.GetPriceText(), "$1.99");
    int storeChanges = 0;
    store.StatusChanged.Add(button, [&] { ++storeChanges; });
    store.SubscribeListeners();
    purchases->OnPurchaseAdapterInitialized.Invoke();
    store.UnsubscribeListeners();
    purchases->OnPurchaseAdapterInitialized.Invoke();
    // The event was raised twice, but the second time came after unsubscribing.
    EXPECT_EQ(storeChanges, 1);

    sdk::liveops::StoreItem soft = Item("811");
    soft.price = {};
    soft.price.type = sdk::liveops::PriceType::Soft;
    // Sixty of item 701, against the 50 the fake inventory holds at first.
    soft.price.items = {{"", "701", 60}};
    SoftCurrencyPriceProvider coins(soft);
    EXPECT_EQ(coins.GetPriceText(), "60");
    EXPECT_FALSE(coins.IsAvailable()) << "50 coins held";
    icons.clear();
    coins.TryLoadIcon(onIcon);
    ASSERT_EQ(icons.size(), 1u);
    EXPECT_EQ(icons[0]->path, "icons/701.png");
    int softChanges = 0;
    coins.StatusChanged.Add(button, [&] { ++softChanges; });
    coins.SubscribeListeners();
    inventory.changed.Invoke("701", 55);
    // The provider reports a change of availability, not of the amount: 55 is still under 60, 70
    // crosses it and is reported, and 80 changes nothing more.
    EXPECT_EQ(softChanges, 0) << "still short";
    inventory.changed.Invoke("701", 70);
    EXPECT_EQ(softChanges, 1);
    EXPECT_TRUE(coins.IsAvailable());
    inventory.changed.Invoke("701", 80);
    EXPECT_EQ(softChanges, 1);
    // With the coins held the video icon is not needed.
    AdsPriceProvider paidInCoins(soft, video);
    icons.clear();
    paidInCoins.TryLoadIcon(onIcon);
    // Unlike the free price, this provider does answer, with an empty icon that tells the button
    // to show none.
    ASSERT_EQ(icons.size(), 1u);
    EXPECT_FALSE(icons[0].has_value());
}

TEST_F(PurchaseFlowTest, SlotLimitsOffersAndGroups) {
    auto limited = Slot("846", "1037");
    limited.limit = 1;
    // One purchase per 86400 seconds, which is one day.
    limited.limitCycleSeconds = 86400;
    auto slot = std::make_shared<ShopSlotPurchaseProvider>(limited);
    EXPECT_TRUE(slot->IsPurchaseAvailable());
    EXPECT_EQ(slot->GetHintText(), "剩余 1/1");
    EXPECT_FALSE(std::make_shared<ShopSlotPurchaseProvider>(Slot("843", "811"))->GetHintText().has_value());
    EXPECT_TRUE(slot->IsTimeValid());
    // A slot's provider gives the store item's id here, while the offer and group providers below
    // give the id of the offer.
    EXPECT_EQ(slot->GetVaviId(), "1037");

    // 12:00 on the fixture's day: bought up until midnight of the admin clock.
    network->QueueOutcome(AdNetwork::Kind::Reward, Outcome::Complete);
    slot->Purchase(eng::Ref<eng::GameObject>(), eng::Delegate<void(bool)>(button, [this](bool f) { results.push_back(f); }));
    WaitForTheVideo();
    ASSERT_EQ(rewards.granted.size(), 1u);
    EXPECT_FALSE(slot->IsPurchaseAvailable());
    EXPECT_EQ(slot->GetHintText(), "剩余 0/1");
    // The day ends at midnight, not 24 hours after the purchase: from 12:00 that is 12 × 3600 =
    // 43200 seconds, with a minute's tolerance for the time spent on the video.
    EXPECT_NEAR(static_cast<double>(slot->GetSecondsLeftUntilAvailable()), 12 * 3600.0, 60);
    // Thirteen hours lead to about 01:00 the next day, past midnight but well short of a full
    // 86400 seconds.
    Advance(std::chrono::hours(13));
    EXPECT_TRUE(slot->IsPurchaseAvailable());
    EXPECT_EQ(slot->GetSecondsLeftUntilAvailable(), 0);

    const auto& catalogue = bridge->Client().GetCatalogue();
    auto tlo = std::make_shared<TLOData>(*OfferTLO::Find(catalogue, "1051"), sdk::liveops::OfferInfo{});
    TLOPurchaseProvider offer(tlo);
    // Guards the next line, which dereferences the result.
    ASSERT_NE(offer.GetStoreItem(), nullptr);
    EXPECT_EQ(offer.GetStoreItem()->id, "1037");
    EXPECT_EQ(offer.GetVaviId(), "1051");

    OfferGroupInfo info;
    // With one purchase counted, 811 is behind the group's current step and 1037 is the item on
    // sale.
    info.purchasesCount = 1;
    auto group = std::make_shared<COData>(*OfferCO::Find(catalogue, "2001"), info);
    EXPECT_FALSE(COPurchaseProvider(group, "811").IsPurchaseAvailable()) << "bought already";
    EXPECT_TRUE(COPurchaseProvider(group, "1037").IsPurchaseAvailable());
    EXPECT_FALSE(COPurchaseProvider(group, "816").IsPurchaseAvailable()) << "not in the group";
    EXPECT_EQ(COPurchaseProvider(group, "1037").GetVaviId(), "2001");
}

} // namespace
