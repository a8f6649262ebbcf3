// The real missions behind the seams the advert managers and the offer
// popups read: a completed rewarded video is counted, ad-free time holds back
// checked interstitials, a claimable mission holds back the offer popups,
// and a destroyed manager reads as absent everywhere.
#include <gtest/gtest.h>

#include "AdFreeFixture.h"
#include "liveops/OfferPopupService.h"
#include "platform_sdk/HNUnionSDKListener.h"
#include "platform_sdk/IAA.h"
#include "platform_sdk/RemoteConfig.h"
#include "sdk/adnetwork/AdNetwork.h"
#include "services/TavixIntAdManager.h"
#include "services/TavixRVAdManager.h"
#include "tests/liveops/CatalogueFixture.h"
#include "tests/liveops/LiveOpsFixture.h"

namespace {

using sdk::adnetwork::AdNetwork;

// Fixture for the ad managers' side. The classes reset in SetUp hold static state, so it is
// cleared both before and after a test; otherwise a queued outcome or setting could reach the next
// one.
class AdFreeSeamsTest : public adfreetest::AdFreeTest {
protected:
    // The base SetUp runs first because the engine it provides is needed for the network. The
    // resets come before Init so that the ad layer starts from empty state, and one frame runs
    // before the test body.
    void SetUp() override {
        AdFreeTest::SetUp();
        Brelith::RemoteConfig::Reset();
        Brelith::IAA::Reset();
        Brelith::HNUnionSDKListener::Reset();
        network = &engine->GetService<AdNetwork>();
        Brelith::IAA::Init();
        Frames(1);
    }
    void TearDown() override {
        Brelith::RemoteConfig::Reset();
        Brelith::IAA::Reset();
        Brelith::HNUnionSDKListener::Reset();
        AdFreeTest::TearDown();
    }
    // The new game object holds the component; the caller gets a plain pointer and must not delete
    // it.
    template <class T>
    T* Make(const char* name) {
        return eng::GameObject::Create(name)->AddComponent<T>();
    }
    AdNetwork* network = nullptr;
};

// The one manager is reached through two unrelated link classes, each with its own interface. The
// casts pick the matching base of the same object, since the two base addresses may differ.
TEST_F(AdFreeSeamsTest, TheManagerInstallsItselfAndReadsAsAbsentOnceDestroyed) {
    EXPECT_EQ(ManagerLinks::GetRemoveIntAdManager(), nullptr);
    EXPECT_EQ(LiveOpsGameLinks::RemoveIntAdManager(), nullptr);
    Start();
    EXPECT_EQ(ManagerLinks::GetRemoveIntAdManager(), static_cast<ManagerLinks::RemoveIntAdManager*>(manager.Get()));
    EXPECT_EQ(LiveOpsGameLinks::RemoveIntAdManager(), static_cast<IRemoveIntAdManager*>(manager.Get()));
    // A second one is a duplicate: it removes itself and takes over nothing.
    eng::Ref<RemoveIntAdManager> second = Make<RemoveIntAdManager>("RemoveIntAdManager (2)");
    // The frame lets the duplicate's removal take effect; after it the Ref compares equal to null
    // although nobody assigned it.
    Frames(1);
    EXPECT_EQ(second, nullptr);
    EXPECT_EQ(RemoveIntAdManager::Instance(), manager.Get());
    EXPECT_EQ(ManagerLinks::GetRemoveIntAdManager(), static_cast<ManagerLinks::RemoveIntAdManager*>(manager.Get()));
    eng::DestroyImmediate(&manager->gameObject());
    EXPECT_EQ(ManagerLinks::GetRemoveIntAdManager(), nullptr);
    EXPECT_EQ(LiveOpsGameLinks::RemoveIntAdManager(), nullptr);
}

// Only a Complete outcome counts: the running total goes 1, 1, 2, 2 over the four cases. OnChange
// is raised once per counted video, so the number of changes must equal the total.
TEST_F(AdFreeSeamsTest, ACompletedRewardedVideoIsCountedForTheMissions) {
    Start();
    int changes = 0;
    manager->OnChange.Add(manager.Get(), [&changes] { ++changes; });
    auto* rv = Make<TavixRVAdManager>("RVAdManager");
    rv->Initialize();
    struct Case {
        AdNetwork::Outcome outcome;
        int count;
    } cases[] = {{AdNetwork::Outcome::Complete, 1}, {AdNetwork::Outcome::DismissEarly, 1}, {AdNetwork::Outcome::Complete, 2},
                 {AdNetwork::Outcome::Fail, 2}};
    for (const Case& c : cases) {
        // Queued before Show, so that the request made next meets this outcome.
        network->QueueOutcome(AdNetwork::Kind::Reward, c.outcome);
        rv->Show("revive", {}, {}, {}, {}, {});
        // Waits two seconds past the answer limit, so a request is settled before the next Show
        // begins.
        Seconds(Brelith::IAA::RewardedVideoAnswerTimeLimit + 2);
        EXPECT_EQ(manager->TodayRewardedAdCount(), c.count);
        EXPECT_EQ(changes, c.count);
    }
    EXPECT_EQ(manager->GetCanClaimRewardIndex(), 0);
    EXPECT_TRUE(manager->HasReward());
}

// The single mission asks for one video and gives 600 seconds. Claiming starts that time, and
// after exactly 600 seconds a checked request passes again, so the end itself no longer belongs to
// it.
TEST_F(AdFreeSeamsTest, AdFreeTimeHoldsBackCheckedInterstitials) {
    Start(Missions({{1, 600}}));
    auto* ads = Make<TavixIntAdManager>("IntAdManager");
    ads->Initialize();
    // With no cooldown between interstitials, a refusal below can come from ad-free time alone.
    ads->SetCooldownInterval(0);
    Frames(1);
    auto ask = [&](bool checked) { return IntAdManager::TryShowInterstitial(ads, "win_result", checked, {}); };
    EXPECT_TRUE(ask(true));
    Watch(1);
    manager->ClaimReward(0);
    EXPECT_FALSE(ask(true));
    // An unchecked request ignores cooldowns and ad-free time alike.
    EXPECT_TRUE(ask(false));
    Advance(600);
    EXPECT_TRUE(ask(true));
    // Gone, the missions hold nothing back.
    Watch(1);
    eng::DestroyImmediate(&manager->gameObject());
    EXPECT_TRUE(ask(true));
}

// Fixture for the offer popups: a fake game, a real catalogue and a real mission manager with one
// mission of one video.
class AdFreeOffersTest : public livetest::LiveOpsTest {
protected:
    void SetUp() override {
        LiveOpsTest::SetUp();
        ManagerLinks::Reset();
        Write("liveops/ActiveOffers.json", livetest::kActiveOffers);
        game.Install();
        // Clears the link after the game is installed and before the manager is created, so the
        // mission manager made below is the one the popups ask.
        LiveOpsGameLinks::SetRemoveIntAdManager(nullptr);
        Start(livetest::kCatalogue);
        missions = eng::GameObject::Create("RemoveIntAdManager")->AddComponent<RemoveIntAdManager>();
        RemoveIntAdManager::Values values;
        values._configs = {{1, 600, ""}};
        missions->ApplyValues(values);
    }
    void TearDown() override {
        // The Ref reads as null if a test has already destroyed the manager. It goes before the
        // links are reset and the base fixture is torn down.
        if (missions) eng::DestroyImmediate(&missions->gameObject());
        ManagerLinks::Reset();
        LiveOpsTest::TearDown();
    }
    // Whether the request passed the gate: only then is its impression counted.
    bool PassesGate() {
        // Compares the impression count before and after the request, so it also works when called
        // several times in one test.
        auto* popups = LiveOpsSystem::Get<OfferPopupService>();
        const int before = popups->FrequencyTracker().ImpressionCount("impressions");
        popups->ShowOffers("impressions", eng::Delegate<void()>(&game, [] {}), true);
        return popups->FrequencyTracker().ImpressionCount("impressions") > before;
    }

    livetest::FakeGame game;
    eng::Ref<RemoveIntAdManager> missions;
};

TEST_F(AdFreeOffersTest, AClaimableMissionHoldsBackTheOfferPopups) {
    EXPECT_TRUE(PassesGate());
    // One video completes the sole mission, which closes the gate until ClaimReward(0) takes the
    // reward. The second video later finds no unclaimed mission, so the gate stays open.
    missions->OnRewardedAdSuccess();
    EXPECT_FALSE(PassesGate());
    missions->ClaimReward(0);
    EXPECT_TRUE(PassesGate());
    missions->OnRewardedAdSuccess();  // nothing more to claim today
    EXPECT_TRUE(PassesGate());
}

} // namespace
