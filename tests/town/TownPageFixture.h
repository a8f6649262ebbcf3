/*
 * Runs the real TownManager against a fake game manager, with town content loaded as shipped but
 * towns written from descriptions. SetUp prepares the stores, prices and managers that outlive a
 * page; Start and Restart both go through the private Make, which builds the rig, views and page
 * around them. Tests then act on the page and read the outcome from the fake's counters, the saved
 * record, the item store or the analytics queue. SetUp must have linked the game manager before a
 * page is made.
 */
#pragma once
// The town page over small test towns: the rig and the page's views as they
// ship, a game manager stand-in holding the item store, the town's and the
// stories' managers and counting feedback, haptics and videos, and the town
// record in the store of player records. Start() makes the page the way the
// menu does (its Initialize); Restart() makes it again from the saved record,
// as a scene reload would.
#include <memory>
#include <string>
#include <vector>

#include "core/BaseHapticManager.h"
#include "engine/core/Delegate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Json.h"
#include "engine/core/Engine.h"
#include "features/story/GameStoryManager.h"
#include "platform_sdk/Analytics.h"
#include "platform_sdk/BR.h"
#include "platform_sdk/IAA.h"
#include "sdk/adnetwork/AdNetwork.h"
#include "services/GameInventoryManager.h"
#include "services/PersonalDataManager.h"
#include "tests/town/TownFixture.h"
#include "town/GameTownManager.h"
#include "town/TownCameraManager.h"
#include "town/TownConfig.h"
#include "town/TownContent.h"
#include "town/TownLinks.h"
#include "town/TownManager.h"
#include "town/TownPersonFactory.h"
#include "town/TownPersonalData.h"
#include "town/TownViewTemplates.h"

namespace towntest {

class CountingHaptics : public BaseHapticManager {
public:
    void HapticLight() override { ++light; }
    void HapticMedium() override { ++medium; }
    int light = 0;
    int medium = 0;
};

// Being a Component lets it live on a GameObject, while the interface is what TownLinks hands to
// the town code.
class FakeTownGame : public eng::Component, public ITownGameManager {
public:
    void TriggerButtonFeedback() override { ++feedback; }
    void TriggerButtonFeedbackNoAudio() override { ++feedbackNoAudio; }
    BaseHapticManager* HapticManager() override { return haptics.Get(); }
    GameInventoryManager* InventoryManager() override { return inventory.Get(); }
    GameTownManager* TownManager() override { return town.Get(); }
    GameStoryManager* StoryManager() override { return stories.Get(); }
    // Keeps the reward instead of running it, so a test can look at the page while the video is
    // still open and end it with FinishVideo. It always reports that a video was shown, and a
    // second request replaces the pending reward.
    bool TryShowRV(const std::string& placement, eng::Delegate<void()> reward, const AddiData& extra) override {
        placements.push_back(placement);
        lastExtra = extra;
        pendingReward = std::move(reward);
        return true;
    }
    // The video shown last plays to its end.
    void FinishVideo() {
        // The reward is moved out and the field cleared before it runs. If the reward asks for
        // another video, the new pending one is then kept; clearing afterwards would wipe it.
        eng::Delegate<void()> reward = std::move(pendingReward);
        pendingReward = {};
        reward.Run();
    }
    void IncrementTownPersonRV() override { ++personVideos; }
    void IncrementBuildingRV() override { ++buildingVideos; }
    void SwitchGameplayToStory(const std::string& id) override { storyPlayed = id; }

    eng::Ref<CountingHaptics> haptics;
    eng::Ref<GameInventoryManager> inventory;
    eng::Ref<GameTownManager> town;
    eng::Ref<GameStoryManager> stories;
    int feedback = 0;
    int feedbackNoAudio = 0;
    std::vector<std::string> placements;
    AddiData lastExtra;
    eng::Delegate<void()> pendingReward;
    int personVideos = 0;
    int buildingVideos = 0;
    std::string storyPlayed;
};

struct TownDesc {
    std::string id;
    std::vector<BuildingDesc> buildings;
    bool placeholder = false;
};

// The page gets each town twice, as a template and as a config. Building both from one description
// keeps ids, model names and ratings in agreement; steps, requirements and exclusivity go only
// into the template text.
inline TownConfig ConfigOf(const TownDesc& t) {
    TownConfig c;
    c.TownId = t.id;
    c.IsPlaceholder = t.placeholder;
    for (const BuildingDesc& b : t.buildings) {
        BuildingConfig bc;
        bc.BuildingId = b.id;
        for (const ModelDesc& m : b.models) {
            BuildingModelConfig mc;
            mc.BuiltModelName = m.name;
            mc.TownRating = m.rating;
            bc.Models.push_back(mc);
        }
        c.Buildings.push_back(bc);
    }
    return c;
}

class TownPageTest : public TownTest {
protected:
    using PersonalDataManager = Vessant::PersonalDataManagement::PersonalDataManager;

