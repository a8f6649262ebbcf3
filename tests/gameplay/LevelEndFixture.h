/*
 * Gives level-end tests an engine with a canvas, and doubles that record what the scene asks of
 * its managers instead of serving it. GameplayTest clears the shared state (remote configuration,
 * chance count and the two link pointers) both before and after a test, so neither a leftover nor
 * a failed test colours the next one. The links start out null, so a test that wants the fake
 * manager or a store has to link it. Callbacks handed to the fake are kept and run when the test
 * says so, which lets it look at the scene between a request and its result.
 */
#pragma once
// A fresh engine with an A/B group, a canvas and the remote configuration's
// shipped values, for the level-end pieces of the gameplay scene.
#include <string>
#include <vector>

#include "core/ABTestManager.h"
#include "core/GameConstants.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "gameplay/GameplayOpenState.h"
#include "gameplay/LevelEndLinks.h"
#include "platform_sdk/RemoteConfig.h"
#include "ui_kit/KitLinks.h"
#include "support/EngineFixture.h"

namespace gptest {

// Anchors and pivot all sit at the middle, so pos runs from the parent's centre to the element's
// centre and the parent's size has no say. With pos {50, 0} and the default size the element spans
// 0 to 100 to the right of that centre.
inline eng::GameObject* Element(const std::string& name, eng::GameObject* parent, eng::Vec2 pos = {},
                                eng::Vec2 size = {100, 100}) {
    auto* go = eng::GameObject::Create<eng::RectTransform>(name, parent);
    go->transformAs<eng::RectTransform>()->Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, pos, size);
    return go;
}

// Stands in for the gameplay manager's opening flag.
class FakeOpenings : public eng::Component, public IGameplayOpenState {
public:
    bool animating = false;
    bool AnimatingOpenSlot() const override { return animating; }
};

// Stands in for the game manager: records every advert request; a video is
// watched to its end by Watch(), an interstitial closes by CloseInterstitial().
class FakeGameManager : public eng::Component, public ILevelEndGameManager {
public:
    struct Video {
        std::string placement;
        eng::Delegate<void()> reward;
        GameItemList items;
    };
    struct Interstitial {
        std::string placement;
        bool checkCooldown;
        eng::Delegate<void()> close;
    };
    // When false, a video request is refused and leaves no entry in videos.
    bool videoReady = true;
    // When false, an interstitial request is still recorded, but the caller hears that nothing was
    // shown and its close action is not run.
    bool interstitialShows = false;
    std::vector<Video> videos;
    std::vector<Interstitial> interstitials;
    std::vector<GameItemList> grants;
    std::vector<LevelCompleteStatus> pending;
    bool energyActive = false;
    int energyUsed = 0;
    bool spinStarted = false;
    int spinAdded = 0;
    int storeReviews = 0;
    int profileLevel = 0;
    int reviveVideos = 0;
    bool shopAvailable = true;
    std::vector<std::string> shops;

    // Completes the latest video (its reward runs).
    void Watch() {
        if (videos.empty()) return;
        // Copied out first: the reward may ask for another video, and the push_back could move the
        // vector's storage while the delegate runs from it. The entry stays in the list, so a
        // second Watch() reports the same video again.
        eng::Delegate<void()> reward = videos.back().reward;
        reward();
    }
    void CloseInterstitial() {
        if (interstitials.empty()) return;
        eng::Delegate<void()> close = interstitials.back().close;
        close();
    }

