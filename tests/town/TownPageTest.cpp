// The town page end to end over small towns: births for hammers and for a
// video, drops, builds and upgrades with their stars, the completion show and
// the story popup after it, what is saved after each action and what is sent.
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/ui/UiLocator.h"
#include "tests/town/TownPageFixture.h"
#include "town/AddPersonButton.h"
#include "town/Building.h"
#include "town/BuildingChoiceItem.h"
#include "town/BuildingChoiceView.h"
#include "town/Town.h"
#include "town/TownBalloon.h"
#include "town/TownBirthChoiceItem.h"
#include "town/TownBirthChoiceView.h"
#include "town/TownCompleteView.h"
#include "town/TownFireworkSpawner.h"
#include "town/TownLot.h"
#include "town/TownPerson.h"
#include "town/TownPersonSlot.h"

namespace {

using namespace towntest;

// house1 takes a man (1 star); the shop a woman and a doctor, built plain (2
// stars) or golden (5 stars, an upgrade).
const std::vector<BuildingDesc> kFirstTown = {
    {"house1", 0, {{Gender::Male, Occupation::None, "男"}}, {{"default", 1}}},
    {"shop",
     0,
     {{Gender::Female, Occupation::None, "女"}, {Gender::None, Occupation::Doctor, "医生"}},
     {{"default", 2}, {"gold", 5, true}}},
};
// The farm takes anyone, and its one model gives 1 star. With the plain models of the first town,
// default builds everywhere come to 1 + 2 + 1 = 4 stars, the total the debug unlock test expects.
const std::vector<BuildingDesc> kSecondTown = {{"farm", 0, {{Gender::None, Occupation::None, "人"}}, {{"default", 1}}}};

// Shortcuts over the shared fixture. Order matters in the tests: people and saved towns go into
// the record first, then Start or Restart builds the page from it, and taps, drops and picks
// follow on that page.
class TownPage : public TownPageTest {
protected:
    void StartTwoTowns() { Start({{"t1", kFirstTown}, {"t2", kSecondTown}}); }
    void GiveBarPeople(const std::vector<TownPersonData>& people) {
        Record().PersonsData = people;
    }
    // Asks the page for its list again on every call, so an index means the place at that moment:
    // once Bar(0) has been placed in a building, the next Bar(0) is the person who stood behind
    // them. Past the end it gives null instead of reading out of range.
    TownPerson* Bar(size_t i) {
        std::vector<TownPerson*> persons = page->Persons();
        return i < persons.size() ? persons[i] : nullptr;
    }
    // Opens the lot balloon of the building and drops the bar person into slot `slot`.
    void Drop(const std::string& buildingId, TownPerson* person, int slot) {
        // While the content is inactive, a tap on a lot asks for the town page instead of opening
        // the balloon, so the page is made active first.
        if (!page->IsContentActive()) page->SetContentActive(true);
        // Tapping the focused lot a second time closes its balloon. A second drop on the same
        // building therefore skips the tap and uses the balloon that is still open.
        if (page->FocusLot() != LotOf(buildingId)) page->OnCameraSelectTownLot(LotOf(buildingId));
        ASSERT_EQ(page->FocusLot(), LotOf(buildingId));
        TownPersonSlot* target = views.lotBalloon->GetSlot(slot);
        ASSERT_NE(target, nullptr);
        page->OnTownPersonDraggerStartDrag(person, {0, 0});
        page->OnTownPersonDraggerEnterSlot(target);
        page->OnTownPersonDraggerEndDrag(person, target);
    }
    // False when the button is not found as well as when it cannot be tapped. The hammer birth
    // test expects true, which also proves the path.
    bool CloseTappable() {
        eng::GameObject* close = eng::GameObject::Find("TownCanvas/BirthChoiceView/Safe/Bar/CloseButton/Button", true);
        return close && eng::UiLocator::Inspect(*close).tappable();
    }
    // Waits for the scripted ad network: its reply delay, the length of the video and half a
    // second to spare. Tests that check placements end the video with game->FinishVideo() instead.
    void WatchVideoToTheEnd() { Seconds(sdk::adnetwork::AdNetwork::kReplySeconds + sdk::adnetwork::AdNetwork::kScriptedVideoSeconds + 0.5); }
};

TEST_F(TownPage, StartFocusesTheFirstTownAndCountsTheStars) {
    std::vector<std::pair<int, int>> ratings;
    // Listens before the start, because the first total is announced while the page starts up. It
    // is reported as a change from -1, so a pair is expected even though nothing is built yet.
    game->town->TotalTownRatingChangedCallback.Add(game, [&](int32_t from, int32_t to) { ratings.push_back({from, to}); });
    StartTwoTowns();
    ASSERT_NE(Focus(), nullptr);
    EXPECT_EQ(Focus()->TownId(), "t1");
    EXPECT_EQ(page->TownAt(1), nullptr) << "neighbours wait for the page to open";
    EXPECT_EQ(ratings, (std::vector<std::pair<int, int>>{{-1, 0}}));
    EXPECT_EQ(page->CreateTown(0), nullptr) << "a town index is made once";
    page->SetContentActive(true);
    ASSERT_NE(page->TownAt(1), nullptr);
    EXPECT_FLOAT_EQ(page->TownAt(1)->transform().localPosition().x, 60);
    EXPECT_FALSE(page->IsTownUnlocked(page->TownAt(1)));
}

TEST_F(TownPage, TheShopRemembersTheTownInViewAndTheCloseButtonForgetsIt) {
    StartTwoTowns();
    // Start leaves the content inactive, so this first tap asks for a switch to the town page. The
    // balloon needs a further tap once the page is open.
    page->OnCameraSelectTownLot(LotOf("house1"));
    EXPECT_EQ(switches, std::vector<MainMenuContentType>{MainMenuContentType::Town}) << "a tap behind another page opens the town";
    EXPECT_FALSE(views.lotBalloon->IsShow()) << "and does nothing else";
    page->OnCameraSelectTownLot(LotOf("house1"));
    EXPECT_TRUE(views.lotBalloon->IsShow()) << "the second tap opens the balloon";
    page->OnCameraSelectTownLot(LotOf("house1"));
    EXPECT_FALSE(views.lotBalloon->IsShow()) << "the same lot again closes it";

    page->NavigateNextTown();
    Seconds(1);
    ASSERT_EQ(Focus()->TownId(), "t2");
    page->ShowShopPopup();
    EXPECT_EQ(switches.back(), MainMenuContentType::ShopPopup);
    // The test hides and shows the page itself, in the same way in both halves. What differs is
    // the call before, ShowShopPopup or TryCloseTownMenu, and that decides which town is in focus
    // afterwards.
    page->SetContentActive(false);
    Seconds(1);
    page->SetContentActive(true);
    EXPECT_EQ(Focus()->TownId(), "t2") << "back from the shop, the same town";

    page->TryCloseTownMenu();
    EXPECT_EQ(switches.back(), MainMenuContentType::Home);
    page->SetContentActive(false);
    Seconds(1);
    page->SetContentActive(true);
    EXPECT_EQ(Focus()->TownId(), "t1") << "after the close button, the latest town";
}

TEST_F(TownPage, ABirthForHammersCostsTheNextPriceAndIsSaved) {
    StartTwoTowns();
    page->SetContentActive(true);
    // Ten hammers cover both births: the first costs 2 and leaves 8, the second costs 3 and leaves
    // 5.
    Store().SetItem(GameItemType::Hammer, 10);
    page->OnAddPersonButtonClicked();
    ASSERT_TRUE(page->BirthChoices().has_value());
    const std::vector<TownPersonData> first = *page->BirthChoices();
    ASSERT_EQ(first.size(), 3u);
    // Opening the view again must not draw a new set, or a player could reroll the candidates
    // without paying. The first id stands for the whole set here.
    page->ShowBirthChoiceView();
    EXPECT_EQ(page->BirthChoices()->front().ID(), first.front().ID()) << "reopened, the same candidates";
    Seconds(2);
    EXPECT_TRUE(CloseTappable()) << "paid with hammers, it may be closed";

    TownBirthChoiceItem* item = views.birthChoiceView->Items()[1];
    const std::string born = item->PersonData().ID();
    page->OnBirthChoicePicked(item, GameItemType::None);
    EXPECT_EQ(Hammers(), 8);
    ASSERT_EQ(page->Persons().size(), 1u);
    EXPECT_EQ(page->Persons()[0]->ID(), born);
    EXPECT_EQ(Focus()->BirthCount(), 1);
    EXPECT_FALSE(page->BirthChoices().has_value()) << "a birth makes new candidates next time";
    const std::string saved = Saved();
    EXPECT_NE(saved.find("\"birth_count\":1"), std::string::npos) << saved;
    EXPECT_NE(saved.find("\"persons\":[{\"id\":\"" + born + "\""), std::string::npos) << saved;

    page->OnAddPersonButtonClicked();
    page->OnBirthChoicePicked(views.birthChoiceView->Items()[0], GameItemType::None);
    EXPECT_EQ(Hammers(), 5) << "the second birth costs 3";
}

TEST_F(TownPage, APickPaidWithCoinsOrAVideoStillCostsHammers) {
    StartTwoTowns();
    Store().SetItem(GameItemType::Hammer, 10);
    Store().SetItem(GameItemType::Coin, 150);
    page->OnAddPersonButtonClicked();
    // A coin pick pays twice: 100 of the 150 coins for the card and the 2 hammers of the first
    // birth. The coins are also added to the town's own count of what was spent.
    page->OnBirthChoicePicked(views.birthChoiceView->Items()[0], GameItemType::Coin);
    EXPECT_EQ(Coins(), 50);
    EXPECT_EQ(Hammers(), 8);
    EXPECT_EQ(Focus()->CoinSpent(), 100);

    // The card costs 100 coins again, but 50 are left. The pick is refused as a whole: no person
    // comes, and the 5 hammers at the end of the test show that none were taken here either (8 - 3
    // = 5).
    page->OnAddPersonButtonClicked();
    page->OnBirthChoicePicked(views.birthChoiceView->Items()[0], GameItemType::Coin);
    EXPECT_EQ(Coins(), 50) << "coins short: nothing bought";
    EXPECT_EQ(switches.back(), MainMenuContentType::ShopPopup);
    EXPECT_EQ(page->Persons().size(), 1u);

    // The refused pick left the candidates in place, so a card can be tried again with a video.
    // The click records a placement; the person follows when FinishVideo rewards it.
    page->OnBirthChoicePicked(views.birthChoiceView->Items()[0], GameItemType::Ads);
    ASSERT_EQ(game->placements, std::vector<std::string>{"pick_town_person"});
    ASSERT_TRUE(game->lastExtra.count("mission_data"));
    // any_cast needs the exact stored type and throws on any other, so this also fixes that the
    // names travel as std::string and not as const char*, and the id and attempt as int.
    const auto mission = std::any_cast<AddiData>(game->lastExtra.at("mission_data"));
    EXPECT_EQ(std::any_cast<std::string>(mission.at("mission_type")), "meta");
    EXPECT_EQ(std::any_cast<std::string>(mission.at("mission_name")), "meta_1");
    EXPECT_EQ(std::any_cast<int>(mission.at("mission_id")), 1);
    EXPECT_EQ(std::any_cast<int>(mission.at("mission_attempt")), 1);
    EXPECT_EQ(page->Persons().size(), 1u) << "nothing until the video rewards";
    game->FinishVideo();
    EXPECT_EQ(page->Persons().size(), 2u);
    EXPECT_EQ(Hammers(), 5);
    EXPECT_EQ(game->personVideos, 1);
}

TEST_F(TownPage, AVideoPaysTheNextBirthEvenAcrossAReload) {
    StartTwoTowns();
    page->SetContentActive(true);
    // One hammer is less than the first price of 2, so the click starts a video instead of opening
    // the candidates.
    Store().SetItem(GameItemType::Hammer, 1);
    page->OnAddPersonButtonClicked();
    EXPECT_TRUE(Brelith::IAA::IsShowingRewardedVideo()) << "hammers short: a video";
    EXPECT_FALSE(page->BirthChoices().has_value());
    WatchVideoToTheEnd();
    // The payment is recorded when the video rewards, before a candidate is picked. That order
    // lets it survive the restart below.
    EXPECT_TRUE(Record().IsAdBirthPaid);
    EXPECT_NE(Saved().find("\"ad_birth_paid\":1"), std::string::npos) << Saved();
    EXPECT_TRUE(views.birthChoiceView->IsShowing());
    Seconds(2);
    EXPECT_FALSE(CloseTappable()) << "a paid birth cannot be closed";

    Restart();
    EXPECT_TRUE(Record().IsAdBirthPaid);
    page->OnAddPersonButtonClicked();
    EXPECT_FALSE(Brelith::IAA::IsShowingRewardedVideo()) << "the paid birth is still there";
    ASSERT_TRUE(views.birthChoiceView->IsShowing());
    // The flag stands in for the price once: the single hammer stays, the flag is cleared, and its
    // key leaves the save rather than being written as 0. The birth still counts, so the next
    // price rises to 3.
    page->OnBirthChoicePicked(views.birthChoiceView->Items()[2], GameItemType::None);
    EXPECT_EQ(Hammers(), 1) << "the video paid it";
    EXPECT_FALSE(Record().IsAdBirthPaid);
    EXPECT_EQ(Saved().find("ad_birth_paid"), std::string::npos) << Saved();
    EXPECT_EQ(views.addPersonButton->_costText->text(), "3") << "the button shows the next price";

    page->OnAddPersonButtonClicked();
    EXPECT_TRUE(Brelith::IAA::IsShowingRewardedVideo()) << "the next birth costs hammers again";
}

TEST_F(TownPage, ADropThatFitsPlacesThePersonAndOneThatDoesNotChangesNothing) {
    GiveBarPeople({Someone("W1", Gender::Female), Someone("M1", Gender::Male)});
    StartTwoTowns();
    struct Case {
        const char* what;
        std::string id;
        bool fits;
    };
    Building* house = Focus()->GetBuilding("house1");
    // The misfit goes first, while the slot is still empty. With the man already placed, a refusal
    // could come from the full slot rather than from the gender.
    for (const Case& c : {Case{"a woman in the man's slot", "W1", false}, Case{"a man in the man's slot", "M1", true}}) {
        SCOPED_TRACE(c.what);
        TownPerson* person = nullptr;
        for (TownPerson* p : page->Persons())
            if (p->ID() == c.id) person = p;
        ASSERT_NE(person, nullptr);
        const size_t barBefore = page->Persons().size();
        const std::string before = Saved();
        const int medium = game->haptics->medium;
        Drop("house1", person, 0);
        EXPECT_EQ(game->haptics->medium, medium + 1);
        if (c.fits) {
            EXPECT_EQ(page->Persons().size(), barBefore - 1);
            EXPECT_EQ(house->PersonsData()[0].ID(), c.id);
            EXPECT_NE(Saved().find("\"building_id\":\"house1\",\"is_built\":false,\"built_model_name\":\"\",\"persons\":[{\"id\":\"" +
                                   c.id + "\""),
                      std::string::npos)
                << Saved();
        } else {
            EXPECT_EQ(page->Persons().size(), barBefore);
            EXPECT_TRUE(house->PersonsData()[0].IsEmpty());
            EXPECT_EQ(Saved(), before) << "nothing saved";
        }
    }
}

TEST_F(TownPage, ABuildingWithOneModelIsBuiltAtOnceAndReported) {
    GiveBarPeople({Someone("M1", Gender::Male)});
    StartTwoTowns();
    // One man fills house1's single slot, which makes the balloon's action a build. With one model
    // to offer there is nothing to choose, so the choice view stays closed.
    Drop("house1", Bar(0), 0);
    page->OnLotBalloonAction();
    Building* house = Focus()->GetBuilding("house1");
    EXPECT_TRUE(house->IsBuilt());
    EXPECT_EQ(house->BuiltModelName(), "default");
    EXPECT_FALSE(views.buildingChoiceView->IsShowing());
    EXPECT_EQ(game->town->TotalTownRating(), 1);
    EXPECT_NE(Saved().find("\"building_id\":\"house1\",\"is_built\":true,\"built_model_name\":\"default\""),
              std::string::npos)
        << Saved();
    const auto events = Events();
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back().first, "建筑建造");
    EXPECT_EQ(events.back().second, R"({"label":"t1","step":"1","level":"1"})");
    Seconds(3);
    EXPECT_FALSE(LotOf("house1")->gameObject().activeSelf());
}

