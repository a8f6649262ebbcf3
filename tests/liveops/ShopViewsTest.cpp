// The shop's and the offers' views: count texts, badges, the buy button's
// states and purchase, the shop window's sections, popups, banners, offer
// buttons and the group ladder, on the shipped templates.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "AdapterFakes.h"
#include "LiveOpsFixture.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "liveops/BuyButton.h"
#include "liveops/COPopup.h"
#include "liveops/InventoryService.h"
#include "liveops/ItemsExtensions.h"
#include "liveops/LiveOpsDate.h"
#include "liveops/LiveOpsTemplates.h"
#include "liveops/OfferBanners.h"
#include "liveops/OfferButtons.h"
#include "liveops/OfferPopupService.h"
#include "liveops/OfferPopupViews.h"
#include "liveops/OfferService.h"
#include "liveops/PurchaseService.h"
#include "liveops/RemoteShop.h"
#include "liveops/RewardService.h"
#include "liveops/ShopWindow.h"
#include "liveops/SlotView.h"
#include "liveops/WarpText.h"
#include "platform_sdk/HNUnionSDKListener.h"
#include "platform_sdk/IAA.h"
#include "platform_sdk/RemoteConfig.h"
#include "sdk/adnetwork/AdNetwork.h"
#include "services/ManagerLinks.h"

namespace {

using sdk::adnetwork::AdNetwork;
using Outcome = AdNetwork::Outcome;
using sdk::liveops::SlotType;

// The entries point at each other by id, and "refs" under "types" tells which fields of an offer
// are such ids: offer 1053 sells store item 1041 and uses popup look 1202 and button look 1212.
// Some entries are there for an edge case: look 960 names a template that does not exist, item 709
// has a format with {1} that a single value cannot fill, and badge type 2 appears twice. Changing
// an id or a price here changes what the tests below expect.
constexpr const char* kShopCatalogue = R"({
  "types": {
    "OfferTLO": {"refs": {"StoreItem": "StoreItem", "PopupUI": "OfferPopupUI", "ButtonUI": "OfferButtonUI",
                          "ShopSlotUI": "ShopSlotUI", "BannerUI": "OfferBannerUI"}},
    "OfferPopupUI": {}, "OfferButtonUI": {}, "ShopSlotUI": {}, "OfferBannerUI": {}, "ShopSettings": {}
  },
  "items": [
    {"id": "701", "name": "ITEM/COIN", "AmountFormat": 1},
    {"id": "702", "name": "ITEM/TIME", "AmountFormat": 2},
    {"id": "705", "name": "ITEM/PASS", "AmountFormat": 101},
    {"id": "706", "name": "ITEM/PASS_FULL", "AmountFormat": 100},
    {"id": "708", "name": "ITEM/NOADS", "CustomFormat": "ITEM/NOADS_FORMAT"},
    {"id": "709", "name": "ITEM/BROKEN", "CustomFormat": "ITEM/BROKEN_FORMAT"}
  ],
  "storeItems": [
    {"id": "806", "name": "STORE/COINS_1", "description": "STORE/COINS_1_DESC", "price": {"type": 2, "ads": 1}, "reward": [{"id": "807", "item": "701", "count": 500}]},
    {"id": "811", "name": "STORE/COINS_2", "price": {"type": 2, "ads": 2}, "reward": [{"id": "812", "item": "701", "count": 1200}]},
    {"id": "1012", "name": "STORE/PASS", "price": {"type": 2, "ads": 3}, "reward": [{"id": "1015", "item": "705", "count": 1}]},
    {"id": "1037", "name": "STORE/DAILY", "price": {"type": 2, "ads": 1}, "reward": [{"id": "1038", "item": "701", "count": 300}, {"id": "1039", "item": "708", "count": 2}]},
    {"id": "1041", "name": "STORE/STARTER", "price": {"type": 2, "ads": 1}, "reward": [{"id": "1042", "item": "701", "count": 1000}], "multiplier": 1.5}
  ],
  "gameEvents": [{"id": "1101", "name": "Daily"}, {"id": "1102", "name": "Starter"}, {"id": "1103", "name": "Many"}],
  "models": [
    {"id": "849", "type": "ShopSlotUI", "Asset": "ShopSlot_Default", "Items": [{"Background": "img_reward_bg"}]},
    {"id": "937", "type": "ShopSlotUI", "Asset": "ShopSlot_Wide"},
    {"id": "950", "type": "ShopSlotUI", "Asset": "ShopSlot_Default"},
    {"id": "960", "type": "ShopSlotUI", "Asset": "Missing_Template"},
    {"id": "1221", "type": "ShopSlotUI", "Asset": "ShopSlot_Offer"},
    {"id": "1201", "type": "OfferPopupUI", "Asset": "Popup_DailyOffer"},
    {"id": "1202", "type": "OfferPopupUI", "Asset": "Popup_StarterOffer"},
    {"id": "1211", "type": "OfferButtonUI", "Asset": "OfferButton_Default"},
    {"id": "1212", "type": "OfferButtonUI", "Asset": "OfferButton_Default", "TimerTitle": "OFFER/TIMER_TITLE"},
    {"id": "1231", "type": "OfferBannerUI", "Asset": "OfferBanner_Default"},
    {"id": "1051", "type": "OfferTLO", "Priority": 1, "Limit": 1, "StoreItem": "1037", "PopupUI": "1201", "ButtonUI": "1211", "ShopSlotUI": "1221", "BannerUI": "1231"},
    {"id": "1053", "type": "OfferTLO", "Priority": 2, "Limit": 3, "StoreItem": "1041", "PopupUI": "1202", "ButtonUI": "1212", "ShopSlotUI": "1221", "BannerUI": "1231"},
    {"id": "1061", "type": "OfferTLO", "Priority": 3, "StoreItem": "806", "BannerUI": "1231"}
  ],
  "settings": {
    "ShopSettings": {"Badges": [{"Type": 1, "Text": "BADGE/POPULAR", "Background": "img_badge"},
                                {"Type": 2, "Text": "BADGE/BEST"}, {"Type": 2, "Text": "BADGE/SECOND"}]},
    "ShopUISettings": {"ShopTitle": "SHOP/TITLE", "OffersSectionTitle": "SHOP/OFFERS"},
    "OfferPopupSettings": {"Placements": [{"PlacementName": "session_start", "Events": ["1101", "1102"], "Frequency": 0, "MaxPopups": 1}]},
    "OfferButtonSettings": {"Placements": [{"PlacementName": "home", "Events": ["1101", "1102"]}]},
    "OfferBannerSettings": {"Placements": [{"PlacementName": "one", "Events": ["1101"]},
                                           {"PlacementName": "many", "Events": ["1103"]}]}
  },
  "localization": {"zh-TW": {
    "ITEM/NOADS_FORMAT": "{0}天", "ITEM/BROKEN_FORMAT": "{1} 天", "LOOK/TIMES": "x{0}", "LOOK/BROKEN": "{0",
    "MAR": "DEFAULT/三月", "March": "三月份", "BADGE/POPULAR": "热门", "BADGE/BEST": "超值", "BADGE/SECOND": "第二",
    "SHOP/TITLE": "商店", "SHOP/OFFERS": "特惠", "SHOP/PAGE_COINS": "金币", "STORE/COINS_1": "一袋金币",
    "DEFAULT/Loading...": "加载中...", "DEFAULT/ITEMS_AVAILABLE": "剩余 {0}/{1}", "OFFER/TIMER_TITLE": "限时"
  }}
})";

