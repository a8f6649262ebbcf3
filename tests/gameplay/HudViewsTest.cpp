// The heads-up display's small views and the holder's one-time wiring.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameplayFixture.h"
#include "core/ABTestManager.h"
#include "core/L10NString.h"
#include "core/QORL10NManager.h"
#include "engine/core/Screen.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransformUtility.h"
#include "sdk/localization/LocalizationPackage.h"
#include "ui_kit/ButtonShine.h"
#include "ui_kit/CurrencyView.h"
#include "ui_kit/HorizontalSizeBarView.h"
#include "gameplay/GameplayHudViews.h"
#include "gameplay/GameplayViewManager.h"
#include "gameplay/CountDownManager.h"
#include "gameplay/HintButton.h"
#include "gameplay/RevivePopupCountDown.h"
#include "ui_kit/RectTranslateYView.h"
#include "support/UiTestSupport.h"

using namespace eng;
using gameplaytest::GameplayTest;
using gameplaytest::FakeGame;
using gameplaytest::kSmallGrid;

namespace {

// Shared base for the display tests. It adds a bare row of marks that can be tested without a
// whole gameplay scene, and a reader that turns the colours of such a row into booleans.
class HudViewsTest : public GameplayTest {
protected:
    void TearDown() override {
        // The link to the game manager is static, and some tests point it at a FakeGame that lives
        // in their own scene. It is cleared before the base teardown so that the pointer does not
        // carry over into the next test.
        GameplayLinks::SetGameManager(nullptr);
        GameplayTest::TearDown();
    }
    // Fills _images by hand with n child objects, in index order, without going through a built
    // display. The marks have no defined lit state yet, so callers give the row a value before
    // they read it with Lit.
    HorizontalImagesView* Row(int n) {
        auto* go = GameObject::Create<RectTransform>("Row");
        auto* row = go->AddComponent<HorizontalImagesView>();
        for (int i = 0; i < n; ++i)
            row->_images.push_back(GameObject::Create<RectTransform>("Mark", go)->AddComponent<Image>());
        return row;
    }
    // A mark counts as lit when its red channel is above one half. This holds as long as the lit
    // colour is bright in red and the dark one is not, so a change of palette has to keep the two
    // on either side of 0.5.
    static std::vector<bool> Lit(const HorizontalImagesView& row) {
        std::vector<bool> out;
        for (const auto& i : row._images) out.push_back(i->color().r > 0.5f);
        return out;
    }
};

TEST_F(HudViewsTest, ASecondInitializeAddsNoSecondFeedback) {
    auto* game = GameObject::Create("Game")->AddComponent<FakeGame>();
    GameplayLinks::SetGameManager(game);
    Play(1, Template("Grid", kSmallGrid));
    // This is the repeated call under test. If it registered the click listeners again, the one
    // press below would raise the feedback count to 2, and the sound switch would flip twice and
    // end where it began.
    gm->ViewManager->Initialize();
    gm->ViewManager->SettingButton->onClick.Invoke();
    EXPECT_EQ(game->feedback, 1);
    EXPECT_TRUE(gm->ViewManager->SettingPopup->IsShow());
    gm->ViewManager->SettingPopup->_soundButton->onClick.Invoke();
    EXPECT_EQ(game->feedback, 2) << "feedback first, then the switch";
    EXPECT_FALSE(game->sound);
    EXPECT_EQ(gm->ViewManager->SettingPopup->_soundStateText->text(), "OFF");
}

TEST_F(HudViewsTest, GroupBShowsTheHealthBarInsteadOfTheChances) {
    for (const char* g : {"A", "B", "C"}) {
        SCOPED_TRACE(g);
        // The group's manager is created and given its letter before Play, so that it is already
        // in the scene when the display is built and picks which of the two health views to show.
        auto* ab = GameObject::Create("ABTest")->AddComponent<ABTestManager>();
        ab->testName = g;
        Play(5, Template("Grid", kSmallGrid));
        bool b = std::string(g) == "B";
        EXPECT_EQ(gm->ViewManager->ChancesView->gameObject().activeSelf(), !b);
        EXPECT_EQ(gm->ViewManager->HealthBarView->activeSelf(), b);
        // activeSelf reads the mark's own flag and ignores its parents. That is why group B still
        // expects true here although its whole row is switched off: only C hides the mark itself.
        bool third = gm->ViewManager->ChancesView->GetImage(2)->gameObject().activeSelf();
        EXPECT_EQ(third, std::string(g) != "C") << "two-chance groups hide the third mark";
        Destroy(&gm->gameObject());
        Destroy(&ab->gameObject());
        // Gives the destroyed objects a frame to go, so the next pass does not build its display
        // beside the old content and the previous group's manager.
        Frames(1);
    }
}

TEST_F(HudViewsTest, TheChanceRowLightsAndDarkensOnlyTheMarksThatChange) {
    HorizontalImagesView* row = Row(3);
    // A value beyond the number of marks is cut to it: 5 on a row of three reads back as 3 and
    // lights the full row.
    row->SetValue(5);
    EXPECT_EQ(row->Value(), 3);
    EXPECT_EQ(Lit(*row), (std::vector<bool>{true, true, true}));
    struct Case {
        int from, to;
        float duration;  // 0: nothing animates
        std::vector<bool> lit;
    };
    // The time grows with the number of marks that change, at 0.35 s for each. From 3 to 2 one
    // mark goes dark in 0.35 s, from 0 to 3 three marks light one after another in 1.05 s, and
    // from 2 to 2 the sequence is empty.
    const std::vector<Case> cases = {
        {3, 2, 0.35f, {true, true, false}},
        {2, 1, 0.35f, {true, false, false}},
        {1, 2, 0.35f, {true, true, false}},
        {2, 2, 0, {true, true, false}},
        {0, 3, 1.05f, {true, true, true}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " to " + std::to_string(c.to));
        // Setting the start value outright makes the cases independent of one another, so they can
        // be reordered or extended freely.
        row->SetValue(c.from);
        Sequence s = row->AnimateValueChange(c.to);
        EXPECT_NEAR(s.Duration(), c.duration, 1e-4f);
        // Longer than the slowest case, 1.05 s, so the colours are read after the animation has
        // ended.
        Seconds(1.5);
        EXPECT_EQ(Lit(*row), c.lit);
        EXPECT_EQ(row->Value(), c.to);
    }
    // Indices on either side of the range 0 to 2 give null instead of reaching outside the list,
    // so callers may probe for a mark that a row does not have.
    EXPECT_EQ(row->GetImage(3), nullptr);
    EXPECT_EQ(row->GetImage(-1), nullptr);
}

TEST_F(HudViewsTest, TheToggleMovesItsMarkerOverTheOverrideAndItsButtonsOverTheirOwnTime) {
    Play(1, Template("Grid", kSmallGrid));
    InputToggleView* toggle = gm->ViewManager->ToggleView.Get();
    // False asks for the capture mode. The 0.5 s override sets the length of the whole sequence
    // through the marker, while the button scaling keeps its own shorter time inside it.
    Sequence s = toggle->AnimateFocus(false, 0.5f);
    EXPECT_NEAR(s.Duration(), 0.5f, 1e-4f);
    // No frame has run since the call, so interactability and texts switch at once and do not wait
    // for the animation. The button of the mode now in force is locked, and the other stays
    // pressable as the way back.
    EXPECT_FALSE(toggle->_captureButton->interactable());
    EXPECT_TRUE(toggle->_openButton->interactable());
    ASSERT_NE(toggle->_openText.Get(), nullptr);
    EXPECT_FALSE(toggle->_openText->gameObject().activeSelf()) << "each mode shows its own text";
    EXPECT_TRUE(toggle->_captureText->gameObject().activeSelf());
    Seconds(0.2);
    EXPECT_NEAR(toggle->_captureButton->transform().localScale().x, 1, 1e-3f) << "the buttons are done at 0.15 s";
    EXPECT_NEAR(toggle->_openButton->transform().localScale().x, toggle->_unfocusButtonScale, 1e-3f);
    // Together with the wait above this makes 0.6 s, past the marker's 0.5 s, so its position can
    // be compared with the final anchor for the capture mode.
    Seconds(0.4);
    EXPECT_NEAR(toggle->_focusRectTransform->anchoredPosition().x, toggle->GetAnchorPosX(false), 1e-3f);
    toggle->SetOpenText("");
    EXPECT_EQ(toggle->_openText->text(), "Good");
}

TEST_F(HudViewsTest, SmallViewsFallBackToTheirDefaults) {
    auto* bar = GameObject::Create<RectTransform>("Criminals")->AddComponent<CriminalBarView>();
    bar->_text = GameObject::Create<RectTransform>("Text")->AddComponent<Text>();
    // A missing count is a state of its own and is drawn as a question mark, so it cannot be
    // mistaken for a real number.
    bar->SetCountText(std::nullopt);
    EXPECT_EQ(bar->_text->text(), "?");
    bar->SetCountText(4);
    EXPECT_EQ(bar->_text->text(), "4");

    auto* top = GameObject::Create<RectTransform>("Top")->AddComponent<GameplayTopBackground>();
    EXPECT_EQ(top->GetTheme(LevelDifficulty::Hard).LightColor.a, 0) << "no themes: all colours zero";
    top->_themes = {{"easy", LevelDifficulty::Easy, Color::White(), Color::Black()},
                    {"hard", LevelDifficulty::Hard, Color(1, 0, 0), Color(0.5f, 0, 0)}};
    EXPECT_EQ(top->GetTheme(LevelDifficulty::Easy).ThemeName, "easy");
    // Normal is in neither entry, so the lookup falls through to the end of the list. The order of
    // _themes therefore matters: whichever theme stands last also serves the difficulties without
    // one.
    EXPECT_EQ(top->GetTheme(LevelDifficulty::Normal).ThemeName, "hard") << "no match: the last theme";
}

TEST_F(HudViewsTest, AnInterruptedTintNeverAppliesItsTarget) {
    Play(1, Template("Grid", kSmallGrid));
    GameplayBackground* bg = gm->ViewManager->Background.Get();
    Color start = bg->_bgImage->color();
    bg->AnimateTint(std::optional<bool>(false));
    Seconds(0.1);
    EXPECT_EQ(bg->_bgImage->color().r, start.r) << "the disc grows over the old colour";
    // The second request arrives while the first disc is still growing. It has to cancel the first
    // one's final step, which would otherwise paint the background in the criminal colour.
    bg->AnimateTint(std::optional<bool>(true));
    Seconds(0.15);  // past the end of the first request, before the second's
    // The first request is now 0.25 s old and the second 0.15 s. A first request that was still
    // alive would have set its colour by this moment.
    EXPECT_NE(bg->_bgImage->color().r, bg->_criminalBGColor.r);
    Seconds(0.5);
    Color c = bg->_bgImage->color();
    EXPECT_NEAR(c.r, bg->_innocentBGColor.r, 1e-4f);
    EXPECT_NEAR(c.g, bg->_innocentBGColor.g, 1e-4f);
    // The disc shrinks back to nothing once the background has taken the new colour, so the next
    // tint can grow it from zero again.
    EXPECT_FLOAT_EQ(bg->_effectImage->transform().localScale().x, 0);
}

} // namespace