TEST_F(TownPage, SeveralModelsGoThroughTheChoiceAndAnUpgradeAddsTheDifference) {
    GiveBarPeople({Someone("F1", Gender::Female), Someone("D1", Gender::Male, Occupation::Doctor)});
    StartTwoTowns();
    Store().SetItem(GameItemType::Coin, 500);
    // F1 leaves the bar with this drop, so Bar(0) is the doctor on the next line. He fits although
    // he is a man, because that slot asks for an occupation and no gender.
    Drop("shop", Bar(0), 0);
    Drop("shop", Bar(0), 1);
    page->OnLotBalloonAction();
    ASSERT_TRUE(views.buildingChoiceView->IsShowing());
    std::vector<BuildingChoiceItem*> items = views.buildingChoiceView->Items();
    ASSERT_EQ(items[0]->Model()->ModelName(), "default");
    page->OnBuildingChoicePicked(items[0], GameItemType::Coin);
    Building* shop = Focus()->GetBuilding("shop");
    EXPECT_EQ(shop->BuiltModelName(), "default");
    EXPECT_EQ(Coins(), 300);
    EXPECT_EQ(game->town->TotalTownRating(), 2);
    EXPECT_EQ(Events().back().second, R"({"label":"t1","step":"1","level":"2"})");
    Seconds(3);

    // The standing shop offers its golden model.
    page->OnCameraManagerSelectBuilding(shop);
    ASSERT_TRUE(views.buildingChoiceView->IsShowing());
    items = views.buildingChoiceView->Items();
    ASSERT_EQ(items[0]->Model()->ModelName(), "gold");
    // The pick alone changes nothing on the building; the golden model arrives with the reward.
    // Its 5 stars replace the 2 already counted, so the total goes from 2 to 5 and not to 7.
    page->OnBuildingChoicePicked(items[0], GameItemType::Ads);
    EXPECT_EQ(shop->BuiltModelName(), "default") << "not before the video rewards";
    EXPECT_EQ(game->placements.back(), "pick_town_building");
    game->FinishVideo();
    EXPECT_EQ(shop->BuiltModelName(), "gold");
    EXPECT_EQ(game->town->TotalTownRating(), 5) << "three stars more";
    EXPECT_EQ(Events().back().second, R"({"label":"t1","step":"1","level":"2"})") << "an upgrade is no new step";
    EXPECT_EQ(game->buildingVideos, 1);
}