// One record of ActiveOffers.json; the caller adds the commas and the surrounding brackets. The
// arguments go into the JSON unescaped, so they must not contain quotes or backslashes. The record
// always starts with no purchases.
std::string Offer(const char* instance, const char* offer, const char* event, int64_t cycle = 0) {
    return std::string(R"({"instanceId": ")") + instance + R"(", "vaviIdGameOffer": ")" + offer +
           R"(", "vaviIdGameEvent": ")" + event + R"(", "purchasesCount": 0, "cycleSeconds": )" + std::to_string(cycle) + "}";
}

class Owner : public eng::Component {};

class ShopViewsTest : public livetest::LiveOpsTest {
protected:
    // The order matters: the static platform state is reset before IAA::Init so nothing remains
    // from an earlier test, the offers file is written before Start so both offers are active from
    // the beginning, and the fakes are given to the services after Start, when the services exist.
    void SetUp() override {
        LiveOpsTest::SetUp();
        ManagerLinks::Reset();
        Brelith::IAA::Reset();
        Brelith::HNUnionSDKListener::Reset();
        Brelith::RemoteConfig::Reset();
        network = &engine->GetService<AdNetwork>();
        Brelith::IAA::Init();
        game.Install();
        Write("liveops/ActiveOffers.json", "[" + Offer("dd", "1051", "1101", 86400) + "," + Offer("sp", "1053", "1102") + "]");
        Start(kShopCatalogue);
        // The services get the addresses of fixture members. That holds because TearDown runs
        // before the members are destroyed.
        LiveOpsSystem::Get<InventoryService>()->Initialize(&inventory);
        LiveOpsSystem::Get<RewardService>()->Initialize(&rewards);
        canvas = eng::GameObject::Create<eng::RectTransform>("Canvas");
        canvas->transformAs<eng::RectTransform>()->Set({0, 0}, {0, 0}, {0.5f, 0.5f}, {540, 960}, {1080, 1920});
        Frames(1);
    }
    void TearDown() override {
        ManagerLinks::Reset();
        Brelith::IAA::Reset();
        Brelith::HNUnionSDKListener::Reset();
        Brelith::RemoteConfig::Reset();
        // A purchase stops time while its video plays and one test stops it by hand, so a test
        // that ends early could leave the next one standing still.
        eng::Time::SetTimeScale(1);
        LiveOpsTest::TearDown();
    }

