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

using namespace eng;

namespace {

const std::filesystem::path kReference = std::filesystem::path(CASETOWN_SOURCE_DIR) / "tests/engine/render/reference/demo.png";
constexpr int kChannelTolerance = 24;
constexpr double kMaxDifferingShare = 0.005;

class ScenePictureTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Screen::SetSize(540, 960);
    }
    void TearDown() override {
        TextMeasure::Install(nullptr);
        EngineTest::TearDown();
    }
};

bool Differs(Rgba8 a, Rgba8 b) {
    return std::abs(a.r - b.r) > kChannelTolerance || std::abs(a.g - b.g) > kChannelTolerance ||
           std::abs(a.b - b.b) > kChannelTolerance;
}

TEST_F(ScenePictureTest, DemoWithItsPopupOpenMatchesTheReference) {
    auto renderer = Renderer::Headless(Screen::width(), Screen::height());
    ASSERT_NE(renderer, nullptr);
    SceneRenderer scenes(*renderer);
    testsupport::RegisterDemoScene();
    ASSERT_TRUE(SceneManager::LoadScene(testsupport::kDemoScene));
    Frames(30);
    UiElementReport tap = UiLocator::Tap("Canvas/PlayButton");
    ASSERT_TRUE(tap.tappable()) << tap.problem;
    Seconds(0.5);
    GameObject* popup = GameObject::Find("Canvas/Popup");
    ASSERT_NE(popup, nullptr) << "the button did not open the popup";
    EXPECT_NEAR(popup->transform().localScale().x, 1, 1e-3f);

    scenes.DrawFrame(*renderer);
    PixelImage actual = renderer->ReadPixels();

    const char* update = std::getenv("CASETOWN_UPDATE_REFERENCES");
    if (update && std::string(update) == "1") {
        std::filesystem::create_directories(kReference.parent_path());
        ASSERT_TRUE(actual.SavePng(kReference));
        GTEST_SKIP() << "wrote " << kReference;
    }
    auto reference = PixelImage::LoadPng(kReference);
    ASSERT_TRUE(reference.has_value()) << "no reference at " << kReference
                                       << "; run with CASETOWN_UPDATE_REFERENCES=1 to make it";
    ASSERT_EQ(reference->width(), actual.width());
    ASSERT_EQ(reference->height(), actual.height());
    long differing = 0;
    for (int y = 0; y < actual.height(); ++y)
        for (int x = 0; x < actual.width(); ++x) differing += Differs(actual.At(x, y), reference->At(x, y));
    double share = static_cast<double>(differing) / (static_cast<double>(actual.width()) * actual.height());
    if (share > kMaxDifferingShare) {
        std::filesystem::path saved = std::filesystem::absolute("demo_actual.png");
        actual.SavePng(saved);
        ADD_FAILURE() << share * 100 << " % of the pixels differ from " << kReference << "; the picture drawn is at "
                      << saved;
    }
}

} // namespace
