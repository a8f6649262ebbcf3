/*
 * Builds a playable main mode inside a test scene and drives it with simulated fingers. SetUp
 * prepares the engine, record and inventory, and Play then builds the content, hands it a level
 * template and runs frames until the intro is over. The helpers after that work through gm, which
 * is null until Play sets it, so Play must come first. Slot positions are turned into screen
 * points with the live camera, and taps enter through the input source. TearDown clears the static
 * links before the engine goes down.
 */
#pragma once
// The main mode's content in a scene of the test's own, with a small level
// template, a stand-in core record for the level number and an item store.
// Taps go through the engine's input source, as a finger's would.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/input/InputSource.h"
#include "engine/scene/Camera.h"
#include "gameplay/GameplayCameraManager.h"
#include "gameplay/GameplayContent.h"
#include "gameplay/GameplayInputManager.h"
#include "gameplay/GameplayLinks.h"
#include "gameplay/GameplayManager.h"
#include "level/GameMainLevelManager.h"
#include "level/Level.h"
#include "level/LevelManager.h"
#include "level/LevelTemplate.h"
#include "level/MainLevelLinks.h"
#include "services/GameInventoryManager.h"
#include "support/EngineFixture.h"
#include "ui_kit/KitLinks.h"

namespace gameplaytest {

// Keeps the level number in memory and reports each save as successful, so a test can read or
// change progress through the shared pointer the fixture holds.
struct FakeRecord : IPersonalDataLevelNumber {
    int32_t level = 1;
    int32_t GetLevelNumber() override { return level; }
    void SetLevelNumber(int32_t n) override { level = n; }
    bool SavePersonalData() override { return true; }
};

// A game manager that counts the feedback it gives.
class FakeGame : public eng::Component, public IGameplayGameManager {
public:
    // Counts calls to TriggerButtonFeedback whether or not sound and haptics are switched on.
    int feedback = 0;
    bool sound = true, haptic = true;
    void TriggerButtonFeedback() override { ++feedback; }
    bool IsSoundEnabled() const override { return sound; }
    void SetSoundEnabled(bool v) override { sound = v; }
    bool IsHapticEnabled() const override { return haptic; }
    void SetHapticEnabled(bool v) override { haptic = v; }
    void TryShowBanner() override {}
    bool IsWinWhenCriminalsFound() const override { return false; }
    // Stays Main whatever mode is built, so a test must not use this answer to tell the modes
    // apart.
    GameplayMode CurrentGameplayMode() const override { return GameplayMode::Main; }
    BaseHapticManager* HapticManager() override { return nullptr; }
    GameMainLevelManager* MainLevelManager() override { return nullptr; }
    // Counts requests to go to the menu. The scene is left as it was, so a test can go on checking
    // the level afterwards.
    int menus = 0;
    void ReturnToMenu() override { ++menus; }
};

// A 2x2 grid: S0-1 is the criminal, S1-0 starts open.
inline const std::vector<std::string> kSmallGrid = {
    "id: S0-0\ntext: {S0-1} is a criminal.\nanswer: 0-1",
    "id: S0-1\nisCriminal: True\ntext: Nothing to say.",
    "id: S1-0\nisOpened: True\ntext: {S0-0} and {S1-1} are innocent.\nanswer: 0-0,1-1",
    "id: S1-1\ntext: Nothing to say.",
};

class GameplayTest : public testsupport::EngineTest {
protected:
    // The base set-up comes first because the steps after it need the engine. Stored preferences
    // are wiped so that progress saved by an earlier test cannot leak into this one.
    void SetUp() override {
        testsupport::EngineTest::SetUp();
        eng::Screen::SetSize(1080, 1920);
        eng::Prefs::DeleteAll();
        engine->GetService<eng::AudioSystem>().RegisterGeneratedClips();
        record = std::make_shared<FakeRecord>();
        MainLevelLinks::SetPersonalData(record);
        main = eng::GameObject::Create("GameManager")->AddComponent<GameMainLevelManager>();
        inventory = eng::GameObject::Create("Inventory")->AddComponent<GameInventoryManager>();
        inventory->Initialize();
        KitLinks::SetInventoryManager(inventory);
    }
    // The links hold components that go away with the engine, so they are cleared first. The
    // gameplay link is cleared too, although SetUp does not set it, because derived fixtures may.
    void TearDown() override {
        GameplayLinks::SetGameManager(nullptr);
        KitLinks::SetInventoryManager(nullptr);
        MainLevelLinks::SetPersonalData(nullptr);
        testsupport::EngineTest::TearDown();
    }

    // Each record string becomes one card entry, {"DataString": record}. The cards and the slot
    // distance are written after `extra` is copied, so they win over the same keys in it.
    static std::shared_ptr<const LevelTemplate> Template(const std::string& name, const std::vector<std::string>& records,
                                                         eng::Json extra = eng::Json::object()) {
        eng::Json cards = eng::Json::array();
        for (const auto& r : records) cards.push_back({{"DataString", r}});
        eng::Json j = extra;
        j["_slotCardsData"] = cards;
        j["_slotDistance"] = {{"x", 150}, {"y", -150}};
        return LevelTemplate::FromText(name, eng::ToJsonText(j), "test:" + name);
    }

    // Builds the content and plays the level start and its intro.
    // `beforeStart` may swap parts of the content before the manager starts.
    void Play(int levelNumber, std::shared_ptr<const LevelTemplate> level, bool skipIntro = true,
              const std::function<void()>& beforeStart = nullptr) {
        // The number and the debug level must be in place before the first frame, because the
        // manager starts during Frames(2). With skipIntro the intro is not cut: four seconds are
        // played so that it ends and input is enabled.
        main->SetLevelNumber(levelNumber);
        gm = GameplayContent::BuildMainMode(eng::GameObject::Create("MainGameplay"));
        gm->GetLevelManager()->SetDebugLevelPrefab(std::move(level));
        if (beforeStart) beforeStart();
        Frames(2);
        if (skipIntro) Seconds(4);
    }

    Level* CurrentLevel() const { return gm->CurrentLevel(); }
    // Needs a current level. A mode that found no level to play leaves it null, so check
    // CurrentLevel() first in such tests.
    SlotMono* Slot(const std::string& id) const { return CurrentLevel()->GetSlot(id); }
    eng::Camera* Cam() const { return gm->_camManager->Camera(); }
    // Uses the camera as it stands now. After a pan or zoom the point has to be asked for again,
    // as an old one may miss the slot.
    eng::Vec2 ScreenOf(const std::string& id) const {
        eng::Vec3 p = Cam()->WorldToScreenPoint(Slot(id)->transform().position());
        return {p.x, p.y};
    }
    eng::InputSource& Input() const { return engine->GetService<eng::InputSource>(); }
    // Taps the slot and waits for its opening to play out.
    void Tap(const std::string& id, double wait = 3) {
        // The three frames let the press and the lift be read before the longer wait begins.
        Input().Tap(ScreenOf(id));
        Frames(3);
        Seconds(wait);
    }
    // The callback takes true for opening innocents and false for catching criminals.
    void ToCaptureMode() { gm->OnToggleClickedCallback(false); }

    std::shared_ptr<FakeRecord> record;
    GameMainLevelManager* main = nullptr;
    GameInventoryManager* inventory = nullptr;
    // Not owned: it points into the scene and dangles once its object is destroyed, until the next
    // Play.
    GameplayManager* gm = nullptr;
};

} // namespace gameplaytest
