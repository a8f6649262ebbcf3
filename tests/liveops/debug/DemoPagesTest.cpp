// The live-operations demo pages: the tab bar's pages and tab scale, the demo
// item store and its rewards, the purchase overlay's timing and the offers
// button that follows the catalog.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "liveops/DebugService.h"
#include "liveops/OfferService.h"
#include "liveops/debug/DemoPages.h"
#include "tests/liveops/CatalogueFixture.h"
#include "tests/liveops/LiveOpsFixture.h"

namespace {

using eng::GameObject;

// The fixture adds nothing of its own: Frames, Seconds, Write and Start come from the inherited
// class, and the tests differ only in the objects they build.
class DemoPagesTest : public livetest::LiveOpsTest {};

TEST_F(DemoPagesTest, TheBarShowsItsInitialPageAndATabSwitchedOnShowsItsOwnAndGrows) {
    auto* root = GameObject::Create<eng::RectTransform>("Demo");
    // The root stays inactive until its pages and tabs are wired, so activating it presents the
    // bar with complete lists instead of empty ones.
    root->SetActive(false);
    auto* bar = root->AddComponent<DemoNavigationBar>();
    std::vector<eng::Image*> images;
    for (int i = 0; i < 3; ++i) {
        GameObject* page = GameObject::Create<eng::RectTransform>("Page" + std::to_string(i), root);
        page->SetActive(false);
        // Pages and tabs are paired by index, so both lists must be filled in the same order: tab
        // 0 belongs to page 0.
        bar->_navigationPages.emplace_back(page);
        GameObject* tab = GameObject::Create<eng::RectTransform>("Tab" + std::to_string(i), root);
        auto* toggle = tab->AddComponent<eng::Toggle>();
        // Set without notifying, so that building the tabs cannot count as a tab press and change
        // the page.
        toggle->SetIsOnWithoutNotify(false);
        auto* image = GameObject::Create<eng::RectTransform>("Image", tab)->AddComponent<eng::Image>();
        images.push_back(image);
        tab->AddComponent<DemoNavigationTabToggle>()->_image = eng::Ref<eng::Image>(image);
        bar->_navigationTabs.emplace_back(toggle);
    }
    root->SetActive(true);
    Frames(1);
    // Reads each page's own active flag, in list order, so one comparison shows both that the
    // right page is on and that the others are off.
    auto shown = [&] {
        std::vector<bool> out;
        for (auto& p : bar->_navigationPages) out.push_back(p->activeSelf());
        return out;
    };
    // Page indices start at zero, so with three pages the initial page 2 is the last one. The test
    // never chooses it; it is the bar's own default.
    EXPECT_EQ(bar->CurrentPage(), 2);
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, true}));

    // SetIsOn does notify, so this one call must reach both the bar, which swaps the page, and the
    // tab's toggle component, which scales its image.
    bar->_navigationTabs[0]->SetIsOn(true);
    EXPECT_EQ(shown(), (std::vector<bool>{true, false, false}));
    EXPECT_FLOAT_EQ(images[0]->transform().localScale().x, DemoNavigationTabToggle::OnScale);
    bar->_navigationTabs[0]->SetIsOn(false);
    EXPECT_FLOAT_EQ(images[0]->transform().localScale().x, 1.f);
    EXPECT_EQ(shown(), (std::vector<bool>{true, false, false})) << "switching a tab off changes no page";

    // The valid indices here are 0 to 2. Page 0 was current before the call and has to remain so.
    bar->ShowPage(7);
    EXPECT_EQ(bar->CurrentPage(), 0) << "a page out of range is ignored";
}

TEST_F(DemoPagesTest, TheDemoStoreStartsAtAThousandAndRewardsAddToIt) {
    InventoryDemo inventory({{"701", "Coin", std::nullopt}, {"702", "Hint", std::nullopt}});
    std::vector<std::pair<std::string, int32_t>> changes;
    // Subscribed before any change, so the list holds the full history. The event carries the new
    // total, not the difference: removing 1500 from 1000 is recorded as -500.
    inventory.OnItemAmountChangedEvent.Add(eng::Unbound,
                                           [&](const std::string& id, int32_t amount) { changes.push_back({id, amount}); });
    EXPECT_EQ(inventory.CreateInventoryItem("701").Amount(), 1000);

    inventory.RemoveItem("702", 1500);
    // An id the store was not built with is dropped: the add creates no entry, and the later
    // lookup still yields an item, with amount 0 and no icon.
    inventory.AddItem("999", 5);
    EXPECT_EQ(inventory.CreateInventoryItem("702").Amount(), -500) << "amounts may go below zero";
    VaviInventoryItem unknown = inventory.CreateInventoryItem("999");
    EXPECT_EQ(unknown.Amount(), 0);
    EXPECT_FALSE(unknown.Icon().has_value());

    RewardInfo reward;
    reward.Items.push_back(std::make_shared<VaviInventoryItem>("701", 250, std::nullopt));
    // A null entry in a reward must be skipped without stopping the grant. The 250 coins before it
    // still arrive, giving 1000 + 250 = 1250.
    reward.Items.push_back(nullptr);
    RewardDemo(&inventory).GrantReward(reward);
    EXPECT_EQ(inventory.CreateInventoryItem("701").Amount(), 1250);
    // Exact equality also fixes the order and shows that the CreateInventoryItem calls, which only
    // read amounts, raise no event.
    EXPECT_EQ(changes, (std::vector<std::pair<std::string, int32_t>>{{"702", -500}, {"701", 1250}}))
        << "unknown ids raise nothing";
}

