/*
 * Checks the automation driver's script language without a game. ParseScript turns text into
 * commands, or into an error that names the line, and RunScript plays the commands in order on a
 * host. The hosts here are fakes that record what they are asked and answer at once, so a day of
 * script time costs no real waiting. The exit code tells the outcomes apart: 0 for a run that
 * finished or was ended by a quit, 1 for a command that failed, 2 for a script that could not be
 * parsed or loaded.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "app/Script.h"

namespace {

// Records gestures, waits for scenes or states, and file commands as short strings in call order.
// The methods that return a string use the host's convention: empty means success, anything else
// is the reason for the failure.
struct FakeHost : app::ScriptHost {
    std::vector<std::string> calls;
    int frames = 0;
    bool quit = false;
    // What each Tap answers; it stays set for later runs on the same host.
    std::string tapFailure;
    // Frames are only summed, never put in the call list, so a script of waits leaves that list
    // empty.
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
        // Three characters keep one decimal: 0.3 prints as 0.300000 and is cut to 0.3.
        calls.push_back("drag " + a + ">" + b + " " + std::to_string(s).substr(0, 3));
        return "";
    }
    std::string DragAt(float, float, float, float, float) override { calls.push_back("drag-at"); return ""; }
    std::string Pinch(float) override { calls.push_back("pinch"); return ""; }
    std::string Key(const std::string& k) override { calls.push_back("key " + k); return ""; }
    std::string Screenshot(const std::string& f) override { calls.push_back("shot " + f); return ""; }
    std::string Dump(const std::string& f) override { calls.push_back("dump " + f); return ""; }
    // An empty optional means the property could not be read, and the reason goes into seen.
    // Otherwise the text property gives a value with a space in it, and other properties give
    // true, whatever the path.
    std::optional<std::string> Read(const std::string& path, const std::string& prop, std::string& seen) override {
        if (path == "Missing") {
            seen = "no object at \"Missing\"";
            return std::nullopt;
        }
        return prop == "text" ? "开始 游戏" : "true";
    }
    std::string DumpPrefs(const std::string& f) override { calls.push_back("prefs " + f); return ""; }
    std::string WaitScene(const std::string& n, float s) override {
        calls.push_back("wait-scene " + n + " " + std::to_string(int(s)));
        return "";
    }
    std::string WaitState(const std::string& k, const std::string& v, float s) override {
        calls.push_back("wait-state " + k + "=" + v + " " + std::to_string(int(s)));
        return "";
    }
    void Quit() override { quit = true; }
    bool QuitRequested() const override { return quit; }
};

// Also covers what a script may leave out or quote: the drag gets 0.3 s and the scene wait 30 s by
// default, quotes keep a space inside a path, and the expected text runs on past its space to the
// end of the line.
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
wait-scene GameplayScene
wait-state Boot.name HandOver 5
quit
tap NeverReached
)");
    ASSERT_TRUE(s.ok()) << s.error;
    FakeHost host;
    auto r = app::RunScript(s, host);
    EXPECT_EQ(r.exitCode, 0) << r.message;
    // A second is 60 frames: 1.5 s gives 90, and the frames command adds 10.
    EXPECT_EQ(host.frames, 100);
    // The list ends at the state wait, so the tap after quit was not played; the two expects read
    // from the host and leave no entry.
    EXPECT_THAT(host.calls, ::testing::ElementsAre("tap Canvas/Play Button", "tap-at 540,960", "drag A>B 0.3",
                                                   "shot out.png", "wait-scene GameplayScene 30",
                                                   "wait-state Boot.name=HandOver 5"));
    EXPECT_TRUE(host.quit);
}

// A host on which the game quits during the next command, which then fails
// as a cut-short wait or gesture would.
struct QuittingHost : FakeHost {
    // Sets the quit flag and fails in the same call, so the runner has to look at the flag before
    // it takes the returned text for a failure.
    std::string Cut() {
        quit = true;
        return "wanted \"HandOver\", saw \"CloudCheck\"";
    }
    // Frames has no way to return a failure, so here the flag alone tells the runner to stop.
    void Frames(int) override { quit = true; }
    std::string Tap(const std::string&) override { return Cut(); }
    std::string WaitScene(const std::string&, float) override { return Cut(); }
    std::string WaitState(const std::string&, const std::string&, float) override { return Cut(); }
};

// The quit wins over the failure text that comes with it: the run ends with 0, where the same text
// without a quit would give 1.
TEST(ScriptTest, AQuitDuringAnyCommandEndsTheRunAsAQuit) {
    for (const char* script : {"wait-state Boot.name HandOver 5\ntap Never", "wait-scene MainMenu 5\ntap Never",
                               "tap Play\ntap Never", "wait 5\ntap Never"}) {
        SCOPED_TRACE(script);
        QuittingHost host;
        auto r = app::RunScript(app::ParseScript(script), host);
        EXPECT_EQ(r.exitCode, 0) << r.message;
        EXPECT_EQ(r.message, "the game quit");
        EXPECT_TRUE(host.calls.empty());
    }
}

// Each error is compared whole, so the wording, the line number and the printed limits are all
// fixed by this table. Lines count from 1. The upper limit for frames is the one for seconds at 60
// frames each: 86400 * 60 = 5184000.
TEST(ScriptTest, BadScriptsNameTheLine) {
    struct Case {
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {"frames 2\nfly away", "line 2: unknown command \"fly\""},
        {"wait soon", "line 1: wait: SECONDS must be a number from 0 to 86400, not \"soon\""},
        {"frames 1.5", "line 1: frames: N must be a whole number from 0 to 5184000, not \"1.5\""},
        {"tap", "line 1: tap: wrong number of arguments"},
        {"tap \"open", "line 1: unclosed quote"},
        {"expect A colour red", "line 1: expect: property must be text, active, visible or interactable"},
        {"drag-at 1 2 3 x 1", "line 1: drag-at: Y2 must be a number from 0 to 1920, not \"x\""},
        // Numbers beyond what an int or a finger can take are bad scripts, not silent no-ops.
        {"frames 1\nwait 1e30", "line 2: wait: SECONDS must be a number from 0 to 86400, not \"1e30\""},
        {"wait -0.5", "line 1: wait: SECONDS must be a number from 0 to 86400, not \"-0.5\""},
        {"wait inf", "line 1: wait: SECONDS must be a number from 0 to 86400, not \"inf\""},
        {"frames 1e10", "line 1: frames: N must be a whole number from 0 to 5184000, not \"1e10\""},
        {"frames 99999999999", "line 1: frames: N must be a whole number from 0 to 5184000, not \"99999999999\""},
        {"hold Play -1", "line 1: hold: SECONDS must be a number from 0 to 60, not \"-1\""},
        {"drag A B 61", "line 1: drag: SECONDS must be a number from 0 to 60, not \"61\""},
        {"drag-at 0 0 10 10 1e9", "line 1: drag-at: SECONDS must be a number from 0 to 60, not \"1e9\""},
        {"drag-at 0 0 10 10 -2", "line 1: drag-at: SECONDS must be a number from 0 to 60, not \"-2\""},
        {"tap-at -5000 99999", "line 1: tap-at: X must be a number from 0 to 1080, not \"-5000\""},
        {"tap-at 5 99999", "line 1: tap-at: Y must be a number from 0 to 1920, not \"99999\""},
        {"pinch 811", "line 1: pinch: DELTA must be a number from -260 to 810, not \"811\""},
        {"pinch -261", "line 1: pinch: DELTA must be a number from -260 to 810, not \"-261\""},
        {"wait-scene", "line 1: wait-scene: wrong number of arguments"},
        {"wait-scene Menu -1", "line 1: wait-scene: SECONDS must be a number from 0 to 86400, not \"-1\""},
        {"wait-state Boot.name", "line 1: wait-state: wrong number of arguments"},
        {"wait-state Boot.name HandOver soon",
         "line 1: wait-state: SECONDS must be a number from 0 to 86400, not \"soon\""},
    };
    for (const auto& c : cases) {
        auto s = app::ParseScript(c.text);
        EXPECT_EQ(s.error, c.error) << c.text;
        FakeHost host;
        // Running a script that failed to parse is allowed: it gives 2 and makes no recorded call
        // on the host.
        EXPECT_EQ(app::RunScript(s, host).exitCode, 2);
        EXPECT_TRUE(host.calls.empty());
    }
}

// Both ends of a range belong to it, so the largest and smallest values must parse and run; the
// table above holds values just past some of them, such as pinch 811 and -261.
TEST(ScriptTest, NumbersAtTheEdgesOfTheirRangesRun) {
    auto s = app::ParseScript("wait 86400\nframes 5184000\ntap-at 0 1920\ntap-at 1080 0\nhold P 60\ndrag A B 0\n"
                              "drag-at 0 0 1080 1920 60\npinch -260\npinch 810\n");
    ASSERT_TRUE(s.ok()) << s.error;
    FakeHost host;
    EXPECT_EQ(app::RunScript(s, host).exitCode, 0);
    // One half comes from the wait of 86400 s, the other from the frames command; the sum,
    // 10368000, still fits an int.
    EXPECT_EQ(host.frames, 2 * 5184000);
    EXPECT_THAT(host.calls, ::testing::Contains("tap-at 1080,0"));

    // Points and pinches are checked against the screen the script runs on.
    EXPECT_EQ(app::ParseScript("tap-at 500 700", {400, 800}).error,
              "line 1: tap-at: X must be a number from 0 to 400, not \"500\"");
    // The limits follow the screen's width. Those expected here and above fit three quarters of it
    // for the upper end and a quarter less 10 for the lower: 400 gives 300 and -90, 1080 gives 810
    // and -260.
    EXPECT_EQ(app::ParseScript("pinch 301", {400, 800}).error,
              "line 1: pinch: DELTA must be a number from -90 to 300, not \"301\"");
}

// A mark left in place would become part of the first command's name, and a carriage return part
// of the last argument, so the expected text would no longer equal what the host reads back.
TEST(ScriptTest, ByteOrderMarkAndCrlfLineEndsAreAccepted) {
    auto s = app::ParseScript("\xEF\xBB\xBFwait 1\r\n# note\r\ntap \"A B\"\r\n\r\nexpect Canvas/Title text 开始 游戏\r\n");
    ASSERT_TRUE(s.ok()) << s.error;
    FakeHost host;
    auto r = app::RunScript(s, host);
    EXPECT_EQ(r.exitCode, 0) << r.message;
    EXPECT_EQ(host.frames, 60);
    // The comment, the blank line and the passing expect leave no entry.
    EXPECT_THAT(host.calls, ::testing::ElementsAre("tap A B"));
}

TEST(ScriptTest, LoadingAFolderOrAMissingFileIsABadScript) {
    namespace fs = std::filesystem;
    fs::path dir = fs::temp_directory_path() / ("casetown-script-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    // The literal is split because a hex escape takes in every hex digit that follows, and the f
    // of frames is one. Binary mode writes the line end as given, and the unnamed stream closes
    // the file at the end of the statement, before it is loaded.
    std::ofstream(dir / "ok.txt", std::ios::binary) << "\xEF\xBB\xBF" "frames 3\r\n";

    FakeHost host;
    auto folder = app::LoadScript(dir, {});
    // No line was read, so the message carries no line number.
    EXPECT_EQ(folder.error, "is a folder, not a script");
    EXPECT_EQ(app::RunScript(folder, host).exitCode, 2);
    EXPECT_EQ(app::LoadScript(dir / "missing.txt", {}).error, "cannot read the script");

    auto ok = app::LoadScript(dir / "ok.txt", {});
    ASSERT_TRUE(ok.ok()) << ok.error;
    EXPECT_EQ(app::RunScript(ok, host).exitCode, 0);
    // The host is shared with the folder's run above, so a total of 3 also shows that run played
    // no frames.
    EXPECT_EQ(host.frames, 3);
    fs::remove_all(dir);
}

// A failure message is the line, the command and the reason. The reason is wanted and saw when a
// value was read but differs, and the host's own words when nothing could be read or a gesture
// failed.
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
