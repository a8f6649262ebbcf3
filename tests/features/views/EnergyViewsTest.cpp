// The energy views: the counter's texts as the clock runs, the refill popup's
// own copy of the state, its buttons and titles, and the icons a purchase
// lights, with their timings and within the row whatever its length.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "features/energy/EnergyCurrencyView.h"
#include "features/energy/EnergyUsePrompt.h"
#include "features/energy/EnergyViewTemplates.h"
#include "features/energy/RefillEnergyPopup.h"
#include "tests/features/views/ViewsFixture.h"

using namespace eng;

namespace {

class EnergyViewsTest : public viewtest::ViewsTest {
protected:
    void SetUp() override {
        ViewsTest::SetUp();
        Open();
    }
    // `held` energy, the next refill `nextIn` seconds away.
    void Hold(int32_t held, int64_t nextIn) {
        energy->EnergyData.SetCurrEnergy(held);
        energy->EnergyData.SetRefillStartEpoch(static_cast<int32_t>(NowEpoch() - (180 - nextIn)));
    }
    EnergyData Snapshot(int32_t held, int64_t nextIn) {
        Hold(held, nextIn);
        return energy->EnergyData;
    }
    static std::string TextOf(const std::string& path) {
        GameObject* go = GameObject::Find(path, true);
        if (!go) return "<missing " + path + ">";
        Text* t = go ? go->GetComponent<Text>() : nullptr;
        return t ? t->text() : "<missing " + path + ">";
    }
    static bool Active(const std::string& path) {
        GameObject* go = GameObject::Find(path, true);
        return go && go->activeInHierarchy();
    }
    // Which icons of the row are lit.
    std::vector<bool> Lit(const RefillEnergyPopup& popup) const {
        std::vector<bool> lit;
        for (const auto& icon : popup._lifeIcons) lit.push_back(icon->_lifeImage->color() == Color::White());
        return lit;
    }
};

TEST_F(EnergyViewsTest, TheCounterShowsTheEnergyAndTheNextRefillEverySecond) {
    Hold(3, 100);
    EnergyCurrencyView* counter = EnergyViewTemplates::BuildEnergyCurrencyView(canvas, {40, 36});
    Pass(0.05);
    const std::string qty = "Canvas/EnergyCounter/Icon/Qty", duration = "Canvas/EnergyCounter/Duration",
                      full = "Canvas/EnergyCounter/Full", infinity = "Canvas/EnergyCounter/Icon/Infinity";
    EXPECT_EQ(TextOf(qty), "3");
    EXPECT_EQ(TextOf(duration), "1m 40s");
    EXPECT_FALSE(Active(full));
    Pass(1);
    EXPECT_EQ(TextOf(duration), "1m 39s");
    // The refill comes: 4 held, a whole interval to the next. Nothing stored.
    Pass(99);
    EXPECT_EQ(TextOf(qty), "4");
    EXPECT_EQ(TextOf(duration), "3m");
    EXPECT_EQ(energy->EnergyData.CurrEnergy(), 3);
    // Full: the mark instead of a time.
    Pass(180);
    EXPECT_EQ(TextOf(qty), "5");
    EXPECT_TRUE(Active(full));
    EXPECT_FALSE(Active(duration));
    EXPECT_EQ(TextOf(full), "已满");
    // An unlimited window of two hours: the infinity mark and the time left.
    energy->EnergyData.SetEternalStartEpoch(static_cast<int32_t>(NowEpoch()));
    energy->EnergyData.SetEternalDuration(7200);
    Pass(1);
    EXPECT_TRUE(Active(infinity));
    EXPECT_FALSE(Active(qty));
    EXPECT_FALSE(Active(full));
    EXPECT_EQ(TextOf(duration), "1h 59m");
    energy->EnergyData.SetEternalStartEpoch(static_cast<int32_t>(NowEpoch() + 1));
    Pass(1);
    EXPECT_EQ(TextOf(duration), "2h");
    EXPECT_EQ(counter->CurrentValue(), 7200);
    // A tap reaches the menu.
    int taps = 0;
    counter->ButtonClickedCallback.Add(counter, [&] { ++taps; });
    EXPECT_TRUE(Tap("Canvas/EnergyCounter"));
    EXPECT_EQ(taps, 1);
}

TEST_F(EnergyViewsTest, TheCounterWaitsForTheGameManagerAndStopsWhenDisabled) {
    FeatureLinks::SetGameManager(nullptr);
    EnergyCurrencyView* counter = EnergyViewTemplates::BuildEnergyCurrencyView(canvas, {40, 36});
    Hold(2, 30);
    Pass(0.5);
    EXPECT_EQ(TextOf("Canvas/EnergyCounter/Icon/Qty"), "0");
    FeatureLinks::SetGameManager(game);
    Pass(0.15);
    EXPECT_EQ(TextOf("Canvas/EnergyCounter/Icon/Qty"), "2");
    EXPECT_EQ(TextOf("Canvas/EnergyCounter/Duration"), "30s");
    counter->enabled();
    counter->SetEnabled(false);
    Pass(3);
    EXPECT_EQ(TextOf("Canvas/EnergyCounter/Duration"), "30s");
    counter->SetEnabled(true);
    Pass(0.05);
    EXPECT_EQ(TextOf("Canvas/EnergyCounter/Duration"), "27s");
    // Counted durations end where asked.
    counter->SetEnabled(false);
    counter->AnimateDuration(90, 0.5f);
    Pass(0.6);
    EXPECT_EQ(TextOf("Canvas/EnergyCounter/Duration"), "1m 30s");
}

TEST_F(EnergyViewsTest, ThePopupRefreshesItsOwnCopyOncePerSecond) {
    RefillEnergyPopup* popup = EnergyViewTemplates::BuildRefillEnergyPopup(canvas);
    const std::string panel = "Canvas/RefillEnergyPopup/Content/Panel/";
    Pass(0.05);
    popup->SetupView(Snapshot(2, 100), energy->RefillPayOption);
    popup->AnimateShow();
    Pass(0.6);
    EXPECT_TRUE(Active(panel + "RefillTitle"));
    EXPECT_FALSE(Active(panel + "DepletedTitle"));
    EXPECT_EQ(Lit(*popup), (std::vector<bool>{true, true, false, false, false}));
    EXPECT_EQ(TextOf(panel + "RefillGroup/Duration/Text"), "1m 40s");
    EXPECT_EQ(TextOf(panel + "RefillGroup/CoinButton/Body/Face/Qty/Text"), "+1");
    EXPECT_EQ(TextOf(panel + "RefillGroup/CoinButton/Body/Face/Price/Text"), "50");
    Pass(1);
    EXPECT_EQ(TextOf(panel + "RefillGroup/Duration/Text"), "1m 39s");
    // The manager's state is never touched; the copy refills on its own.
    energy->EnergyData.SetCurrEnergy(0);
    Pass(99);
    EXPECT_EQ(Lit(*popup), (std::vector<bool>{true, true, true, false, false}));
    EXPECT_EQ(energy->EnergyData.CurrEnergy(), 0);
    // Full: the full group instead of the ways to buy.
    popup->SetupView(Snapshot(5, 100), energy->RefillPayOption);
    popup->UpdateView();
    EXPECT_FALSE(Active(panel + "RefillGroup"));
    EXPECT_TRUE(Active(panel + "FullGroup"));
    // Hidden, it stops refreshing and refuses taps.
    popup->SetupView(Snapshot(1, 100), energy->RefillPayOption);
    popup->AnimateHide();
    Pass(2);
    EXPECT_EQ(Lit(*popup), (std::vector<bool>{true, true, true, true, true}));
    EXPECT_FALSE(popup->_actionCoinButton->interactable());
}

TEST_F(EnergyViewsTest, ThePopupsButtonsAndTitles) {
    RefillEnergyPopup* popup = EnergyViewTemplates::BuildRefillEnergyPopup(canvas);
    std::vector<GameItemType> actions;
    int closes = 0;
    popup->ActionCallback.Add(popup, [&](GameItemType t) { actions.push_back(t); });
    popup->CloseCallback.Add(popup, [&] { ++closes; });
    Pass(0.05);
    // Opened with none: the depleted title, kept after a purchase until opened again.
    popup->SetupView(Snapshot(0, 100), energy->RefillPayOption);
    popup->AnimateShow();
    Pass(0.6);
    const std::string panel = "Canvas/RefillEnergyPopup/Content/Panel/";
    EXPECT_TRUE(Active(panel + "DepletedTitle"));
    EXPECT_TRUE(Tap(panel + "RefillGroup/CoinButton"));
    EXPECT_TRUE(Tap(panel + "RefillGroup/AdButton"));
    EXPECT_EQ(actions, (std::vector<GameItemType>{GameItemType::Coin, GameItemType::Ads}));
    EXPECT_EQ(static_cast<int>(actions[0]), 1001);
    EXPECT_EQ(static_cast<int>(actions[1]), 2002);
    popup->AnimateRefill(Snapshot(1, 180));
    Pass(1);
    EXPECT_TRUE(Active(panel + "DepletedTitle"));
    popup->SetupView(Snapshot(1, 180), energy->RefillPayOption);
    popup->AnimateShow();
    Pass(0.6);
    EXPECT_TRUE(Active(panel + "RefillTitle"));
    EXPECT_TRUE(Tap(panel + "CloseButton"));
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(popup->IsShow());
    // Only the ways the pay option offers.
    CoinRVPayOption videoOnly = energy->RefillPayOption;
    videoOnly.SetIsCoinActive(false);
    popup->SetupView(Snapshot(1, 180), videoOnly);
    popup->AnimateShow();
    Pass(0.6);
    EXPECT_FALSE(Active(panel + "RefillGroup/CoinButton"));
    EXPECT_TRUE(Active(panel + "RefillGroup/AdButton"));
}

// When each icon starts to light (its picture jumps to 1.5 times its size),
// in seconds after the animation starts; icons that never light are absent.
std::map<int, double> LightTimes(RefillEnergyPopup& popup, viewtest::ViewsTest& test, double seconds,
                                 const std::function<void(double)>& pass) {
    std::map<int, double> started;
    const double dt = 1.0 / 240;
    for (double t = 0; t < seconds; t += dt) {
        for (size_t i = 0; i < popup._lifeIcons.size(); ++i)
            if (!started.count(static_cast<int>(i)) &&
                popup._lifeIcons[i]->_lifeImage->transform().localScale().x > 1.3f)
                started[static_cast<int>(i)] = t;
        pass(dt);
    }
    (void)test;
    return started;
}

TEST_F(EnergyViewsTest, AVideoFromOneToFiveLightsIconsOneToFourByTheirPlaceInTheRow) {
    RefillEnergyPopup* popup = EnergyViewTemplates::BuildRefillEnergyPopup(canvas);
    Pass(0.05);
    popup->SetupView(Snapshot(1, 100), energy->RefillPayOption);
    popup->AnimateShow();
    Pass(0.6);
    popup->AnimateRefill(Snapshot(5, 180));
    auto times = LightTimes(*popup, *this, 2, [this](double dt) { Pass(dt, 1 / dt); });
    ASSERT_EQ(times.size(), 4u);
    ASSERT_TRUE(times.count(1));
    const double first = times[1];
    EXPECT_NEAR(times[2] - first, 0.4, 0.01);
    EXPECT_NEAR(times[3] - first, 0.6, 0.01);
    EXPECT_NEAR(times[4] - first, 0.8, 0.01);
    // Then the copy is the new state, lit, and the refresh runs again.
    EXPECT_EQ(Lit(*popup), (std::vector<bool>(5, true)));
    EXPECT_EQ(popup->Snapshot()->CurrEnergy(), 5);
    EXPECT_NEAR(popup->_lifeIcons[4]->_lifeImage->transform().localScale().x, 1, 1e-4);
    // A coin buys one: only the icon at the copy's energy.
    popup->SetupView(Snapshot(2, 100), energy->RefillPayOption);
    popup->UpdateView();
    popup->AnimateRefill(Snapshot(3, 100));
    times = LightTimes(*popup, *this, 1, [this](double dt) { Pass(dt, 1 / dt); });
    EXPECT_EQ(times.size(), 1u);
    EXPECT_TRUE(times.count(2));
}

TEST_F(EnergyViewsTest, TheLitIconsStayInTheRowWhateverItsLength) {
    struct Case {
        const char* name;
        int icons;
        int32_t held;
        int64_t nextIn;     // seconds to the snapshot's next refill when shown
        double waitBefore;  // seconds between the last refresh and the purchase
        int32_t target;
        std::vector<int> lit;  // icons that light
    };
    const std::vector<Case> cases = {
        // A press in the second after the copy refilled to full on its own.
        {"refilled to full just before the press", 5, 4, 1, 0.96, 5, {}},
        {"one icon a unit, the last one", 5, 4, 100, 0, 5, {4}},
        {"a row shorter than the maximum", 3, 1, 100, 0, 5, {1, 2}},
        {"the energy already past a short row", 3, 3, 100, 0, 5, {}},
        {"no row at all", 0, 1, 100, 0, 5, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RefillEnergyPopup* popup = EnergyViewTemplates::BuildRefillEnergyPopup(canvas, c.icons, "Popup");
        Pass(0.05);
        popup->SetupView(Snapshot(c.held, c.nextIn), energy->RefillPayOption);
        popup->ImmediateShow();
        Pass(c.waitBefore + 0.01);
        popup->AnimateRefill(Snapshot(c.target, 180));
        auto times = LightTimes(*popup, *this, 2, [this](double dt) { Pass(dt, 1 / dt); });
        std::vector<int> lit;
        for (auto [i, t] : times) lit.push_back(i);
        EXPECT_EQ(lit, c.lit);
        EXPECT_EQ(popup->Snapshot()->CurrEnergy(), c.target);
        EXPECT_EQ(Lit(*popup), std::vector<bool>(static_cast<size_t>(c.icons), true));
        DestroyImmediate(&popup->gameObject());
    }
}

TEST_F(EnergyViewsTest, ThePromptGivesUpOrGoesBackToTheLevel) {
    EnergyUsePrompt* prompt = EnergyViewTemplates::BuildEnergyUsePrompt(canvas);
    int actions = 0, closes = 0;
    prompt->ActionCallback.Add(prompt, [&] { ++actions; });
    prompt->CloseCallback.Add(prompt, [&] { ++closes; });
    Pass(0.05);
    EXPECT_FALSE(prompt->IsShow());
    prompt->AnimateShow();
    Pass(0.6);
    EXPECT_TRUE(Tap("Canvas/EnergyUsePrompt/Content/Panel/ActionButton"));
    EXPECT_EQ(actions, 1);
    EXPECT_TRUE(prompt->IsShow());
    EXPECT_TRUE(Tap("Canvas/EnergyUsePrompt/Content/Panel/CloseButton"));
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(prompt->IsShow());
    prompt->SetButtonInteractable(false);
    EXPECT_FALSE(prompt->_actionButton->interactable());
}

} // namespace