TEST_F(TownPage, TheStoryPopupOfTheLastBuildingWaitsForTheCompletionShow) {
    // house1 brings the total to 1, enough for s1, while s2 at 9 stays out of reach.
    SetStories({{"s1", 1}, {"s2", 9}});
    GiveBarPeople({Someone("M1", Gender::Male)});
    // The first town is cut down to house1, so a single build completes it and sets off the
    // completion show.
    Start({{"t1", {kFirstTown[0]}}, {"t2", kSecondTown}});
    std::vector<std::string> shown;
    page->StoryUnlockedShowCallback.Add(game, [&](const std::string& id) { shown.push_back(id); });
    Drop("house1", Bar(0), 0);
    page->OnLotBalloonAction();
    EXPECT_EQ(page->UnlockedStoryId(), "s1");
    Seconds(6);
    EXPECT_TRUE(shown.empty()) << "the completion show comes first";
    TownFireworkSpawner* fireworks = page->TownAt(0)->FireworkSpawner();
    ASSERT_NE(fireworks, nullptr);
    EXPECT_TRUE(fireworks->IsScheduled());

    page->ContinueCompleteView();
    Seconds(3);
    EXPECT_EQ(shown, std::vector<std::string>{"s1"});
    EXPECT_FALSE(fireworks->IsScheduled()) << "continuing stops the fireworks";
    ASSERT_NE(Focus(), nullptr);
    EXPECT_EQ(Focus()->TownId(), "t2") << "on to the next town";
}