    void SetUp() override {
        TownTest::SetUp();
        // Records, services and analytics are reached through statics and would carry over from
        // the test before.
        PersonalDataManager::Reset();
        Brelith::BR::Reset();
        Brelith::Analytics::Reset();
        Brelith::IAA::Init();
        content_ = std::make_unique<TownContent>(TownContent::Load());
        auto* gmGo = eng::GameObject::Create("GameManager");
        game = gmGo->AddComponent<FakeTownGame>();
        game->haptics = eng::Ref<CountingHaptics>(gmGo->AddComponent<CountingHaptics>());
        auto* store = gmGo->AddComponent<GameInventoryManager>();
        InventoryItemDef coin;
        coin.ItemType = GameItemType::Coin;
        InventoryItemDef hammer;
        hammer.ItemType = GameItemType::Hammer;
        // The store must know its items before Initialize, and the page tests use only coins and
        // hammers.
        store->ApplyValues({{coin, hammer}});
        store->Initialize();
        game->inventory = eng::Ref<GameInventoryManager>(store);
        auto* town = gmGo->AddComponent<GameTownManager>();
        // The first birth costs 2 and every later one 3, since the last cost repeats.
        town->SetBirthCosts({2, 3});
        town->PersonPayOption.SetIsCoinActive(true);
        town->PersonPayOption.SetCoinCost(100);
        town->BuildingPayOption.SetIsCoinActive(true);
        town->BuildingPayOption.SetCoinCost(200);
        game->town = eng::Ref<GameTownManager>(town);
        auto* stories = gmGo->AddComponent<GameStoryManager>();
        game->stories = eng::Ref<GameStoryManager>(stories);
        // Linked last, when all the managers the page may ask for are in place.
        TownLinks::SetGameManager(game);
    }
    void TearDown() override {
        // The static link goes first, because it points at a component that dies with the engine.
        // The records are reset only after the engine is gone, so components destroyed with it
        // still find them.
        TownLinks::SetGameManager(nullptr);
        content_.reset();
        engine.reset();
        PersonalDataManager::Reset();
        Brelith::BR::Reset();
        TownTest::TearDown();
    }

    void SetStories(std::vector<std::pair<std::string, int>> stories) {
        std::vector<StoryData> list;
        for (auto& [id, stars] : stories) {
            StoryData s;
            s.StoryId = id;
            s.StarReq = stars;
            list.push_back(s);
        }
        game->stories->SetStoriesData(list);
    }

    void Start(const std::vector<TownDesc>& towns) {
        // Kept so that Restart can build the same towns again.
        towns_ = towns;
        Make();
    }
    // The menu scene again, from what was saved.
    void Restart() {
        // Destroy is deferred, so a frame has to pass before Make; otherwise the old page and
        // views would exist beside the new ones. The game manager is not destroyed and keeps its
        // items and prices. Pointers to towns, lots or cards taken before this call are dead
        // afterwards.
        if (page) eng::Destroy(&page->gameObject());
        for (const eng::Ref<eng::GameObject>& go : made_)
            if (go.Get()) eng::Destroy(go.Get());
        made_.clear();
        Frames(1);
        Make();
    }

    // A stored person with a portrait of that gender and occupation, as a birth makes one.
    TownPersonData Someone(const std::string& id, Gender gender, Occupation occupation = Occupation::None) {
        // Made on first use with a random source of its own. Drawing from the page's factory would
        // shift the sequence that its seed of 7 gives, and so change the people the page deals.
        if (!maker_.Get()) {
            auto* f = eng::GameObject::Create("PeopleMaker")->AddComponent<TownPersonFactory>();
            f->SetPortraitRepo(content_->Portraits());
            f->SetNameRepo(content_->Names());
            f->SetRandom(std::make_shared<eng::Random>(11));
            maker_ = eng::Ref<TownPersonFactory>(f);
        }
        // Only the portrait is taken from the generated person. Id and name come from the caller's
        // id, so tests can predict them.
        const TownPersonData made = maker_->CreateData(BuildingPersonReq({}, gender, occupation));
        TownPersonData p(id, made.PortraitName(), "name_" + id);
        p.SetGender(gender);
        p.SetOccupation(occupation);
        return p;
    }

