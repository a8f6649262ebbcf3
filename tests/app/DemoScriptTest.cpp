// The engine's demo scene driven by a script as a tester's finger would:
// taps through the input path, a picture against a stored reference, and the
// dump's texts and rectangles.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/AutomationHost.h"
#include "engine/core/Screen.h"
#include "engine/render/Renderer.h"
#include "engine/render/SceneRenderer.h"
#include "engine/ui/TextMeasure.h"
#include "support/DemoScene.h"
#include "support/EngineFixture.h"
#include "support/PictureCompare.h"

using namespace eng;
namespace fs = std::filesystem;

namespace {

// Built from the source folder, not from the temporary folder, which TearDown deletes.
const fs::path kReference = fs::path(CASETOWN_SOURCE_DIR) / "tests/app/reference/demo_script.png";

class DemoScriptTest : public testsupport::EngineTest {
protected:
    // The order matters: the renderer takes its size from Screen, the scene renderer is built on
    // the renderer, and the demo scene is registered before it is loaded by name.
    void SetUp() override {
        EngineTest::SetUp();
        Screen::SetSize(540, 960);
        // The process id keeps two test processes out of each other's folder; tests in one process
        // reuse the name after TearDown has deleted it.
        dir = fs::temp_directory_path() / ("casetown-demo-" + std::to_string(::getpid()));
        fs::create_directories(dir);
        renderer = Renderer::Headless(Screen::width(), Screen::height());
        ASSERT_NE(renderer, nullptr);
        scenes = std::make_unique<SceneRenderer>(*renderer);
        testsupport::RegisterDemoScene();
        ASSERT_TRUE(SceneManager::LoadScene(testsupport::kDemoScene));
    }
    void TearDown() override {
        // The measure is set on the class, not on this fixture, so it is cleared here rather than
        // left in place for a later test.
        TextMeasure::Install(nullptr);
        fs::remove_all(dir);
        EngineTest::TearDown();
    }
    // Plays a script against the live engine. Script time runs on fixed steps of 1/60 s instead of
    // the wall clock, so a wait of 0.5 asks for 30 steps. A script that does not parse is reported
    // through the result's exit code too.
    app::ScriptResult Run(const std::string& script) {
        app::AutomationHost host(
            *engine, [this] { engine->Step(1.0 / 60.0); },
            [this](const std::string& file) {
                // The step callback does not draw, so the frame is drawn here, just before it is
                // saved.
                scenes->DrawFrame(*renderer);
                return renderer->SavePng(file);
            });
        return app::RunScript(app::ParseScript(script), host);
    }
    fs::path dir;
    // Declared before the scene renderer built on it, and so destroyed after it.
    std::unique_ptr<Renderer> renderer;
    std::unique_ptr<SceneRenderer> scenes;
};

TEST_F(DemoScriptTest, PopupOpensAndClosesAndLooksRight) {
    std::string shot = (dir / "popup.png").string(), dump = (dir / "popup.json").string();
    // The shot and the dump follow each other with no wait between them, so both describe the same
    // open popup.
    app::ScriptResult r = Run("wait 0.5\n"
                              "expect Canvas/Popup active false\n"
                              "tap Canvas/PlayButton\n"
                              "wait 0.5\n"
                              "expect Canvas/Popup active true\n"
                              "expect Canvas/Popup/CloseButton interactable true\n"
                              "screenshot " + shot + "\n"
                              "dump " + dump + "\n"
                              "tap Canvas/Popup/CloseButton\n"
                              "wait 0.5\n"
                              "expect Canvas/Popup active false\n");
    // A script that ended early may have left no picture or dump, so the test stops here.
    ASSERT_EQ(r.exitCode, 0) << r.message;

    auto picture = PixelImage::LoadPng(shot);
    ASSERT_TRUE(picture.has_value());
    testsupport::ExpectMatchesReference(*picture, kReference);

    std::ifstream in(dump);
    Json tree = Json::parse(in);
    const Json* popup = nullptr;
    std::vector<std::string> texts;
    std::function<void(const Json&)> walk = [&](const Json& o) {
        if (o.contains("text")) texts.push_back(o["text"]);
        // Keeps a pointer into the tree instead of a copy, so the tree has to outlive it.
        if (o["path"] == "Canvas/Popup") popup = &o;
        if (o.contains("children"))
            for (const Json& c : o["children"]) walk(c);
    };
    for (const Json& root : tree["scenes"][0]["objects"]) walk(root);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ((*popup)["active"], true);
    ASSERT_TRUE(popup->contains("rect"));
    // The popup sits inside the 540x960 screen, centred horizontally.
    const Json& rect = (*popup)["rect"];
    EXPECT_GE(rect[0].get<int>(), 0);
    EXPECT_LE(rect[0].get<int>() + rect[2].get<int>(), 540);
    // The rectangle is x, y, width, height, so the centre is x plus half the width: x 70 and width
    // 400 give 270, the middle of 540.
    EXPECT_NEAR(rect[0].get<int>() + rect[2].get<int>() / 2.0, 270, 2);
    EXPECT_NE(std::find(texts.begin(), texts.end(), "案件小镇"), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "开始"), texts.end());
}

TEST_F(DemoScriptTest, TapOnCoveredButtonFailsWithWhatCoversIt) {
    app::ScriptResult r = Run("tap Canvas/PlayButton\nwait 0.5\ntap Canvas/PlayButton\n");
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.message.find("line 3: tap Canvas/PlayButton: "), std::string::npos) << r.message;
    EXPECT_NE(r.message.find("covered"), std::string::npos) << r.message;
}

} // namespace
