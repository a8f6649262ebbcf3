// Host-platform rewards: the claim rules of the three entry routes across days
// and time zones, their analytics labels, the stored record and its "never"
// dates, claims that cannot be granted, the screen's add-to-desktop and
// add-to-favourites answers, and which objects PlatformUI shows.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Template.h"
#include "features/platform_rewards/PlatformFeaturesData.h"
#include "features/platform_rewards/PlatformFeaturesScreen.h"
#include "features/platform_rewards/PlatformFeaturesSystem.h"
#include "features/platform_rewards/PlatformUI.h"
#include "platform_sdk/Analytics.h"
#include "platform_sdk/BR.h"
#include "platform_sdk/Impl/Debugging/Implementation.h"
#include "services/GameInventoryManager.h"
#include "tests/features/FeatureFixture.h"
#include "ui_kit/KitLinks.h"

namespace {

using namespace featuretest;
using Brelith::BR;
using T = PlatformFeaturesType;

// Seconds, the unit of both the zone offsets and the epochs used below.
constexpr int64_t kHour = 3600;

// A debugging host whose add-to-desktop and add-to-favourites answer as told.
class ScriptedHost : public Brelith::Impl::Debugging::Implementation {
public:
    // With None neither callback runs, like a host that never answers. The caller must then not
    // count the action as done.
    enum class Answer { Success, Failure, None };
    Answer desktop = Answer::Success, favorite = Answer::Success;
    // What the host says when asked whether the shortcut exists. It is separate from the answer to
    // the add call, so a test has to set both to agree.
    bool onDesktop = false;
    // Answers inside the call, before it returns to the screen.
    void AddToDesktop(Callback onSuccess, Callback onFail) override { Reply(desktop, onSuccess, onFail); }
    eng::Task<bool> HasAddedToDesktop() override { return eng::Task<bool>::FromResult(onDesktop); }
    void AddToFavorite(Callback onSuccess, Callback onFail) override { Reply(favorite, onSuccess, onFail); }

private:
    // An empty callback is skipped, so a caller may leave out either one.
    static void Reply(Answer a, Callback& onSuccess, Callback& onFail) {
        if (a == Answer::Success && onSuccess) onSuccess.Run();
        if (a == Answer::Failure && onFail) onFail.Run();
    }
};

// The game manager's grant: the items go into the item store.
class GrantingGameManager : public FakeGameManager {
public:
    eng::Ref<GameInventoryManager> inventory;
    // The base call records the grant for the tests to read. Without an inventory the items are
    // recorded but stored nowhere.
    void ProcessGameItems(const GameItemList& items) override {
        FakeGameManager::ProcessGameItems(items);
        if (inventory) inventory->ProcessGameItems(items);
    }
};

// Wires the reward system to a real item store through the granting game manager. The host layer
// and the reward system are shared by the whole process, so they are reset before and after each
// test.
class PlatformRewardsTest : public FeatureTest {
protected:
    void SetUp() override {
        FeatureTest::SetUp();
        BR::Reset();
        PlatformFeaturesSystem::Reset();
        game = Add<GrantingGameManager>("GameManager");
        FeatureLinks::SetGameManager(game);
        inventory = game->gameObject().AddComponent<GameInventoryManager>();
        game->inventory = eng::Ref<GameInventoryManager>(inventory);
        GameInventoryManager::Values values;
        // The ids 701 and 702 are the ones the reward configs below name. The store must know an
        // id to take its item, and the test with 999 relies on its absence here.
        for (auto [type, id] : {std::pair{GameItemType::Coin, "701"}, std::pair{GameItemType::Hammer, "702"}}) {
            InventoryItemDef def;
            def.ItemType = type;
            def.VaviId = id;
            values._definitions.push_back(def);
        }
        inventory->ApplyValues(values);
        inventory->Initialize();
        // The reward system needs two links: the game manager to grant through and the item store.
        // Each can be cut on its own, which the test of failed claims does.
        KitLinks::SetInventoryManager(inventory);
        PlatformFeaturesSystem::Instance().SetRewardConfigs(Configs());
    }
    void TearDown() override {
        PlatformFeaturesSystem::Reset();
        // Clears the link before the base TearDown, so no pointer to this test's inventory is left
        // behind for the next one.
        KitLinks::SetInventoryManager(nullptr);
        BR::Reset();
        FeatureTest::TearDown();
    }
    // First rewards 200 coins and 2 hammers, daily ones 50 coins, on every route.
    static PlatformFeaturesRewardConfigs Configs() {
        // Amounts differ between first and daily rewards, so the coin total alone tells which kind
        // was paid.
        auto r = [](std::vector<PlatformRewardEntry> e) { return PlatformFeaturesRewardConfigs::FromEntries(e, "test"); };
        PlatformFeaturesRewardConfigs c;
        c.FirstAddToDeskReward = c.FirstEnterFromSideBarReward = c.FirstFavoriteReward =
            r({{"701", 200}, {"702", 2}});
        c.DailyAddToDeskReward = c.DailyEnterFromSideBarReward = c.DailyEnterFromFavoriteReward = r({{"701", 50}});
        return c;
    }
    // Fetched anew at each use, because Relaunch replaces the instance and a reference kept across
    // it would be stale.
    static PlatformFeaturesSystem& System() { return PlatformFeaturesSystem::Instance(); }
    // The analytics labels of "平台能力" queued so far, oldest first.
    static std::vector<std::string> Labels() {
        std::vector<std::string> labels;
        auto& queue = Brelith::Analytics::MessageQueue();
        // Walks the analytics queue as it is stored in Prefs, from its oldest index up to, but not
        // including, the next free one.
        for (auto i = queue.StartIdx(); i < queue.Idx(); ++i) {
            auto stored = eng::ParseJson(eng::Prefs::GetString(queue.Key(i)), "test");
            // Entries that do not parse and events of another name are passed over, so the counts
            // cover this feature's labels alone.
            if (!stored || stored->value("name", "") != PlatformFeaturesSystem::EventName) continue;
            // The data field is JSON held as text inside the stored JSON, so it needs a second
            // parse. If that fails the entry still counts, with an empty label.
            auto data = eng::ParseJson(stored->value("data", ""), "test");
            labels.push_back(data ? data->value("label", "") : "");
        }
        return labels;
    }
    int Coins() const { return inventory->GetItemQuantity(GameItemType::Coin); }
    // A new process: the record read again, the system made anew.
    static void Relaunch() {
        PlatformFeaturesSystem::Reset();
        Reload();
        PlatformFeaturesSystem::Instance().SetRewardConfigs(Configs());
    }