    GameInventoryManager& Store() { return *game->inventory.Get(); }
    int Hammers() { return Store().GetItemQuantity(GameItemType::Hammer); }
    int Coins() { return Store().GetItemQuantity(GameItemType::Coin); }
    TownPersonalData& Record() { return PersonalDataManager::Instance().GetPersonalData<TownPersonalData>(); }
    // The record's stored text.
    std::string Saved() { return eng::Prefs::GetString(TownPersonalData::Key); }
    Town* Focus() { return page->FocusTown(); }
    TownLot* LotOf(const std::string& buildingId) {
        // Null when no town is in focus or the focused town has no such building.
        Building* b = Focus() ? Focus()->GetBuilding(buildingId) : nullptr;
        return b ? Focus()->GetTownLot(b) : nullptr;
    }
    TownPerson* BarPerson(const TownPersonData& data) {
        TownPerson* card = views.factory->CreatePerson(data);
        return card;
    }
    // The analytics events queued since the start, as (name, data).
    std::vector<std::pair<std::string, std::string>> Events() {
        std::vector<std::pair<std::string, std::string>> list;
        auto& queue = Brelith::Analytics::MessageQueue();
        // The queue's range excludes Idx, the next free place. Entries that do not parse are
        // skipped, and a missing field becomes an empty text.
        for (auto i = queue.StartIdx(); i < queue.Idx(); ++i) {
            auto stored = eng::ParseJson(eng::Prefs::GetString(queue.Key(i)), "test");
            if (stored) list.emplace_back(stored->value("name", ""), stored->value("data", ""));
        }
        return list;
    }

    FakeTownGame* game = nullptr;
    TownManager* page = nullptr;
    TownViewTemplates::CameraRig rig;
    TownViewTemplates::TownPage views;

private:
    void Make() {
        std::vector<std::shared_ptr<const TownTemplate>> templates;
        std::vector<TownConfig> configs;
        for (const TownDesc& t : towns_) {
            // A description with neither id nor buildings stands for a town whose template is
            // missing. The null is still pushed, so templates and configs keep matching indices.
            templates.push_back(t.buildings.empty() && t.id.empty()
                                    ? nullptr
                                    : TownTemplate::FromText(t.id, TownText(t.id, t.buildings, {}, t.placeholder),
                                                             "test:" + t.id));
            configs.push_back(ConfigOf(t));
        }
        rig = TownViewTemplates::BuildCameraRig();
        auto* pageGo = eng::GameObject::Create("TownPage");
        auto* factory = pageGo->AddComponent<TownPersonFactory>();
        factory->SetPortraitRepo(content_->Portraits());
        factory->SetNameRepo(content_->Names());
        factory->SetRandom(std::make_shared<eng::Random>(7));
        views = TownViewTemplates::BuildTownPage(rig.camera, factory);
        page = pageGo->AddComponent<TownManager>();
        page->SetViews(rig, views);
        auto* towns = eng::GameObject::Create("Towns");
        page->SetTownSources(templates, configs, &towns->transform());
        page->_menuGO = eng::Ref<eng::GameObject>(views.canvas);
        // Plays the menu's part: it notes the request, and for the town it also activates the
        // page's content.
        page->SwitchContent = [this](MainMenuContentType type) {
            switches.push_back(type);
            if (type == MainMenuContentType::Town) page->SetContentActive(true);
        };
        // The page is not on this list; Restart destroys it by its own pointer.
        made_ = {eng::Ref<eng::GameObject>(&rig.manager->gameObject()), eng::Ref<eng::GameObject>(views.canvas),
                 eng::Ref<eng::GameObject>(towns)};
        // Comes last because the page starts from the views, town sources, menu object and
        // callback set above.
        page->Initialize();
    }

    std::vector<TownDesc> towns_;
    std::unique_ptr<TownContent> content_;
    std::vector<eng::Ref<eng::GameObject>> made_;
    eng::Ref<TownPersonFactory> maker_;

public:
    // Make does not clear this, so requests from before a Restart stay in the list.
    std::vector<MainMenuContentType> switches;
};

} // namespace towntest
