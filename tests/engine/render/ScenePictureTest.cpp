// The demo scene drawn headless after opening its popup, against a stored
// picture. CASETOWN_UPDATE_REFERENCES=1 writes the reference instead.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/Screen.h"
#include "engine/render/Renderer.h"
#include "engine/render/SceneRenderer.h"
#include "engine/ui/TextMeasure.h"
#include "engine/ui/UiLocator.h"
#include "support/DemoScene.h"
#include "support/EngineFixture.h"
#include "support/PictureCompare.h"

using namespace eng;

namespace {

// Built from the source folder set at compile time, so the picture is found whatever folder the
// test is started in.
const std::filesystem::path kReference = std::filesystem::path(CASETOWN_SOURCE_DIR) / "tests/engine/render/reference/demo.png";

class ScenePictureTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The renderer takes its size from Screen, so this has to come before the test body
        // creates it.
        Screen::SetSize(540, 960);
    }
    void TearDown() override {
        // Takes out the installed text measurer before the engine is torn down, so none from this
        // test stays for the next one.
        TextMeasure::Install(nullptr);
        EngineTest::TearDown();
    }
};

TEST_F(ScenePictureTest, DemoWithItsPopupOpenMatchesTheReference) {
    auto renderer = Renderer::Headless(Screen::width(), Screen::height());
    ASSERT_NE(renderer, nullptr);
    SceneRenderer scenes(*renderer);
    testsupport::RegisterDemoScene();
    ASSERT_TRUE(SceneManager::LoadScene(testsupport::kDemoScene));
    Frames(30);
    UiElementReport tap = UiLocator::Tap("Canvas/PlayButton");
    ASSERT_TRUE(tap.tappable()) << tap.problem;
    // The popup needs time to open. The scale check below makes sure it has reached full size,
    // since a picture taken halfway would not match the reference.
    Seconds(0.5);
    GameObject* popup = GameObject::Find("Canvas/Popup");
    ASSERT_NE(popup, nullptr) << "the button did not open the popup";
    EXPECT_NEAR(popup->transform().localScale().x, 1, 1e-3f);

    scenes.DrawFrame(*renderer);
    testsupport::ExpectMatchesReference(renderer->ReadPixels(), kReference);
}

} // namespace
