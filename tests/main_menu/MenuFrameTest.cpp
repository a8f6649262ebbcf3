// The menu's frame as it ships: the first page, the tab bar's items, the top
// bar's counters and the widgets the menu keeps off or hidden; the
// daily-challenge dot over a real daily challenge; and the small widgets on
// their own (the version lines, the no-ads counter, the request-play text,
// the language list's fallback).
#include <gtest/gtest.h>

#include "core/DateTimeExtension.h"
#include "core/GameConfig.h"
#include "core/SystemLanguage.h"
#include "features/daily_challenge/GameDailyChallengeManager.h"
#include "main_menu/LanguagePopup.h"
#include "main_menu/MainMenuTab.h"
#include "main_menu/NoAdsCurrencyView.h"
#include "main_menu/NotEnoughHammerPopup.h"
#include "main_menu/SettingPopup.h"
#include "services/GameInventoryManager.h"
#include "tests/main_menu/MenuFixture.h"
#include "tests/ui_kit/KitFixture.h"
#include "ui_kit/CurrencyView.h"

using namespace eng;
using Type = MainMenuContentType;

namespace {

// Drives the booted menu by tapping scene paths, then checks the outcome both by what the locator
// says is visible and by the fields of the manager components. The later tests need no boot: they
// put single widgets together by hand on the kit's canvas. A full-menu test has to call BootToMenu
// before it uses Content, Manager or Popups, since those lookups give null while the scene is
// absent. The level handed to the boot decides what is unlocked: 6 leaves the daily challenge
// locked, 20 opens it.
class MenuFrameTest : public menutest::MenuTest {};

TEST_F(MenuFrameTest, TheMenuOpensOnHomeWithItsFrame) {
    GameManager* game = BootToMenu(6);
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(Content()->GetActiveContentType(), Type::Home);
    EXPECT_TRUE(Visible("Canvas/Home/PlayButton"));
    MainMenuTab* tab = Content()->_tab.Get();
    ASSERT_NE(tab, nullptr);
    EXPECT_TRUE(tab->GetItem(Type::Home)->ItemActiveState());
    for (const char* name : {"ShopTab", "DailyChallengeTab", "HomeTab", "TownTab", "HotCaseTab"})
        EXPECT_TRUE(Visible(std::string("Canvas/Frame/TabBar/") + name)) << name;
    // Every page the game opens has an item; the pop-up's and the story's are never seen.
    for (Type t : {Type::ShopPopup, Type::Story}) {
        // Asserted first because the next line dereferences the item: both types must have an item
        // in the bar, but a switched-off one.
        ASSERT_NE(tab->GetItem(t), nullptr);
        EXPECT_FALSE(tab->GetItem(t)->gameObject().activeSelf());
    }
    // Compared with the item store instead of a fixed number, so the check holds whatever amount
    // of coins the record starts with.
    EXPECT_EQ(Manager()->_coinView->CurrentValue(),
              game->InventoryManager->GetItemQuantity(GameItemType::Coin));
    EXPECT_FALSE(Manager()->_noAdsView->gameObject().activeSelf()) << "switched off";
    NotEnoughHammerPopup* request = Popups()->RequestPlayPopup();
    EXPECT_FALSE(request->IsShow());
    // The text is in place although the popup has not been shown; its number is the level given to
    // BootToMenu above.
    EXPECT_EQ(request->_buttonText->text(), "Level 6");
    // The coins follow the item store.
    game->InventoryManager->AddItem(GameItemType::Coin, 50);
    // Leaves the counter time to reach the new amount, as a currency view can count up through
    // values in between.
    Seconds(1);
    EXPECT_EQ(Manager()->_coinView->CurrentValue(),
              game->InventoryManager->GetItemQuantity(GameItemType::Coin));
}

TEST_F(MenuFrameTest, TabsSwitchThePagesAStandInPageShowsForAPageNotBuiltYet) {
    ASSERT_NE(BootToMenu(), nullptr);
    Tap("Canvas/Frame/TabBar/HotCaseTab");
    EXPECT_EQ(Content()->GetActiveContentType(), Type::HotCase);
    EXPECT_TRUE(Visible("Canvas/HotCase/Safe/Body/Title"));
    // Find without its second argument passes over inactive objects, so null here means that Home
    // is hidden, not that it was destroyed.
    EXPECT_EQ(GameObject::Find("Canvas/Home/PlayButton"), nullptr);
    Tap("Canvas/Frame/TabBar/HomeTab");
    EXPECT_EQ(Content()->GetActiveContentType(), Type::Home);
    // The boot opened Home with no page before it, and the two taps since then did not record one.
    // A tap that recorded its page would leave HotCase here.
    EXPECT_EQ(Content()->PrevActiveContentType, Type::None) << "tab taps leave it";
}

TEST_F(MenuFrameTest, TheDailyChallengeDotShowsOnOtherTabsUntilTodayIsWon) {
    GameManager* game = BootToMenu(20);
    ASSERT_NE(game, nullptr);
    // With the switch off the page switcher leaves the dot alone, so the checks below would say
    // nothing about the win date.
    ASSERT_TRUE(GameConfig::DailyChallengeEnable) << "the menu's own switch";
    GameDailyChallengeManager* daily = game->DailyChallengeManager.Get();
    ASSERT_TRUE(daily->IsFeatureUnlocked());
    MainMenuTabItem* item = Content()->GetTab(Type::DailyChallenge);
    // Reads the object anew at each call. It asks for the dot's own active flag, so the state of
    // its parents plays no part.
    auto dot = [&] { return item->_notifGO->activeSelf(); };
    EXPECT_TRUE(dot()) << "Home opened: not yet played today";
    Tap("Canvas/Frame/TabBar/DailyChallengeTab");
    EXPECT_FALSE(dot()) << "its own tab is the active one";
    Tap("Canvas/Frame/TabBar/HotCaseTab");
    EXPECT_TRUE(dot());
    // HotCase and Home are both tabs where an unplayed challenge shows its dot, so the win date is
    // what makes the difference between this check and the one before.
    daily->SetWinDate(DateTimeExtension::GetGameNow());
    Tap("Canvas/Frame/TabBar/HomeTab");
    EXPECT_FALSE(dot()) << "today is won";
}

TEST_F(MenuFrameTest, TheTownTabOpensTheTownPageOverTheTabBarAndItsCloseButtonGoesHome) {
    ASSERT_NE(BootToMenu(), nullptr);
    Tap("Canvas/Frame/TabBar/TownTab");
    EXPECT_EQ(Content()->GetActiveContentType(), Type::Town);
    // The town has a canvas of its own, beside the menu's "Canvas", so the menu's bars and
    // background have to be hidden one by one for it to be seen.
    EXPECT_TRUE(Visible("TownCanvas/Safe/Bottom/PersonBar/AddPersonButton"));
    EXPECT_FALSE(Visible("Canvas/Frame/TabBar")) << "the people bar takes its place";
    EXPECT_FALSE(Visible("Canvas/Frame/TopBar")) << "the town's own header takes its place";
    EXPECT_FALSE(Visible("Canvas/Background")) << "it would cover the town";
    Tap("TownCanvas/Safe/Top/CloseButton/Button");
    EXPECT_EQ(Content()->GetActiveContentType(), Type::Home);
    EXPECT_TRUE(Visible("Canvas/Frame/TabBar"));
    EXPECT_TRUE(Visible("Canvas/Home/PlayButton"));
    // Both sides are checked after closing: the menu's frame is back, and the town's canvas no
    // longer shows its bar.
    EXPECT_FALSE(Visible("TownCanvas/Safe/Bottom/PersonBar/AddPersonButton"));
}

TEST_F(MenuFrameTest, BeforeTheUnlockLevelTheDailyChallengeHasNoDot) {
    ASSERT_NE(BootToMenu(6), nullptr);
    // Home is the active page here, the place where a player on level 20 does get the dot, so the
    // lower level accounts for its absence.
    EXPECT_FALSE(Content()->GetTab(Type::DailyChallenge)->_notifGO->activeSelf());
}

// Widgets on a bare canvas, without a boot or a saved record. Each test creates the objects its
// widget refers to and fills in the fields itself.
class MenuWidgetsTest : public kittest::KitTest {};

TEST_F(MenuWidgetsTest, TheVersionLinesEachNeedTheirVersion) {
    struct Case {
        const char* app;
        const char* ab;
        const char* text;
    };
    // The line break belongs to the version line: with the app version alone the text ends in a
    // break, and with the group alone it does not start with an empty line.
    const std::vector<Case> cases = {{"1.2", "A.A", "Version: 1.2\nAbTest: A.A"},
                                     {"", "A.A", "AbTest: A.A"},
                                     {"1.2", "", "Version: 1.2\n"},
                                     {"", "", ""}};
    for (const Case& c : cases) EXPECT_EQ(SettingPopup::VersionText(c.app, c.ab), c.text) << c.app << "|" << c.ab;
}

TEST_F(MenuWidgetsTest, TheNoAdsCounterShowsTheTimeLeftOrItsWord) {
    GameObject* root = kittest::Element("NoAds", canvas);
    NoAdsCurrencyView* view;
    {
        // Every reference is set inside this block, before the first UpdateValue below, which
        // writes to the texts and the icon.
        Engine::BuildScope scope(Engine::Current());
        view = root->AddComponent<NoAdsCurrencyView>();
        view->_iconImage = kittest::Element("Icon", root)->AddComponent<Image>();
        view->_durationText = kittest::Element("Duration", root)->AddComponent<Text>();
        view->_inactiveText = kittest::Element("Inactive", root)->AddComponent<Text>();
        view->_iconActiveSprite = Sprite{"sprites/items/noads.png", {128, 128}, {}, 100};
        view->_iconInactiveSprite = Sprite{"sprites/items/coin.png", {128, 128}, {}, 100};
    }
    // 3725 seconds are 1 hour (3600), 2 minutes (120) and 5 seconds. The two largest units are
    // shown, so the 5 seconds drop out.
    view->UpdateValue(3725);
    EXPECT_TRUE(view->_durationText->gameObject().activeSelf());
    EXPECT_FALSE(view->_inactiveText->gameObject().activeSelf());
    EXPECT_EQ(view->_durationText->text(), "1h 2m");
    EXPECT_EQ(view->_iconImage->sprite()->path, "sprites/items/noads.png");
    // Zero means no time left: the duration gives way to the inactive word and the icon changes
    // with it.
    view->UpdateValue(0);
    EXPECT_FALSE(view->_durationText->gameObject().activeSelf());
    EXPECT_TRUE(view->_inactiveText->gameObject().activeSelf());
    EXPECT_EQ(view->_iconImage->sprite()->path, "sprites/items/coin.png");
    // Counts up from the 0 set above. After 0.2 s the value lies strictly between the ends, and
    // after 0.7 s in total it is exactly 90, shown as 1 minute and 30 seconds.
    view->AnimateValue(90);
    Seconds(0.2);
    EXPECT_GT(view->CurrentValue(), 0);
    EXPECT_LT(view->CurrentValue(), 90);
    Seconds(0.5);
    EXPECT_EQ(view->CurrentValue(), 90);
    EXPECT_EQ(view->_durationText->text(), "1m 30s");
}

TEST_F(MenuWidgetsTest, TheRequestPlayPopupNamesTheLevel) {
    auto* popup = kittest::MakePopup<NotEnoughHammerPopup>(canvas, "RequestPlayPopup");
    popup->_buttonText = kittest::Element("Text", &popup->gameObject())->AddComponent<Text>();
    popup->SetButtonText(12);
    EXPECT_EQ(popup->_buttonText->text(), "Level 12");
}

TEST_F(MenuWidgetsTest, TheLanguageListFindsOnlyItsOwnLanguagesAndFallsBackToItsFirst) {
    auto* popup = kittest::MakePopup<LanguagePopup>(canvas, "LanguagePopup");
    // The order matters: Chinese becomes entry 0, which the checks below expect as the fallback.
    for (SystemLanguage l : {SystemLanguage::Chinese, SystemLanguage::English}) {
        auto* item = kittest::Element(SystemLanguageName(l), &popup->gameObject())->AddComponent<LanguageItem>();
        item->_language = l;
        item->_selectedImage = kittest::Element("Selected", &item->gameObject());
        popup->_languageItems.emplace_back(item);
    }
    // Two lookups with different answers to a missing language: Find gives null, while Get gives
    // the first entry. A caller that must not mistake the fallback for a match needs Find.
    EXPECT_EQ(popup->FindLanguageItem(SystemLanguage::German), nullptr);
    EXPECT_EQ(popup->GetLanguageItem(SystemLanguage::German), popup->_languageItems[0].Get());
    EXPECT_EQ(popup->GetLanguageItem(SystemLanguage::English), popup->_languageItems[1].Get());
    // Selecting uses no fallback: German marks nothing, although GetLanguageItem would hand back
    // the Chinese entry for it.
    popup->SelectItem(SystemLanguage::German);
    for (const auto& item : popup->_languageItems) EXPECT_FALSE(item->_selectedImage->activeSelf());
    // The code comes from the language alone, with no list entry involved: neither of these two
    // languages is in the list built above.
    EXPECT_EQ(LanguagePopup::LanguageCodeOf(SystemLanguage::ChineseSimplified), "中文");
    EXPECT_EQ(LanguagePopup::LanguageCodeOf(SystemLanguage::German), "German");
}

} // namespace