TEST_F(DemoPagesTest, TheInventoryPageHasARowPerItemWhoseButtonsAndAmountFollowItsOwnItem) {
    InventoryDemo inventory({{"701", "Coin", std::nullopt}, {"702", "Hint", std::nullopt}});
    auto* root = GameObject::Create<eng::RectTransform>("Inventory");
    root->SetActive(false);
    auto* page = root->AddComponent<InventoryDebugPage>();
    page->_inventoryDemo = &inventory;
    page->_itemsContainer = eng::Ref<GameObject>(GameObject::Create<eng::RectTransform>("Items", root));
    page->_itemPrefab.name = "Row";
    page->_itemPrefab.create = &GameObject::Create<eng::RectTransform>;
    // Runs on a newly made row and hangs the labels and buttons under that row, so no two rows
    // share a widget.
    page->_itemPrefab.build = [](GameObject& row) {
        auto* item = row.AddComponent<InventoryDebugItem>();
        auto part = [&](const char* name) { return GameObject::Create<eng::RectTransform>(name, &row); };
        item->_title = eng::Ref<eng::Text>(part("Title")->AddComponent<eng::Text>());
        item->_amount = eng::Ref<eng::Text>(part("Amount")->AddComponent<eng::Text>());
        item->_increaseAmount = eng::Ref<eng::Button>(part("Plus")->AddComponent<eng::Button>());
        item->_decreaseAmount = eng::Ref<eng::Button>(part("Minus")->AddComponent<eng::Button>());
    };
    root->SetActive(true);
    Frames(1);
    GameObject* items = page->_itemsContainer.Get();
    ASSERT_EQ(items->childCount(), 2);
    // Rows are found by child position, which follows the order of the items given to the store: 0
    // is Coin, 1 is Hint.
    auto row = [&](int i) { return items->GetChild(i)->GetComponent<InventoryDebugItem>(); };
    EXPECT_EQ(row(0)->_title->text(), "Coin");
    EXPECT_EQ(row(1)->_amount->text(), "1000");

    // One press moves the amount by 1000, so two presses take Hint from 1000 through 0 to -1000,
    // and a single press takes Coin to 2000.
    row(1)->_decreaseAmount->onClick.Invoke();
    row(1)->_decreaseAmount->onClick.Invoke();
    row(0)->_increaseAmount->onClick.Invoke();
    EXPECT_EQ(row(1)->_amount->text(), "-1000");
    EXPECT_EQ(row(0)->_amount->text(), "2000") << "each row follows its own item";
    // Asks the store itself, since a row could update its label without the amount behind it
    // changing.
    EXPECT_EQ(inventory.CreateInventoryItem("701").Amount(), 2000);
}

TEST_F(DemoPagesTest, ThePurchaseOverlayShowsItsMarkThenGoesThreeSecondsLater) {
    auto* root = GameObject::Create<eng::RectTransform>("Overlay");
    auto* overlay = root->AddComponent<IAPLoadingScreen>();
    // Every part starts hidden, so whatever is visible later was switched on by the overlay.
    auto part = [&](const char* name) {
        GameObject* go = GameObject::Create<eng::RectTransform>(name, root);
        go->SetActive(false);
        return eng::Ref<GameObject>(go);
    };
    overlay->_loadingScreen = part("Screen");
    overlay->_loading = part("Spinner");
    overlay->_success = part("Success");
    overlay->_failure = part("Failure");

    overlay->Show();
    EXPECT_TRUE(overlay->_loadingScreen->activeSelf());
    EXPECT_TRUE(overlay->_loading->activeSelf());
    overlay->ShowFailure();
    EXPECT_FALSE(overlay->_loading->activeSelf());
    EXPECT_TRUE(overlay->_failure->activeSelf());
    EXPECT_FALSE(overlay->_success->activeSelf());
    // The two waits bracket the three-second delay: still up at 2.8 seconds, gone by 3.2. The
    // margin keeps the test independent of the exact frame on which the overlay closes.
    Seconds(2.8);
    EXPECT_TRUE(overlay->_loadingScreen->activeSelf());
    Seconds(0.4);
    EXPECT_FALSE(overlay->_loadingScreen->activeSelf());
    // The mark's own flag is checked because hiding the screen would not clear it, and a mark left
    // on would show up again at the next purchase.
    EXPECT_FALSE(overlay->_failure->activeSelf());
}