    GrantingGameManager* game = nullptr;
    GameInventoryManager* inventory = nullptr;
};

TEST_F(PlatformRewardsTest, EachRoutePaysItsFirstRewardOnceThenOneDailyRewardPerCalendarDay) {
    // The steps run in order on one record, so the coins are a running total: three first rewards
    // of 200 and three daily ones of 50 make 750. The desktop claim at 00:01 comes about twelve
    // hours after the last paid one and is still due, since calendar days count and not 24 hours.
    struct Step {
        const char* what;
        DateTime now;
        T type;
        bool granted;
        int coins;  // coins held afterwards
        const char* label;  // the reward's analytics label, "" when nothing was given
    } steps[] = {
        {"first desktop claim", DateTime(2025, 3, 5, 12), T::DeskTop, true, 200, "领取添加桌面首次奖励"},
        {"again the same day", DateTime(2025, 3, 5, 23, 59), T::DeskTop, false, 200, ""},
        {"first sidebar claim the same day", DateTime(2025, 3, 5, 23, 59), T::SideBar, true, 400,
         "领取侧边栏进入首次奖励"},
        {"the next day just after midnight", DateTime(2025, 3, 6, 0, 1), T::DeskTop, true, 450, "领取桌面进入每日奖励"},
        {"a second daily claim that day", DateTime(2025, 3, 6, 18), T::DeskTop, false, 450, ""},
        {"the sidebar's daily reward", DateTime(2025, 3, 6, 18), T::SideBar, true, 500, "领取侧边栏进入每日奖励"},
        {"favourites' first reward", DateTime(2025, 3, 6, 18), T::Favorite, true, 700, "领取添加收藏首次奖励"},
        {"a week later", DateTime(2025, 3, 13, 8), T::Favorite, true, 750, "领取收藏进入每日奖励"},
        {"share has no reward", DateTime(2025, 3, 13, 8), T::Share, false, 750, ""},
        {"nor feedback", DateTime(2025, 3, 13, 8), T::FeedBack, false, 750, ""},
        {"nor none", DateTime(2025, 3, 13, 8), T::None, false, 750, ""},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        SetNow(s.now);
        // Earlier steps have queued labels too, so each step looks at what was added after this
        // count.
        const size_t before = Labels().size();
        // Asked before the claim, because a granted claim changes the answer. HasReward and
        // GiveRewards have to agree on each step.
        const bool due = System().HasReward(s.type);
        EXPECT_EQ(due, s.granted);
        EXPECT_EQ(System().GiveRewards(s.type), s.granted);
        EXPECT_EQ(Coins(), s.coins);
        // Holds for both outcomes: a paid claim uses the reward up, and a refused one had none to
        // begin with.
        EXPECT_FALSE(System().HasReward(s.type));
        const auto labels = Labels();
        if (*s.label) {
            ASSERT_EQ(labels.size(), before + 1);
            EXPECT_EQ(labels.back(), s.label);
        } else {
            EXPECT_EQ(labels.size(), before);
        }
    }
    // Hammers come with the first rewards alone, two for each of the three routes.
    EXPECT_EQ(inventory->GetItemQuantity(GameItemType::Hammer), 6);
}

TEST_F(PlatformRewardsTest, TheRewardLabelsOfEachRoute) {
    // A route without a reward gives an empty string and not a null pointer, which the string
    // comparison below would tell apart.
    struct Case {
        T type;
        const char* first;
        const char* daily;
    } cases[] = {
        {T::DeskTop, "领取添加桌面首次奖励", "领取桌面进入每日奖励"},
        {T::SideBar, "领取侧边栏进入首次奖励", "领取侧边栏进入每日奖励"},
        {T::Favorite, "领取添加收藏首次奖励", "领取收藏进入每日奖励"},
        {T::Share, "", ""},
        {T::None, "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_STREQ(PlatformFeaturesSystem::RewardLabel(c.type, true), c.first) << ToString(c.type);
        EXPECT_STREQ(PlatformFeaturesSystem::RewardLabel(c.type, false), c.daily) << ToString(c.type);
    }
}

TEST_F(PlatformRewardsTest, AZoneChangePaysNeitherTwiceNorNever) {
    // Each case: a claim at `claimed` (UTC epoch) in zone `zoneA`, the app
    // started again at `later` in zone `zoneB`; due = whether a reward is due then.
    const int64_t noonUtc = DateTimeExtension::ToEpoch64(DateTime(2025, 3, 5, 12));
    struct Case {
        const char* what;
        int64_t zoneA, claimed, zoneB, later;
        bool due;
    } cases[] = {
        {"east to west, the same local date", 8 * kHour, noonUtc, -5 * kHour, noonUtc + kHour, false},
        {"west to east, the same local date", -5 * kHour, noonUtc - 6 * kHour, 8 * kHour, noonUtc - 5 * kHour, false},
        {"west to east, the next local date", -5 * kHour, noonUtc, 14 * kHour, noonUtc + kHour, true},
        {"east to west, the previous local date", 14 * kHour, noonUtc - kHour, -11 * kHour, noonUtc, false},
        {"east to west, a day later there", 8 * kHour, noonUtc, -5 * kHour, noonUtc + 24 * kHour, true},
        {"the same zone, the next date", 8 * kHour, noonUtc, 8 * kHour, noonUtc + 16 * kHour, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each row needs a record without claims. The stored text is deleted before Relaunch,
        // which would otherwise read the last row's claim back.
        eng::Prefs::DeleteAll();
        Relaunch();
        DateTime::SetUtcOffsetOverride(c.zoneA);
        SetNowEpoch(c.claimed);
        // This takes the first reward, so whatever is due later in the row is the daily one.
        ASSERT_TRUE(System().GiveRewards(T::SideBar));
        DateTime::SetUtcOffsetOverride(c.zoneB);
        SetNowEpoch(c.later);
        // Restarted after the zone has changed, so the stored date is read under the new offset.
        Relaunch();
        EXPECT_TRUE(System().FeaturesData().IsClaimedSideBarFirstReward());
        EXPECT_EQ(System().HasReward(T::SideBar), c.due);
        EXPECT_EQ(System().GiveRewards(T::SideBar), c.due);
    }
}

TEST_F(PlatformRewardsTest, TheRecordTextAndItsNeverDatesReadBackTheSameInEveryZone) {
    DateTime::SetUtcOffsetOverride(8 * kHour);
    // ToEpoch64 takes the time as UTC even with the override set, so 02:00 becomes 10:00 at +8 and
    // the local date is still 5 March.
    SetNowEpoch(DateTimeExtension::ToEpoch64(DateTime(2025, 3, 5, 2)));  // 10:00 there
    ASSERT_TRUE(System().GiveRewards(T::DeskTop));
    const std::string text = Stored<PlatformFeaturesData>();
    EXPECT_NE(text.find(R"("IsClaimedDesktopFirstReward":true)"), std::string::npos) << text;
    // The claim is stored as its local date at midnight with the offset of that moment, not as the
    // time of the claim. A date that was never set, as in the next check, carries no offset.
    EXPECT_NE(text.find(R"("LastDesktopRewardTime":"2025-03-05T00:00:00+08:00")"), std::string::npos) << text;
    EXPECT_NE(text.find(R"("LastSideBarRewardTime":"0001-01-01T00:00:00")"), std::string::npos) << text;
    EXPECT_NE(text.find(R"("FileName":"PlatformFeaturesData")"), std::string::npos) << text;

    // The date has to be taken as written, whatever the zone. Converted, midnight at +8 would be
    // 11:00 on 4 March at -5, and the claim would move back a day.
    for (int64_t zone : {-12 * kHour, -5 * kHour, int64_t{0}, 9 * kHour, 14 * kHour}) {
        SCOPED_TRACE(zone);
        DateTime::SetUtcOffsetOverride(zone);
        PlatformFeaturesData read;
        eng::LogCapture log;
        EXPECT_TRUE(read.Deserialize(text));
        EXPECT_EQ(Lines(log, eng::LogLevel::Warning), 0);
        EXPECT_TRUE(read.IsClaimedDesktopFirstReward());
        EXPECT_EQ(read.LastDesktopRewardTime(), DateTime(2025, 3, 5));
        EXPECT_EQ(read.LastSideBarRewardTime(), DateTime::MinValue());
    }
}

TEST_F(PlatformRewardsTest, OlderNeverDatesWithAZoneAndBrokenDatesKeepTheFlags) {
    struct Case {
        const char* what;
        const char* date;
        // The value Deserialize returns. A broken date makes it false and reads as never, but the
        // rest of the record is still taken.
        bool clean;
        DateTime read;
    } cases[] = {
        {"never with an east offset", "0001-01-01T00:00:00+08:00", true, DateTime::MinValue()},
        {"never with a west offset", "0001-01-01T00:00:00-05:00", true, DateTime::MinValue()},
        {"a date in UTC", "2025-03-04T00:00:00Z", true, DateTime(2025, 3, 4)},
        {"a date with milliseconds", "2025-03-04T00:00:00.250+01:00", true, DateTime(2025, 3, 4)},
        {"no date", "yesterday", false, DateTime::MinValue()},
        {"a day that does not exist", "2025-02-30T00:00:00", false, DateTime::MinValue()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A zone west of the dates in the table, where converting would show: midnight UTC on 4
        // March is 19:00 on 3 March here.
        DateTime::SetUtcOffsetOverride(-5 * kHour);
        // One date varies between rows. The flags and the desktop date around it are good, so the
        // checks can show that a bad neighbour does not harm them.
        const std::string text = std::string(R"({"Version":3,"IsClaimedFavoriteFirstReward":true,)") +
                                 R"("IsClaimedSideBarFirstReward":false,"IsClaimedDesktopFirstReward":true,)" +
                                 R"("LastFavoriteRewardTime":")" + c.date + R"(",)" +
                                 R"("LastSideBarRewardTime":"0001-01-01T00:00:00",)" +
                                 R"("LastDesktopRewardTime":"2025-03-04T00:00:00+08:00","FileName":"PlatformFeaturesData"})";
        PlatformFeaturesData read;
        eng::LogCapture log;
        EXPECT_EQ(read.Deserialize(text), c.clean);
        // The warning has to name the damaged field, and must be absent when the date was
        // readable.
        EXPECT_EQ(Lines(log, eng::LogLevel::Warning, "LastFavoriteRewardTime") > 0, !c.clean);
        EXPECT_TRUE(read.IsClaimedFavoriteFirstReward());
        EXPECT_TRUE(read.IsClaimedDesktopFirstReward());
        EXPECT_EQ(read.LastFavoriteRewardTime(), c.read);
        EXPECT_EQ(read.LastDesktopRewardTime(), DateTime(2025, 3, 4));
    }
}

TEST_F(PlatformRewardsTest, AClaimThatCannotBeGrantedIsNotMarked) {
    // Each row breaks one thing the grant depends on. The order being tested is grant first and
    // mark second, because a claim marked without its items would be lost to the player.
    struct Case {
        const char* what;
        bool gameManager, store;
        std::string item;
    } cases[] = {
        {"no game manager", false, true, "701"},
        {"no item store", true, false, "701"},
        {"an item the store does not know", true, true, "999"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        eng::Prefs::DeleteAll();
        // Also puts the usual rewards back, so the row's own first reward is set after it.
        Relaunch();
        PlatformFeaturesRewardConfigs configs = Configs();
        configs.FirstAddToDeskReward = PlatformFeaturesRewardConfigs::FromEntries({{c.item, 5}}, "test");
        System().SetRewardConfigs(configs);
        // Both links are set in each row, present or not, so no row depends on how the last one
        // left them.
        FeatureLinks::SetGameManager(c.gameManager ? game : nullptr);
        KitLinks::SetInventoryManager(c.store ? inventory : nullptr);
        // Coins pile up from row to row, since each row ends with a paid reward of 200, so the
        // checks compare with this count.
        const int coins = Coins();
        eng::LogCapture log;
        EXPECT_FALSE(System().GiveRewards(T::DeskTop));
        EXPECT_EQ(Lines(log, eng::LogLevel::Warning, "nothing is given or marked"), 1);
        EXPECT_EQ(Coins(), coins);
        EXPECT_FALSE(System().FeaturesData().IsClaimedDesktopFirstReward());
        // HasReward looks at what has been claimed and not at whether a grant could succeed, so it
        // stays true here.
        EXPECT_TRUE(System().HasReward(T::DeskTop));
        // Once it can be granted, the first reward is still there to claim.
        FeatureLinks::SetGameManager(game);
        KitLinks::SetInventoryManager(inventory);
        System().SetRewardConfigs(Configs());
        EXPECT_TRUE(System().GiveRewards(T::DeskTop));
        EXPECT_EQ(Coins(), coins + 200);
        EXPECT_TRUE(System().FeaturesData().IsClaimedDesktopFirstReward());
    }
}

TEST_F(PlatformRewardsTest, ADateFarAheadCountsAsTodaySoTheNextDayPaysAgain) {
    ASSERT_TRUE(System().GiveRewards(T::Favorite));
    // Like a claim made while the device's clock was years ahead. Taken as it is, it would hold
    // back the daily reward until 2031.
    System().FeaturesData().SetLastFavoriteRewardTime(DateTime(2031, 1, 1));
    Relaunch();
    // On loading, a date in the future is brought back to the current day, which is 5 March on the
    // fixture's clock. The next day is then later again and pays.
    EXPECT_EQ(System().FeaturesData().LastFavoriteRewardTime(), DateTime(2025, 3, 5));
    SetNow(DateTime(2025, 3, 6, 9));
    EXPECT_TRUE(System().HasReward(T::Favorite));
}

// ---- the screen ----

class PlatformScreenTest : public PlatformRewardsTest {
protected:
    void SetUp() override {
        PlatformRewardsTest::SetUp();
        auto owned = std::make_unique<ScriptedHost>();
        // Taken before the move, after which the unique pointer is empty. The host layer owns the
        // object from then on, and the tests use this pointer to change its answers.
        host = owned.get();
        BR::UseHostForTests(std::move(owned));
        screen = eng::Instantiate(PlatformFeaturesScreen::Prefab())->GetComponent<PlatformFeaturesScreen>();
        // Set once more now that the screen exists, so the tests can count on these amounts
        // whatever building the screen did.
        System().SetRewardConfigs(Configs());
    }
    // The screen's refreshes run over frames, so its buttons are read after they have finished. It
    // gives up after five frames without a complaint, and the expectations that follow would then
    // show the old state.
    void Settle() {
        for (int i = 0; i < 5 && screen->RefreshesRunning() > 0; ++i) Frames(1);
    }
    // A missing button counts as not shown. This looks at the button's own active flag and not at
    // its parents.
    bool Shown(const eng::Ref<eng::Button>& b) const { return b && b->gameObject().activeSelf(); }

    ScriptedHost* host = nullptr;
    PlatformFeaturesScreen* screen = nullptr;
};

TEST_F(PlatformScreenTest, AddingToTheDesktopCountsOnlyWhenTheHostSaysSo) {
    // Both systems are expected to behave alike. A host that gives no answer is treated like a
    // failure, except that no result is logged.
    struct Case {
        const char* what;
        BR::RuntimeOS os;
        ScriptedHost::Answer answer;
        bool counted;
        const char* logged;  // the label after "点击添加桌面", "" for none
    } cases[] = {
        {"Android, success", BR::RuntimeOS::Android, ScriptedHost::Answer::Success, true, "添加桌面成功"},
        {"Android, failure", BR::RuntimeOS::Android, ScriptedHost::Answer::Failure, false, "添加桌面失败"},
        {"Android, no answer", BR::RuntimeOS::Android, ScriptedHost::Answer::None, false, ""},
        {"iOS, success", BR::RuntimeOS::Ios, ScriptedHost::Answer::Success, true, "添加桌面成功"},
        {"iOS, failure", BR::RuntimeOS::Ios, ScriptedHost::Answer::Failure, false, "添加桌面失败"},
        {"iOS, no answer", BR::RuntimeOS::Ios, ScriptedHost::Answer::None, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The screen remembers which routes were entered, so a row that counted would carry over
        // into the next. No reward is claimed in this loop, so the record needs no reset.
        eng::DestroyImmediate(&screen->gameObject());
        screen = eng::Instantiate(PlatformFeaturesScreen::Prefab())->GetComponent<PlatformFeaturesScreen>();
        BR::SetOS(c.os);
        host->desktop = c.answer;
        // The host's report is made to agree with the expected outcome, so the answer to the tap
        // and a later question about the shortcut do not contradict each other.
        host->onDesktop = c.counted;
        screen->OnFeaturesButtonClick(T::DeskTop);
        Settle();
        ASSERT_TRUE(screen->_desktop.root->activeSelf());
        // Counted with the popup already open, so the comparison covers the labels of the add tap
        // and nothing from opening it.
        const size_t before = Labels().size();
        screen->OnAddToDesktopClick();
        Settle();
        EXPECT_EQ(screen->Entered(T::DeskTop), c.counted);
        // The tap itself is logged whatever the host answers, and the result follows as a second
        // label when there is one.
        std::vector<std::string> expected{"点击添加桌面"};
        if (*c.logged) expected.push_back(c.logged);
        const auto labels = Labels();
        EXPECT_EQ(std::vector<std::string>(labels.begin() + static_cast<long>(before), labels.end()), expected);
        // Claimable only once added and entered through it.
        EXPECT_EQ(Shown(screen->_desktop.claimButton), c.counted);
        // The popup offers one of the two buttons at a time: add while the route has not been
        // entered, claim afterwards.
        EXPECT_EQ(Shown(screen->_desktop.actionButton), !c.counted);
        EXPECT_EQ(screen->_desktop.claimButton->interactable(), c.counted);
    }
}

TEST_F(PlatformScreenTest, FavouritesCountOnlyWhenTheHostSaysSo) {
    // The first try gets no answer and the second succeeds on the same screen, which shows that an
    // unanswered tap does not block the next one.
    host->favorite = ScriptedHost::Answer::None;
    screen->OnFeaturesButtonClick(T::Favorite);
    Settle();
    screen->OnAddToFavoriteClick();
    Settle();
    EXPECT_FALSE(screen->Entered(T::Favorite));
    // The first reward is unclaimed and so already due, but the claim stays locked until the route
    // has been entered.
    EXPECT_FALSE(screen->_favorite.claimButton->interactable());
    host->favorite = ScriptedHost::Answer::Success;
    screen->OnAddToFavoriteClick();
    Settle();
    EXPECT_TRUE(screen->Entered(T::Favorite));
    EXPECT_TRUE(screen->_favorite.claimButton->interactable());
    screen->OnFavoriteRewardClaimButtonClick();
    Settle();
    EXPECT_EQ(Coins(), 200);
    // The first reward was taken just now and the daily one is not due on the same day, so the
    // button locks again.
    EXPECT_FALSE(screen->_favorite.claimButton->interactable());
    const auto labels = Labels();
    // The add tap appears twice and its success once, because the first tap had no answer.
    EXPECT_EQ(labels, (std::vector<std::string>{"主界面按钮点击_收藏游戏", "点击收藏游戏", "点击收藏游戏", "添加收藏成功",
                                                "领取添加收藏首次奖励"}));
}

TEST_F(PlatformScreenTest, EnteringThroughARouteWithARewardOpensItsPopupAndCloseHidesIt) {
    // No button is tapped here. Entering through the route opens the popup by itself because a
    // reward is due, and since the route is already entered it goes straight to the claim button.
    screen->OnEnterFromSidebar();
    Settle();
    EXPECT_EQ(screen->CurrentType(), T::SideBar);
    EXPECT_TRUE(screen->_sideBar.root->activeSelf());
    EXPECT_TRUE(Shown(screen->_sideBar.claimButton));
    EXPECT_FALSE(Shown(screen->_sideBar.actionButton));
    screen->OnSidebarRewardClaimButtonClick();
    Settle();
    EXPECT_FALSE(screen->_sideBar.claimButton->interactable());
    screen->HidePopup();
    Settle();
    // Closing has to clear the current type as well as hide the popup and the overlay.
    EXPECT_EQ(screen->CurrentType(), T::None);
    EXPECT_FALSE(screen->_sideBar.root->activeSelf());
    EXPECT_FALSE(screen->_overlay->gameObject().activeSelf());
    // Entered again the same day: nothing is due, nothing opens.
    screen->OnEnterFromSidebar();
    Settle();
    EXPECT_FALSE(screen->_sideBar.root->activeSelf());
    const auto labels = Labels();
    // Entering is logged first, before anything the popup adds. The last label is the second
    // entry, which is logged although it opened nothing.
    EXPECT_EQ(labels.front(), "从侧边栏进入游戏");
    EXPECT_EQ(labels.back(), "从侧边栏进入游戏");
}

// ---- PlatformUI ----

TEST(PlatformUITest, WhichEntriesShowAnObject) {
    using P = MiniGamePlatform;
    using O = SystemOS;
    // Matches gets the platform and the system as arguments, so the table needs no host or engine
    // set up.
    struct Case {
        const char* what;
        // One matching entry is enough to show the object, and an entry matches when both its
        // platform and its system do. All fits anything, while None fits just the debugging host.
        // IOS in the platform place is about the system: it matches on WeChat under iOS and not on
        // WeChat under Android.
        std::vector<PlatformSettings> settings;
        P platform;
        O os;
        bool shown;
    } cases[] = {
        {"no entries", {}, P::None, O::Android, false},
        {"all platforms, all systems", {{P::All, O::All}}, P::None, O::Android, true},
        {"all platforms on WeChat iOS", {{P::All, O::All}}, P::Wechat, O::IOS, true},
        {"all platforms, Android only, on iOS", {{P::All, O::Android}}, P::Stark, O::IOS, false},
        {"the debugging host's entry", {{P::None, O::All}}, P::None, O::IOS, true},
        {"the debugging host's entry on a host", {{P::None, O::All}}, P::Wechat, O::Android, false},
        {"Stark only, on Stark", {{P::Stark, O::All}}, P::Stark, O::Android, true},
        {"Stark only, on Kwai", {{P::Stark, O::All}}, P::Kwai, O::Android, false},
        {"iOS entry on an iOS system", {{P::IOS, O::All}}, P::Wechat, O::IOS, true},
        {"iOS entry on Android", {{P::IOS, O::All}}, P::Wechat, O::Android, false},
        {"the second entry matches", {{P::Kwai, O::All}, {P::Wechat, O::Android}}, P::Wechat, O::Android, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PlatformUI::Matches(c.settings, c.platform, c.os), c.shown) << c.what;
}

} // namespace