    // Returns a copy of the template. An unknown name marks the test as failed without stopping
    // it, and the caller still gets a value, an empty prefab.
    eng::Prefab Template(const std::string& name) {
        for (eng::Prefab& p : LiveOpsTemplates::All())
            if (p.name == name) return p;
        ADD_FAILURE() << "no template " << name;
        return {};
    }
    // Uses the default template directly, whatever look the slot id would select, and fills it
    // through InitShopSlot. A limit of 0 means no limit, so no count is shown.
    SlotView* ShopSlot(const char* id, const char* storeItem, int limit = 0) {
        sdk::liveops::StoreSlot slot;
        slot.id = id;
        slot.storeItem = storeItem;
        slot.limit = limit;
        auto* view = eng::Instantiate(Template("ShopSlot_Default"), canvas)->GetComponent<SlotView>();
        view->InitShopSlot(slot);
        return view;
    }
    std::string Price(SlotView* view) { return view->_buyButton->_priceText->text(); }
    void WaitForTheVideo() { Seconds(Brelith::IAA::RewardedVideoAnswerTimeLimit + 2); }
    // First active offer with the given catalogue id, or null. Instances of one offer share that
    // id, so with several of them this finds only the first.
    std::shared_ptr<OfferData> CatalogOffer(const char* id) {
        for (const auto& o : LiveOpsSystem::Get<OfferService>()->AllOffers())
            if (o->GetOfferVaviId() == id) return o;
        return nullptr;
    }

    AdNetwork* network = nullptr;
    livetest::FakeGame game;
    livetest::FakeInventory inventory;
    livetest::FakeRewards rewards;
    eng::GameObject* canvas = nullptr;
};

// ---- count texts ----