namespace {

// The gameplay scene builds each mode's content in a group that is still
// inactive; every part must be found all the same.
TEST_F(HudViewsTest, ContentBuiltInAnInactiveGroupIsFullyWired) {
    auto* group = GameObject::Create("Main");
    // The group is switched off before anything is built under it. A search that skips inactive
    // objects would then find none of the texts below and leave their references null.
    group->SetActive(false);
    gm = GameplayContent::BuildMainMode(group);
    GameplayViewManager* v = gm->ViewManager.Get();
    EXPECT_NE(v->ToggleView->_openText.Get(), nullptr);
    EXPECT_NE(v->ToggleView->_captureText.Get(), nullptr);
    EXPECT_NE(v->SettingPopup->_soundStateText.Get(), nullptr);
    EXPECT_NE(v->SettingPopup->_hapticStateText.Get(), nullptr);
}

} // namespace

namespace {

// A notched phone: the bars sit inside the safe area and every button stays on screen.
TEST_F(HudViewsTest, TheInactiveToggleButtonStillShowsItsModesPicture) {
    const std::string innocent = "sprites/cards/emoji_innocent.png", criminal = "sprites/cards/emoji_criminal.png";
    // The two sprites come from the level template, so the test can tell the pictures apart by
    // path whatever the default ones are.
    Play(5, Template("Grid", kSmallGrid, {{"InnocentToggleSprite", innocent}, {"CriminalToggleSprite", criminal}}));
    InputToggleView* toggle = gm->ViewManager->ToggleView.Get();
    ASSERT_NE(toggle, nullptr);
    // Something on the button that is drawn and shows the sprite.
    auto shows = [](const Button* b, const std::string& path) {
        // The picture may sit on any layer of the button, so the search covers the button and its
        // children. An image that is disabled, mostly transparent or without a sprite does not
        // count as showing it.
        for (const Image* img : b->gameObject().GetComponentsInChildren<Image>())
            if (img->enabled() && img->color().a > 0.5f && img->sprite() && img->sprite()->path == path) return true;
        return false;
    };
    // The third pass returns to the open mode, which catches a picture that is right at first but
    // gets lost on the way there and back.
    for (bool open : {true, false, true}) {
        SCOPED_TRACE(open ? "open mode" : "capture mode");
        gm->OnToggleClickedCallback(open);
        Seconds(0.5);
        const Button* active = open ? toggle->_openButton.Get() : toggle->_captureButton.Get();
        const Button* inactive = open ? toggle->_captureButton.Get() : toggle->_openButton.Get();
        // A picture belongs to its button and not to the mode: the open button keeps the innocent
        // one and the capture button the criminal one, whether active or not.
        EXPECT_TRUE(shows(inactive, open ? criminal : innocent));
        EXPECT_TRUE(shows(active, open ? innocent : criminal));
        // The label stays with the active button only.
        EXPECT_FALSE((open ? toggle->_captureText : toggle->_openText)->gameObject().activeInHierarchy());
        EXPECT_TRUE((open ? toggle->_openText : toggle->_captureText)->gameObject().activeInHierarchy());
    }
}

TEST_F(HudViewsTest, TheBarsKeepClearOfTheNotchAndTheHomeBar) {
    Screen::SetSize(1170, 2532);
    // The arguments run left, top, right, bottom. They are set before Play, so the bars are laid
    // out against the notch from the start.
    Screen::SetSafeAreaInsets(0, 141, 0, 102);
    Play(7, Template("Notched", kSmallGrid));
    GameplayViewManager* views = gm->ViewManager.Get();
    ASSERT_NE(views, nullptr);
    auto corners = [](const Component* c) { return c->gameObject().transformAs<RectTransform>()->GetWorldCorners(); };
    // Corner 0 is the bottom left, 1 the top left and 2 the top right, with y growing upwards. The
    // top bar must therefore end at or below 2532 - 141 = 2391, and the bottom bar start at or
    // above 102. Half a pixel is left for rounding.
    EXPECT_LE(corners(views->TopGroupView.Get())[1].y, 2532.f - 141.f + 0.5f);
    EXPECT_GE(corners(views->BotGroupView.Get())[0].y, 102.f - 0.5f);
    const std::vector<const Component*> buttons = {views->HintButton.Get(), views->SettingButton.Get()};
    for (const Component* c : buttons) {
        ASSERT_NE(c, nullptr);
        EXPECT_LE(corners(c)[2].x, 1170.f + 0.5f) << c->gameObject().name();
        EXPECT_GE(corners(c)[0].x, -0.5f) << c->gameObject().name();
    }
}

} // namespace

