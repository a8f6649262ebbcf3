// The automation driver against a small interface, headless, through the
// same input path as a finger.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>

#include "app/AutomationHost.h"
#include "engine/core/Scene.h"
#include "engine/core/StateBoard.h"
#include "engine/input/Input.h"
#include "engine/input/InputSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "support/EngineFixture.h"
#include "support/UiTestSupport.h"

using namespace eng;

namespace {

// Builds a small headless interface in a fresh engine and drives it with automation scripts,
// checking exit codes, exact failure messages, button clicks and the JSON dumps. A script goes
// through the parser to the host, which moves time on by calling back into the engine one frame at
// a time, so waits and gestures spend simulated seconds. The two helper components change the game
// while a script waits, one by publishing state and loading a scene, the other by quitting. Script
// line numbers start again at 1 with every run, while the click count carries over between runs in
// a test. The last test needs no engine: it compares the key names in the documentation with the
// key enum.
class AutomationHostTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Screen::SetSize(400, 800);
        canvas = uitest::MakeCanvas("Canvas");
        // Rects here are x, y, width, height with y from the bottom, so on the 800-high screen
        // Play spans y 100 to 180. Seen from the top, as dumps and tap-at count, its upper edge is
        // 800 - 180 = 620.
        GameObject* play = uitest::MakeRect("Play", canvas, {100, 100, 200, 80});
        play->AddComponent<Image>();
        play->AddComponent<Button>()->onClick.Add(Unbound, [this] { ++clicks; });
        GameObject* label = uitest::MakeRect("Label", play, {0, 0, 200, 80});
        label->AddComponent<Text>()->SetText("开始 游戏");
        // Keeps the label, which fills the whole button, out of raycasts, so that Play's own Image
        // takes the tap.
        label->GetComponent<Text>()->SetRaycastTarget(false);
        // A later sibling than Play that spans y 0 to 300 over the full width, so once active it
        // lies over the button. It starts inactive so that other tests can tap Play.
        cover = uitest::MakeRect("Cover", canvas, {0, 0, 400, 300});
        cover->AddComponent<Image>();
        cover->SetActive(false);
        // The step callback runs one frame of 1/60 s, so a script's 0.2 s is about 12 frames,
        // whatever the real clock says. The second callback reports success for any string.
        host = std::make_unique<app::AutomationHost>(
            *engine, [this] { engine->Step(1.0 / 60.0); }, [](const std::string&) { return true; });
        Frames(1);
    }
    app::ScriptResult Run(const std::string& text) {
        return app::RunScript(app::ParseScript(text, {Screen::width(), Screen::height()}), *host);
    }

    GameObject* canvas = nullptr;
    GameObject* cover = nullptr;
    int clicks = 0;
    std::unique_ptr<app::AutomationHost> host;
};

// Publishes its frame count on the state board and loads a scene at frame 30.
class Publisher : public Component {
public:
    int frames = 0;
    void Update() override {
        // Braced initializers are evaluated left to right, so the phase is judged on the count
        // just raised: frame 19 is "early", frame 20 is "late".
        StateBoard::Set(this, "test", Json{{"frames", ++frames}, {"phase", frames < 20 ? "early" : "late"}});
        // The equality makes this load happen once. Additive loading keeps the current scene, and
        // with it this component and the canvas.
        if (frames == 30) SceneManager::LoadScene("Later", LoadSceneMode::Additive);
    }
};

TEST_F(AutomationHostTest, WaitsRunFramesUntilAStateOrASceneAppears) {
    SceneManager::RegisterScene("Later", [](Scene&) {});
    GameObject::Create("Publisher")->AddComponent<Publisher>();
    // The steps follow the publisher's order: the phase turns at frame 20, the count reaches 25 a
    // little later and the scene is asked for at frame 30. Each wait therefore starts while its
    // goal is still ahead.
    auto r = Run("wait-state test.phase late 5\nexpect Canvas/Play active true\nwait-state test.frames 25 5\n"
                 "wait-scene Later 5");
    EXPECT_EQ(r.exitCode, 0) << r.message;
    EXPECT_NE(SceneManager::GetSceneByName("Later"), nullptr);

    r = Run("wait-state test.phase never 0.2");
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.message, "line 1: wait-state test.phase: wanted \"never\", saw \"late\"");
    // A state that is absent at the timeout gets its own message, unlike one that is present with
    // another value.
    r = Run("wait-state test.missing x 0.1");
    EXPECT_EQ(r.message, "line 1: wait-state test.missing: no state \"test.missing\"");
    r = Run("wait-scene Nowhere 0.1");
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.message.find("wait-scene Nowhere: not loaded after 0.1 s"), std::string::npos) << r.message;
}