    bool TryShowRV(const std::string& placement, eng::Delegate<void()> rewardAction, const GameItemList& rewardItems,
                   const AddiData&) override {
        if (!videoReady) return false;
        videos.push_back({placement, std::move(rewardAction), rewardItems});
        return true;
    }
    bool TryShowInterstitial(const std::string& placement, bool checkCooldown,
                             eng::Delegate<void()> closeAction) override {
        // Recorded before the answer is decided, so a test can tell "asked but not shown" from
        // "not asked".
        interstitials.push_back({placement, checkCooldown, closeAction});
        if (!interstitialShows) return false;
        return true;
    }
    void ProcessGameItems(const GameItemList& items) override {
        grants.push_back(items);
        // The grant is recorded either way; with a store linked the items also reach it, so a test
        // can check real balances.
        if (GameInventoryManager* store = KitLinks::InventoryManager()) store->ProcessGameItems(items);
    }
    void SetPendingGameplayCompleteStatus(LevelCompleteStatus status) override { pending.push_back(status); }
    bool IsFailWillUseEnergy() override { return energyActive; }
    // Summed rather than flagged, so a level that is charged twice shows up as 2.
    void UseEnergy(int amount) override { energyUsed += amount; }
    bool IsSpinStarted() override { return spinStarted; }
    void AddSpinValue(int amount) override { spinAdded += amount; }
    // One list for both refreshes, because their order matters as well as their number.
    std::vector<std::string> refreshes;
    void RefreshPiggyBankData() override { refreshes.push_back("piggy"); }
    void RefreshSpinData() override { refreshes.push_back("spin"); }
    void ShowStoreReview() override { ++storeReviews; }
    void SetProfileLevel(int level) override { profileLevel = level; }
    void IncrementReviveRV() override { ++reviveVideos; }
    bool IsRemoteShopAvailable() override { return shopAvailable; }
    void ShowRemoteShop(const std::string& shopName, const std::string& placement) override {
        shops.push_back(shopName + "/" + placement);
    }
};

// The game manager's item store with coins, hammers and hints defined.
inline GameInventoryManager* MakeStore(int32_t coins = 0, int32_t hammers = 0, int32_t hints = 0) {
    auto def = [](GameItemType type, int32_t start, const char* icon) {
        InventoryItemDef d;
        d.ItemType = type;
        d.StartAmount = start;
        d.Icon = eng::Sprite{std::string("sprites/items/") + icon + ".png", {128, 128}, {}, 100};
        return d;
    };
    auto* store = eng::GameObject::Create("GameManager")->AddComponent<GameInventoryManager>();
    // The definitions go in before Initialize, so the start amounts are there when it runs.
    store->ApplyValues({{def(GameItemType::Coin, coins, "coin"), def(GameItemType::Hammer, hammers, "hammer"),
                         def(GameItemType::Hint, hints, "hint")}});
    store->Initialize();
    return store;
}

class GameplayTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Brelith::RemoteConfig::Reset();
        GameConstants::ChanceCount = 3;
        KitLinks::SetInventoryManager(nullptr);
        LevelEndLinks::SetGameManager(nullptr);
        canvas = eng::GameObject::Create<eng::RectTransform>("Canvas");
        canvas->AddComponent<eng::Canvas>();
        canvas->AddComponent<eng::GraphicRaycaster>();
    }
    void TearDown() override {
        // Unlinked before the base tears down, so the static links do not outlive the objects they
        // point to.
        KitLinks::SetInventoryManager(nullptr);
        LevelEndLinks::SetGameManager(nullptr);
        Brelith::RemoteConfig::Reset();
        GameConstants::ChanceCount = 3;
        EngineTest::TearDown();
    }
    // The player's first A/B group letter.
    void SetGroup(const std::string& letter) {
        // The old manager goes at once, so changing group within a test does not leave two of them
        // alive.
        if (abObject) eng::DestroyImmediate(abObject);
        abObject = eng::GameObject::Create("ABTestManager");
        eng::Engine::BuildScope scope(*engine);
        abObject->AddComponent<ABTestManager>()->testName = letter;
    }
    static void SetRemote(const std::string& key, const std::string& value) {
        // Overwrites an earlier value for the key; the Reset calls in SetUp and TearDown drop it
        // again.
        Brelith::RemoteConfig::Instance().customDataMap[key] = value;
    }

    eng::GameObject* canvas = nullptr;
    eng::GameObject* abObject = nullptr;
};

} // namespace gptest
