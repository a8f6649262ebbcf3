// The toast overlay's queue: rewards before tips, repeated tips at the head
// dropped, a toast's timing and clean-up, and its reward lines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "tests/ui_kit/KitFixture.h"
#include "ui_kit/RewardParticle.h"

using namespace eng;
using kittest::Element;

namespace {

// Builds toasts by hand and reads the private-looking parts directly: the tip queue, the root and
// its reward lines.
class RewardParticleTest : public kittest::KitTest {
protected:
    RewardParticle* MakeToast() {
        GameObject* go = Element("RewardParticle", canvas, {}, {1080, 1920});
        GameObject* root = Element("Root", go, {0, 0}, {600, 300});
        GameObject* headline = Element("Content", root, {0, 100}, {600, 80});
        RewardParticle* toast;
        {
            Engine::BuildScope scope(Engine::Current());
            toast = go->AddComponent<RewardParticle>();
            toast->_canvasGroup = go->AddComponent<CanvasGroup>();
            toast->_root = root->transformAs<RectTransform>();
            toast->_content = headline->AddComponent<Text>();
            // Only Money and Gold have an icon, so another type such as Fireboost takes the path
            // without a config. The Money sprite is taller than 52 and the Gold one is not, which
            // covers both sizing cases.
            toast->_rewardParticleConfigs._rewardParticleConfigs = {
                {RewardType::Money, Sprite{"sprites/items/coin.png", {60, 104}, {}, 100}},
                {RewardType::Gold, Sprite{"sprites/items/coin.png", {40, 40}, {}, 100}}};
            toast->_rewardParticleItemPrefab = {"RewardLine",
                                                [](GameObject& line) {
                                                    // This body runs for each line made from the prefab,
                                                    // so every line gets its own icon and count objects.
                                                    GameObject* icon = Element("Icon", &line);
                                                    GameObject* count = Element("Count", &line);
                                                    auto* item = line.AddComponent<RewardParticleItem>();
                                                    item->_rewardIcon = icon->AddComponent<Image>();
                                                    item->_rewardCount = count->AddComponent<Text>();
                                                },
                                                &GameObject::Create<RectTransform>};
        }
        return toast;
    }
    std::vector<RewardParticleItem*> Lines(RewardParticle* toast) {
        std::vector<RewardParticleItem*> out;
        // The headline is a child of the root as well, so children are filtered by component; a
        // plain child count would be one too high.
        for (GameObject* c : toast->_root->gameObject().children())
            if (auto* item = c->GetComponent<RewardParticleItem>()) out.push_back(item);
        return out;
    }
    // The toast is destroyed while its engine still exists, before the base tears that down. The
    // null check allows for a test that has already removed its own.
    void TearDown() override {
        // The toast keeps itself across scenes; each test starts without one.
        if (RewardParticle* t = RewardParticle::Instance()) DestroyImmediate(&t->gameObject());
        KitTest::TearDown();
    }
};

TEST_F(RewardParticleTest, RepeatedTipIsDroppedOnlyWhenItIsAtTheHead) {
    struct Case {
        std::vector<std::string> given, queued;
    };
    // In the first case the last "x" equals the head and is dropped. In the second the head is
    // "y", so both "x" stay, even though they are neighbours.
    const std::vector<Case> cases = {
        {{"x", "y", "x"}, {"x", "y"}},
        {{"y", "x", "x"}, {"y", "x", "x"}},
        {{"x", "x", "x"}, {"x"}},
    };
    for (const Case& c : cases) {
        RewardParticle* toast = MakeToast();
        for (const auto& t : c.given) toast->ShowTip(t);
        // No frame has run since the tips were given, so nothing has been taken off the queue yet.
        EXPECT_EQ(std::vector<std::string>(toast->_tipsQueue.begin(), toast->_tipsQueue.end()), c.queued);
        // Immediate, so the next case doesn't build its toast while the old one is still there.
        DestroyImmediate(&toast->gameObject());
    }
}

TEST_F(RewardParticleTest, RewardShowsBeforeATipQueuedFirstAndEachToastTakesThreeSeconds) {
    RewardParticle* toast = MakeToast();
    toast->ShowTip("明天再来");
    toast->ShowParticle(RewardAmounts{});  // empty: ignored
    // Queued after the tip but in the same frame, so both are waiting when the toast picks its
    // first entry.
    toast->ShowParticle(RewardType::Money, 5);
    Frames(1);
    EXPECT_EQ(toast->_content->text(), "获得奖励");
    EXPECT_TRUE(toast->_root->gameObject().activeSelf());
    // Fully opaque from its first frame; the fade belongs to the end of the toast.
    EXPECT_FLOAT_EQ(toast->_canvasGroup->alpha(), 1);
    ASSERT_EQ(Lines(toast).size(), 1u);
    // Rises to 200 over the show time.
    Seconds(1.05);
    EXPECT_NEAR(toast->_root->localPosition().y, 200, 0.5f);
    // About 2.55 s into the toast, inside its closing fade, so alpha lies strictly between 0 and
    // 1.
    Seconds(1.5);
    EXPECT_LT(toast->_canvasGroup->alpha(), 1);
    EXPECT_GT(toast->_canvasGroup->alpha(), 0);
    // Brings the total to about 3.1 s, just past the reward's three seconds, so the tip has taken
    // over.
    Seconds(0.55);
    // The tip follows; the reward's lines are gone.
    EXPECT_EQ(toast->_content->text(), "明天再来");
    EXPECT_TRUE(Lines(toast).empty());
    // A tip stays at the head of the queue while it is on show and leaves when its toast ends. A
    // repeat given meanwhile would therefore still meet it there.
    EXPECT_EQ(toast->_tipsQueue.size(), 1u);
    // Three seconds for the tip and a little over; with both queues empty the root is switched
    // off.
    Seconds(3.1);
    EXPECT_TRUE(toast->_tipsQueue.empty());
    EXPECT_FALSE(toast->_root->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(toast->_canvasGroup->alpha(), 0);
}

TEST_F(RewardParticleTest, LinesShowIconsAtMostFiftyTwoHighAndShortestAmounts) {
    RewardParticle* toast = MakeToast();
    // Starts before the rewards are given, so the missing-config error is caught whenever the line
    // is built.
    LogCapture log;
    toast->ShowParticle(RewardAmounts{{RewardType::Money, 5}, {RewardType::Gold, 2.5f}, {RewardType::Fireboost, 12}});
    Frames(1);
    auto lines = Lines(toast);
    ASSERT_EQ(lines.size(), 3u);
    struct Want {
        const char* count;
        bool icon;
        Vec2 size;
    };
    // The 60 x 104 sprite is halved to 30 x 52, keeping its shape, and the 40 x 40 one stays as it
    // is because small icons aren't enlarged. Whole amounts show no decimals. Fireboost still gets
    // its line and count, only without a sprite.
    const std::vector<Want> want = {{"+5", true, {30, 52}}, {"+2.5", true, {40, 40}}, {"+12", false, {0, 0}}};
    for (size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(lines[i]->_rewardCount->text(), want[i].count);
        EXPECT_EQ(lines[i]->_rewardIcon->sprite().has_value(), want[i].icon);
        // The size given for a line without an icon is a filler and isn't compared.
        if (want[i].icon) {
            EXPECT_NEAR(lines[i]->_rewardIcon->rectTransform().sizeDelta().x, want[i].size.x, 0.01f);
            EXPECT_NEAR(lines[i]->_rewardIcon->rectTransform().sizeDelta().y, want[i].size.y, 0.01f);
        }
    }
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Fireboost rewardParticleConfig is null"));
}

} // namespace
