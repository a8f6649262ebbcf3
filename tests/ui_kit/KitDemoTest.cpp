// The kit's demo scene played as a player would, through taps on named
// objects: the reward popup opens its chest, Collect flies coins and hammers
// into the counters, and a picture at a fixed moment of the fly matches its
// reference on a plain phone and on a notched one.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Screen.h"
#include "engine/input/InputSource.h"
#include "engine/render/Renderer.h"
#include "engine/render/SceneRenderer.h"
#include "engine/ui/TextMeasure.h"
#include "engine/ui/UiLocator.h"
#include "support/EngineFixture.h"
#include "support/PictureCompare.h"
#include "tests/ui_kit/KitDemoScene.h"
#include "ui_kit/RewardPopup.h"

using namespace eng;
namespace fs = std::filesystem;

namespace {

const fs::path kReferences = fs::path(CASETOWN_SOURCE_DIR) / "tests/ui_kit/reference";

class KitDemoTest : public testsupport::EngineTest {
protected:
    void TearDown() override {
        TextMeasure::Install(nullptr);
        kitdemo::Unregister();
        EngineTest::TearDown();
    }
    void Open(int width, int height, int top = 0, int bottom = 0) {
        Screen::SetSize(width, height);
        Screen::SetSafeAreaInsets(0, top, 0, bottom);
        renderer = Renderer::Headless(width, height);
        ASSERT_NE(renderer, nullptr);
        scenes = std::make_unique<SceneRenderer>(*renderer);
        scenes->DrawFrame(*renderer);  // installs the font measure before layout
        kitdemo::Register();
        ASSERT_TRUE(SceneManager::LoadScene(kitdemo::kScene));
        popup = kitdemo::Popup();
        ASSERT_NE(popup, nullptr);
        popup->CollectClickedCallback.Add(popup, [this] { ++collects; });
    }
    void Tap(const char* path) {
        UiElementReport r = UiLocator::Tap(path);
        ASSERT_TRUE(r.tappable()) << path << ": " << r.problem;
        Frames(3);
    }
    // Shows the popup, opens the chest and collects; stops `afterCollect`
    // seconds after the collect tap lands.
    void PlayToTheFly(double afterCollect) {
        Seconds(1.2);
        ASSERT_TRUE(popup->IsShow());
        Tap("Canvas/RewardPopup/Content/Closed/Chest");
        Seconds(3);
        Tap("Canvas/RewardPopup/Content/Panel/Opened/CollectButton");
        ASSERT_EQ(collects, 1);
        Seconds(afterCollect);
    }
    PixelImage Picture() {
        scenes->DrawFrame(*renderer);
        return renderer->ReadPixels();
    }
    std::unique_ptr<Renderer> renderer;
    std::unique_ptr<SceneRenderer> scenes;
    RewardPopup* popup = nullptr;
    int collects = 0;
};

TEST_F(KitDemoTest, CoinsFlyIntoTheCounterAndThePictureMatches) {
    Open(1080, 1920);
    PlayToTheFly(1.6);
    testsupport::ExpectMatchesReference(Picture(), kReferences / "kit_demo_fly.png");
    Seconds(4);
    EXPECT_EQ(popup->CoinView->CurrentValue(), kitdemo::kCoinsHeld + kitdemo::kCoinReward);
    EXPECT_EQ(popup->HammerView->CurrentValue(), kitdemo::kHammersHeld + kitdemo::kHammerReward);
    EXPECT_FALSE(popup->IsShow());
    EXPECT_FLOAT_EQ(popup->_canvasGroup->alpha(), 0);
}

TEST_F(KitDemoTest, NotchedPhoneKeepsTheCountersInTheSafeArea) {
    Open(1170, 2532, 141, 102);
    PlayToTheFly(1.6);
    testsupport::ExpectMatchesReference(Picture(), kReferences / "kit_demo_fly_notch.png");
    auto rect = UiLocator::ScreenRect(*GameObject::Find("Canvas/RewardPopup/Counters/CoinCounter"));
    ASSERT_TRUE(rect.has_value());
    EXPECT_LE(rect->yMax(), 2532 - 141) << "below the notch";
}

TEST_F(KitDemoTest, ASecondCollectTapDuringTheFlyDoesNothing) {
    Open(1080, 1920);
    PlayToTheFly(0.2);
    UiLocator::Tap("Canvas/RewardPopup/Content/Panel/Opened/CollectButton");
    Seconds(4);
    EXPECT_EQ(collects, 1);
    EXPECT_EQ(popup->CoinView->CurrentValue(), kitdemo::kCoinsHeld + kitdemo::kCoinReward);
}

} // namespace