TEST_F(ShopViewsTest, CountFormatsReadRight) {
    struct Case {
        AmountFormat format;
        int64_t count;
        const char* text;
    };
    // K_M_B_T keeps at most two decimals and drops trailing zeros: 1234 / 1000 is 1.234 and reads
    // "1.23K", while 2000000 reads "2M". HOURS_DAYS stays with hours up to and including 72 and
    // then counts whole days, so 73 hours are 3 days. The month rows need the test clock to stand
    // in March, whose names come from the "MAR" and "March" entries, the first shown without its
    // "DEFAULT/" part.
    const std::vector<Case> cases = {
        {AmountFormat::DEFAULT, 1500, "1500"},
        {AmountFormat::K_M_B_T, 999, "999"},
        {AmountFormat::K_M_B_T, 1000, "1K"},
        {AmountFormat::K_M_B_T, 1500, "1.5K"},
        {AmountFormat::K_M_B_T, 1234, "1.23K"},
        {AmountFormat::K_M_B_T, 2000000, "2M"},
        {AmountFormat::K_M_B_T, 1000000000, "1B"},
        {AmountFormat::K_M_B_T, 2500000000, "2.5B"},
        {AmountFormat::HOURS_DAYS, 0, "0 Seconds"},
        {AmountFormat::HOURS_DAYS, 1, "1 Second"},
        {AmountFormat::HOURS_DAYS, 59, "59 Seconds"},
        {AmountFormat::HOURS_DAYS, 60, "1 Minute"},
        {AmountFormat::HOURS_DAYS, 120, "2 Minutes"},
        {AmountFormat::HOURS_DAYS, 3600, "1 Hour"},
        {AmountFormat::HOURS_DAYS, 86400, "24 Hours"},
        {AmountFormat::HOURS_DAYS, 72 * 3600, "72 Hours"},
        {AmountFormat::HOURS_DAYS, 73 * 3600, "3 Days"},
        {AmountFormat::CURRENT_MONTH_SHORT, 1, "三月"},
        {AmountFormat::CURRENT_MONTH, 1, "三月份"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ItemsExtensions::GetFormattedCount(c.format, c.count), c.text)
            << static_cast<int>(c.format) << " " << c.count;
}

TEST_F(ShopViewsTest, CountTextsTakeTheLookThenTheItemAndFallBackToThePlainCount) {
    struct Case {
        const char* item;
        int count;
        const char* lookText;  // none for no look
        const char* text;
    };
    // The look's text is tried before the item's own format. Item 701 has no CustomFormat, so its
    // AmountFormat 1 turns 1500 into "1.5K", while 708 puts the count into its localized "{0}天". A
    // format that cannot be applied ends as the bare number instead of a broken label.
    const std::vector<Case> cases = {
        {"701", 1500, nullptr, "1.5K"},
        {"708", 2, nullptr, "2天"},
        {"709", 2, nullptr, "2"},         // a format with a placeholder it cannot fill
        {"701", 5, "LOOK/TIMES", "x5"},   // the look's format wins
        {"701", 5, "LOOK/BROKEN", "5"},   // an unclosed brace
        {"799", 7, nullptr, "7"},         // an item the configuration lacks
    };
    eng::LogCapture quiet;
    for (const Case& c : cases) {
        ItemUI look;
        if (c.lookText) look.Text = c.lookText;
        EXPECT_EQ(ItemsExtensions::GetCountText({"r", c.item, c.count}, c.lookText ? &look : nullptr), c.text) << c.item;
    }
    // Doubled braces stand for single ones, and a number format after the colon is accepted. A
    // lone brace gives no value instead of a partly filled text, which is what lets a caller fall
    // back to the count.
    EXPECT_EQ(ItemsExtensions::ApplyFormat("a{{b}}{0:0.##}", "1"), "a{b}1");
    EXPECT_FALSE(ItemsExtensions::ApplyFormat("}", "1").has_value());
}

// ---- badges ----

TEST_F(ShopViewsTest, SlotBadgesFollowTheSlotType) {
    auto* go = eng::GameObject::Create<eng::RectTransform>("Badge", canvas);
    auto* badge = go->AddComponent<ShopSlotBadgeView>();
    auto* text = eng::GameObject::Create<eng::RectTransform>("Text", go)->AddComponent<eng::Text>();
    badge->_text = eng::Ref<eng::Text>(text);
    struct Case {
        SlotType type;
        bool shown;
        const char* text;
    };
    const std::vector<Case> cases = {
        {SlotType::Popular, true, "热门"},
        {SlotType::Best, true, "超值"},      // the first record of the type
        {SlotType::Limited, true, "超值"},   // no record: left as it was
        {SlotType::Default, false, "超值"},
        {SlotType::Once, false, "超值"},     // still as it was: hidden
    };
    // The rows share one badge and run in this order, so a row that changes no text expects the
    // one left by an earlier row: Limited keeps the text of Best and stays visible. Moving a row
    // changes what the later ones must expect.
    for (const Case& c : cases) {
        badge->HandleSlotType(c.type);
        EXPECT_EQ(go->activeSelf(), c.shown) << static_cast<int>(c.type);
        EXPECT_EQ(text->text(), c.text) << static_cast<int>(c.type);
    }
}

// ---- buy button ----

TEST_F(ShopViewsTest, BuyButtonStatesForPricesThePassAndTheDailyPack) {
    SlotView* coins = ShopSlot("842", "806");
    EXPECT_EQ(Price(coins), "免费获得");
    EXPECT_TRUE(coins->_buyButton->IsInteractable());
    EXPECT_FALSE(coins->_buyButton->_amountContainer->activeSelf()) << "no limit, no hint";
    EXPECT_EQ(Price(ShopSlot("843", "811")), "0/2");

    SlotView* limited = ShopSlot("844", "806", 2);
    EXPECT_TRUE(limited->_buyButton->_amountContainer->activeSelf());
    EXPECT_EQ(limited->_buyButton->_amountText->text(), "剩余 2/2");

    // Set before the slot is built, because the state is worked out during InitShopSlot. The later
    // change of the flag is followed by RefreshButtonState to have it worked out again.
    game.canPurchasePass = false;
    SlotView* pass = ShopSlot("1072", "1012");
    EXPECT_EQ(Price(pass), BuyButton::ActivatedText);
    EXPECT_FALSE(pass->_buyButton->IsInteractable());
    EXPECT_FALSE(pass->_buyButton->_icon->gameObject().activeSelf());
    game.canPurchasePass = true;
    pass->_buyButton->RefreshButtonState();
    EXPECT_EQ(Price(pass), "0/3");
    EXPECT_TRUE(pass->_buyButton->IsInteractable());
    EXPECT_TRUE(pass->_buyButton->_icon->gameObject().activeSelf());

    SlotView* daily = ShopSlot("845", "1037");
    EXPECT_TRUE(daily->_buyButton->IsInteractable());
    // The key holds the day of the last daily pack, and a stored date equal to today blocks the
    // button. Writing today's date directly gives that state without running a purchase.
    eng::Prefs::SetString(OfferService::DailyOfferKey, LiveOpsDate::Format(DateTime::Now().Date()));
    daily->_buyButton->RefreshButtonState();
    EXPECT_EQ(Price(daily), BuyButton::ComeBackTomorrowText);
    EXPECT_FALSE(daily->_buyButton->IsInteractable());
    EXPECT_FALSE(daily->_buyButton->_icon->gameObject().activeSelf());
    Advance(std::chrono::hours(24));
    daily->_buyButton->RefreshButtonState();
    EXPECT_TRUE(daily->_buyButton->IsInteractable());
}

TEST_F(ShopViewsTest, APurchaseRunsAloneAndGivesTheTimeBackHoweverTheVideoEnds) {
    SlotView* coins = ShopSlot("842", "806");
    // Sells the same store item through a button of its own, so its refusal shows that the lock is
    // shared between buttons.
    SlotView* other = ShopSlot("843", "806");
    network->QueueOutcome(AdNetwork::Kind::Reward, Outcome::DismissEarly);
    coins->_buyButton->TryToBuy();
    // Time stands still from the press on, and each ending has to set the scale back to 1, or the
    // game would stay frozen after the video.
    EXPECT_FLOAT_EQ(eng::Time::timeScale(), 0);
    EXPECT_FALSE(coins->_buyButton->IsInteractable());
    {
        eng::LogCapture quiet;
        other->_buyButton->TryToBuy();  // refused while the first video plays
    }
    WaitForTheVideo();
    EXPECT_EQ(network->CallsOf("ShowRewardVideoAd").size(), 1u);
    EXPECT_FLOAT_EQ(eng::Time::timeScale(), 1);
    EXPECT_TRUE(coins->_buyButton->IsInteractable()) << "a video closed early lets the button be pressed again";
    EXPECT_TRUE(rewards.granted.empty());

    network->QueueOutcome(AdNetwork::Kind::Reward, Outcome::Complete);
    coins->_buyButton->TryToBuy();
    WaitForTheVideo();
    EXPECT_FLOAT_EQ(eng::Time::timeScale(), 1);
    ASSERT_EQ(rewards.granted.size(), 1u);
    EXPECT_EQ(rewards.granted[0].StoreItem.id, "806");
    EXPECT_TRUE(coins->_buyButton->IsInteractable());
}

TEST_F(ShopViewsTest, ADailyPackButtonDestroyedDuringItsVideoStillRecordsTheDay) {
    SlotView* daily = ShopSlot("845", "1037");
    network->QueueOutcome(AdNetwork::Kind::Reward, Outcome::Complete);
    daily->_buyButton->TryToBuy();
    // The button goes while its video still plays. The rest of the purchase must therefore not
    // depend on the button: time, the reward and the stored day still have to be dealt with after
    // it is gone, or the pack could be bought again on the same day.
    eng::DestroyImmediate(&daily->gameObject());
    WaitForTheVideo();
    EXPECT_FLOAT_EQ(eng::Time::timeScale(), 1);
    EXPECT_EQ(rewards.granted.size(), 1u);
    EXPECT_FALSE(OfferService::CanBuyDailyOffer()) << "the pack cannot be bought twice in one day";
}

// ---- the shop window ----

class ShopWindowTest : public ShopViewsTest {
protected:
    // Builds the hosts anew, replacing the ones held before, and opens the shop. The content is
    // not ready at once, so six frames run before the window is returned.
    ShopWindow* OpenShop() {
        hosts = LiveOpsTemplates::BuildSceneHosts();
        hosts.shop->OpenShop("main_shop", "menu");
        Frames(6);
        return hosts.shop->GetShopWindow();
    }
    // Names of the active direct children in their order. Hidden children are left out, so a check
    // on one of those has to use FindChild or childCount.
    static std::vector<std::string> Children(const eng::GameObject& go) {
        std::vector<std::string> out;
        for (int i = 0; i < go.childCount(); ++i)
            if (go.GetChild(i)->activeSelf()) out.push_back(go.GetChild(i)->name());
        return out;
    }
    LiveOpsTemplates::SceneHosts hosts;
};

TEST_F(ShopWindowTest, SectionsAreBuiltFromTheStoreWithTheOffersFirst) {
    // The pages cover different rules. 841 gets a header and loses its inactive slot 849; 900 and
    // 901 get a section without a header, the first because of hideSection; 902 is switched off
    // and 903 has no slots, so neither gives a section. With the offers and their header first
    // that makes 2 + 2 + 1 + 1 = 6 children.
    Write("liveops/DefaultStore.json", R"({"pages": [
      {"id": "841", "name": "SHOP/PAGE_COINS", "slots": [{"id": "842", "storeItem": "806"}, {"id": "843", "storeItem": "811", "type": 1},
                                                        {"id": "849", "storeItem": "806", "active": false}]},
      {"id": "900", "name": "SHOP/PAGE_COINS", "hideSection": true, "slots": [{"id": "1072", "storeItem": "1012"}]},
      {"id": "901", "name": "", "slots": [{"id": "1073", "storeItem": "1037"}]},
      {"id": "902", "name": "SHOP/PAGE_COINS", "active": false, "slots": [{"id": "842", "storeItem": "806"}]},
      {"id": "903", "slots": []}
    ]})");
    ShopWindow* window = OpenShop();
    ASSERT_TRUE(window->IsContentShown());
    EXPECT_FLOAT_EQ(window->_contentCanvasGroup->alpha(), 1);
    EXPECT_FALSE(window->_contentLoadingContainer->activeSelf());
    EXPECT_EQ(window->_header->text(), "商店");
    EXPECT_EQ(Children(*window->_content),
              (std::vector<std::string>{"ShopSectionHeader", "Section_Offers", "ShopSectionHeader", "Section_841",
                                        "Section_900", "Section_901"}));
    eng::GameObject* coins = window->_content->FindChild("Section_841");
    EXPECT_EQ(Children(*coins), (std::vector<std::string>{"Slot_842", "Slot_843"}));
    EXPECT_EQ(coins->FindChild("Slot_843/Badge")->activeSelf(), true);
    EXPECT_EQ(Children(*window->_content->FindChild("Section_900")), (std::vector<std::string>{"Slot_1072"}));
    EXPECT_EQ(Children(*window->_content->FindChild("Section_Offers")), (std::vector<std::string>{"Offer_1051", "Offer_1053"}));
    EXPECT_EQ(SlotView::SlotLookId("842"), "849");
    EXPECT_EQ(SlotView::SlotLookId("1073"), "937");
    EXPECT_EQ(SlotView::SlotLookId("848"), "");

    // Opening again builds it afresh; closing empties it.
    hosts.shop->OpenShop("main_shop", "menu");
    Frames(6);
    EXPECT_EQ(Children(*window->_content).size(), 6u);
    hosts.shop->CloseShop();
    Frames(1);
    // childCount also counts hidden children, so this shows that the sections were removed and not
    // just hidden.
    EXPECT_EQ(window->_content->childCount(), 0);
}