TEST_F(TownPage, TakingAPersonOutReturnsThemToTheBar) {
    GiveBarPeople({Someone("F1", Gender::Female)});
    StartTwoTowns();
    Drop("shop", Bar(0), 0);
    ASSERT_TRUE(page->Persons().empty());
    // The call names a slot but no building: it acts on the balloon that Drop left open.
    page->OnLotBalloonClearSlotClicked(0);
    ASSERT_EQ(page->Persons().size(), 1u);
    EXPECT_EQ(page->Persons()[0]->ID(), "F1");
    EXPECT_TRUE(Focus()->GetBuilding("shop")->PersonsData()[0].IsEmpty());
    EXPECT_NE(Saved().find("\"persons\":[{\"id\":\"F1\""), std::string::npos) << Saved();
}

TEST_F(TownPage, TheHomeDotFollowsHammersAndTheBar) {
    StartTwoTowns();
    struct Case {
        const char* what;
        int hammers;
        std::vector<TownPersonData> bar;
        bool dot;
    };
    // The first birth costs 2 hammers, so 2 light the dot and 1 does not. The last case has no
    // hammers at all: the dot comes from a man in the bar and the open slot for one in house1.
    for (const Case& c : {Case{"hammers for a birth", 2, {}, true}, Case{"nothing to do", 1, {}, false},
                          Case{"a man for the house", 0, {Someone("M1", Gender::Male)}, true}}) {
        SCOPED_TRACE(c.what);
        Store().SetItem(GameItemType::Hammer, c.hammers);
        GiveBarPeople(c.bar);
        Restart();
        EXPECT_EQ(page->IsLatestTownHasNotif(), c.dot);
    }
}