TEST_F(DemoPagesTest, TheNoAdsLineReadsItsStateAndTimeLeft) {
    struct Case {
        bool active;
        int64_t seconds;
        // Hours, minutes and seconds take two digits, and a day count with a dot leads only when
        // needed: 3723 is 1 h 2 min 3 s, while 90061 is 86400 + 3600 + 60 + 1, hence 1.01:01:01.
        // Negative time reads as zero.
        const char* text;
    } cases[] = {
        {false, 0, "Is Active: False; Time Left: 00:00:00"},
        {true, 3723, "Is Active: True; Time Left: 01:02:03"},
        {true, 90061, "Is Active: True; Time Left: 1.01:01:01"},
        {false, -5, "Is Active: False; Time Left: 00:00:00"},
    };
    for (const Case& c : cases) EXPECT_EQ(DemoDebugPage::NoAdsText(c.active, c.seconds), c.text) << c.seconds;
}

TEST_F(DemoPagesTest, TheDebugPageShowsThePlayerOnceReadyAndMovesTheAdminClock) {
    // The offers file has to be in place before Start brings the live operations up.
    Write("liveops/ActiveOffers.json", livetest::kActiveOffers);
    Start(livetest::kCatalogue);
    auto* root = GameObject::Create<eng::RectTransform>("Debug");
    root->SetActive(false);
    auto* page = root->AddComponent<DemoDebugPage>();
    auto text = [&](const char* name) {
        return eng::Ref<eng::Text>(GameObject::Create<eng::RectTransform>(name, root)->AddComponent<eng::Text>());
    };
    auto button = [&](const char* name) {
        return eng::Ref<eng::Button>(GameObject::Create<eng::RectTransform>(name, root)->AddComponent<eng::Button>());
    };
    page->_content = eng::Ref<GameObject>(root);
    page->_userId = text("UserId");
    page->_experimentsText = text("Experiments");
    page->_currentDate = text("Date");
    page->_temporartyNoAdsText = text("NoAds");
    page->_addOneHour = button("AddHour");
    page->_addOneDay = button("AddDay");
    root->SetActive(true);
    Frames(2);
    DebugService* debug = LiveOpsSystem::Get<DebugService>();
    EXPECT_EQ(page->_userId->text(), debug->GetUserID());
    EXPECT_FALSE(page->_userId->text().empty());
    EXPECT_EQ(page->_temporartyNoAdsText->text(), "Is Active: False; Time Left: 00:00:00");
    // The clock's value varies from run to run, so only the length of the text is compared, 19
    // characters in the sample's layout.
    EXPECT_EQ(page->_currentDate->text().size(), std::string("2025-03-07 14:05:09").size()) << page->_currentDate->text();

    // The offset is read first so the check is relative: one hour plus one day must add exactly
    // 25, showing that the presses accumulate.
    const float before = debug->CheatHoursOffset();
    page->_addOneHour->onClick.Invoke();
    page->_addOneDay->onClick.Invoke();
    EXPECT_FLOAT_EQ(debug->CheatHoursOffset(), before + 25);
}

TEST_F(DemoPagesTest, TheOffersButtonIsPressableOnlyWithPopupOffers) {
    auto* go = GameObject::Create<eng::RectTransform>("ShowOffers");
    go->SetActive(false);
    auto* button = go->AddComponent<eng::Button>();
    auto* show = go->AddComponent<ShowOffersButton>();
    show->_button = eng::Ref<eng::Button>(button);
    go->SetActive(true);
    EXPECT_FALSE(button->interactable()) << "no live operations yet";

    // Switching the object off and on again after Start makes the button take its state anew, this
    // time with a catalog to look at.
    go->SetActive(false);
    Write("liveops/ActiveOffers.json", livetest::kActiveOffers);
    Start(livetest::kCatalogue);
    // Stops the test here if the fixture data yields no popup offer, as the final check would then
    // fail for a reason unrelated to the button.
    ASSERT_FALSE(LiveOpsSystem::Get<OfferService>()->PopupOffers().empty());
    go->SetActive(true);
    EXPECT_TRUE(button->interactable());
}

} // namespace
