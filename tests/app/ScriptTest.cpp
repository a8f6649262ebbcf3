#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/Script.h"

namespace {

struct FakeHost : app::ScriptHost {
    std::vector<std::string> calls;
    int frames = 0;
    bool quit = false;
    std::string tapFailure;
    void Frames(int n) override { frames += n; }
    std::string Tap(const std::string& p) override {
        calls.push_back("tap " + p);
        return tapFailure;
    }
    std::string TapAt(float x, float y) override {
        calls.push_back("tap-at " + std::to_string(int(x)) + "," + std::to_string(int(y)));
        return "";
    }
    std::string Hold(const std::string& p, float) override { calls.push_back("hold " + p); return ""; }
    std::string Drag(const std::string& a, const std::string& b, float s) override {
        calls.push_back("drag " + a + ">" + b + " " + std::to_string(s).substr(0, 3));
        return "";
    }
    std::string DragAt(float, float, float, float, float) override { calls.push_back("drag-at"); return ""; }
    std::string Pinch(float) override { calls.push_back("pinch"); return ""; }
    std::string Key(const std::string& k) override { calls.push_back("key " + k); return ""; }
    std::string Screenshot(const std::string& f) override { calls.push_back("shot " + f); return ""; }
    std::string Dump(const std::string& f) override { calls.push_back("dump " + f); return ""; }
    std::optional<std::string> Read(const std::string& path, const std::string& prop, std::string& seen) override {
        if (path == "Missing") {
            seen = "no object at \"Missing\"";
            return std::nullopt;
        }
        return prop == "text" ? "开始 游戏" : "true";
    }
    std::string DumpPrefs(const std::string& f) override { calls.push_back("prefs " + f); return ""; }
    void Quit() override { quit = true; }
    bool QuitRequested() const override { return quit; }
};

TEST(ScriptTest, RunsCommandsInOrder) {
    auto s = app::ParseScript(R"(# a comment
wait 1.5
frames 10
tap "Canvas/Play Button"
tap-at 540 960
drag A B
expect Canvas/Title text 开始 游戏
expect Canvas/Title active true
screenshot out.png
quit
tap NeverReached
)");
    ASSERT_TRUE(s.ok()) << s.error;
    FakeHost host;
    auto r = app::RunScript(s, host);
    EXPECT_EQ(r.exitCode, 0) << r.message;
    EXPECT_EQ(host.frames, 100);
    EXPECT_THAT(host.calls, ::testing::ElementsAre("tap Canvas/Play Button", "tap-at 540,960", "drag A>B 0.3",
                                                   "shot out.png"));
    EXPECT_TRUE(host.quit);
}

TEST(ScriptTest, BadScriptsNameTheLine) {
    struct Case {
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {"frames 2\nfly away", "line 2: unknown command \"fly\""},
        {"wait soon", "line 1: wait: needs a number"},
        {"frames 1.5", "line 1: frames: needs a whole number"},
        {"tap", "line 1: tap: wrong number of arguments"},
        {"tap \"open", "line 1: unclosed quote"},
        {"expect A colour red", "line 1: expect: property must be text, active or interactable"},
        {"drag-at 1 2 3 x 1", "line 1: drag-at: needs X1 Y1 X2 Y2 SECONDS"},
    };
    for (const auto& c : cases) {
        auto s = app::ParseScript(c.text);
        EXPECT_EQ(s.error, c.error) << c.text;
        FakeHost host;
        EXPECT_EQ(app::RunScript(s, host).exitCode, 2);
        EXPECT_TRUE(host.calls.empty());
    }
}

TEST(ScriptTest, FailedChecksStopWithExitOneAndWhatWasSeen) {
    FakeHost host;
    auto r = app::RunScript(app::ParseScript("expect Canvas/Title text 结束"), host);
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.message, "line 1: expect Canvas/Title text: wanted \"结束\", saw \"开始 游戏\"");

    r = app::RunScript(app::ParseScript("frames 1\nexpect Missing active true"), host);
    EXPECT_EQ(r.message, "line 2: expect Missing active: no object at \"Missing\"");

    host.tapFailure = "\"Play\" is covered by \"Popup/Dim\"";
    r = app::RunScript(app::ParseScript("tap Play\nframes 5"), host);
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.message, "line 1: tap Play: \"Play\" is covered by \"Popup/Dim\"");
}

} // namespace