namespace {

// The top bar at the reference size and on a notched phone: the criminal
// counter sits in the top-left corner the first level's notice names, and
// nothing on the bar overlaps anything else or leaves the safe area. The
// armed hint's banner keeps its word clear of the button over its end.
class HudLayoutTest : public HudViewsTest {
protected:
    void TearDown() override {
        // The insets are set through static calls and outlive a test's objects, so they go back to
        // zero before the rest of the teardown.
        Screen::SetSafeAreaInsets(0, 0, 0, 0);
        HudViewsTest::TearDown();
    }
    static Rect On(const Component* c) { return RectTransformUtility::ScreenRect(*c->gameObject().transformAs<RectTransform>()); }
    static Rect On(const GameObject* go) { return RectTransformUtility::ScreenRect(*go->transformAs<RectTransform>()); }
    // Rectangles that merely touch, or cut into each other by up to half a pixel, do not count as
    // overlapping. With a ending at x = 100, a neighbour starting at 99.6 passes, while one
    // starting at 99 collides if they also meet in y.
    static bool Overlap(Rect a, Rect b) {
        return a.x < b.xMax() - 0.5f && b.x < a.xMax() - 0.5f && a.y < b.yMax() - 0.5f && b.y < a.yMax() - 0.5f;
    }
    // Allows the inner rectangle to stick out by up to half a pixel on a side, which absorbs
    // rounding in the layout.
    static bool Inside(Rect in, Rect out) {
        return in.x >= out.x - 0.5f && in.y >= out.y - 0.5f && in.xMax() <= out.xMax() + 0.5f &&
               in.yMax() <= out.yMax() + 0.5f;
    }
};

TEST_F(HudLayoutTest, TheCriminalCounterIsInTheTopLeftCornerAndNothingOnTheBarCollides) {
    struct Case {
        int w, h, top, bottom;
    };
    for (const Case c : {Case{1080, 1920, 0, 0}, Case{1170, 2532, 141, 102}}) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        Screen::SetSize(c.w, c.h);
        Screen::SetSafeAreaInsets(0, c.top, 0, c.bottom);
        Play(7, Template("Grid", kSmallGrid));
        GameplayViewManager* v = gm->ViewManager.Get();
        const Rect safe = Screen::safeArea();
        const Rect counter = On(v->CriminalBarView.Get());
        const Rect topBar = On(v->TopGroupView.Get());
        // The centre has to lie in the left quarter of the screen, below 270 at a width of 1080
        // and below 292.5 at 1170.
        EXPECT_LT(counter.center().x, c.w / 4.f) << "left";
        EXPECT_TRUE(Inside(counter, topBar)) << "in the top bar";
        // The counter and its frame must stay the first two entries, because the pair loop below
        // exempts them by index. New parts can be added after them.
        const std::vector<std::pair<const char*, Rect>> parts = {
            {"counter", counter},
            {"counter's tutorial frame", On(v->tutorialFoucusLv2.Get())},
            {"coins", On(v->CoinView.Get())},
            {"title", On(v->LevelText.Get())},
            {"settings", On(v->SettingButton.Get())},
            {"progress", On(v->LevelBarView.Get())},
            {"chances", On(v->ChancesView.Get())},
        };
        for (size_t i = 0; i < parts.size(); ++i) {
            EXPECT_TRUE(Inside(parts[i].second, safe)) << parts[i].first;
            // Starting at i + 1 compares each pair once and never a part with itself. Seven parts
            // give 21 pairs, of which the counter and its frame are left out.
            for (size_t j = i + 1; j < parts.size(); ++j) {
                if (i == 0 && j == 1) continue;  // the frame is round the counter
                EXPECT_FALSE(Overlap(parts[i].second, parts[j].second)) << parts[i].first << " and " << parts[j].first;
            }
        }
        DestroyImmediate(&gm->gameObject());
        Frames(1);
    }
}

