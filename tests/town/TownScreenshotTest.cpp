// The town as a player sees it, on a plain phone and a notched one: the
// first town with the lot balloon open over the bakery, the birth choice,
// and the bakery's building choice. Each picture matches its stored
// reference and is kept beside the test binary to look at.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Screen.h"
#include "engine/render/Renderer.h"
#include "engine/render/SceneRenderer.h"
#include "engine/ui/TextMeasure.h"
#include "support/EngineFixture.h"
#include "support/PictureCompare.h"
#include "tests/town/TownDemoScene.h"
#include "town/TownBalloon.h"

using namespace eng;
namespace fs = std::filesystem;

namespace {

const fs::path kReferences = fs::path(CASETOWN_SOURCE_DIR) / "tests/town/reference";

class TownScreenshotTest : public testsupport::EngineTest, public ::testing::WithParamInterface<bool> {
protected:
    void TearDown() override {
        TextMeasure::Install(nullptr);
        towndemo::Unregister();
        EngineTest::TearDown();
    }
    bool Notched() const { return GetParam(); }
    void Open() {
        const int width = Notched() ? 1170 : 1080, height = Notched() ? 2532 : 1920;
        Screen::SetSize(width, height);
        if (Notched()) Screen::SetSafeAreaInsets(0, 141, 0, 102);
        renderer = Renderer::Headless(width, height);
        ASSERT_NE(renderer, nullptr);
        scenes = std::make_unique<SceneRenderer>(*renderer);
        scenes->DrawFrame(*renderer);
        towndemo::Register();
        ASSERT_TRUE(SceneManager::LoadScene(towndemo::kScene));
        Seconds(0.5);
    }
    void Check(const std::string& name) {
        scenes->DrawFrame(*renderer);
        PixelImage picture = renderer->ReadPixels();
        const std::string file = name + (Notched() ? "_notch" : "") + ".png";
        picture.SavePng(testsupport::BesideTestBinary(file));
        testsupport::ExpectMatchesReference(picture, kReferences / file);
    }
    std::unique_ptr<Renderer> renderer;
    std::unique_ptr<SceneRenderer> scenes;
};

TEST_P(TownScreenshotTest, TheTownWithTheBakerysBalloonOpen) {
    Open();
    towndemo::OpenLotBalloon("bakery");
    Seconds(0.6);
    ASSERT_TRUE(towndemo::Current().page.lotBalloon->IsShow());
    Check("town_balloon");
}

TEST_P(TownScreenshotTest, TheBirthChoice) {
    Open();
    towndemo::OpenBirthChoice();
    Seconds(1.5);
    Check("town_birth_choice");
}

TEST_P(TownScreenshotTest, TheBuildingChoiceCentresItsModels) {
    Open();
    towndemo::OpenBuildingChoice("bakery");
    Seconds(1.5);
    Check("town_building_choice");
}

INSTANTIATE_TEST_SUITE_P(Phones, TownScreenshotTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Notched" : "Plain"; });

} // namespace
