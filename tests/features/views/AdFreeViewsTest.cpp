// The ad-free missions' views: the rows' rewards and states (claimed rows
// follow a claim further down at once), the count and bar out of ten, the
// time left, and the entry button that stays off.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/DateTime.h"
#include "engine/core/GameObject.h"
#include "features/ad_free/AdFreeViewTemplates.h"
#include "features/ad_free/RemoveIntAdButton.h"
#include "features/ad_free/RemoveIntAdManager.h"
#include "features/ad_free/RemoveIntAdMissionItem.h"
#include "features/ad_free/RemoveIntAdPopup.h"
#include "tests/features/views/ViewsFixture.h"

using namespace eng;

namespace {

// Runs the popup against a real manager with three missions. Tests change the manager's state and
// then look at the rows, so they cover the whole path from a watched video or a tap to the text on
// screen.
class AdFreeViewsTest : public viewtest::ViewsTest {
protected:
    void SetUp() override {
        ViewsTest::SetUp();
        Open();
        manager = GameObject::Create("RemoveIntAdManager")->AddComponent<RemoveIntAdManager>();
        RemoveIntAdManager::Values v;
        // Each pair is the number of videos needed and the reward in seconds. 3599 and 3600 sit on
        // either side of the step from minutes to hours.
        for (auto [require, reward] : std::vector<std::pair<int, int>>{{1, 600}, {3, 3599}, {10, 3600}})
            v._configs.push_back({require, reward, ""});
        manager->ApplyValues(v);
        popup = AdFreeViewTemplates::BuildRemoveIntAdPopup(canvas);
    }
    // The manager's object is created apart from the canvas, so it is destroyed here, at once,
    // before the base class takes down the rest.
    void TearDown() override {
        if (manager) DestroyImmediate(&manager->gameObject());
        ViewsTest::TearDown();
    }
    // Reports finished videos straight to the manager without showing an ad. Counts add up over
    // calls within a test.
    void Watch(int videos) {
        for (int i = 0; i < videos; ++i) manager->OnRewardedAdSuccess();
    }
    RemoveIntAdMissionItem& Row(size_t i) { return *popup->missionItems.at(i).Get(); }
    // Rows are counted from 0 but their objects are named from 1, so row 1 is "Mission2".
    std::string RowPath(int i) const {
        return "Canvas/RemoveIntAdPopup/Content/Panel/Missions/Mission" + std::to_string(i + 1);
    }
    std::vector<MissionState> States() {
        std::vector<MissionState> s;
        for (auto& r : popup->missionItems) s.push_back(r->State());
        return s;
    }