TEST_F(HudLayoutTest, TheArmedHintsWordStaysLeftOfItsButton) {
    Play(7, Template("Grid", kSmallGrid));
    HintButton* hint = gm->ViewManager->HintButton.Get();
    ASSERT_NE(hint, nullptr);
    hint->SetButtonState(BoosterButtonState::Active, false);
    Frames(1);
    const Rect banner = On(hint->_activeBannerRectTransform.Get());
    const Rect button = On(hint->_activeButton.Get());
    Text* word = hint->_activeBannerRectTransform->gameObject().GetComponentInChildren<Text>();
    ASSERT_NE(word, nullptr);
    EXPECT_EQ(word->text(), "点一张牌");
    const Rect label = On(word);
    EXPECT_TRUE(Inside(label, banner));
    // The banner runs on underneath the button, so being inside the banner is not enough: the
    // label itself has to end before the button's left edge.
    EXPECT_LE(label.xMax(), button.x) << "the button covers the banner's end, not its word";
    // An assertion, because the next line reads the first entry. The width check is still needed,
    // since a single line can be wider than its label without wrapping.
    ASSERT_EQ(word->Lines().size(), 1u);
    EXPECT_LE(word->Lines()[0].width, label.width) << "the whole word on one line";
}

} // namespace

namespace {

// Clears the static manager lookup after a test. The lookup holds a plain pointer to a manager in
// the test's scene, so it must be dropped before that scene is torn down.
class SettingPopupLookTest : public HudViewsTest {
protected:
    void TearDown() override {
        L10NString::SetManagerLookup(nullptr);
        HudViewsTest::TearDown();
    }
};

TEST_F(SettingPopupLookTest, TheSwitchesSpeakChineseAndTheRefusedHomeButtonLooksRefusedAsAWhole) {
    // The texts have to be loaded and both languages registered before Chinese can be made active.
    // These steps are assertions because the labels below mean nothing without them.
    ASSERT_TRUE(Engine::Current().GetService<sdk::LocalizationPackage>().LoadFromAssets());
    auto* l10n = GameObject::Create("L10N")->AddComponent<QORL10NManager>();
    l10n->ApplyValues({{SystemLanguage::Chinese, SystemLanguage::English}});
    L10NString::SetManagerLookup([l10n]() -> BaseL10NManager* { return l10n; });
    ASSERT_TRUE(l10n->SetActiveLanguage(SystemLanguage::Chinese));
    auto* game = GameObject::Create("Game")->AddComponent<FakeGame>();
    GameplayLinks::SetGameManager(game);
    struct Case {
        int level;
        bool homeAllowed;
    };
    for (const Case c : {Case{1, false}, Case{3, false}, Case{6, true}}) {
        SCOPED_TRACE(c.level);
        Play(c.level, Template("Grid", kSmallGrid));
        GameplaySettingPopup* popup = gm->ViewManager->SettingPopup.Get();
        // The expected word follows the fake game's current state, as the same game object serves
        // the three passes.
        EXPECT_EQ(popup->_soundStateText->text(), game->sound ? "开" : "关");
        EXPECT_EQ(popup->GetOnOffText(false), "关");
        // The switch's state shows on a rounded border of its own, never on
        // the button's square hit area.
        Button* sound = popup->_soundButton.Get();
        EXPECT_NE(&popup->_soundButtonBorder->gameObject(), &sound->gameObject());
        EXPECT_TRUE(popup->_soundButtonBorder->sprite().has_value());
        // The button's own image is fully transparent and serves to catch taps; the visible state
        // is drawn by the separate border.
        EXPECT_EQ(sound->GetComponent<Image>()->EffectiveColor().a, 0);

        Button* home = popup->_quitLevelButton.Get();
        popup->AnimateShow();
        Seconds(1);
        EXPECT_EQ(home->IsInteractable(), c.homeAllowed);
        // The tint is read through the canvas group, which colours the button as one piece. Layers
        // with a tint of their own would be coloured on top of it, so the loop further down
        // expects them to be white.
        const Color whole = CanvasGroup::EffectiveTint(home->gameObject());
        const Color expected = c.homeAllowed ? popup->_quitLevelEnabledColor : popup->_quitLevelDisabledColor;
        EXPECT_NEAR(whole.r, expected.r, 1e-4f);
        EXPECT_NEAR(whole.g, expected.g, 1e-4f);
        // Comparing two booleans checks both directions: a refused button must be grey, and an
        // allowed one must not be.
        EXPECT_EQ(CanvasGroup::EffectiveSaturation(home->gameObject()) < 0.5f, !c.homeAllowed) << "greyed when refused";
        EXPECT_EQ(home->GetComponent<Image>()->EffectiveColor().a, 0) << "no square behind the rounded face";
        // The argument includes inactive objects, so the shine is found in the refused state too,
        // however it is hidden.
        auto* shine = home->gameObject().GetComponentInChildren<ButtonShine>(true);
        ASSERT_NE(shine, nullptr);
        EXPECT_EQ(shine->GetComponent<Image>()->enabled(), c.homeAllowed) << "a refused button does not shine";
        for (const Image* img : home->gameObject().GetComponentsInChildren<Image>()) {
            // The search also returns the image on the button itself, which is the transparent hit
            // area and not one of the visible layers.
            if (&img->gameObject() == &home->gameObject()) continue;
            EXPECT_EQ(img->tint(), Color::White()) << img->gameObject().name() << ": the whole, not one layer";
        }
        DestroyImmediate(&gm->gameObject());
        Frames(1);
    }
}

} // namespace

namespace {

// The countdown's extra-time button for coins, once its uses are spent.
TEST_F(HudViewsTest, ASpentCoinButtonLooksRefused) {
    Play(7, Template("Grid", kSmallGrid));
    RevivePopupCountDown* popup = gm->countDownManager->RevivePopup.Get();
    ASSERT_NE(popup, nullptr);
    Button* coin = popup->coinButton.Get();
    auto* group = coin->GetComponent<CanvasGroup>();
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->saturation(), 1);
    // The remaining uses are set to zero directly, and RefreshCoinUI then derives the locked,
    // greyed look from that count.
    popup->coinCurCount = 0;
    popup->RefreshCoinUI();
    EXPECT_FALSE(coin->interactable());
    EXPECT_LT(group->saturation(), 0.5f);
    // Setting the popup up again has to undo the grey, or a spent look would carry over to the
    // next time it is used.
    popup->InitUI();
    EXPECT_EQ(group->saturation(), 1);
}

} // namespace