TEST_F(ShopWindowTest, WhatIsMissingNeverKeepsTheShopShut) {
    // Spans the whole test, because the missing store is met in the first opening and the missing
    // template in the second; both are counted at the end.
    eng::LogCapture log;
    // No "DefaultStore": the offers alone.
    ShopWindow* window = OpenShop();
    EXPECT_TRUE(window->IsContentShown());
    EXPECT_EQ(Children(*window->_content), (std::vector<std::string>{"ShopSectionHeader", "Section_Offers"}));
    hosts.shop->CloseShop();

    // A slot whose id has no look shows with its own; one whose template is missing is left out.
    Write("liveops/DefaultStore.json", R"({"pages": [{"id": "841", "name": "SHOP/PAGE_COINS", "slots": [
      {"id": "990", "storeItem": "806", "slotUI": "950"}, {"id": "991", "storeItem": "806", "slotUI": "960"},
      {"id": "992", "storeItem": "806"}, {"id": "842", "storeItem": "404"}]}]})");
    // This opening has to read the file written after the client started. Slot 990 brings its own
    // look 950 and shows; 991 names look 960, whose template does not exist, and 992 has no look
    // at all, so both are left out. Slot 842 is built but stays hidden, since the catalogue has no
    // store item 404.
    hosts.shop->OpenShop("main_shop", "menu");
    Frames(6);
    EXPECT_TRUE(window->IsContentShown());
    EXPECT_EQ(Children(*window->_content->FindChild("Section_841")), (std::vector<std::string>{"Slot_990"}));
    ASSERT_NE(window->_content->FindChild("Section_841/Slot_842"), nullptr);
    EXPECT_FALSE(window->_content->FindChild("Section_841/Slot_842")->activeSelf()) << "no store item: hidden";
    EXPECT_GT(log.Count("Missing_Template"), 0);
    EXPECT_GT(log.Count("no \"DefaultStore\""), 0);
}