// ---- the faults mended ----

TEST_F(TownPage, PlacedPeopleComeBackWhenTheirBuildingsSlotsChanged) {
    // The save holds two people in house1, which now has one slot. Neither is kept there, not even
    // the man who would fit: both go back to the bar in their saved order, and the new state is
    // saved during the start.
    TownData saved("t1");
    saved.SetBuildingsData({BuildingData("house1", false, "", {Someone("A", Gender::Male), Someone("B", Gender::Female)})});
    Record().AddOrUpdateTownData(saved);
    StartTwoTowns();
    std::vector<std::string> ids;
    for (TownPerson* p : page->Persons()) ids.push_back(p->ID());
    EXPECT_EQ(ids, (std::vector<std::string>{"A", "B"}));
    EXPECT_TRUE(Focus()->GetBuilding("house1")->PersonsData()[0].IsEmpty());
    EXPECT_NE(Saved().find("\"persons\":[{\"id\":\"A\""), std::string::npos) << Saved();
}

TEST_F(TownPage, ThePersonDroppedLeavesTheBarAloneOfTwoWithOneId) {
    GiveBarPeople({Someone("SAME", Gender::Male), Someone("SAME", Gender::Male)});
    StartTwoTowns();
    ASSERT_EQ(page->Persons().size(), 2u);
    // The two cards share an id, so the remaining one is recognised by its pointer. A removal that
    // searched by id could take the wrong card.
    TownPerson* first = Bar(0);
    Drop("house1", Bar(1), 0);
    ASSERT_EQ(page->Persons().size(), 1u);
    EXPECT_EQ(Bar(0), first);
}

