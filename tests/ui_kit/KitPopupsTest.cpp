// The kit's shared popups on their standard templates: the reward popup's
// chest, its single collect and the timing of its flies, rewards beyond the
// item views, the purchase-success popup's views and OK, the tip popup's
// templates and texts, and the banner switch.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/ui/CanvasScaler.h"
#include "services/AudioManager.h"
#include "services/GameItemView.h"
#include "tests/ui_kit/KitFixture.h"
#include "ui_kit/BannerOfferActivator.h"
#include "ui_kit/KitTemplates.h"
#include "ui_kit/PurchaseSuccessPopup.h"
#include "ui_kit/RewardPopup.h"
#include "ui_kit/RewardTokenCount.h"
#include "ui_kit/TipPopup.h"

using namespace eng;

namespace {

// Makes a new GameItem for each pair and keeps order and duplicates. The order matters to the
// reward popup, which has fewer item views than some lists have entries.
GameItemList Items(std::vector<std::pair<GameItemType, int32_t>> list) {
    GameItemList out;
    for (auto [t, n] : list) out.push_back(std::make_shared<GameItem>(t, n));
    return out;
}

// Adds what the popup templates lean on: generated audio clips, a store with 1000 coins and 20
// hammers, the item views' inventory lookup and a chest picture on the page.
class KitPopupsTest : public kittest::KitTest {
protected:
    void SetUp() override {
        KitTest::SetUp();
        canvas->AddComponent<CanvasScaler>();
        Engine::Current().GetService<AudioSystem>().RegisterGeneratedClips();
        store = kittest::MakeStore(1000, 20);
        Ref<GameInventoryManager> ref(store);
        // The lookup is static and would outlive the test, so it holds a Ref instead of the bare
        // pointer, and TearDown resets it before the engine goes.
        GameItemView::SetInventoryLookup([ref] { return ref.Get(); });
        // Placed well off centre, so the chest's flight starts somewhere clearly different from
        // its place in the popup.
        chestImage = kittest::Element("ChestOnPage", canvas, {-300, -700}, {230, 200})->AddComponent<Image>();
        chestImage->SetSprite(Sprite{"sprites/ui_kit/chest_closed.png", {320, 280}, {}, 100});
    }
    void TearDown() override {
        GameItemView::SetInventoryLookup(nullptr);
        KitTest::TearDown();
    }
    // Brings a reward popup to the point where collect can be tapped. The 1.2 s covers the 1.0 s
    // show (0.5 + 0.15 + 0.35), and the 2.8 s covers the opening, at whose end the collect button
    // is at full scale. Shorter waits would tap in mid-animation.
    RewardPopup* ShownRewardPopup(const GameItemList& rewards) {
        RewardPopup* p = KitTemplates::BuildRewardPopup(canvas);
        p->ImmediateHide();
        Frames(1);
        // The first list holds the amounts from before the reward, so the counters start at 1000
        // and 20 and end at those plus the rewards.
        p->SetData(*chestImage, Items({{GameItemType::Coin, 1000}, {GameItemType::Hammer, 20}}), rewards);
        p->AnimateShow();
        Seconds(1.2);
        p->OnChestButtonClicked();
        Seconds(2.8);
        return p;
    }
    // Counts the tokens of every spawner together, coins and hammers alike.
    int Tokens() { return static_cast<int>(FindObjectsOfType<ExplodeSpawnEffect>().size()); }
    GameInventoryManager* store = nullptr;
    Image* chestImage = nullptr;
};

TEST_F(KitPopupsTest, TokenCountsFollowTheAmounts) {
    struct Case {
        int32_t amount;
        int coins, hammers;
    };
    // Columns are amount, coin tokens, hammer tokens. The expected values match amount / 25
    // rounded down and held to 5..50 for coins, and amount / 10 held to 5..20 for hammers: 1249
    // gives 49 coins, 150 gives 6 coins and 15 hammers, and zero or negative amounts give the
    // minimum of 5.
    const std::vector<Case> cases = {{0, 5, 5},       {30, 5, 5},      {100, 5, 10},     {150, 6, 15},
                                     {1000, 40, 20},  {1249, 49, 20},  {5000, 50, 20},   {-40, 5, 5}};
    for (const Case& c : cases) {
        EXPECT_EQ(RewardTokenCount::Coins(c.amount), c.coins) << c.amount;
        EXPECT_EQ(RewardTokenCount::Hammers(c.amount), c.hammers) << c.amount;
    }
}

TEST_F(KitPopupsTest, RewardChestFliesInFromThePageAndRestsInThePopup) {
    RewardPopup* p = KitTemplates::BuildRewardPopup(canvas);
    p->ImmediateHide();
    Frames(1);
    p->SetData(*chestImage, Items({{GameItemType::Coin, 1000}}), Items({{GameItemType::Coin, 100}}));
    // Read before the show is asked for: SetData alone already puts the popup's chest over the
    // page's picture.
    Vec3 start = p->_chestRectTransform->position();
    EXPECT_NEAR(start.x, chestImage->transform().position().x, 0.01f) << "over the picture on the page";
    EXPECT_NEAR(start.y, chestImage->transform().position().y, 0.01f);
    Sequence show = p->AnimateShow();
    Frames(1);
    // The chest carries a CanvasGroup of its own only while it travels. It shields the chest from
    // the popup's fade, and the check after landing expects it to be gone.
    auto* chestGroup = p->_chestButton->GetComponent<CanvasGroup>();
    ASSERT_NE(chestGroup, nullptr);
    EXPECT_TRUE(chestGroup->ignoreParentGroups()) << "fully visible while the popup fades in";
    // The animator is off during the flight and back on once the chest rests.
    EXPECT_FALSE(p->_chestAnimator->enabled());
    EXPECT_FALSE(p->CoinView->gameObject().activeSelf());
    // With the frame already run this passes the 1.0 s total, so the sequence must be over.
    Seconds(1.1);
    EXPECT_FALSE(show.IsActive()) << "0.5 s of show, 0.15 s fade, 0.35 s flight";
    Vec3 rest = p->_chestRefTransform->position();
    EXPECT_NEAR(p->_chestRectTransform->position().x, rest.x, 0.01f);
    EXPECT_NEAR(p->_chestRectTransform->position().y, rest.y, 0.01f);
    EXPECT_EQ(p->_chestButton->GetComponent<CanvasGroup>(), nullptr);
    EXPECT_TRUE(p->_chestAnimator->enabled());
    EXPECT_FLOAT_EQ(p->_unopenedCanvasGroup->alpha(), 1);
}

TEST_F(KitPopupsTest, OpeningTheChestShowsTheRewardsThenCollect) {
    RewardPopup* p = KitTemplates::BuildRewardPopup(canvas);
    p->ImmediateHide();
    Frames(1);
    p->SetData(*chestImage, {}, Items({{GameItemType::Coin, 500}, {GameItemType::Hammer, 30}}));
    p->AnimateShow();
    Seconds(1.2);
    p->OnChestButtonClicked();
    // Turned off in the same call as the tap, before a frame has run.
    EXPECT_FALSE(p->_unopenedCanvasGroup->interactable());
    EXPECT_TRUE(p->_chestAnimator->GetBool(RewardPopup::AnimParamIsOpen));
    // Times from the tap add up as the waits go on: lid open by 0.85 s, particles between 0.85 and
    // 0.95 s, opened group interactable by 1.6 s, collect button at full scale by 2.8 s.
    Seconds(0.85);
    EXPECT_EQ(p->_chestButton->GetComponent<Image>()->sprite()->path, "sprites/ui_kit/chest_open.png")
        << "the lid popped as the animator reached it";
    EXPECT_FALSE(p->_openChestParticleGO->activeSelf());
    Seconds(0.1);
    EXPECT_TRUE(p->_openChestParticleGO->activeSelf());
    EXPECT_FALSE(p->_openedCanvasGroup->interactable());
    Seconds(0.65);
    EXPECT_TRUE(p->_openedCanvasGroup->interactable());
    // The group already takes input here while the button is still at scale zero, so the two are
    // checked separately.
    EXPECT_FLOAT_EQ(p->_collectButton->transform().localScale().x, 0);
    Seconds(1.2);
    EXPECT_FLOAT_EQ(p->_collectButton->transform().localScale().x, 1);
    EXPECT_FLOAT_EQ(p->_itemViewsParent->localScale().x, 1);
}

TEST_F(KitPopupsTest, CollectAnswersOnceAndFliesEachRewardOnce) {
    RewardPopup* p = ShownRewardPopup(Items({{GameItemType::Coin, 500}, {GameItemType::Hammer, 30}}));
    int collects = 0;
    p->CollectClickedCallback.Add(p, [&] { ++collects; });
    p->OnCollectButtonClicked();
    EXPECT_EQ(collects, 1) << "at once, before anything has played";
    EXPECT_FALSE(p->IsShow()) << "counts as hidden from the tap";
    // Tokens exist as soon as collect is tapped, before a frame runs. For 500 coins and 30 hammers
    // the counts are 20 and 5, so 25 in all.
    int tokens = Tokens();
    EXPECT_EQ(tokens, RewardTokenCount::Coins(500) + RewardTokenCount::Hammers(30));
    Seconds(0.2);
    p->OnCollectButtonClicked();  // a second tap while the tokens fly
    EXPECT_EQ(collects, 1);
    EXPECT_EQ(Tokens(), tokens) << "no second fly";
    Seconds(5);
    // Starting amounts plus one reward each: 1000 + 500 and 20 + 30. A second fly that counted
    // would overshoot these.
    EXPECT_EQ(p->CoinView->CurrentValue(), 1500);
    EXPECT_EQ(p->HammerView->CurrentValue(), 50);
    EXPECT_FLOAT_EQ(p->_canvasGroup->alpha(), 0);
}

TEST_F(KitPopupsTest, CoinsCountWhenTheFirstLandsAndHammersFollowAfterSixTenths) {
    RewardPopup* p = ShownRewardPopup(Items({{GameItemType::Coin, 500}, {GameItemType::Hammer, 30}}));
    int hideRuns = 0;
    // Counts only changes whose new state is hidden; a show request would add nothing.
    p->ShowStateChangedCallback.Add(p, [&](Popup*, bool, bool now) { hideRuns += now ? 0 : 1; });
    p->OnCollectButtonClicked();
    EXPECT_EQ(hideRuns, 1) << "the hide is asked for at once";
    EXPECT_TRUE(p->CoinView->gameObject().activeSelf());
    EXPECT_TRUE(p->HammerView->gameObject().activeSelf());
    std::vector<int> coinGrown, hammerGrown;
    // -1 means not counted yet. A counter that never moved would keep it and fail the lower bounds
    // at the end.
    int coinCounted = -1, hammerCounted = -1;
    // Steps 300 frames one at a time, so each event is known to the frame. Waiting with Seconds
    // would show only the end state.
    for (int f = 1; f <= 5 * 60; ++f) {
        Frames(1);
        for (ExplodeSpawnEffect* t : FindObjectsOfType<ExplodeSpawnEffect>())
            if (t->transform().localScale().x > 0) {
                // Both kinds share the ExplodeSpawnEffect component, so the object's name tells
                // them apart. Tokens exist from the tap at zero scale, and the first frame with a
                // positive scale marks the start of a burst.
                bool hammer = t->gameObject().name() == "HammerToken";
                auto& grown = hammer ? hammerGrown : coinGrown;
                // Only the first such frame is kept, so each vector holds one entry at most.
                if (grown.empty()) grown.push_back(f);
            }
        if (coinCounted < 0 && p->CoinView->CurrentValue() != 1000) coinCounted = f;
        if (hammerCounted < 0 && p->HammerView->CurrentValue() != 20) hammerCounted = f;
    }
    ASSERT_FALSE(coinGrown.empty());
    ASSERT_FALSE(hammerGrown.empty());
    // The tolerance is one and a half frames, so 0.3 s accepts frames 17 to 19 and the hammers'
    // 0.9 s accepts 53 to 55.
    EXPECT_NEAR(coinGrown[0] / 60.0, 0.3, 1.5 / 60) << "coins at 0.3 s";
    EXPECT_NEAR(hammerGrown[0] / 60.0, 0.9, 1.5 / 60) << "hammers 0.6 s later";
    // The first token lands after its burst (at least 0.42 s) and its 1 s fly.
    EXPECT_GE(coinCounted / 60.0, 0.3 + 0.42 + 1.0 - 1.0 / 60);
    // One frame of slack is allowed: 2.32 s is 139.2 frames, so a count at frame 139 passes and
    // one at 138 fails. For coins the earliest passing frame is 103.
    EXPECT_GE(hammerCounted / 60.0, 0.9 + 0.42 + 1.0 - 1.0 / 60);
}

TEST_F(KitPopupsTest, NothingToFlyHidesAfterTheShrinkAndAWait) {
    // A hint is neither coin nor hammer, so collect has no tokens to send and takes the short way
    // to the hide.
    RewardPopup* p = ShownRewardPopup(Items({{GameItemType::Hint, 2}}));
    int hides = 0;
    // Shows the popup a second time to attach an on-hide action, which the helper doesn't take.
    // The chest then has to be opened again before collecting.
    p->AnimateShow(Popup::Action(p, [&] { ++hides; }));
    Seconds(1.2);
    p->OnChestButtonClicked();
    Seconds(2.8);
    p->OnCollectButtonClicked();
    EXPECT_EQ(Tokens(), 0);
    EXPECT_FALSE(p->CoinView->gameObject().activeSelf());
    // 0.55 s falls just short of the 0.6 s wait, and the next 0.1 s goes past it, which brackets
    // the moment the action runs.
    Seconds(0.55);
    EXPECT_EQ(hides, 0);
    Seconds(0.1);
    EXPECT_EQ(hides, 1) << "the on-hide action runs as the fade starts, after 0.3 s + 0.3 s";
}

TEST_F(KitPopupsTest, RewardsBeyondTheItemViewsAreLoggedAndLeftOut) {
    RewardPopup* p = KitTemplates::BuildRewardPopup(canvas);
    p->ImmediateHide();
    Frames(1);
    // Capturing has to begin before SetData, which is the call that logs the surplus.
    LogCapture logs;
    // Coins and hammers come last on purpose: the three views go to the first three entries,
    // leaving these two without one.
    GameItemList rewards = Items({{GameItemType::Hint, 1}, {GameItemType::Shield, 1}, {GameItemType::Trophy, 1},
                                  {GameItemType::Coin, 300}, {GameItemType::Hammer, 40}});
    // With no earlier amounts given, the counters start from zero, so they end at exactly 300 and
    // 40.
    p->SetData(*chestImage, {}, rewards);
    EXPECT_TRUE(logs.Contains("[RewardPopup] RewardPopup: 5 rewards for 3 item views; the rest are not shown"));
    int shown = 0;
    for (auto& v : p->_itemViews) shown += v->gameObject().activeSelf();
    EXPECT_EQ(shown, 3);
    p->AnimateShow();
    Seconds(1.2);
    p->OnChestButtonClicked();
    Seconds(2.8);
    p->OnCollectButtonClicked();  // the coins and hammers have no view: they fly from the row
    Seconds(5);
    EXPECT_EQ(p->CoinView->CurrentValue(), 300);
    EXPECT_EQ(p->HammerView->CurrentValue(), 40);
}

TEST_F(KitPopupsTest, ANewShowFinishesAnUnfinishedCollectAndClearsItsTokens) {
    RewardPopup* p = ShownRewardPopup(Items({{GameItemType::Coin, 500}}));
    p->OnCollectButtonClicked();
    // Coins start at 0.3 s and can't land before about 1.72 s, so at 0.8 s the collect is surely
    // unfinished.
    Seconds(0.8);
    ASSERT_GT(Tokens(), 0);
    p->SetData(*chestImage, {}, Items({{GameItemType::Coin, 100}}));
    p->AnimateShow();
    Frames(1);
    // Looked at one frame after the new show, by which time the old tokens must be gone and no new
    // ones made.
    EXPECT_EQ(Tokens(), 0);
    EXPECT_TRUE(p->IsShow());
}

TEST_F(KitPopupsTest, PurchaseSuccessMakesViewsAsNeededAndKeepsThem) {
    PurchaseSuccessPopup* p = KitTemplates::BuildPurchaseSuccessPopup(canvas);
    p->ImmediateHide();
    Frames(1);
    auto* audio = GameObject::Create("Sounds")->AddComponent<AudioManager>();
    AudioManager::Values v;
    // Gives the view-show sound a recognisable clip name, so the played list can prove which sound
    // the show asked for.
    v._clipsData = {{"show", AudioClipType::ViewShow, "whoosh", 1}};
    audio->ApplyValues(v);
    p->_audioManager = audio;
    p->SetData(Items({{GameItemType::Coin, 1000}}),
               Items({{GameItemType::Coin, 2000}, {GameItemType::Hint, 3}, {GameItemType::NoAds, 1}}));
    // One view for each of the three bought items, in list order, so index 1 is the hint with its
    // amount of 3.
    ASSERT_EQ(p->ItemViews().size(), 3u);
    EXPECT_EQ(p->ItemViews()[1]->TextElement()->text(), "3");
    p->AnimateShow();
    EXPECT_FALSE(p->HammerView->gameObject().activeSelf()) << "no hammers bought";
    EXPECT_TRUE(p->CoinView->gameObject().activeSelf());
    Frames(1);
    EXPECT_EQ(Engine::Current().GetService<AudioSystem>().PlayedNames().front(), "whoosh");
    // OK stays at zero scale while the coins fly, and the long wait below lets them all land.
    EXPECT_FLOAT_EQ(p->_okButton->transform().localScale().x, 0);
    Seconds(6);
    EXPECT_FLOAT_EQ(p->_okButton->transform().localScale().x, 1) << "OK comes once the coins are in";
    // 1000 from before plus the 2000 bought.
    EXPECT_EQ(p->CoinView->CurrentValue(), 3000);
    int clicks = 0;
    p->ButtonClickedCallback.Add(p, [&] { ++clicks; });
    p->OnButtonClicked();
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(p->IsShow());

    // A shorter list reuses the first view and switches the others off; the number of views
    // doesn't shrink.
    p->SetData({}, Items({{GameItemType::Hammer, 10}}));
    ASSERT_EQ(p->ItemViews().size(), 3u) << "views are kept";
    EXPECT_TRUE(p->ItemViews()[0]->gameObject().activeSelf());
    EXPECT_FALSE(p->ItemViews()[1]->gameObject().activeSelf());
}

TEST_F(KitPopupsTest, TipTemplatesFillTheTextsAndTurnEscapesIntoCharacters) {
    TipPopup* p = KitTemplates::BuildTipPopup(canvas);
    p->ImmediateHide();
    Frames(1);
    // Replaces the templates the popup came with, leaving one type, so that asking for
    // PurchaseFail below finds nothing. The doubled backslashes put real backslash sequences into
    // the text, as they would stand in stored data.
    p->_templatesData = {
        {TipTemplateType::AdsUnavailable, {"", "暂无视频"}, {"", "稍后\\n再试\\u0021 \\q \\"}, {"", "知道了"}}};
    p->SetupWithTemplate(TipTemplateType::AdsUnavailable);
    EXPECT_EQ(p->_titleText->text(), "暂无视频");
    EXPECT_EQ(p->_descText->text(), "稍后\n再试! \\q \\") << "an unknown escape stays as written";
    EXPECT_EQ(p->_buttonText->text(), "知道了");
    LogCapture logs;
    // A missing template is logged as an error and changes no text, so the popup goes on showing
    // the previous tip.
    p->SetupWithTemplate(TipTemplateType::PurchaseFail);
    EXPECT_TRUE(logs.Contains(LogLevel::Error, "Tip Popup: No template data found for PurchaseFail"));
    EXPECT_EQ(p->_titleText->text(), "暂无视频") << "the texts stay";
    EXPECT_EQ(p->GetTemplateData(TipTemplateType::PurchaseFail), nullptr);
}

TEST_F(KitPopupsTest, TipShipsItsTemplatesAndItsButtonsHideIt) {
    TipPopup* p = KitTemplates::BuildTipPopup(canvas);
    p->ImmediateHide();
    Frames(1);
    p->SetupWithTemplate(TipTemplateType::PurchaseFail);
    EXPECT_EQ(p->_titleText->text(), "购买失败");
    // The shipped description must hold a real line break, which shows its escape has been turned
    // into a character.
    EXPECT_NE(p->_descText->text().find('\n'), std::string::npos);
    std::vector<std::string> heard;
    p->CloseClickedCallback.Add(p, [&] { heard.push_back("close"); });
    p->ButtonClickedCallback.Add(p, [&] { heard.push_back("button"); });
    p->AnimateShow();
    // Longer than the longest show of the popup base, 0.5 s, so the button is pressed on a settled
    // popup.
    Seconds(0.6);
    // Invoked directly on the button, without a pointer event or raycast.
    p->_closeButton->onClick.Invoke();
    EXPECT_FALSE(p->IsShow());
    p->SetCloseButtonActive(false);
    EXPECT_FALSE(p->_closeButton->gameObject().activeSelf());
    p->AnimateShow();
    Seconds(0.6);
    p->_button->onClick.Invoke();
    // One entry for each press, in order: neither button raises the other's callback.
    EXPECT_EQ(heard, (std::vector<std::string>{"close", "button"}));
}

// A bare holder with a settable placement name. It is a component so that the activator has a game
// object to switch on and off.
class TestBannerHolder : public Component, public IOfferBannerHolder {
public:
    std::string placement;
    const std::string& PlacementName() const override { return placement; }
};

TEST_F(KitPopupsTest, BannerSwitchShowsOnlyTheExactPlacement) {
    auto* activator = GameObject::Create("Banners")->AddComponent<BannerOfferActivator>();
    std::vector<TestBannerHolder*> holders;
    // The first and last names differ only in case, to catch a comparison that ignores it.
    for (const char* name : {"level_fail", "dc_fail", "Level_Fail"}) {
        auto* h = GameObject::Create(std::string("Holder ") + name)->AddComponent<TestBannerHolder>();
        h->placement = name;
        holders.push_back(h);
        activator->_bannerHolders.emplace_back(h);
    }
    activator->ActivateBanner("level_fail");
    EXPECT_TRUE(holders[0]->gameObject().activeSelf());
    EXPECT_FALSE(holders[1]->gameObject().activeSelf());
    EXPECT_FALSE(holders[2]->gameObject().activeSelf()) << "case-sensitive";
    // A name no holder has switches off the banner shown before, too.
    activator->ActivateBanner("story_fail");
    for (auto* h : holders) EXPECT_FALSE(h->gameObject().activeSelf());
}

} // namespace
