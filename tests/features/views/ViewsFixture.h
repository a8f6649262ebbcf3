#pragma once
// The feature views' test set-up: the progression features' fixture with a
// stand-in game manager holding real energy, spin, piggy-bank and streak
// managers, an item store with the item icons, and a screen-space canvas at
// the 1080x1920 reference, as the menu has them. It can also draw the
// screen headless for pictures.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <string>

#include "engine/core/Screen.h"
#include "engine/core/Template.h"
#include "engine/render/Renderer.h"
#include "engine/render/SceneRenderer.h"
#include "engine/scene/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/TextMeasure.h"
#include "engine/ui/UiLocator.h"
#include "features/energy/GameEnergyManager.h"
#include "features/piggy_bank/GamePiggyBankManager.h"
#include "features/spin/GameSpinManager.h"
#include "features/streak/GamePerfectStreakManager.h"
#include "services/GameInventoryManager.h"
#include "services/GameItemView.h"
#include "tests/features/FeatureFixture.h"
#include "ui_kit/KitArt.h"
#include "ui_kit/KitLinks.h"

namespace viewtest {

class ViewsTest : public featuretest::FeatureTest {
protected:
    void SetUp() override {
        FeatureTest::SetUp();
        // The clock moves with the frames (Pass), as a device's does.
        clockMs_ = static_cast<double>(DateTimeExtension::ToEpoch64(DateTime(2025, 3, 5, 12))) * 1000;
        eng::WallClock::Override([this] {
            return std::chrono::system_clock::time_point(
                std::chrono::milliseconds(static_cast<int64_t>(std::floor(clockMs_))));
        });
        eng::Screen::SetSize(1080, 1920);
        auto* managers = eng::GameObject::Create("GameManager");
        energy = managers->AddComponent<GameEnergyManager>();
        energy->ApplyValues(eng::LoadTemplate<GameEnergyManager::Values>(GameEnergyManager::TemplateName));
        spin = managers->AddComponent<GameSpinManager>();
        spin->ApplyValues(eng::LoadTemplate<GameSpinManager::Values>(GameSpinManager::TemplateName));
        piggy = managers->AddComponent<GamePiggyBankManager>();
        piggy->ApplyValues(eng::LoadTemplate<GamePiggyBankManager::Values>(GamePiggyBankManager::TemplateName));
        streak = managers->AddComponent<GamePerfectStreakManager>();
        streak->ApplyValues(
            eng::LoadTemplate<GamePerfectStreakManager::Values>("GamePerfectStreakManager"));
        store = managers->AddComponent<GameInventoryManager>();
        auto def = [](GameItemType type, int start, const char* icon) {
            InventoryItemDef d;
            d.ItemType = type;
            d.StartAmount = start;
            d.Icon = eng::Sprite{std::string("sprites/items/") + icon + ".png", {128, 128}, {}, 100};
            return d;
        };
        store->ApplyValues({{def(GameItemType::Coin, 1250, "coin"), def(GameItemType::Hammer, 30, "hammer"),
                             def(GameItemType::Hint, 3, "hint"), def(GameItemType::Shield, 0, "shield"),
                             def(GameItemType::PiggyBankCoin, 0, "piggy_coin")}});
        store->Initialize();
        eng::Ref<GameInventoryManager> ref(store);
        KitLinks::SetInventoryManager(store);
        GameItemView::SetInventoryLookup([ref] { return ref.Get(); });
        game = InstallGameManager();
        game->energy = energy;
        game->spin = spin;
        game->piggy = piggy;
        game->streak = streak;
    }
    void TearDown() override {
        eng::TextMeasure::Install(nullptr);
        GameItemView::SetInventoryLookup(nullptr);
        KitLinks::SetInventoryManager(nullptr);
        scenes.reset();
        renderer.reset();
        FeatureTest::TearDown();
    }

    // The screen (and the drawing at its size when `draw`), then the camera
    // and the canvas the views go under.
    void Open(int width = 1080, int height = 1920, int top = 0, int bottom = 0, bool draw = false) {
        eng::Screen::SetSize(width, height);
        eng::Screen::SetSafeAreaInsets(0, top, 0, bottom);
        if (draw) {
            renderer = eng::Renderer::Headless(width, height);
            ASSERT_NE(renderer, nullptr);
            scenes = std::make_unique<eng::SceneRenderer>(*renderer);
            scenes->DrawFrame(*renderer);  // installs the font measure before layout
        }
        auto* cam = eng::GameObject::Create("Main Camera")->AddComponent<eng::Camera>();
        cam->orthographic = true;
        cam->backgroundColor = KitArt::kBackground;
        canvas = eng::GameObject::Create<eng::RectTransform>("Canvas");
        canvas->AddComponent<eng::Canvas>();
        canvas->AddComponent<eng::CanvasScaler>();
        canvas->AddComponent<eng::GraphicRaycaster>();
    }
    // Runs the game for `seconds`, the clock moving with every frame.
    void Pass(double seconds, double fps = 60) {
        const int frames = static_cast<int>(std::lround(seconds * fps));
        for (int i = 0; i < frames; ++i) {
            clockMs_ += 1000 / fps;
            engine->RunFrames(1, 1 / fps);
        }
    }
    // Moves the clock by `seconds` at once, then runs one frame: hours pass
    // for what only reads the clock without stepping a frame for each.
    void Leap(double seconds) {
        clockMs_ += seconds * 1000;
        Pass(1.0 / 60);
    }
    int64_t NowEpoch() const { return static_cast<int64_t>(std::floor(clockMs_ / 1000)); }

    eng::PixelImage Picture() {
        scenes->DrawFrame(*renderer);
        return renderer->ReadPixels();
    }
    // Taps an object by its path as a finger would; false (with the reason) when it cannot be reached.
    ::testing::AssertionResult Tap(const std::string& path) {
        eng::UiElementReport r = eng::UiLocator::Tap(path);
        if (!r.tappable()) return ::testing::AssertionFailure() << path << ": " << r.problem;
        Frames(3);
        return ::testing::AssertionSuccess();
    }

    featuretest::FakeGameManager* game = nullptr;
    GameEnergyManager* energy = nullptr;
    GameSpinManager* spin = nullptr;
    GamePiggyBankManager* piggy = nullptr;
    GamePerfectStreakManager* streak = nullptr;
    GameInventoryManager* store = nullptr;
    eng::GameObject* canvas = nullptr;
    std::unique_ptr<eng::Renderer> renderer;
    std::unique_ptr<eng::SceneRenderer> scenes;

private:
    double clockMs_ = 0;
};

} // namespace viewtest