TEST_F(TownPage, APlaceholderTownTakesNoTapsAndNoBirths) {
    // The third field marks the town as a placeholder. The start passes over it to t1, yet it can
    // still be reached by moving back.
    Start({{"deco", kSecondTown, true}, {"t1", kFirstTown}});
    ASSERT_EQ(Focus()->TownId(), "t1");
    page->SetContentActive(true);
    page->NavigatePrevTown();
    Seconds(1);
    ASSERT_EQ(Focus()->TownId(), "deco");
    Store().SetItem(GameItemType::Hammer, 10);
    page->OnCameraSelectTownLot(LotOf("farm"));
    EXPECT_FALSE(views.lotBalloon->IsShow());
    page->OnAddPersonButtonClicked();
    EXPECT_FALSE(page->BirthChoices().has_value());
    EXPECT_EQ(Saved().find("deco"), std::string::npos);
}

TEST_F(TownPage, ATemplateThatFailsToLoadLeavesAUsablePage) {
    // With its one building built, t1 is finished, and the entry after it yields no town. The
    // focus has to fall back to t1, and moving on from there must keep it.
    TownData done("t1");
    done.SetBuildingsData({BuildingData("farm", true, "default", {})});
    Record().AddOrUpdateTownData(done);
    eng::LogCapture log;
    Start({{"t1", kSecondTown}, {"", {}}});
    EXPECT_GT(log.Count("[TownManager]"), 0) << "a clear error";
    ASSERT_NE(Focus(), nullptr) << "never a null focus";
    EXPECT_EQ(Focus()->TownId(), "t1");
    page->SetContentActive(true);
    page->NavigateNextTown();
    Seconds(1);
    EXPECT_EQ(Focus()->TownId(), "t1");
}