// ---- popups ----

TEST_F(ShopViewsTest, PopupsGrowInWithTheirDelayAndStopWithTheGame) {
    auto* go = eng::GameObject::Create<eng::RectTransform>("Popup", canvas);
    auto* zoom = go->AddComponent<PopupAppearZoomIn>();
    int done = 0;
    // Animate sets the starting scale of 1.05 at once and not after its delay, so the popup does
    // not stand at its final scale first and then jump.
    zoom->Animate(&go->transform(), eng::Delegate<void()>(go, [&] { ++done; }));
    EXPECT_FLOAT_EQ(go->transform().localScale().x, 1.05f);
    Frames(1);
    EXPECT_FLOAT_EQ(go->transform().localScale().x, 1.05f) << "waits its delay";
    // With the time scale at 0 a whole second passes without the animation ending, although 0.3
    // seconds are enough to finish it once time runs again.
    eng::Time::SetTimeScale(0);
    Seconds(1);
    EXPECT_EQ(done, 0) << "a stopped game stops the animation";
    eng::Time::SetTimeScale(1);
    Seconds(0.1);
    const float mid = go->transform().localScale().x;
    EXPECT_NE(mid, 1.05f);
    Seconds(0.2);
    EXPECT_FLOAT_EQ(go->transform().localScale().x, 1);
    EXPECT_EQ(done, 1);

    int at = 0;
    // Without an animation the action runs before the call returns, so code that waits for the end
    // does not hang on a missing one.
    AnimationExtensions::AnimateOrComplete(nullptr, &go->transform(), eng::Delegate<void()>(go, [&] { ++at; }));
    EXPECT_EQ(at, 1) << "no animation: the action at once";
}

TEST_F(ShopViewsTest, LimitTextsShowWhatIsLeft) {
    // The first argument is the limit and the second what was bought: 5 - 2 = 3 left reads "3/5".
    // A limit of 99 still gives a text, while 0 and 100 give none.
    EXPECT_EQ(TLOPopup::LimitText(5, 2), "3/5");
    EXPECT_EQ(TLOPopup::LimitText(1, 0), "1/1");
    EXPECT_EQ(TLOPopup::LimitText(99, 1), "98/99");
    EXPECT_FALSE(TLOPopup::LimitText(0, 0).has_value());
    EXPECT_FALSE(TLOPopup::LimitText(100, 0).has_value());
}

TEST_F(ShopViewsTest, ALateTemplateForAnOlderOfferNeverTakesTheNewerOnesPlace) {
    LiveOpsTemplates::SceneHosts hosts = LiveOpsTemplates::BuildSceneHosts();
    auto* popups = LiveOpsSystem::Get<OfferPopupService>();
    ASSERT_TRUE(popups->ShowOffer(CatalogOffer("1051")));
    ASSERT_TRUE(popups->ShowOffer(CatalogOffer("1053")));  // asked before the first template came
    Frames(3);
    ASSERT_NE(popups->CurrentPopup(), nullptr);
    EXPECT_EQ(popups->CurrentPopup()->GetOfferData()->GetOfferVaviId(), "1053");
    // One popup in the container: the template for 1051 must be dropped when it arrives, not added
    // behind the newer one.
    EXPECT_EQ(hosts.popupContainer->gameObject().GetComponentsInChildren<BaseOfferPopup>().size(), 1u);

    auto* go = eng::GameObject::Create<eng::RectTransform>("Container", canvas);
    auto* container = go->AddComponent<OfferButtonContainer>();
    // The same race in a button container: two offers are set without a frame between them, and
    // only the last may end up as a child.
    container->SetOfferData(CatalogOffer("1051"));
    container->SetOfferData(CatalogOffer("1053"));
    Frames(3);
    ASSERT_NE(container->Button(), nullptr);
    EXPECT_EQ(container->Button()->Offer()->GetOfferVaviId(), "1053");
    EXPECT_EQ(go->childCount(), 1);
    EXPECT_EQ(container->Button()->_timerView->_timerText->text(), "限时") << "a look's timer title replaces the countdown";
}

