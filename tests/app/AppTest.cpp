#include <gtest/gtest.h>

#include <sys/wait.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/Options.h"

namespace {

struct ProcResult {
    int code;
    std::string output;
    double seconds;
};

ProcResult Exec(const std::string& args, const std::string& env = "") {
    std::string cmd = env + " " + CASETOWN_EXE + " " + args + " 2>&1";
    auto start = std::chrono::steady_clock::now();
    FILE* p = popen(cmd.c_str(), "r");
    std::string out;
    char buf[512];
    while (p && fgets(buf, sizeof buf, p)) out += buf;
    int status = p ? pclose(p) : -1;
    double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out, secs};
}

std::string TempDataDir() {
    return (std::filesystem::temp_directory_path() / ("casetown-app-" + std::to_string(::getpid()))).string();
}

TEST(AppTest, HeadlessTenSecondsRunsFastAndExitsZero) {
    ProcResult r = Exec("--headless --frames 600 --seed 3 --data-dir " + TempDataDir());
    EXPECT_EQ(r.code, 0) << r.output;
    EXPECT_LT(r.seconds, 1.0 * CASETOWN_SLOWDOWN);
    std::filesystem::remove_all(TempDataDir());
}

TEST(AppTest, NoDisplayAndBadFlagsExitTwo) {
    ProcResult noDisplay = Exec("--frames 1", "env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=");
    EXPECT_EQ(noDisplay.code, 2);
    EXPECT_NE(noDisplay.output.find("run with --headless"), std::string::npos) << noDisplay.output;

    ProcResult bad = Exec("--headless --size 12");
    EXPECT_EQ(bad.code, 2);
    EXPECT_NE(bad.output.find("usage: casetown"), std::string::npos);
}

TEST(AppTest, ScriptOfAMinuteRunsInUnderASecondAndReportsFailures) {
    namespace fs = std::filesystem;
    fs::path dir = TempDataDir() + "-script";
    fs::create_directories(dir);
    auto write = [&](const char* name, const char* text) {
        std::ofstream(dir / name) << text;
        return (dir / name).string();
    };
    std::string minute = write("minute.txt", "wait 30\nframes 1800\nscreenshot " "shot.png\nquit\n");
    ProcResult ok = Exec("--headless --data-dir " + dir.string() + " --script " + minute, "cd " + dir.string() + " &&");
    EXPECT_EQ(ok.code, 0) << ok.output;
    EXPECT_LT(ok.seconds, 1.0 * CASETOWN_SLOWDOWN);
    EXPECT_TRUE(fs::exists(dir / "shot.png"));

    ProcResult failed = Exec("--headless --data-dir " + dir.string() + " --script " +
                             write("fail.txt", "frames 2\nexpect Nothing active true\n"));
    EXPECT_EQ(failed.code, 1);
    EXPECT_NE(failed.output.find("line 2: expect Nothing active: no object at \"Nothing\""), std::string::npos)
        << failed.output;

    ProcResult bad = Exec("--headless --data-dir " + dir.string() + " --script " + write("bad.txt", "jump\n"));
    EXPECT_EQ(bad.code, 2);
    EXPECT_NE(bad.output.find("line 1: unknown command \"jump\""), std::string::npos) << bad.output;
    fs::remove_all(dir);
}

TEST(AppTest, UnboundedHeadlessRunsAndScriptFoldersAreRefused) {
    namespace fs = std::filesystem;
    // timeout: an unbounded headless run used to spin for ever.
    ProcResult spin = Exec("--headless --data-dir " + TempDataDir(), "timeout 20");
    EXPECT_EQ(spin.code, 2) << spin.output;
    EXPECT_NE(spin.output.find("--headless needs --frames N or --script FILE"), std::string::npos) << spin.output;

    fs::path dir = TempDataDir() + "-folder";
    fs::create_directories(dir);
    ProcResult folder = Exec("--headless --data-dir " + TempDataDir() + " --script " + dir.string());
    EXPECT_EQ(folder.code, 2) << folder.output;
    EXPECT_NE(folder.output.find(dir.string() + ": is a folder, not a script"), std::string::npos) << folder.output;
    fs::remove_all(dir);
    fs::remove_all(TempDataDir());
}

TEST(OptionsTest, ParsesFlagsAndRejectsBadValues) {
    struct Case {
        std::vector<std::string> args;
        const char* error;  // part of the message; empty when the flags are good
    };
    const Case cases[] = {
        {{"--headless", "--frames", "10", "--seed", "9", "--size", "1170x2532", "--safe-area", "0,141,0,102"}, ""},
        {{"--data-dir", "/tmp/x"}, ""},
        {{"--headless", "--script", "play.txt"}, ""},
        {{"--headless", "--help"}, ""},
        {{"--frames"}, "--frames"},
        {{"--frames", "-1"}, "--frames"},
        {{"--size", "1080x"}, "--size"},
        {{"--size", "10x10"}, "--size"},
        {{"--safe-area", "1,2,3"}, "--safe-area"},
        {{"--safe-area", "600,0,600,0"}, "leaves no screen"},
        // Insets that overflow an int when added still leave no screen.
        {{"--safe-area", "2147483647,0,2147483647,0"}, "leaves no screen"},
        {{"--safe-area", "0,2147483647,0,2147483647"}, "leaves no screen"},
        {{"--seed", "abc"}, "--seed"},
        {{"--wat"}, "unknown option"},
        {{"--headless"}, "--headless needs --frames N or --script FILE"},
        {{"--headless", "--seed", "3"}, "--headless needs"},
        {{"--script", "play.txt", "--frames", "10"}, "--frames and --script do not go together"},
    };
    for (const auto& c : cases) {
        auto r = app::ParseOptions(c.args);
        EXPECT_EQ(r.options.has_value(), !*c.error) << c.args[0] << ": " << r.error;
        EXPECT_NE(r.error.find(c.error), std::string::npos) << c.args[0] << ": " << r.error;
    }
    auto r = app::ParseOptions(cases[0].args);
    ASSERT_TRUE(r.options);
    EXPECT_EQ(r.options->width, 1170);
    EXPECT_EQ(r.options->height, 2532);
    EXPECT_EQ(r.options->safeTop, 141);
    EXPECT_EQ(r.options->frames, 10);
    EXPECT_EQ(r.options->seed, 9u);
}

TEST(OptionsTest, DefaultDataDirFollowsXdg) {
    setenv("XDG_DATA_HOME", "/tmp/xdg", 1);
    EXPECT_EQ(app::DefaultDataDir(), std::filesystem::path("/tmp/xdg/casetown"));
    unsetenv("XDG_DATA_HOME");
    setenv("HOME", "/home/p", 1);
    EXPECT_EQ(app::DefaultDataDir(), std::filesystem::path("/home/p/.local/share/casetown"));
}

} // namespace
