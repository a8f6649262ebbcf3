// The automation driver against a small interface, headless, through the
// same input path as a finger.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/AutomationHost.h"
#include "engine/core/StateBoard.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "support/EngineFixture.h"
#include "support/UiTestSupport.h"

using namespace eng;

namespace {

class AutomationHostTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Screen::SetSize(400, 800);
        canvas = uitest::MakeCanvas("Canvas");
        GameObject* play = uitest::MakeRect("Play", canvas, {100, 100, 200, 80});
        play->AddComponent<Image>();
        play->AddComponent<Button>()->onClick.Add(Unbound, [this] { ++clicks; });
        GameObject* label = uitest::MakeRect("Label", play, {0, 0, 200, 80});
        label->AddComponent<Text>()->SetText("开始 游戏");
        label->GetComponent<Text>()->SetRaycastTarget(false);
        cover = uitest::MakeRect("Cover", canvas, {0, 0, 400, 300});
        cover->AddComponent<Image>();
        cover->SetActive(false);
        host = std::make_unique<app::AutomationHost>(
            *engine, [this] { engine->Step(1.0 / 60.0); }, [](const std::string&) { return true; });
        Frames(1);
    }
    app::ScriptResult Run(const std::string& text) { return app::RunScript(app::ParseScript(text), *host); }

    GameObject* canvas = nullptr;
    GameObject* cover = nullptr;
    int clicks = 0;
    std::unique_ptr<app::AutomationHost> host;
};

TEST_F(AutomationHostTest, TapsReachButtonsThroughInput) {
    auto r = Run("tap Canvas/Play\nexpect Canvas/Play text 开始 游戏\nexpect Play interactable true");
    EXPECT_EQ(r.exitCode, 0) << r.message;
    EXPECT_EQ(clicks, 1);
    // tap-at speaks in screenshot pixels: y from the top.
    r = Run("tap-at 200 660");
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(clicks, 2);
}

TEST_F(AutomationHostTest, TapOnHiddenCoveredOrMissingObjectFails) {
    cover->SetActive(true);
    auto r = Run("tap Play");
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.message.find("line 1: tap Play: "), std::string::npos);
    EXPECT_NE(r.message.find("Cover"), std::string::npos) << r.message;
    EXPECT_EQ(clicks, 0);

    canvas->FindChild("Play")->SetActive(false);
    r = Run("expect Play active false\ntap Play");
    EXPECT_EQ(r.message, "line 2: tap Play: \"Play\" is inactive");
    EXPECT_EQ(Run("tap Nowhere").message, "line 1: tap Nowhere: no object at \"Nowhere\"");
}

TEST_F(AutomationHostTest, DumpHasTreeRectsTextsAndState) {
    StateBoard::Set("level", 3);
    Json d = app::DumpTree();
    EXPECT_EQ(d["state"]["level"], 3);
    const Json& root = d["scenes"][0]["objects"][0];
    EXPECT_EQ(root["name"], "Canvas");
    const Json& play = root["children"][0];
    EXPECT_EQ(play["path"], "Canvas/Play");
    EXPECT_EQ(play["rect"], Json::parse("[100,620,200,80]"));  // from the top-left
    EXPECT_EQ(play["interactable"], true);
    EXPECT_EQ(play["children"][0]["text"], "开始 游戏");
    const Json& coverJson = root["children"][1];
    EXPECT_EQ(coverJson["active"], false);
    EXPECT_FALSE(coverJson.contains("children"));
}

TEST_F(AutomationHostTest, PrefsDumpKeepsTypes) {
    Prefs::SetInt("IsShownDisclaimer", 1);
    Prefs::SetString("PersonalData", "{\"version\":2}");
    Prefs::SetFloat("ratio", 0.5f);
    Json p = app::DumpPrefsJson(engine->GetPrefs());
    EXPECT_EQ(p["IsShownDisclaimer"], 1);
    EXPECT_EQ(p["PersonalData"], "{\"version\":2}");
    EXPECT_DOUBLE_EQ(p["ratio"].get<double>(), 0.5);
}

} // namespace