// Asks the game to quit at its frame 10, as a stop signal does.
class Quitter : public Component {
public:
    int frames = 0;
    void Update() override {
        if (++frames == 10) Engine::Current().RequestQuit();
    }
};

// A wait that a quit cuts short is a quit, not a failed wait: the run ends
// with exit code 0 and the rest of the script is not run.
TEST_F(AutomationHostTest, AQuitDuringAWaitEndsTheRunAsAQuit) {
    const char* scripts[] = {"wait-state test.never x 5\ntap Canvas/Play", "wait-scene Nowhere 5\ntap Canvas/Play",
                             "wait 5\ntap Canvas/Play"};
    for (const char* script : scripts) {
        SCOPED_TRACE(script);
        TearDown();  // a quit cannot be taken back: a fresh engine for each
        // Each pass drops the engine of the pass before, the first one dropping the engine the
        // framework set up. The last pass leaves one engine standing for the framework's own
        // TearDown.
        SetUp();
        GameObject::Create("Quitter")->AddComponent<Quitter>();
        // The quit comes at frame 10, about 0.17 s in, long before the 5 s wait could time out.
        // The tap on the second line would raise the click count if the script went on.
        auto r = Run(script);
        EXPECT_EQ(r.exitCode, 0) << r.message;
        EXPECT_EQ(r.message, "the game quit");
        EXPECT_EQ(clicks, 0);
    }
}

TEST_F(AutomationHostTest, TapsReachButtonsThroughInput) {
    // Play has no Text of its own, so the text expectation has to find the one on its Label child.
    // The expected value contains a space and runs to the end of the line.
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

    // Cover is still active here, so the message also shows that inactivity is reported ahead of
    // being covered.
    canvas->FindChild("Play")->SetActive(false);
    r = Run("expect Play active false\ntap Play");
    EXPECT_EQ(r.message, "line 2: tap Play: \"Play\" is inactive");
    EXPECT_EQ(Run("tap Nowhere").message, "line 1: tap Nowhere: no object at \"Nowhere\"");
}

TEST_F(AutomationHostTest, DumpHasTreeRectsTextsAndState) {
    StateBoard::Set(Unbound, "level", 3);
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
    // An object without children has no such key, rather than an empty list, so readers must ask
    // before they index.
    EXPECT_FALSE(coverJson.contains("children"));
}

