// The menu's page switcher on the shipped tab bar and plain pages: one page at
// a time, the previous page, tab clicks, the popup queues and their chaining
// as a popup starts to hide, the daily-challenge dot, and what a page's
// disabled list does to objects when the page comes and goes.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/GameConfig.h"
#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "main_menu/MainMenuContentManager.h"
#include "main_menu/MainMenuTab.h"
#include "main_menu/MenuArt.h"
#include "main_menu/MenuTemplates.h"
#include "tests/ui_kit/KitFixture.h"

using namespace eng;
using Type = MainMenuContentType;

namespace {

// A page that shows one object and counts its activations.
class TestPage : public Component, public IMainMenuContent {
public:
    // Set by the fixture before Initialize. With the default None the page would not match a tab.
    Type type = Type::None;
    // A child object that is switched in place of the page's own, so the component's object stays
    // active while its page is hidden.
    Ref<GameObject> menu;
    // Objects switched on and off together with the menu object.
    std::vector<Ref<GameObject>> extra;
    // Objects that go the other way: hidden while the page is shown and given back when it leaves.
    std::vector<Ref<GameObject>> disabled;
    // Also counts a request for a page that is already shown, which the active flag alone could
    // not tell from no call at all.
    int activations = 0;

    Type ContentType() const override { return type; }
    // A page whose menu object is not set, or no longer exists, counts as not shown.
    bool IsContentActive() const override { return menu && menu->activeSelf(); }
    void SetContentActive(bool value) override {
        if (value) ++activations;
        // The shared helper does the switching and keeps what the page hid, so the tests of the
        // disabled list exercise the menu's own code and not a copy in this class.
        SetMenuGOsActive(menu.Get(), extra, disabled, value);
    }
};

// Built at the first call and kept for the whole run. The last value is false for the two types
// whose items stay inactive in the shipped menu, the shop pop-up and the story.
const std::vector<MenuTemplates::TabSpec>& Tabs() {
    static const std::vector<MenuTemplates::TabSpec> tabs = {
        {Type::Shop, "ShopTab", "商店", MenuArt::TabShop(), true},
        {Type::DailyChallenge, "DailyChallengeTab", "每日挑战", MenuArt::TabDaily(), true},
        {Type::Home, "HomeTab", "主页", MenuArt::TabHome(), true},
        {Type::Town, "TownTab", "小镇", MenuArt::TabTown(), true},
        {Type::HotCase, "HotCaseTab", "热点悬案", MenuArt::TabHotCase(), true},
        {Type::ShopPopup, "ShopPopupTab", "", MenuArt::TabShop(), false},
        {Type::Story, "StoryTab", "故事", MenuArt::TabStory(), false}};
    return tabs;
}

// Wires a real switcher to the real tab bar and to five test pages. The tests then drive it
// through SetActiveContent or tab clicks and read the outcome with Shown and Item.
class PageSwitcherTest : public kittest::KitTest {
protected:
    void SetUp() override {
        KitTest::SetUp();
        // A static that outlives the test, so it is set here and again in TearDown. Off, it keeps
        // page switches from touching the daily-challenge dot.
        GameConfig::DailyChallengeEnable = false;
        tab = MenuTemplates::BuildTabBar(canvas, Tabs());
        content = GameObject::Create("MainMenuManager")->AddComponent<MainMenuContentManager>();
        // The tab bar and the page fields below must be filled before Initialize, which makes its
        // list of contents from them.
        content->_tab = tab;
        // Shop pop-up and hot case have no page yet: the switcher skips them.
        for (Type t : {Type::Home, Type::Town, Type::Shop, Type::DailyChallenge, Type::Story}) {
            auto* page = GameObject::Create(std::string("Page") + std::to_string(static_cast<int>(t)))
                             ->AddComponent<TestPage>();
            page->type = t;
            page->menu = GameObject::Create<RectTransform>("Menu", &page->gameObject());
            // Starts hidden, so that a page found active later was opened by the switcher.
            page->menu->SetActive(false);
            pages[t] = page;
        }
        content->_homeManager = pages[Type::Home];
        content->_townManager = pages[Type::Town];
        content->_menuShopManager = pages[Type::Shop];
        content->_dailyChallengeManager = pages[Type::DailyChallenge];
        content->_storyManager = pages[Type::Story];
        content->Initialize();
    }
    void TearDown() override {
        GameConfig::DailyChallengeEnable = false;
        KitTest::TearDown();
    }

