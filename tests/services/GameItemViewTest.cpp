/*
 * Checks item views and the balloon that groups them by updating them on a test canvas and reading
 * back the text, icon path and active flag. Views find their icons through a static inventory
 * lookup, which the fixture installs before each test and removes afterwards. The tests go from
 * one view, to list helpers that match views with items by position or by type, to the balloon,
 * whose scaling is followed by stepping frames.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Culture.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "services/GameInventoryManager.h"
#include "services/GameItemView.h"
#include "services/GameItemViewExtension.h"
#include "services/GameItemsBalloonView.h"
#include "support/EngineFixture.h"
#include "support/UiTestSupport.h"

namespace {

class ItemViewTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        canvas = uitest::MakeCanvas("Canvas");
        inventory = eng::GameObject::Create("GameManager")->AddComponent<GameInventoryManager>();
        // The tests define no icons themselves, so the sprite paths they expect depend on the
        // values loaded from this template.
        inventory->ApplyValues(eng::LoadTemplate<GameInventoryManager::Values>(GameInventoryManager::TemplateName));
        // The lookup captures a Ref instead of the raw pointer, so it yields null once the manager
        // is destroyed.
        eng::Ref<GameInventoryManager> ref(inventory);
        GameItemView::SetInventoryLookup([ref] { return ref.Get(); });
    }
    void TearDown() override {
        // The lookup is static and would outlive this test, so it is cleared before the base
        // fixture shuts down.
        GameItemView::SetInventoryLookup(nullptr);
        EngineTest::TearDown();
    }
    GameItemViewList Views(int n) {
        GameItemViewList out;
        for (int i = 0; i < n; ++i) out.emplace_back(GameItemView::Build(canvas, "View" + std::to_string(i)));
        return out;
    }
    // An empty result covers three states: no image, a disabled image, or an image without a
    // sprite.
    static std::string IconPath(const GameItemView& v) {
        const eng::Image* icon = v.IconImage();
        return icon && icon->enabled() && icon->sprite() ? icon->sprite()->path : "";
    }

    eng::GameObject* canvas = nullptr;
    GameInventoryManager* inventory = nullptr;
};

TEST_F(ItemViewTest, AViewShowsTheIconOfItsTypeAndTheLabelOrTheAmount) {
    struct Case {
        std::string name;
        GameItem item;
        std::string text, icon;
    };
    const std::vector<Case> cases = {
        {"amount with separators", GameItem(GameItemType::Coin, 12345), "12,345", "sprites/items/coin.png"},
        {"label instead of the amount", GameItem(GameItemType::DailyChallengePass, 1, "MAR\n通行证"), "MAR\n通行证",
         "sprites/items/pass.png"},
        {"a type without a definition has no icon", GameItem(GameItemType::Ads, 1), "1", ""},
    };
    // One view serves all the cases, so the last one also proves that the pass icon from the case
    // before is taken away.
    GameItemView* view = GameItemView::Build(canvas);
    for (const auto& c : cases) {
        view->UpdateView(c.item);
        EXPECT_EQ(view->ItemType(), c.item.ItemType) << c.name;
        EXPECT_EQ(view->TextElement()->text(), c.text) << c.name;
        EXPECT_EQ(IconPath(*view), c.icon) << c.name;
    }
    // Without an item store there is no icon either.
    GameItemView::SetInventoryLookup(nullptr);
    // Coin had an icon in the first case, so an empty path here comes from the missing lookup and
    // not from the type.
    view->UpdateView(GameItem(GameItemType::Coin, 1));
    EXPECT_EQ(IconPath(*view), "");
}

TEST_F(ItemViewTest, ViewsThatDoNotUpdateAPartLeaveIt) {
    GameItemView* view = GameItemView::Build(canvas);
    view->UpdateView(GameItem(GameItemType::Hint, 2));
    // Each flag holds back its own part: the icon stays on the hint while the text still moves
    // from 2 to 9.
    view->_isUpdateIcon = false;
    view->UpdateView(GameItem(GameItemType::Coin, 9));
    EXPECT_EQ(IconPath(*view), "sprites/items/hint.png");
    EXPECT_EQ(view->TextElement()->text(), "9");
    view->_isUpdateText = false;
    view->UpdateView(GameItem(GameItemType::Coin, 10));
    EXPECT_EQ(view->TextElement()->text(), "9");
    // The type is recorded even with both parts held back, so it can differ from the icon, which
    // still shows the hint.
    EXPECT_EQ(view->ItemType(), GameItemType::Coin);
}

TEST_F(ItemViewTest, AViewCopiesAnotherOne) {
    GameItemView* from = GameItemView::Build(canvas, "from");
    GameItemView* to = GameItemView::Build(canvas, "to");
    from->UpdateView(GameItem(GameItemType::Hammer, 4));
    to->UpdateView(from);
    EXPECT_EQ(to->ItemType(), GameItemType::Hammer);
    EXPECT_EQ(to->TextElement()->text(), "4");
    EXPECT_EQ(IconPath(*to), "sprites/items/hammer.png");
    // The Ref is taken while the view is alive; after the destruction it gives null, where the raw
    // pointer would dangle.
    eng::Ref<GameItemView> gone(from);
    eng::DestroyImmediate(&from->gameObject());
    to->UpdateView(gone.Get());  // null: nothing changes
    EXPECT_EQ(to->TextElement()->text(), "4");
}

// Items are matched to views by position. Spare views are switched off, spare items are dropped,
// and a null item switches off the view at its place.
TEST_F(ItemViewTest, ListsOfViewsFollowListsOfItems) {
    auto item = [](GameItemType t, int n) { return std::make_shared<GameItem>(t, n); };
    struct Case {
        std::string name;
        int views;
        GameItemList items;
        // Needs one entry for each view, because the loop below indexes it by view without a
        // bounds check.
        std::vector<std::string> shown;  // per view: its text, or "-" when switched off
    };
    const std::vector<Case> cases = {
        {"three views, two items", 3, {item(GameItemType::Coin, 5), item(GameItemType::Hint, 1)}, {"5", "1", "-"}},
        {"two views, three items", 2,
         {item(GameItemType::Coin, 5), item(GameItemType::Hint, 1), item(GameItemType::Hammer, 2)}, {"5", "1"}},
        {"no items", 2, {}, {"-", "-"}},
        {"a null item", 2, {item(GameItemType::Coin, 5), nullptr}, {"5", "-"}},
    };
    for (const auto& c : cases) {
        // Views are built anew for each case, so one switched off earlier cannot affect the next
        // result.
        GameItemViewList views = Views(c.views);
        GameItemViewExtension::UpdateViewsByData(views, c.items);
        for (size_t i = 0; i < views.size(); ++i) {
            const bool active = views[i]->gameObject().activeSelf();
            EXPECT_EQ(active ? views[i]->TextElement()->text() : "-", c.shown[i]) << c.name << " view " << i;
        }
    }
}

// Here the views keep their own types and the item order matters only among equals: Coin shows 30,
// not the later 99, and Hammer finds no item and is switched off.
TEST_F(ItemViewTest, ViewsByTypeShowTheFirstItemOfTheirType) {
    GameItemViewList views = Views(3);
    views[0]->SetItemType(GameItemType::Coin);
    views[1]->SetItemType(GameItemType::Hint);
    views[2]->SetItemType(GameItemType::Hammer);
    GameItemList items = {std::make_shared<GameItem>(GameItemType::Hint, 7),
                          std::make_shared<GameItem>(GameItemType::Coin, 30),
                          std::make_shared<GameItem>(GameItemType::Coin, 99)};
    GameItemViewExtension::UpdateViewsByViewType(views, items);
    EXPECT_EQ(views[0]->TextElement()->text(), "30");
    EXPECT_EQ(views[1]->TextElement()->text(), "7");
    EXPECT_FALSE(views[2]->gameObject().activeSelf());
    EXPECT_EQ(GameItemViewExtension::GetView(views, GameItemType::Hint), views[1].Get());
    EXPECT_EQ(GameItemViewExtension::GetView(views, GameItemType::Shield), nullptr);
    GameItemViewExtension::UpdateViewsByViewType({}, items);  // nothing to do
}

TEST_F(ItemViewTest, ItemViewsBelongOnInterfaceObjectsOnly) {
    eng::LogCapture log;
    // Created without a RectTransform, which is what makes both components refuse to attach and
    // AddComponent return null.
    auto* plain = eng::GameObject::Create("plain");
    EXPECT_EQ(plain->AddComponent<GameItemView>(), nullptr);
    EXPECT_EQ(plain->AddComponent<GameItemsBalloonView>(), nullptr);
    EXPECT_GE(log.Count("GameItemView"), 1);
    GameItemView* built = GameItemView::Build(canvas);
    ASSERT_NE(built, nullptr);
    EXPECT_NE(built->gameObject().transformAs<eng::RectTransform>(), nullptr);
}

TEST_F(ItemViewTest, TheBalloonShowsItsItemsAndScalesOpenAndShut) {
    GameItemsBalloonView* balloon = GameItemsBalloonView::Build(canvas, 3);
    ASSERT_EQ(balloon->ItemViews().size(), 3u);
    EXPECT_FALSE(balloon->IsShow());
    EXPECT_EQ(balloon->transform().localScale(), eng::Vec3(0, 0, 0));

    balloon->UpdateItemViews({std::make_shared<GameItem>(GameItemType::Coin, 60),
                              std::make_shared<GameItem>(GameItemType::Hammer, 2)});
    EXPECT_TRUE(balloon->ItemViews()[1]->gameObject().activeSelf());
    EXPECT_FALSE(balloon->ItemViews()[2]->gameObject().activeSelf());

    // The show flag turns true as the animation starts, not when it ends.
    eng::Tween show = balloon->AnimateShow();
    EXPECT_TRUE(balloon->IsShow());
    EXPECT_FLOAT_EQ(show.Duration(), 0.3f);
    // The scale rises above 1 and settles back, so the highest value has to be sampled frame by
    // frame; the final value alone would not reveal it.
    float peak = 0;
    for (int i = 0; i < 30; ++i) {
        Frames(1);
        peak = std::max(peak, balloon->transform().localScale().x);
    }
    EXPECT_GT(peak, 1.05f);  // the out-back overshoot
    EXPECT_FLOAT_EQ(balloon->transform().localScale().x, 1.f);

    // A hide while a show runs: the show jumps to its end, then the hide runs from 1.
    balloon->ImmediateHide();
    balloon->AnimateShow();
    // Three frames leave the show unfinished, so a scale of exactly 1 after the next call can only
    // come from the jump to its end.
    Frames(3);
    eng::Tween hide = balloon->AnimateHide();
    EXPECT_FLOAT_EQ(balloon->transform().localScale().x, 1.f);
    EXPECT_FLOAT_EQ(hide.Duration(), 0.25f);
    Seconds(0.3);
    EXPECT_FLOAT_EQ(balloon->transform().localScale().x, 0.f);
    EXPECT_FALSE(balloon->IsShow());

    balloon->ImmediateShow();
    EXPECT_EQ(balloon->transform().localScale(), eng::Vec3(1, 1, 1));
    // The hide is left running so that the balloon is destroyed in mid-tween; a tween that lived
    // on would write to a dead transform in the frames below.
    balloon->AnimateHide();
    eng::DestroyImmediate(&balloon->gameObject());
    Frames(20);  // its tween ended with it
}

} // namespace
