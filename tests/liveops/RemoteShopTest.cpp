/*
 * Checks how a shop host registers with RemoteShopService, how its window opens and closes, and
 * how the shop buttons and the notification badge follow it. A test begins with the services
 * created but the client not started, so it can write its JSON files and place hosts before it
 * calls Start. The service is the shared point: hosts and the badge register there, and the
 * fixture counts its status events. Data files have to be written before the call that reads them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "liveops/PurchaseService.h"
#include "liveops/RemoteShop.h"
#include "liveops/RemoteShopService.h"
#include "liveops/ShopButtons.h"
#include "liveops/ShopNotificationIcon.h"
#include "liveops/ShopWindow.h"
#include "CatalogueFixture.h"
#include "LiveOpsFixture.h"

namespace {

using livetest::kCatalogue;

class Watcher : public eng::Component {};

class RemoteShopTest : public livetest::LiveOpsTest {
protected:
    // Create comes before the lookup because Get throws while the service is not registered. The
    // counter is subscribed before a host exists, so the first registration counts as 1.
    void SetUp() override {
        LiveOpsTest::SetUp();
        Create();
        service = LiveOpsSystem::Get<RemoteShopService>();
        watcher = eng::GameObject::Create("Watcher")->AddComponent<Watcher>();
        service->OnRemoteShopStatusChanged.Add(watcher, [this] { ++statusChanges; });
    }

    // A scene's shop: the host and its (hidden) window.
    RemoteShop* MakeShop(const char* name = "Shop") {
        auto* root = eng::GameObject::Create(name);
        auto* window = eng::GameObject::Create("ShopWindow", root)->AddComponent<ShopWindow>();
        // Hidden before the host receives it, so a test that finds it active knows OpenShop did
        // that.
        window->gameObject().SetActive(false);
        auto* shop = root->AddComponent<RemoteShop>();
        shop->SetShopWindow(window);
        return shop;
    }

    // Both flags go to slot 843, which is pages[0].slots[1] in the parsed store. Slot 842 asks for
    // no icon, so 843 alone decides the badge.
    void WriteStore(bool notify, bool available) {
        Write("liveops/DefaultStore.json", std::string(R"({"pages": [{"id": "841", "slots": [
            {"id": "842", "storeItem": "811"},
            {"id": "843", "storeItem": "1037", "showNotificationIcon": )") +
                                               (notify ? "true" : "false") + R"(, "available": )" +
                                               (available ? "true" : "false") + "}]}]}");
    }

    RemoteShopService* service = nullptr;
    Watcher* watcher = nullptr;
    int statusChanges = 0;
};

TEST_F(RemoteShopTest, AHostIsReachableWhileItsSceneObjectExists) {
    EXPECT_FALSE(service->IsRemoteShopAvailable());
    RemoteShop* shop = MakeShop();
    EXPECT_TRUE(service->IsRemoteShopAvailable());
    EXPECT_EQ(service->RemoteShop(), shop);
    EXPECT_EQ(statusChanges, 1);
    service->SetRemoteShop(shop);
    EXPECT_EQ(statusChanges, 1) << "the same host changes nothing";

    // A second scene's host takes over; the first one going leaves it registered.
    RemoteShop* second = MakeShop("SecondShop");
    EXPECT_EQ(statusChanges, 2);
    // The count stays at 2 because the host being destroyed is no longer the registered one; a
    // host that cleared the service without checking would drop the second shop here.
    eng::DestroyImmediate(&shop->gameObject());
    EXPECT_EQ(service->RemoteShop(), second);
    EXPECT_EQ(statusChanges, 2);
    eng::DestroyImmediate(&second->gameObject());
    EXPECT_FALSE(service->IsRemoteShopAvailable());
    EXPECT_EQ(statusChanges, 3);

    // The player profile's arrival is a status change too.
    Start(kCatalogue);
    EXPECT_EQ(statusChanges, 4);
}

TEST_F(RemoteShopTest, OpeningShowsTheWindowAfterRetryingAFailedProductList) {
    Start(kCatalogue);
    auto* purchases = LiveOpsSystem::Get<PurchaseService>();
    // The failed answer is loaded first, so the SUCCESS expected after OpenShop can only come from
    // a reload made by the opening itself.
    Write("liveops/Products.json", R"({"success": false, "error": {"code": 3, "message": "down"}})");
    eng::LogCapture quiet;
    purchases->LoadProducts();
    ASSERT_EQ(purchases->Loader().GetStatus(), ProductsLoader::Status::FAILED);

    RemoteShop* shop = MakeShop();
    std::vector<std::string> events;
    // Reads the window at the moment an event fires, so each recorded string also proves the
    // order: the window is shown before OnShopOpened and hidden before OnShopClosed.
    auto window = [&] {
        ShopWindow* w = shop->GetShopWindow();
        return std::string(!w ? "none" : w->gameObject().activeSelf() ? "shown" : "hidden");
    };
    shop->OnShopOpened.Add(watcher, [&] { events.push_back("opened:" + window()); });
    shop->OnShopClosed.Add(watcher, [&] { events.push_back("closed:" + window()); });
    Write("liveops/Products.json", R"({"success": true, "data": []})");
    shop->OpenShop("main_shop", "GameplayScene");
    EXPECT_EQ(purchases->Loader().GetStatus(), ProductsLoader::Status::SUCCESS);
    shop->CloseShop();
    EXPECT_EQ(events, (std::vector<std::string>{"opened:shown", "closed:hidden"}));

    // Without a window the events still come.
    shop->SetShopWindow(nullptr);
    shop->OpenShop("main_shop", "menu");
    EXPECT_EQ(events.back(), "opened:none");
}

TEST_F(RemoteShopTest, OpenButtonFollowsTheHostAndOpensTheMenuShop) {
    auto* go = eng::GameObject::Create<eng::RectTransform>("OpenShop");
    auto* button = go->AddComponent<eng::Button>();
    go->AddComponent<OpenShopButton>();
    // No host exists yet, so the button starts out not interactable; MakeShop alone has to enable
    // it, with no frame in between.
    EXPECT_FALSE(button->interactable());
    RemoteShop* shop = MakeShop();
    EXPECT_TRUE(button->interactable());
    int opened = 0;
    shop->OnShopOpened.Add(watcher, [&] { ++opened; });
    button->onClick.Invoke();
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(shop->GetShopWindow()->gameObject().activeSelf());

    auto* closeGo = eng::GameObject::Create<eng::RectTransform>("CloseShop");
    auto* close = closeGo->AddComponent<eng::Button>();
    closeGo->AddComponent<CloseShopButton>();
    Frames(1);
    close->onClick.Invoke();
    EXPECT_FALSE(shop->GetShopWindow()->gameObject().activeSelf());

    eng::DestroyImmediate(&shop->gameObject());
    EXPECT_FALSE(button->interactable());
    button->onClick.Invoke();  // no host: nothing
    close->onClick.Invoke();
}

TEST_F(RemoteShopTest, NotificationIconWaitsForAHostAndRefreshesOnEveryClose) {
    WriteStore(true, true);
    Start(kCatalogue);
    auto* holder = eng::GameObject::Create("ShopBadge");
    auto* badge = eng::GameObject::Create("Icon", holder);
    auto* icon = holder->AddComponent<ShopNotificationIcon>();
    icon->SetIcon(badge);
    // Switching the holder off and on makes the icon component go through being enabled again, now
    // with its badge set, and the store that asks for an icon turns the badge on.
    holder->SetActive(false);
    holder->SetActive(true);
    EXPECT_EQ(service->ShopNotificationIcon(), icon);
    EXPECT_TRUE(badge->activeSelf());

    // The store changes while no host exists; the first host brings the refresh.
    ASSERT_TRUE(bridge->Client().DefaultStore().has_value());
    // A copy: edits to it reach the client only through SetDefaultStore.
    auto store = *bridge->Client().DefaultStore();
    store.pages[0].slots[1].available = false;
    bridge->Client().SetDefaultStore(store);
    RemoteShop* shop = MakeShop();
    EXPECT_FALSE(badge->activeSelf());

    store.pages[0].slots[1].available = true;
    bridge->Client().SetDefaultStore(store);
    // With a host already present a changed store alone moves nothing; the badge is worked out
    // again when the shop closes.
    EXPECT_FALSE(badge->activeSelf());
    shop->OpenShop("main_shop", "menu");
    shop->CloseShop();
    EXPECT_TRUE(badge->activeSelf());

    holder->SetActive(false);
    EXPECT_EQ(service->ShopNotificationIcon(), nullptr);
    store.pages[0].slots[1].available = false;
    bridge->Client().SetDefaultStore(store);
    shop->CloseShop();
    EXPECT_TRUE(badge->activeSelf()) << "a hidden badge follows nothing";
}

TEST_F(RemoteShopTest, NotificationStatusNeedsAStoreAndAnAvailableSlotThatAsksForIt) {
    struct Case {
        const char* name;
        const char* store;  // nullptr: no file
        bool shown;
    } cases[] = {
        {"no store file", nullptr, false},
        {"a slot asks and sells", R"({"pages": [{"id": "1", "slots": [{"id": "2", "storeItem": "811", "showNotificationIcon": true}]}]})", true},
        {"the slot is sold out", R"({"pages": [{"id": "1", "slots": [{"id": "2", "storeItem": "811", "showNotificationIcon": true, "limit": 1}]}]})", false},
        {"the slot does not ask", R"({"pages": [{"id": "1", "slots": [{"id": "2", "storeItem": "811"}]}]})", false},
        {"the slot is switched off", R"({"pages": [{"id": "1", "slots": [{"id": "2", "storeItem": "811", "showNotificationIcon": true, "active": false}]}]})", false},
        {"the page is switched off", R"({"pages": [{"id": "1", "active": false, "slots": [{"id": "2", "storeItem": "811", "showNotificationIcon": true}]}]})", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // gtest has already run SetUp once, so each row tears that down and starts with a new
        // client; the last row's SetUp is matched by gtest's own TearDown.
        TearDown();
        SetUp();
        if (c.store) Write("liveops/DefaultStore.json", c.store);
        eng::LogCapture logs;
        EXPECT_FALSE(ShopNotificationIconStatus::HasNotificationShopSlot()) << "not before the client has started";
        Start(kCatalogue);
        sdk::liveops::StoreSlot sold;
        sold.id = "2";
        // One purchase of slot 2 is tracked in every row, but it exhausts only the row with a
        // limit of 1; the selling row has no limit and stays available.
        bridge->Client().TrackSoftPurchase(sold);
        EXPECT_EQ(ShopNotificationIconStatus::HasNotificationShopSlot(), c.shown);
        // The second call must give the same answer, and with no file it must not log the missing
        // store again, so the count stays at 1.
        EXPECT_EQ(ShopNotificationIconStatus::HasNotificationShopSlot(), c.shown);
        EXPECT_EQ(logs.Count("DefaultStore.json is missing"), c.store ? 0 : 1) << "read once";
    }
}

} // namespace