TEST_F(TownPage, TheDebugUnlockBuildsEveryTownWithItsDefaultModel) {
    StartTwoTowns();
    std::vector<std::pair<int, int>> ratings;
    // Added after the start, so the opening change from -1 to 0 is not in the list. One pair means
    // the total is announced once for the whole unlock and not per building.
    game->town->TotalTownRatingChangedCallback.Add(game, [&](int32_t from, int32_t to) { ratings.push_back({from, to}); });
#if CASETOWN_DEBUG_TOOLS
    Frames(1);
    ASSERT_EQ(DebugTools::Town().Get(), static_cast<DebugTools::TownTarget*>(page)) << "the debug console's way in";
    DebugTools::Town().Get()->UnlockAllTowns();
#else
    page->UnlockAllTowns();
#endif
    EXPECT_EQ(ratings, (std::vector<std::pair<int, int>>{{0, 4}})) << "1 + 2 + 1 stars, counted once";
    EXPECT_TRUE(page->TownAt(0)->IsBuildingCompleted());
    // The farm belongs to the second town, and the page was never made active in this test. Its
    // build has to reach the save all the same.
    EXPECT_NE(Saved().find("\"building_id\":\"farm\",\"is_built\":true,\"built_model_name\":\"default\""),
              std::string::npos)
        << Saved();
}

} // namespace