    Ref<RemoveIntAdManager> manager;
    RemoveIntAdPopup* popup = nullptr;
};

using MS = MissionState;

// Rewards are shown in whole units, rounded down: 600 seconds give 10m, 3599 give 59m and 3600
// give 1h.
TEST_F(AdFreeViewsTest, TheRowsShowTheirRewardAndState) {
    Watch(3);
    popup->gameObject().SetActive(true);
    // Lets the opening animation run, since the popup's root starts at scale 0 and the rows are
    // tapped further down.
    Pass(0.5);
    ASSERT_EQ(popup->missionItems.size(), 3u);
    EXPECT_EQ(Row(0)._rewardText->text(), "10<size=120%>m");
    EXPECT_EQ(Row(1)._rewardText->text(), "59<size=120%>m");
    EXPECT_EQ(Row(2)._rewardText->text(), "1<size=120%>h");
    EXPECT_EQ(Row(1)._missionText->text(), "观看 3 次视频");
    // Three videos: the first two claimable, with their notice.
    EXPECT_EQ(States(), (std::vector<MS>{MS::Completed, MS::Completed, MS::Progressing}));
    EXPECT_TRUE(Row(0)._notification->activeSelf());
    EXPECT_FALSE(Row(2)._notification->activeSelf());
    EXPECT_FALSE(Row(2)._claimButton->interactable());
    EXPECT_EQ(Row(1)._labelText->text(), "领取");
    // Claiming the second marks the first claimed too, on screen at once.
    EXPECT_TRUE(Tap(RowPath(1) + "/Label"));
    EXPECT_EQ(States(), (std::vector<MS>{MS::Claimed, MS::Claimed, MS::Progressing}));
    EXPECT_FALSE(Row(0)._notification->activeSelf());
    EXPECT_EQ(Row(0)._labelText->text(), "已领取");
    EXPECT_EQ(Row(0)._backgroundImage->sprite()->path, "sprites/features/row_done.png");
    // The manager keeps one index, the furthest row claimed, and the rows up to it show as
    // claimed. That is how a claim on row 1 covers row 0 as well.
    EXPECT_EQ(manager->TodayClaimedIndex(), 1);
    // A claimed row takes the tap and does nothing.
    EXPECT_TRUE(Tap(RowPath(0) + "/Label"));
    EXPECT_EQ(manager->TodayClaimedIndex(), 1);
    // The time left shows the claim at once and counts down once a second.
    EXPECT_EQ(popup->timer->text(), "剩余免广时间   <size=110%>59</size>分<size=110%>59</size>秒");
    // The timer stood at 59 minutes 59 seconds, which is the second row's 3599 seconds alone. Row
    // 0, marked claimed along with it, did not add its 600.
    Pass(1);
    EXPECT_EQ(popup->timer->text(), "剩余免广时间   <size=110%>59</size>分<size=110%>58</size>秒");
}

TEST_F(AdFreeViewsTest, TheCountAndBarAreOutOfTen) {
    Watch(4);
    popup->gameObject().SetActive(true);
    // Read before any frame has passed, so the opening scale of 0 must be set during activation
    // itself.
    EXPECT_FLOAT_EQ(popup->root->localScale().x, 0);
    Pass(0.6);
    EXPECT_FLOAT_EQ(popup->root->localScale().x, 1);
    EXPECT_EQ(popup->adCount->text(), "4/10");
    EXPECT_NEAR(popup->progressBar->fillAmount(), 0.4f, 1e-4);
    popup->gameObject().SetActive(false);
    // These videos are counted while the popup is off, and it has to show the new total when it is
    // switched on again. 4 + 8 = 12, which the text shows as it is while the bar stops at full.
    Watch(8);
    popup->gameObject().SetActive(true);
    Pass(0.6);
    EXPECT_EQ(popup->adCount->text(), "12/10");
    EXPECT_FLOAT_EQ(popup->progressBar->fillAmount(), 1);
    EXPECT_EQ(popup->timer->text(), "剩余免广时间   <size=110%>0</size>秒");
    EXPECT_EQ(States(), (std::vector<MS>{MS::Completed, MS::Completed, MS::Completed}));
    // Its close switches it off.
    EXPECT_TRUE(Tap("Canvas/RemoveIntAdPopup/Content/Panel/CloseButton"));
    EXPECT_FALSE(popup->gameObject().activeSelf());
}

// The button must refuse to appear both through Enable and through a direct activation, while its
// notice goes on following the claimable rewards.
TEST_F(AdFreeViewsTest, TheEntryButtonStaysOff) {
    RemoveIntAdButton* button = AdFreeViewTemplates::BuildRemoveIntAdButton(canvas, popup);
    Pass(0.05);
    EXPECT_FALSE(button->gameObject().activeSelf());
    EXPECT_FALSE(button->Enable());
    // No frame passes before the next check, so the button has to switch itself off again within
    // this call.
    button->gameObject().SetActive(true);
    EXPECT_FALSE(button->gameObject().activeSelf());
    Watch(1);
    EXPECT_TRUE(button->_notification->activeSelf());
    // This was the one claimable reward after a single video, so the notice goes away with it.
    manager->ClaimReward(0);
    EXPECT_FALSE(button->_notification->activeSelf());
}

} // namespace