    // The map is sorted by type, so the result has a fixed order whatever order the pages were
    // opened in. Comparing it with a one-element list checks two things at once: that page is
    // shown and the other four are not.
    std::vector<Type> Shown() const {
        std::vector<Type> shown;
        for (const auto& [t, p] : pages)
            if (p->IsContentActive()) shown.push_back(t);
        return shown;
    }
    MainMenuTabItem* Item(Type t) const { return tab->GetItem(t); }
    // Calls the button's handler directly, with no raycast and no frame in between, so a test can
    // look at the state in the same frame as the click.
    void Click(Type t) { Item(t)->_button->onClick.Invoke(); }
    // Adds a popup to the page's queue without showing it. It comes up when the page is next
    // opened, or when the popup before it starts to hide while the page is shown.
    Popup* Queue(Type t, const std::string& name) {
        Popup* p = kittest::MakePopup(canvas, name);
        pages[t]->PopupQueues().emplace_back(p);
        return p;
    }

    MainMenuTab* tab = nullptr;
    MainMenuContentManager* content = nullptr;
    // Plain pointers to components that belong to the engine's objects; the map does not own them.
    std::map<Type, TestPage*> pages;
};

TEST_F(PageSwitcherTest, InitializeListsTheSevenPagesInOrderAndOpensNone) {
    // Asserted because the loop below indexes the list up to the seventh entry.
    ASSERT_EQ(content->Contents().size(), 7u);
    // The two nulls stand for the types without a page. They keep their places in the list, so the
    // pages after them do not move up: Story stays at index 6.
    const std::vector<IMainMenuContent*> expected = {pages[Type::Home], pages[Type::Town], pages[Type::Shop], nullptr,
                                                     pages[Type::DailyChallenge], nullptr, pages[Type::Story]};
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(content->Contents()[i].Get(), expected[i]) << i;
    EXPECT_TRUE(Shown().empty());
    EXPECT_EQ(content->GetActiveContentType(), Type::None);
    for (const auto& item : tab->Items()) EXPECT_FALSE(item->ItemActiveState());
    EXPECT_EQ(content->GetContent(Type::HotCase), nullptr);
    EXPECT_EQ(content->GetTab(Type::Story), Item(Type::Story));
    // None has no item in the bar, so a caller has to expect null from GetTab.
    EXPECT_EQ(content->GetTab(Type::None), nullptr);
}

TEST_F(PageSwitcherTest, SetActiveContentShowsOnePageAndRemembersThePageBefore) {
    content->SetActiveContent(Type::Home);
    EXPECT_EQ(Shown(), std::vector<Type>{Type::Home});
    // No page was shown before this one, so there is none to remember.
    EXPECT_EQ(content->PrevActiveContentType, Type::None);
    EXPECT_TRUE(Item(Type::Home)->ItemActiveState());

    content->SetActiveContent(Type::Town);
    EXPECT_EQ(Shown(), std::vector<Type>{Type::Town});
    EXPECT_EQ(content->PrevActiveContentType, Type::Home);
    EXPECT_TRUE(Item(Type::Town)->ItemActiveState());
    EXPECT_FALSE(Item(Type::Home)->ItemActiveState());

    // The active tab's label shows, the others' do not.
    EXPECT_TRUE(Item(Type::Town)->_nameText->enabled());
    EXPECT_FALSE(Item(Type::Home)->_nameText->enabled());

    // Going back is a switch like any other and records the page it leaves: from Town with Home
    // remembered it opens Home and remembers Town. A second call would therefore return to Town.
    content->BackToPreviousContent();
    EXPECT_EQ(Shown(), std::vector<Type>{Type::Home});
    EXPECT_EQ(content->PrevActiveContentType, Type::Town);
}

TEST_F(PageSwitcherTest, TabClicksSwitchPagesButKeepThePreviousPage) {
    content->SetActiveContent(Type::Home);
    content->SetActiveContent(Type::Town);
    ASSERT_EQ(content->PrevActiveContentType, Type::Home);
    Click(Type::DailyChallenge);
    EXPECT_EQ(Shown(), std::vector<Type>{Type::DailyChallenge});
    Click(Type::Shop);
    EXPECT_EQ(Shown(), std::vector<Type>{Type::Shop});
    EXPECT_EQ(content->PrevActiveContentType, Type::Home) << "tab clicks leave it";
    // The order so far is Home, Town, then DailyChallenge and Shop by click. Back leads to Home,
    // because the clicks did not move the remembered page along; otherwise it would open
    // DailyChallenge.
    content->BackToPreviousContent();
    EXPECT_EQ(Shown(), std::vector<Type>{Type::Home});
}

TEST_F(PageSwitcherTest, BackWithNoPreviousPageOpensHome) {
    // The remembered type is still None here, and Home takes its place.
    content->BackToPreviousContent();
    EXPECT_EQ(Shown(), std::vector<Type>{Type::Home});
}

TEST_F(PageSwitcherTest, ThePageFollowsTheTapAsTheTabAnimationStarts) {
    content->SetActiveContent(Type::Home);
    // Lets the animation of Home's tab finish, so that the sizes checked below come from the click
    // alone.
    Seconds(1);
    Click(Type::Town);
    // Same frame: the tab's animation has not run a step.
    EXPECT_EQ(Shown(), std::vector<Type>{Type::Town});
    RectTransform* icon = Item(Type::Town)->_iconRectTransform.Get();
    EXPECT_NE(icon->sizeDelta(), Item(Type::Town)->_iconActiveRef->sizeDelta());
    // Enough for both tabs to settle: the new one takes the size and position of its active
    // reference, and the old one returns to its inactive size.
    Seconds(0.3);
    EXPECT_EQ(icon->sizeDelta(), Item(Type::Town)->_iconActiveRef->sizeDelta());
    EXPECT_EQ(icon->anchoredPosition(), Item(Type::Town)->_iconActiveRef->anchoredPosition());
    EXPECT_FLOAT_EQ(Item(Type::Town)->_activeBackgroundCanvasGroup->alpha(), 1.f);
    EXPECT_FLOAT_EQ(Item(Type::Home)->_activeBackgroundCanvasGroup->alpha(), 0.f);
    EXPECT_EQ(Item(Type::Home)->_iconRectTransform->sizeDelta(), Item(Type::Home)->_iconInactiveRef->sizeDelta());
}

TEST_F(PageSwitcherTest, AskingForTheShownPageShowsItAgainAndKeepsThePageBefore) {
    content->SetActiveContent(Type::Home);
    content->SetActiveContent(Type::Town);
    const int before = pages[Type::Town]->activations;
    // Queued after the page has opened, so it can come up only if the second request handles the
    // queue again.
    Popup* waiting = Queue(Type::Town, "Waiting");
    content->SetActiveContent(Type::Town);
    EXPECT_EQ(pages[Type::Town]->activations, before + 1);
    EXPECT_TRUE(waiting->IsShow()) << "its queue is shown";
    // Recording the shown page as its own predecessor would make the later Back stay on Town.
    EXPECT_EQ(content->PrevActiveContentType, Type::Home) << "not the page itself";
    content->BackToPreviousContent();
    EXPECT_EQ(Shown(), std::vector<Type>{Type::Home});
}

TEST_F(PageSwitcherTest, ATypeWithoutATabChangesNoPage) {
    content->SetActiveContent(Type::Home);
    // Without a tab for the type the shown page is left as it is, yet the tab items are all
    // switched to inactive.
    content->SetActiveContent(Type::None);
    EXPECT_EQ(Shown(), std::vector<Type>{Type::Home});
    for (const auto& item : tab->Items()) EXPECT_FALSE(item->ItemActiveState());
}

TEST_F(PageSwitcherTest, ATabWithoutAPageHidesEveryPage) {
    content->SetActiveContent(Type::Home);
    // The opposite case to a type without a tab: HotCase has an item but no page, so its tab
    // lights up and Home is still hidden.
    content->SetActiveContent(Type::HotCase);
    EXPECT_TRUE(Shown().empty());
    EXPECT_TRUE(Item(Type::HotCase)->ItemActiveState());
}

TEST_F(PageSwitcherTest, QueuedPopupsShowInOrderEachAsThePreviousStartsToHide) {
    Popup* first = Queue(Type::Home, "First");
    Popup* second = Queue(Type::Home, "Second");
    Popup* third = Queue(Type::Home, "Third");
    content->SetActiveContent(Type::Home);
    EXPECT_TRUE(first->IsShow());
    EXPECT_FALSE(second->IsShow());
    // A popup leaves the queue when it is shown, not when it is closed: of three, two are left
    // while the first is up.
    EXPECT_EQ(pages[Type::Home]->PopupQueues().size(), 2u);
    Seconds(1);

    first->AnimateHide();
    Frames(1);  // the hide's first step: its on-hide action
    EXPECT_TRUE(second->IsShow()) << "shown as the first starts to fade";
    EXPECT_GT(first->_canvasGroup->alpha(), 0.f) << "the first is still fading";
    EXPECT_FALSE(third->IsShow());
    Seconds(1);
    second->AnimateHide();
    Frames(1);
    EXPECT_TRUE(third->IsShow());
    EXPECT_TRUE(pages[Type::Home]->PopupQueues().empty());
    Seconds(1);
    third->AnimateHide();
    Seconds(1);
    // Each once: nothing comes back.
    EXPECT_FALSE(first->IsShow());
    EXPECT_FALSE(second->IsShow());
    EXPECT_FALSE(third->IsShow());
}

TEST_F(PageSwitcherTest, APageWithAnEmptyQueueOpensWithNoPopup) {
    Popup* elsewhere = Queue(Type::Town, "Elsewhere");
    content->SetActiveContent(Type::Home);
    EXPECT_FALSE(elsewhere->IsShow()) << "waits for its own page";
    content->SetActiveContent(Type::Town);
    EXPECT_TRUE(elsewhere->IsShow());
}

TEST_F(PageSwitcherTest, LeavingThePageStopsTheChainUntilItOpensAgain) {
    Popup* first = Queue(Type::Home, "First");
    Popup* second = Queue(Type::Home, "Second");
    content->SetActiveContent(Type::Home);
    ASSERT_TRUE(first->IsShow());
    Seconds(1);
    // Leaving the page does not advance its queue. Whether the next popup follows is decided when
    // the first one starts to hide, and by then Home is no longer shown.
    content->SetActiveContent(Type::Town);
    first->AnimateHide();
    Seconds(1);
    EXPECT_FALSE(second->IsShow()) << "its page is not shown";
    // The second popup has to stay queued rather than be dropped, or the return to Home below
    // would have nothing to show.
    ASSERT_EQ(pages[Type::Home]->PopupQueues().size(), 1u);
    content->SetActiveContent(Type::Home);
    EXPECT_TRUE(second->IsShow());
}

TEST_F(PageSwitcherTest, APopupDestroyedWhileItWaitedIsPassedOver) {
    Popup* gone = Queue(Type::Home, "Gone");
    Popup* next = Queue(Type::Home, "Next");
    // The page's queue still has its entry for the destroyed popup. Opening the page must step
    // over it and show the next one in the same go.
    DestroyImmediate(&gone->gameObject());
    content->SetActiveContent(Type::Home);
    EXPECT_TRUE(next->IsShow());
}

TEST_F(PageSwitcherTest, DisabledObjectsVanishWithThePageAndComeBackAsTheyWere) {
    GameObject* counter = GameObject::Create<RectTransform>("EnergyCounter", canvas);
    GameObject* keptHidden = GameObject::Create<RectTransform>("KeptHidden", canvas);
    // Hidden before the page ever opens, so the page must not take credit for it and switch it on
    // later.
    keptHidden->SetActive(false);
    GameObject* extra = GameObject::Create<RectTransform>("Extra", canvas);
    extra->SetActive(false);
    TestPage* home = pages[Type::Home];
    home->disabled = {Ref<GameObject>(counter), Ref<GameObject>(keptHidden)};
    home->extra = {Ref<GameObject>(extra)};

    // Hiding a page that never hid them changes nothing (a page's own start).
    home->SetContentActive(false);
    EXPECT_TRUE(counter->activeSelf());
    EXPECT_FALSE(keptHidden->activeSelf());

    content->SetActiveContent(Type::Home);
    EXPECT_FALSE(counter->activeSelf());
    EXPECT_FALSE(keptHidden->activeSelf());
    EXPECT_TRUE(extra->activeSelf());
    // Shown again while shown: what it hid stays remembered as it was before.
    content->SetActiveContent(Type::Home);

    content->SetActiveContent(Type::Town);
    // The second activation above found the counter already hidden. Had it recorded that as the
    // earlier state, the counter would stay off here.
    EXPECT_TRUE(counter->activeSelf()) << "given back";
    EXPECT_FALSE(keptHidden->activeSelf()) << "hidden by something else: not switched on for other pages";
    EXPECT_FALSE(extra->activeSelf());

    // Taken off the list while hidden by the page: still given back.
    content->SetActiveContent(Type::Home);
    // The list no longer names the counter, so giving it back has to rest on what the page
    // remembered when it hid it.
    home->disabled.clear();
    content->SetActiveContent(Type::Town);
    EXPECT_TRUE(counter->activeSelf());
}

TEST_F(PageSwitcherTest, TheDailyChallengeDotNeedsTheSwitchAndAnotherTab) {
    // Without a game manager the feature reads as locked: the dot goes off
    // whenever the switch is on, and is left alone with the switch off.
    MainMenuTabItem* daily = Item(Type::DailyChallenge);
    // Switched on by hand, so that a dot left alone and a dot switched off give different results
    // below.
    daily->SetNotifActive(true);
    content->SetActiveContent(Type::Home);
    EXPECT_TRUE(daily->_notifGO->activeSelf()) << "switch off: untouched";
    GameConfig::DailyChallengeEnable = true;
    content->SetActiveContent(Type::Town);
    EXPECT_FALSE(daily->_notifGO->activeSelf());
}

} // namespace