// What a player sees: an active object under a canvas group faded out, or
// whose own graphic is transparent, is not visible.
TEST_F(AutomationHostTest, DumpAndExpectSayWhetherAnObjectIsVisible) {
    GameObject* popup = uitest::MakeRect("Popup", canvas, {0, 0, 400, 400});
    auto* group = popup->AddComponent<CanvasGroup>();
    GameObject* panel = uitest::MakeRect("Panel", popup, {0, 0, 400, 400});
    panel->AddComponent<Image>();
    GameObject* clear = uitest::MakeRect("Clear", canvas, {0, 0, 10, 10});
    clear->AddComponent<Image>()->SetColor(Color{1, 1, 1, 0});
    Frames(1);
    struct Case {
        float groupAlpha;
        std::map<std::string, bool> visible;  // by path
    };
    // Popup has no graphic, so its visibility turns on the group's alpha alone, and Panel inherits
    // it. Clear stands outside the group and stays hidden through its own zero alpha. The second
    // case says nothing of Play, which lies under Panel.
    const Case cases[] = {
        {0, {{"Canvas/Popup", false}, {"Canvas/Popup/Panel", false}, {"Canvas/Clear", false}, {"Canvas/Play", true}}},
        {0.5f, {{"Canvas/Popup", true}, {"Canvas/Popup/Panel", true}, {"Canvas/Clear", false}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.groupAlpha);
        group->SetAlpha(c.groupAlpha);
        std::map<std::string, Json> byPath;
        // A std::function, because the lambda has to call itself by name. It copies each node, so
        // the map stays valid after the temporary dump is gone.
        std::function<void(const Json&)> walk = [&](const Json& o) {
            byPath[o["path"]] = o;
            if (o.contains("children"))
                for (const Json& k : o["children"]) walk(k);
        };
        // No frame runs between SetAlpha and this dump, so visibility has to come from the group's
        // current alpha.
        walk(app::DumpTree()["scenes"][0]["objects"][0]);
        for (const auto& [path, visible] : c.visible) {
            SCOPED_TRACE(path);
            // A faded object is still active: the two flags are independent. A path missing from
            // the dump yields a null entry, which fails here too.
            EXPECT_EQ(byPath[path]["active"], true);
            EXPECT_EQ(byPath[path]["visible"], visible);
            std::string script = "expect " + path + " visible " + (visible ? "true" : "false");
            // The streamed part is evaluated only when the check fails, so the script runs a
            // second time just to fetch its message.
            EXPECT_EQ(Run(script).exitCode, 0) << Run(script).message;
        }
    }
    EXPECT_EQ(Run("expect Canvas/Cover visible false").exitCode, 0) << "inactive";
    group->SetAlpha(0);
    EXPECT_EQ(Run("expect Canvas/Popup visible true").message,
              "line 1: expect Canvas/Popup visible: wanted \"true\", saw \"false\"");
}

// Success is said only for bytes that reached their file: /dev/full takes a
// small write into the stream's buffer and refuses it at the flush.
TEST_F(AutomationHostTest, WritesThatDoNotReachTheirFileFail) {
    namespace fs = std::filesystem;
    // The parent folder must not exist, so that opening the file already fails, whereas /dev/full
    // opens and fails later.
    const std::string missing = (fs::temp_directory_path() / "casetown-no-such-folder" / "out.json").string();
    for (const char* command : {"prefs", "dump"}) {
        for (const std::string& file : {std::string("/dev/full"), missing}) {
            SCOPED_TRACE(std::string(command) + " " + file);
            auto r = Run(std::string(command) + " " + file);
            EXPECT_EQ(r.exitCode, 1);
            EXPECT_EQ(r.message, "line 1: " + std::string(command) + " " + file + ": could not write \"" + file + "\"");
        }
    }
}

TEST_F(AutomationHostTest, PrefsDumpKeepsTypes) {
    Prefs::SetInt("IsShownDisclaimer", 1);
    // A string that holds JSON must come back as that string, not as a nested object.
    Prefs::SetString("PersonalData", "{\"version\":2}");
    Prefs::SetFloat("ratio", 0.5f);
    Json p = app::DumpPrefsJson(engine->GetPrefs());
    EXPECT_EQ(p["IsShownDisclaimer"], 1);
    EXPECT_EQ(p["PersonalData"], "{\"version\":2}");
    EXPECT_DOUBLE_EQ(p["ratio"].get<double>(), 0.5);
}

TEST_F(AutomationHostTest, GestureThatOutlastsItsTimeFailsWithTheFingerLifted) {
    // Something else keeps a finger down far longer than a tap takes.
    auto& input = engine->GetService<InputSource>();
    // The point lies outside Play, which starts at x 100, so this touch cannot click the button.
    input.Hold({10, 10}, 1000);
    int before = Time::frameCount();
    auto r = Run("tap Canvas/Play");
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.message.find("still busy"), std::string::npos) << r.message;
    // At 60 frames a second the tap has to give up in under two seconds, without waiting for the
    // long hold to end.
    EXPECT_LT(Time::frameCount() - before, 2 * 60);
    EXPECT_TRUE(input.IsIdle());
    // A canceled touch is still reported for one frame, so that the game can see it end, and is
    // gone in the next. The assertion guards the index below.
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
    Frames(1);
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(AutomationHostTest, GesturesLongerThanAMinuteAreRefusedWithoutRunning) {
    int before = Time::frameCount();
    // The calls cover both ends of the range: far above, below zero and just past 60. The
    // unchanged frame count and idle source afterwards show that refusal comes before any input is
    // queued.
    EXPECT_EQ(host->DragAt(10, 10, 20, 20, 1e9f), "SECONDS must be from 0 to 60");
    EXPECT_EQ(host->Hold("Play", -1), "SECONDS must be from 0 to 60");
    EXPECT_EQ(host->Drag("Play", "Play", 61), "SECONDS must be from 0 to 60");
    EXPECT_EQ(host->Pinch(400), "pinch would take the fingers off the screen");
    EXPECT_EQ(Time::frameCount(), before);
    EXPECT_TRUE(engine->GetService<InputSource>().IsIdle());
}

TEST_F(AutomationHostTest, DumpsWriteBytesThatAreNotUtf8AsReplacementCharacters) {
    namespace fs = std::filesystem;
    // The process id keeps test runs going on at the same time out of each other's folder.
    fs::path dir = fs::temp_directory_path() / ("casetown-host-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    // 0xE9 opens a three-byte sequence that never follows, and 0xFF is valid nowhere in UTF-8. A
    // hex escape swallows all hex digits after it, so the letter behind one must not be a to f.
    Prefs::SetString("name", "caf\xE9");
    Prefs::SetInt("bad\xFFkey", 1);
    // 0xC3 needs a continuation byte and "(" is not one, so only the first byte is replaced and
    // the bracket survives.
    canvas->FindChild("Play")->FindChild("Label")->GetComponent<Text>()->SetText("\xC3(");
    std::string prefs = (dir / "prefs.json").string(), dump = (dir / "dump.json").string();
    auto r = Run("prefs " + prefs + "\ndump " + dump);
    ASSERT_EQ(r.exitCode, 0) << r.message;

    auto read = [](const std::string& file) {
        std::ifstream in(file);
        return Json::parse(in);
    };
    Json p = read(prefs);
    EXPECT_EQ(p["name"], "caf\uFFFD");
    EXPECT_EQ(p["bad\uFFFDkey"], 1);
    Json d = read(dump);
    EXPECT_EQ(d["scenes"][0]["objects"][0]["children"][0]["children"][0]["text"], "\uFFFD(");
    fs::remove_all(dir);
}

// docs/automation.md names every key the key command takes, and only those.
TEST(KeyCommandTest, DocsNameEveryKey) {
    std::ifstream in(std::string(CASETOWN_SOURCE_DIR) + "/docs/automation.md");
    std::string line, row;
    // An unreadable file leaves the row empty, which the assertion below reports.
    while (std::getline(in, line))
        if (line.starts_with("| `key NAME`")) row = line;
    ASSERT_FALSE(row.empty()) << "no row for the key command";
    // The search starts at 1 to skip the bar that opens the row. Without this cut, the quoted
    // command itself would be read as a key name.
    row = row.substr(row.find('|', 1));  // past the command's own cell

    // One slot per enum value. Slot 0 stands for no key, which is what an unknown name gives, so
    // the final loop starts at 1.
    std::vector<bool> named(static_cast<size_t>(Key::Count));
    int last = -1;  // the key before a "…"
    for (size_t at = row.find('`'); at != std::string::npos; at = row.find('`', at)) {
        size_t end = row.find('`', at + 1);
        ASSERT_NE(end, std::string::npos);
        std::string name = row.substr(at + 1, end - at - 1);
        int k = static_cast<int>(KeyFromName(name));
        EXPECT_NE(k, 0) << "the docs name \"" << name << "\", which is no key";
        // The ellipsis is three bytes in UTF-8 and must touch the opening quote. Testing last
        // first matters: before the first name, at - 3 could wrap below zero.
        bool range = last >= 0 && row.compare(at - 3, 3, "…") == 0;
        // A range marks both ends and all between: with last 5 and k 8 it marks 5, 6, 7 and 8. A
        // single name marks itself, and an unknown one, k being 0, marks nothing.
        for (int i = range ? last : k; i <= k && k > 0; ++i) named[static_cast<size_t>(i)] = true;
        last = k;
        at = end + 1;
    }
    for (int k = 1; k < static_cast<int>(Key::Count); ++k)
        EXPECT_TRUE(named[static_cast<size_t>(k)]) << KeyName(static_cast<Key>(k)) << " is not in the docs";
}

} // namespace
