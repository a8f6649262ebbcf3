// The shop in the shipped menu: its page on the tab bar and its pop-up over
// another page, one canvas and one close button told apart, the shop opened
// through the live-operations shop's host and closed whenever either page is
// left, and the pop-up's way back to the page it came from.
#include <gtest/gtest.h>

#include "engine/ui/Canvas.h"
#include "liveops/LiveOpsSystem.h"
#include "liveops/RemoteShop.h"
#include "liveops/RemoteShopService.h"
#include "liveops/ShopWindow.h"
#include "main_menu/MenuShopManager.h"
#include "tests/main_menu/MenuFixture.h"

using namespace eng;
using Type = MainMenuContentType;

namespace {

// The page and the pop-up share this one button, so the same path is tapped over another page and
// looked up on the shop's own page, where the lookup must give null.
constexpr const char* kClose = "Canvas/ShopCanvas/Shop/Safe/Header/CloseButton";

// Tests that touch the menu call Boot first, because the helpers read the pointer it fills in. The
// two counters tell a shop really opened or closed through its host from a page that merely became
// active.
class ShopPagesTest : public menutest::MenuTest {
protected:
    void Boot() {
        ASSERT_NE(BootToMenu(), nullptr);
        RemoteShopService* service = LiveOpsSystem::Find<RemoteShopService>();
        ASSERT_NE(service, nullptr);
        shop = service->RemoteShop();
        ASSERT_NE(shop, nullptr) << "the menu carries the shop's host";
        // The callbacks are added before the first tap, so both counts start from zero on the Home
        // page.
        shop->OnShopOpened.Add(Unbound, [this] { ++opened; });
        shop->OnShopClosed.Add(Unbound, [this] { ++closed; });
        ASSERT_EQ(Content()->GetActiveContentType(), Type::Home);
    }
    Type Active() const { return Content()->GetActiveContentType(); }
    // Goes through the pointer kept from Boot, so it still answers after a test has taken the host
    // away from the service.
    bool WindowShown() const { return shop->GetShopWindow()->gameObject().activeSelf(); }
    // Page and pop-up use the same canvas; its sorting override is what tells the two apart.
    bool OverShown() const { return Find<Canvas>("Canvas/ShopCanvas")->overrideSorting(); }
    bool Is(Type t) const { return Content()->GetContent(t)->IsContentActive(); }

    RemoteShop* shop = nullptr;
    int opened = 0;
    int closed = 0;
};

TEST_F(ShopPagesTest, TheCoinCounterOpensTheShopOverHomeAndItsCloseButtonGoesBack) {
    Boot();
    Tap("Canvas/Frame/TopBar/CoinCounter");
    EXPECT_EQ(Active(), Type::ShopPopup);
    EXPECT_TRUE(Is(Type::ShopPopup));
    EXPECT_FALSE(Is(Type::Shop));
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(WindowShown());
    EXPECT_TRUE(OverShown()) << "drawn over the page below";
    EXPECT_TRUE(Visible(kClose));
    EXPECT_EQ(Content()->PrevActiveContentType, Type::Home);

    Tap(kClose);
    EXPECT_EQ(Active(), Type::Home);
    // Leaving the pop-up closes the shop as leaving the page does.
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(WindowShown());
    EXPECT_FALSE(OverShown());
}

TEST_F(ShopPagesTest, TheShopTabIsThePageWithoutACloseButton) {
    Boot();
    Tap("Canvas/Frame/TabBar/ShopTab");
    EXPECT_EQ(Active(), Type::Shop);
    EXPECT_TRUE(Is(Type::Shop));
    EXPECT_FALSE(Is(Type::ShopPopup));
    EXPECT_FALSE(OverShown()) << "the tab bar stays over it";
    EXPECT_TRUE(WindowShown());
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(GameObject::Find(kClose), nullptr) << "hidden on the page";

    Tap("Canvas/Frame/TabBar/HomeTab");
    EXPECT_EQ(Active(), Type::Home);
    EXPECT_EQ(closed, 1) << "its closed callback ran";
    EXPECT_FALSE(WindowShown());
}

TEST_F(ShopPagesTest, ThePopupOpenedOverItselfStillClosesBackToThePageItCameFrom) {
    Boot();
    Tap("Canvas/Frame/TabBar/TownTab");
    ASSERT_EQ(Active(), Type::Town);
    Manager()->GoToShop();
    Frames(2);
    // Short of coins again inside the shop (an energy refill): the same pop-up.
    Manager()->GoToShop();
    Frames(2);
    EXPECT_EQ(Active(), Type::ShopPopup);
    // Had the second request stored the pop-up as its own previous page, the close button would
    // lead back to the pop-up. Town has to survive both calls.
    EXPECT_EQ(Content()->PrevActiveContentType, Type::Town);
    Tap(kClose);
    EXPECT_EQ(Active(), Type::Town) << "the player can leave";
    EXPECT_FALSE(WindowShown());
}

TEST_F(ShopPagesTest, FromTheShopPageThePopupReplacesItAndGoesBackToIt) {
    Boot();
    Tap("Canvas/Frame/TabBar/ShopTab");
    ASSERT_EQ(Active(), Type::Shop);
    Manager()->GoToShop();
    Frames(2);
    EXPECT_EQ(Active(), Type::ShopPopup);
    // The tab opened the shop once; the change to the pop-up closes it and opens it again, which
    // makes one close and two opens.
    EXPECT_EQ(closed, 1) << "the page closed the shop";
    EXPECT_EQ(opened, 2) << "and the pop-up opened it again";
    Tap(kClose);
    EXPECT_EQ(Active(), Type::Shop);
    // Leaving the pop-up closes the shop, so the window shows here because the return to the page
    // opened it once more.
    EXPECT_TRUE(WindowShown());
    EXPECT_FALSE(OverShown());
    EXPECT_EQ(GameObject::Find(kClose), nullptr);
}

TEST_F(ShopPagesTest, WithoutAShopHostThePagesShowTheirObjectsAlone) {
    Boot();
    // Taken away after Boot, so the counters stay attached to the old host and can prove that it
    // was not opened.
    LiveOpsSystem::Find<RemoteShopService>()->SetRemoteShop(nullptr);
    Tap("Canvas/Frame/TopBar/CoinCounter");
    EXPECT_EQ(Active(), Type::ShopPopup);
    EXPECT_EQ(opened, 0);
    EXPECT_FALSE(WindowShown());
    Tap(kClose);
    EXPECT_EQ(Active(), Type::Home);
}

// Placement is a static call, so this test needs no booted menu.
TEST_F(ShopPagesTest, ThePlacementIsTheEntryNameInSnakeCase) {
    EXPECT_EQ(MenuShopPage::Placement(), "main_menu");
}

} // namespace
