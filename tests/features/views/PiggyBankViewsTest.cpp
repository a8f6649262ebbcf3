// The piggy bank's popup: its bar and count at every fill, the full view
// with the break button, the prices, its buttons and the piggy's sway.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "features/piggy_bank/PiggyBankButton.h"
#include "features/piggy_bank/PiggyBankPopup.h"
#include "features/piggy_bank/PiggyBankViewTemplates.h"
#include "tests/features/views/ViewsFixture.h"

using namespace eng;

namespace {

// Runs the popup against the fixture's real piggy bank manager. Tests write coins to the manager
// and then refresh the popup by hand, so the checks read what the last refresh left on screen.
class PiggyBankViewsTest : public viewtest::ViewsTest {
protected:
    void SetUp() override {
        ViewsTest::SetUp();
        Open();
        // The bank gets its settings and data before the popup is built. The 0.05 s afterwards
        // come to three frames at 60 fps.
        piggy->ApplyFixedSettings();
        piggy->RefreshPiggyBankData();
        popup = PiggyBankViewTemplates::BuildPiggyBankPopup(canvas);
        Pass(0.05);
    }
    // A part that isn't found counts as inactive, and so does an active part under a hidden
    // parent.
    bool Active(const char* part) const {
        GameObject* go = GameObject::Find(std::string("Canvas/PiggyBankPopup/Content/Panel/") + part, true);
        return go && go->activeInHierarchy();
    }
    PiggyBankPopup* popup = nullptr;
};

TEST_F(PiggyBankViewsTest, ThePopupShowsTheBankAndBreaksOnlyWhenFull) {
    // `full` chooses between two pairs of parts: BreakButton with FullText, or DisabledBreakButton
    // with ProgressText.
    struct Case {
        int coins;
        std::string text;
        float bar;
        bool full;
    };
    const std::vector<Case> cases = {
        {0, "<color=#FFFF00>0</color>/600", 0, false},
        {540, "<color=#FFFF00>540</color>/600", 0.9f, false},
        {599, "<color=#FFFF00>599</color>/600", 599 / 600.f, false},
        // The popup keeps the count where the button says "已满".
        {600, "<color=#FFFF00>600</color>/600", 1, true},
        {660, "<color=#FFFF00>600</color>/600", 1, true},
    };
    PiggyBankButton* button = PiggyBankButton::Build(canvas);
    popup->AnimateShow();
    Pass(0.6);
    // Popup and side button draw on the same bank, so both are refreshed before they are compared.
    // 540 of 600 puts the bar at 0.9, while 660 still reads 600 with the bar at 1.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.coins);
        piggy->SetPiggyBankValue(c.coins);
        popup->UpdateViewByCurrentData();
        button->UpdateViewByCurrentData();
        EXPECT_EQ(popup->_barText->text(), c.text);
        EXPECT_FLOAT_EQ(popup->_barSlider->normalizedValue(), c.bar);
        EXPECT_EQ(Active("BreakButton"), c.full);
        EXPECT_EQ(Active("FullText"), c.full);
        EXPECT_EQ(Active("DisabledBreakButton"), !c.full);
        EXPECT_EQ(Active("ProgressText"), !c.full);
        EXPECT_EQ(button->_barText->text(), c.full ? std::string("已满") : c.text);
    }
    // Prices only once purchases work: never in this edition's game.
    EXPECT_EQ(popup->_priceTexts[0]->text(), "");
    game->purchaseInitialized = true;
    // The price shows after a refresh made with the flag set, so the update has to follow it.
    popup->UpdateViewByCurrentData();
    EXPECT_EQ(popup->_priceTexts[0]->text(), "100");
    // The reward popup shows the piggy's picture for a break.
    ASSERT_NE(popup->IconImage(), nullptr);
    EXPECT_EQ(popup->IconImage()->sprite()->path, "sprites/piggy_bank/piggy.png");
    // Without the game manager's bank it shows what it showed.
    game->piggy = nullptr;
    // The fixture's own pointer still reaches the manager, so this sets the bank itself. The popup
    // goes through the game manager, finds no bank there and keeps the 600 from the last case.
    piggy->SetPiggyBankValue(10);
    popup->UpdateViewByCurrentData();
    EXPECT_EQ(popup->_barText->text(), "<color=#FFFF00>600</color>/600");
}

TEST_F(PiggyBankViewsTest, ItsButtonsBreakOrClose) {
    int breaks = 0, closes = 0;
    popup->BreakClickedCallback.Add(popup, [&] { ++breaks; });
    popup->CloseClickedCallback.Add(popup, [&] { ++closes; });
    piggy->SetPiggyBankValue(300);
    popup->UpdateViewByCurrentData();
    popup->AnimateShow();
    Pass(0.6);
    // At 300 of 600 the greyed button stands in the panel, and a tap on it must fail.
    EXPECT_FALSE(Tap("Canvas/PiggyBankPopup/Content/Panel/DisabledBreakButton"));
    EXPECT_EQ(breaks, 0);
    piggy->SetPiggyBankValue(600);
    popup->UpdateViewByCurrentData();
    EXPECT_TRUE(Tap("Canvas/PiggyBankPopup/Content/Panel/BreakButton"));
    EXPECT_EQ(breaks, 1);
    // A break is reported and leaves the popup open; closing reports and hides it.
    EXPECT_TRUE(popup->IsShow());
    EXPECT_TRUE(Tap("Canvas/PiggyBankPopup/Content/Panel/CloseButton"));
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(popup->IsShow());
}

TEST_F(PiggyBankViewsTest, ThePiggySwaysAboutItsRest) {
    RectTransform* icon = popup->_animatedIcon.Get();
    const float rest = 0;  // where the popup's template puts the piggy
    float most = -1e9f, least = 1e9f;
    // One frame per step, 151 in all or about 2.5 s, enough to catch both ends of the sway.
    for (int i = 0; i < 151; ++i) {
        Pass(1.0 / 60);
        const float dx = icon->anchoredPosition().x - rest;
        most = std::max(most, dx);
        least = std::min(least, dx);
    }
    EXPECT_NEAR(most, 1.2f, 0.05f);
    EXPECT_NEAR(least, -1.2f, 0.05f);
}

} // namespace