TEST_F(ShopViewsTest, AContainerOrShopClearsOnlyItsOwnRegistration) {
    auto* popups = LiveOpsSystem::Get<OfferPopupService>();
    LiveOpsTemplates::SceneHosts first = LiveOpsTemplates::BuildSceneHosts();
    LiveOpsTemplates::SceneHosts second = LiveOpsTemplates::BuildSceneHosts();
    EXPECT_EQ(popups->PopupContainer(), second.popupContainer);
    eng::DestroyImmediate(&first.popupContainer->gameObject());
    EXPECT_EQ(popups->PopupContainer(), second.popupContainer);
    eng::DestroyImmediate(&second.popupContainer->gameObject());
    EXPECT_EQ(popups->PopupContainer(), nullptr);
}

// ---- banners ----

TEST_F(ShopViewsTest, ScrollingBannersPageUpToFiveOffers) {
    std::string offers = "[";
    // Seven instances of one offer, told apart by their instance ids m0 to m6, in the event of
    // placement "many". The extra offer 1051 belongs to event 1101, which placement "one" shows.
    for (int i = 0; i < 7; ++i) offers += (i ? "," : "") + Offer(("m" + std::to_string(i)).c_str(), "1061", "1103");
    Write("liveops/ActiveOffers.json", offers + "," + Offer("dd", "1051", "1101") + "]");
    // The client already started with the two offers from SetUp, so the rewritten file has to be
    // read again.
    LiveOpsSystem::Get<OfferService>()->UpdateOffers(false);
    struct Case {
        const char* placement;
        int pages;
        bool pagination;
        eng::ScrollRect::MovementType movement;
    };
    // The seven offers are cut to five pages, with page marks and an elastic scroll. A single
    // banner leaves nothing to page through, so its marks are hidden and its scroll is clamped.
    for (const Case& c : {Case{"many", 5, true, eng::ScrollRect::MovementType::Elastic},
                          Case{"one", 1, false, eng::ScrollRect::MovementType::Clamped}}) {
        auto* holder = static_cast<ScrollOfferBannerHolder*>(
            LiveOpsTemplates::BuildBannerHolder(canvas, c.placement, {0, 0}, {860, 290}, true));
        holder->gameObject().SetActive(true);
        Frames(3);
        int held = 0;
        for (int i = 0; i < ScrollOfferBannerHolder::MaxPages; ++i)
            if (holder->Page(i).Banner()) ++held;
        EXPECT_EQ(held, c.pages) << c.placement;
        EXPECT_EQ(holder->_pagination->gameObject().activeSelf(), c.pagination) << c.placement;
        int marks = 0;
        // activeSelf looks at each toggle's own switch, so the one mark of a single page counts
        // even though the pagination around it is off.
        for (const auto& t : holder->_pagination->_toggles) marks += t->gameObject().activeSelf() ? 1 : 0;
        EXPECT_EQ(marks, c.pages) << c.placement;
        EXPECT_EQ(holder->_scroll->movementType(), c.movement) << c.placement;
        holder->gameObject().SetActive(false);
        EXPECT_EQ(holder->Page(0).Banner(), nullptr) << "switched off, the banners go";
    }
}

// ---- the group ladder ----

TEST_F(ShopViewsTest, LadderPlacesRunLeftRightThenRightLeft) {
    // Cells of 200 by 240 with gaps of 20 and 30 and a top margin of 10. The columns lie (200 +
    // 20) / 2 = 110 from the middle; the first row is centred at -(10 + 240 / 2) = -130, and each
    // further row is 240 + 30 = 270 lower.
    COLadder l{200, 240, 20, 30, 10};
    struct Case {
        int index;
        eng::Vec2 at;
    };
    // The path turns at each row end: 0 and 1 run left to right, 2 and 3 right to left, 4 and 5
    // left to right again. Indices 6 and 9 share one place a column further right, 110 + 220 =
    // 330, beyond the six cells of the ladder.
    for (const Case& c : {Case{0, {-110, -130}}, Case{1, {110, -130}}, Case{2, {110, -400}}, Case{3, {-110, -400}},
                          Case{4, {-110, -670}}, Case{5, {110, -670}}, Case{6, {330, -670}}, Case{9, {330, -670}}}) {
        EXPECT_FLOAT_EQ(l.CellPosition(c.index).x, c.at.x) << c.index;
        EXPECT_FLOAT_EQ(l.CellPosition(c.index).y, c.at.y) << c.index;
    }
    // Arrow i leads from cell i to the next one: right, down, left, down, right. So 270 degrees is
    // down, and the pattern starts over at 4.
    EXPECT_EQ(std::vector<float>({COLadder::ArrowAngle(0), COLadder::ArrowAngle(1), COLadder::ArrowAngle(2),
                                  COLadder::ArrowAngle(3), COLadder::ArrowAngle(4)}),
              (std::vector<float>{0, 270, 180, 270, 0}));
}

