/*
 * Checks which events reach the analytics SDK, by comparing the text of each recorded event with
 * an expected line. One table calls the SDK client directly, one call or group of calls per row,
 * with the recorded events cleared in between. A second test goes through the manager with three
 * clients attached and shows that only the SDK client leaves events there. The last test calls the
 * static name helpers on odd input that the event rows mostly leave out.
 */
#include <gtest/gtest.h>

#include <functional>

#include "core/AnalyticManager.h"
#include "core/MutedAnalyticClient.h"
#include "core/SdkAnalyticClient.h"
#include "core/TavixAnalyticClient.h"
#include "engine/core/GameObject.h"
#include "sdk/analytics/AnalyticsSdk.h"
#include "support/EngineFixture.h"

namespace {

using GM = GameplayMode;
using T = GameItemType;

// The amount defaults to 1, so Item(T::Ads) is one video.
GameItemPtr Item(T type, int amount = 1) { return std::make_shared<GameItem>(type, amount); }

class AnalyticsTest : public testsupport::EngineTest {
protected:
    // Looked up in the fixture's engine on each call; the clients under test record into this same
    // service.
    sdk::AnalyticsSdk& Sdk() { return engine->GetService<sdk::AnalyticsSdk>(); }
    // Renders the recorded events in the order they were sent. It does not clear them, so a test
    // that wants only new events calls Clear first.
    std::vector<std::string> Sent() {
        std::vector<std::string> out;
        for (auto& e : Sdk().Events()) out.push_back(e.ToString());
        return out;
    }
    // Empty additional data, passed wherever a call asks for it.
    AddiData none;
};

TEST_F(AnalyticsTest, SdkClientMapping) {
    // Initialize is not called on this client, so the rows also show that its sending does not
    // wait for it.
    auto* client = eng::GameObject::Create("Analytics")->AddComponent<SdkAnalyticClient>();
    // The video stands second on purpose: the row "person paid by video" expects cost_type=Ads, so
    // the whole list must be searched and not just its first item.
    const GameItemList adCost = {Item(T::Coin, 50), Item(T::Ads)};
    // Coins alone give cost_type=None for a town person, since that event tells only video from no
    // video.
    const GameItemList coinCost = {Item(T::Coin, 50)};
    struct Case {
        const char* name;
        // Stored as a function so that the call runs inside the loop, after the events have been
        // cleared, and not while the table is built.
        std::function<void()> send;
        // Expected events in order; an empty list means the call must send nothing.
        std::vector<std::string> sent;
    };
    // Several values are derived. A missing score is sent as 0. A refill sends the amount gained,
    // so from 2 to 5 gives count=3, and its type depends only on whether it started at 0. A chest
    // index counts from 0 but is sent from 1, and its date becomes year and month, so 5 March 2026
    // gives 202603. Parameters are expected in alphabetical order, so a new row must list them
    // that way.
    const std::vector<Case> cases = {
        {"level start pads the number", [&] { client->LevelStart(GM::Main, "7", 1, none); }, {"progression started Main 07"}},
        {"three digits kept", [&] { client->LevelStart(GM::Story, "123", 1, none); }, {"progression started Story 123"}},
        {"name that is no number", [&] { client->LevelStart(GM::HotCase, "case_a", 1, none); },
         {"progression started HotCase 00"}},
        {"level step", [&] { client->LevelStep(GM::DailyChallenge, "3", 2, 5, none); },
         {"custom revive_shown {level_mode=DailyChallenge, level_number=03}"}},
        {"complete with score", [&] { client->LevelComplete(GM::Main, "12", 1, coinCost, 3, none); },
         {"progression completed Main 12 value=3"}},
        {"complete without score", [&] { client->LevelComplete(GM::Main, "12", 1, {}, std::nullopt, none); },
         {"progression completed Main 12 value=0"}},
        {"fail", [&] { client->LevelFail(GM::Undefined, "4", 1, std::nullopt, none); },
         {"progression failed Undefined 04 value=0"}},
        {"abandoned sends nothing", [&] { client->LevelAbandoned(GM::Main, "4", 1, 1, none); }, {}},
        {"double reward", [&] { client->DoubleLevelReward(GM::Main, "5", 1, none); },
         {"custom double_level_reward {level_mode=Main, level_number=05}"}},
        {"use booster", [&] { client->UseBooster(GM::Main, "5", 1, Item(T::Hint), none); },
         {"custom use_booster {level_mode=Main, level_number=05, name=Hint}"}},
        {"buy booster", [&] { client->BuyBooster(GM::Main, "5", 1, Item(T::Hint), Item(T::Coin, 100), none); },
         {"custom buy_booster {level_mode=Main, level_number=05, name=Hint}"}},
        {"use revive", [&] { client->UseRevive(GM::Main, "5", 1, Item(T::Ads), none); },
         {"custom use_revive {cost_type=Ads, level_mode=Main, level_number=05}"}},
        {"revive without cost", [&] { client->UseRevive(GM::Main, "5", 1, nullptr, none); },
         {"custom use_revive {cost_type=None, level_mode=Main, level_number=05}"}},
        {"show witness", [&] { client->ShowWitness(GM::Story, "2", 1, none); },
         {"custom show_witness {level_mode=Story, level_number=02}"}},
        {"use witness", [&] { client->UseWitness(GM::Story, "2", 1, Item(T::Coin), none); },
         {"custom use_witness {cost_type=Coin, level_mode=Story, level_number=02}"}},
        {"wrong answers skip empty ids", [&] { client->LevelWrongAnswer(GM::Main, "9", {"1-2", "", "3-1"}, none); },
         {"custom wrong_answer {level_mode=Main, level_number=09, name2=1-2}",
          "custom wrong_answer {level_mode=Main, level_number=09, name2=3-1}"}},
        {"no wrong answers", [&] { client->LevelWrongAnswer(GM::Main, "9", {}, none); }, {}},
        {"start town", [&] { client->StartTown("town_1", 1, none); }, {"custom start_town {name=town_1}"}},
        {"progress town", [&] { client->ProgressTown("town_1", 1, 4, true, none); },
         {"custom progress_town {name=town_1, progress=4}"}},
        {"complete town", [&] { client->CompleteTown("town_1", 1, 6, none); }, {"custom complete_town {name=town_1}"}},
        {"person paid by video", [&] { client->AddTownPerson("town_1", 1, 3, adCost, none); },
         {"custom add_town_person {cost_type=Ads, name=town_1}"}},
        {"person paid otherwise", [&] { client->AddTownPerson("town_1", 1, 3, coinCost, none); },
         {"custom add_town_person {cost_type=None, name=town_1}"}},
        {"pick model", [&] { client->PickBuildingModel("town_1", 1, "bakery", nullptr, Item(T::Hammer), none); },
         {"custom pick_building_model {cost_type=Hammer, name=town_1, name2=bakery}"}},
        {"tutorial step 8", [&] { client->ProgressTownTutorial(8, none); },
         {"custom meta_tutorial {mission_id=8, mission_name=story_popup}"}},
        {"tutorial step 0", [&] { client->ProgressTownTutorial(0, none); },
         {"custom meta_tutorial {mission_id=0, mission_name=town_tutorial}"}},
        {"tutorial step 9", [&] { client->ProgressTownTutorial(9, none); },
         {"custom meta_tutorial {mission_id=9, mission_name=town_tutorial}"}},
        {"pay story", [&] { client->PayPlayStory(Item(T::Coin), none); }, {"custom pay_play_story"}},
        {"enter story", [&] { client->EnterStoryMenu(none); }, {"custom enter_story"}},
        {"unlock stories", [&] { client->UnlockLevelStories({3, 4}, none); },
         {"custom unlock_story_level {name=3}", "custom unlock_story_level {name=4}"}},
        {"completed stories", [&] { client->TrackCompleteStoryCount(12, none); }, {"custom track_completed_story {count=12}"}},
        {"pay daily challenge", [&] { client->PayPlayDailyChallenge(Item(T::Ads), none); },
         {"custom pay_play_daily_challenge"}},
        {"chest of March 2026", [&] { client->ClaimDailyChallengeChest(DateTime(2026, 3, 5), 0, {}, none); },
         {"custom track_completed_daily_challenge {level_number=1, name=202603}"}},
        {"completed daily challenges", [&] { client->TrackCompleteDailyChallengeCount(20, none); },
         {"custom track_completed_daily_challenge {count=20}"}},
        {"refill from empty", [&] { client->RefillEnergy(0, 5, Item(T::Ads), none); },
         {"custom refill_energy {cost_type=Ads, count=5, type=from_depleted}"}},
        {"refill from two", [&] { client->RefillEnergy(2, 5, Item(T::Coin), none); },
         {"custom refill_energy {cost_type=Coin, count=3, type=not_from_depleted}"}},
        {"use energy, some left", [&] { client->UseEnergy(GM::Main, "6", 1, 3, none); },
         {"custom use_energy {type=not_depleted}"}},
        {"use energy, none left", [&] { client->UseEnergy(GM::Main, "6", 1, 0, none); }, {"custom use_energy {type=depleted}"}},
        {"quit depleted", [&] { client->QuitWithDepletedEnergy(none); }, {"custom quit_energy_depleted"}},
        {"interstitial", [&] { client->WatchInt("level_end", none); }, {"ad interstitial level_end"}},
        {"rewarded video", [&] { client->WatchRV("revive", none); }, {"ad reward revive"}},
        {"counters and rewards send nothing",
         [&] {
             // These six calls share one row because none may send; a single event from any of
             // them fails it. ReceiveRVReward is among them, while WatchRV has its own row above
             // and does send an ad event.
             client->TrackIntWatchCount(3, none);
             client->ReceiveRVReward("revive", coinCost, none);
             client->TrackRVWatchCount(3, none);
             client->TrackAdRevenue(none);
             client->TrackABTest("exp", "B");
             client->UIInteract("shop", "open", "button", "home", none);
         },
         {}},
        {"iap initialise", [&] { client->IAPInitialize(none); }, {"custom iap_initialize"}},
        {"iap ready", [&] { client->IAPInitializeSuccess(none); }, {"custom iap_initialize_success"}},
        {"iap failed to start", [&] { client->IAPInitializeFail("no_store", none); },
         {"custom iap_initialize_fail {type=no_store}"}},
        {"purchase", [&] { client->IAPPurchase("Coins pack", "coins_1", "USD", 1.99f, "t-1", none); },
         {"purchase LinuxPlayer USD 1.99 coins_1 iap"}},
        {"purchase failed", [&] { client->IAPFail("coins_1", none); }, {"custom iap_fail {product_id=coins_1}"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this each row would also see the events of the rows before it.
        Sdk().Clear();
        c.send();
        // Compares the whole list, so an extra, missing or reordered event fails as well as a
        // wrong text.
        EXPECT_EQ(Sent(), c.sent);
    }
}

// Covers what the table cannot: start-up through the manager, the forwarding of calls to its list
// of clients, and a client that disappears from under it.
TEST_F(AnalyticsTest, ManagerFansOutInOrderAndOnlyTheSdkClientSends) {
    auto* go = eng::GameObject::Create("Analytics");
    auto* manager = go->AddComponent<AnalyticManager>();
    auto* sdkClient = go->AddComponent<SdkAnalyticClient>();
    auto* muted = go->AddComponent<MutedAnalyticClient>();
    auto* tavix = go->AddComponent<TavixAnalyticClient>();
    // The list is filled by hand, since adding the components to the same object is not relied on
    // to register them.
    manager->_clients = {sdkClient, muted, tavix};
    // Lets the components live through two frames first, so that a client starting itself would
    // show up in the next check.
    Frames(2);
    EXPECT_EQ(Sdk().StartCount(), 0) << "clients start only through Initialize";
    EXPECT_FALSE(sdkClient->IsInitialized());

    manager->Initialize();
    // One start for three clients: only the SDK client starts this service.
    EXPECT_EQ(Sdk().StartCount(), 1);
    EXPECT_TRUE(sdkClient->IsInitialized());
    EXPECT_TRUE(muted->IsInitialized());
    // The third client stays uninitialised even though the manager has it in its list, so code
    // must not assume that every listed client is ready after Initialize.
    EXPECT_FALSE(tavix->IsInitialized());

    manager->LevelStart(GM::Main, "7", 1, none);
    manager->LevelWrongAnswer(GM::Main, "7", {"2-2"}, none);
    manager->WatchRV("hint", none);
    manager->TrackAdRevenue(none);
    // Four calls but three events, as the ad revenue call sends nothing. Each event appears once,
    // so the other two clients add no copies.
    EXPECT_EQ(Sent(), (std::vector<std::string>{"progression started Main 07",
                                                "custom wrong_answer {level_mode=Main, level_number=07, name2=2-2}",
                                                "ad reward hint"}));

    // A client destroyed since the template was set is skipped.
    eng::DestroyImmediate(sdkClient);
    // Drops the three events from above, so that the empty list below speaks for the next call
    // alone.
    Sdk().Clear();
    // The destroyed client is still in the list, along with two live ones. The call has to get
    // past it without touching it, and the live ones record nothing here.
    manager->LevelStart(GM::Main, "8", 1, none);
    EXPECT_TRUE(Sent().empty());
}

TEST_F(AnalyticsTest, NameHelpers) {
    struct Case {
        std::string name;
        // The same name as the two clients write it: the SDK one falls back to "00" when the name
        // is no number, the muted one returns the text unchanged.
        std::string sdk, muted;
    };
    // Names that parse are padded to two characters, after outer spaces and a leading plus are
    // dropped: " 7 " gives 07 and "+12" gives 12, while "-3" is already two wide. "12a", "+-3" and
    // the empty name are no numbers. Neither is 99999999999, which is beyond 32 bits, so it gives
    // "00" and the unchanged text. As "0" also gives "00", that SDK value does not tell level 0
    // from an unreadable name.
    for (const Case& c : std::vector<Case>{{"7", "07", "07"},
                                           {"123", "123", "123"},
                                           {"451", "451", "450"},
                                           {"0", "00", "00"},
                                           {"-3", "-3", "-3"},
                                           {"case_a", "00", "case_a"},
                                           {"", "00", ""},
                                           {"12a", "00", "12a"},
                                           {" 7 ", "07", "07"},
                                           {"+12", "12", "12"},
                                           {"+-3", "00", "+-3"},
                                           {"99999999999", "00", "99999999999"}}) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SdkAnalyticClient::LevelNumber(c.name), c.sdk);
        // The second argument is an upper limit: with 450, the name "451" comes back as "450"
        // while "123" is untouched.
        EXPECT_EQ(MutedAnalyticClient::ParseLevelNameNum(c.name, 450), c.muted);
    }
    // The position in this list is the step number, so inserting a name shifts each later step.
    // Steps 0 and 9 share town_tutorial.
    const std::vector<std::string> missions = {"town_tutorial", "enter_town",     "add_person",      "select_person",
                                               "open_building", "drag_person",    "build_building", "select_building",
                                               "story_popup",   "town_tutorial"};
    for (int step = 0; step < static_cast<int>(missions.size()); ++step)
        EXPECT_EQ(BaseAnalyticClient::GetTownTutorialMissionName(step), missions[static_cast<size_t>(step)]) << step;
    // A step below the range gets the same general name instead of reading before the first entry.
    EXPECT_EQ(BaseAnalyticClient::GetTownTutorialMissionName(-1), "town_tutorial");
    EXPECT_EQ(BaseAnalyticClient::Concat("level", "start"), "level_start");
}

} // namespace
