// The sidebar guide and the subscribe button: where the guide shows, which of
// its two buttons shows, what it reads and what its buttons do.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "platform_sdk/Analytics.h"
#include "platform_sdk/BR.h"
#include "platform_sdk/RemoteConfig.h"
#include "platform_sdk/SidebarGuide.h"
#include "tests/platform_sdk/LayerFixture.h"

namespace {

using namespace Brelith;
using eng::LogCapture;

// Gives each test a started layer and a canvas to build on. The guide behaves differently
// depending on the static editor flag, which is off unless a test turns it on.
class SidebarGuideTest : public layertest::LayerTest {
protected:
    void SetUp() override {
        LayerTest::SetUp();
        // A fatal failure here skips the test body, so no test runs with canvas still null.
        ASSERT_TRUE(Start());
        canvas = eng::GameObject::Create<eng::RectTransform>("Canvas");
        canvas->AddComponent<eng::Canvas>();
    }
    void TearDown() override {
        // The flag is static and outlives the fixture; left on, it would change how the next
        // test's guide starts.
        SidebarGuide::SetIsEditor(false);
        LayerTest::TearDown();
    }
    eng::GameObject* canvas = nullptr;
};

TEST_F(SidebarGuideTest, OnTheDebuggingHostTheGuideHidesAsSoonAsItStarts) {
    SidebarGuide* guide = SidebarGuide::Build(canvas, "Guide", std::nullopt, true);
    EXPECT_TRUE(guide->gameObject().activeSelf());
    // Build leaves the guide active, and hiding happens when it starts, so one frame has to pass
    // before the check.
    Frames(1);
    EXPECT_FALSE(guide->gameObject().activeSelf());
}

// showButton decides whether a button appears at all, and gotoSidebar then picks which one. With
// showButton false both stay hidden, whatever gotoSidebar says.
TEST_F(SidebarGuideTest, AtMostOneOfTheTwoButtonsShows) {
    SidebarGuide::SetIsEditor(true);
    RemoteConfig::Instance().appName = "小镇探案";
    struct Case {
        bool showButton, gotoSidebar, gotoShown, gotItShown;
    } cases[] = {
        {true, true, true, false},
        {true, false, false, true},
        {false, true, false, false},
        {false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.showButton << c.gotoSidebar);
        SidebarGuide* guide = SidebarGuide::Build(canvas, "Guide", std::nullopt, c.gotoSidebar);
        // Set after Build but before the first frame, so that the guide starts with this value.
        guide->showButton = c.showButton;
        Frames(1);
        ASSERT_TRUE(guide->gameObject().activeSelf());
        EXPECT_EQ(guide->gotoSidebarButton->activeSelf(), c.gotoShown);
        EXPECT_EQ(guide->gotItButton->activeSelf(), c.gotItShown);
        EXPECT_EQ(guide->gameNameText->text(), "小镇探案");
        // No icon: the picture is black.
        EXPECT_EQ(guide->gameIconImage->color(), eng::Color::Black());
        // Removes the guide at once, so the next case does not share the canvas with it.
        eng::DestroyImmediate(&guide->gameObject());
    }
}

// Both ways out raise onClose once and hide the guide, so the counter goes from 1 to 2. Only
// NavigateToSidebar is expected to log the navigation.
TEST_F(SidebarGuideTest, ItsButtonsOpenTheSidebarOrOnlyClose) {
    SidebarGuide::SetIsEditor(true);
    SidebarGuide* guide = SidebarGuide::Build(canvas, "Guide", eng::Sprite{"sprites/platform_sdk/game_icon.png", {128, 128}}, true);
    Frames(1);
    EXPECT_EQ(guide->gameIconImage->color(), eng::Color::White());
    int closed = 0;
    guide->onClose.Add(guide, [&] { ++closed; });
    LogCapture log;
    guide->NavigateToSidebar();
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(log.Count("Navigate to sidebar."), 1);
    EXPECT_FALSE(guide->gameObject().activeSelf());

    auto& queue = Analytics::MessageQueue();
    // The analytics queue is shared and may already hold messages, so the test compares against
    // its index beforehand. Show adds exactly one.
    const auto before = queue.Idx();
    guide->Show();
    EXPECT_TRUE(guide->gameObject().activeSelf());
    EXPECT_EQ(queue.Idx(), before + 1);
    guide->Close();
    EXPECT_EQ(closed, 2);
    EXPECT_FALSE(guide->gameObject().activeSelf());
}

TEST_F(SidebarGuideTest, TheSubscribeButtonHidesOnOtherPlatformsWhenAskedAndDoesNothingElse) {
    for (bool hide : {true, false}) {
        auto* go = eng::GameObject::Create<eng::RectTransform>("Subscribe", canvas);
        // Kept inactive while it is set up, so the button does not start before its hide option
        // and action are in place.
        go->SetActive(false);
        auto* button = go->AddComponent<WxSubscribeButton>();
        button->hideOnOtherPlatforms = hide;
        int called = 0;
        button->SetSubscribeAction(eng::Delegate<void(bool)>(go, [&](bool) { ++called; }));
        go->SetActive(true);
        Frames(1);
        EXPECT_EQ(go->activeSelf(), !hide);
        // The action must not run in either case, whether the button hides itself or stays
        // visible.
        EXPECT_EQ(called, 0);
    }
}

} // namespace