TEST_F(ShopViewsTest, TheLadderShowsSixSlotsAndArrowsBetweenThem) {
    struct Case {
        int items, bought;
        size_t slots, visible, arrows;
        const char* counter;
    };
    // Bought slots are left out: 3 items with 1 bought leave 2 slots. When everything is bought
    // the full ladder returns, so 3 of 3 gives 3 slots. At most six are visible, with one arrow
    // fewer than visible slots: 8 items give 6 and 5.
    for (const Case& c : {Case{8, 0, 8, 6, 5, "0/8"}, Case{3, 1, 2, 2, 1, "1/3"}, Case{3, 3, 3, 3, 2, "3/3"}}) {
        ::OfferCO co;
        co.id = "2001";
        for (int i = 0; i < c.items; ++i) co.StoreItems.push_back("806");
        ::OfferGroupInfo info;
        info.instanceId = "g";
        info.purchasesCount = c.bought;
        auto data = std::make_shared<COData>(co, info);
        auto* root = eng::GameObject::Create<eng::RectTransform>("COPopup", canvas);
        auto* popup = root->AddComponent<COPopup>();
        auto* gridGo = eng::GameObject::Create<eng::RectTransform>("Grid", root);
        auto* grid = gridGo->AddComponent<COGridLayout>();
        // The popup is put together by hand instead of from a shipped template. Its references and
        // prefabs are set before Init, which builds the slots and arrows from them.
        popup->_gridLayout = eng::Ref<COGridLayout>(grid);
        popup->_counter = eng::Ref<eng::Text>(eng::GameObject::Create<eng::RectTransform>("Counter", root)->AddComponent<eng::Text>());
        popup->_slotViewPrefab = {"Slot", [](eng::GameObject& g) {
                                      auto* v = g.AddComponent<COPopupSlotView>();
                                      auto* b = eng::GameObject::Create<eng::RectTransform>("Buy", &g);
                                      b->AddComponent<eng::Button>();
                                      auto* buy = b->AddComponent<BuyButton>();
                                      buy->_button = eng::Ref<eng::Button>(b->GetComponent<eng::Button>());
                                      v->_buyButton = eng::Ref<BuyButton>(buy);
                                  }, &eng::GameObject::Create<eng::RectTransform>};
        popup->_slotArrowPrefab = {"Arrow", [](eng::GameObject& g) { g.AddComponent<COPopupSlotArrow>(); },
                                   &eng::GameObject::Create<eng::RectTransform>};
        popup->Init(data, nullptr, nullptr);
        size_t visible = 0;
        for (const auto& s : popup->Slots()) visible += s->gameObject().activeSelf() ? 1 : 0;
        EXPECT_EQ(popup->Slots().size(), c.slots) << c.items << "/" << c.bought;
        EXPECT_EQ(visible, c.visible) << c.items << "/" << c.bought;
        EXPECT_EQ(popup->Arrows().size(), c.arrows) << c.items << "/" << c.bought;
        EXPECT_EQ(popup->_counter->text(), c.counter);
        EXPECT_TRUE(popup->Slots().front()->IsUnlocked());
        // The first slot is open and the last is locked; the size check exempts a ladder of one
        // slot, where both are the same.
        EXPECT_FALSE(popup->Slots().back()->IsUnlocked() && c.slots > 1);
        eng::DestroyImmediate(root);
    }
}

// ---- the bent text ----

TEST_F(ShopViewsTest, AWarpedTextIsLaidOutAgainOnlyWhenItChanges) {
    auto* go = eng::GameObject::Create<eng::RectTransform>("Ribbon", canvas);
    go->transformAs<eng::RectTransform>()->SetSizeDelta({600, 80});
    auto* text = go->AddComponent<eng::Text>();
    text->SetText("今日 特惠");
    text->SetFontSize(40);
    text->SetAlignment(eng::TextAnchor::MiddleCenter);
    auto* warp = go->AddComponent<WarpText>();
    Frames(3);
    EXPECT_EQ(warp->Rebuilds(), 1);
    EXPECT_EQ(warp->Glyphs().size(), 4u) << "blanks draw nothing";
    Seconds(1);
    EXPECT_EQ(warp->Rebuilds(), 1) << "an unchanged text costs no layout";
    // The default curve rises over the first quarter: the first glyphs tilt up.
    EXPECT_GT(warp->Glyphs()[0].angle, 0);
    EXPECT_LT(warp->Glyphs()[0].angle, 90);
    text->SetText("限时");
    Seconds(0.1);
    EXPECT_EQ(warp->Rebuilds(), 2);
    EXPECT_EQ(warp->Glyphs().size(), 2u);
    // A plain field, so no setter reports the change; the component has to notice it by itself
    // while frames run.
    warp->CurveScale = 30;
    Seconds(0.1);
    EXPECT_EQ(warp->Rebuilds(), 3);
}

} // namespace
