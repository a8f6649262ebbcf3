#include <gtest/gtest.h>

#include <sys/wait.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>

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

// A PNG's size, from its header.
std::pair<int, int> PngSize(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    unsigned char h[24] = {};
    in.read(reinterpret_cast<char*>(h), sizeof h);
    auto be = [&](int at) { return (h[at] << 24) | (h[at + 1] << 16) | (h[at + 2] << 8) | h[at + 3]; };
    return {be(16), be(20)};
}

TEST(AppTest, ScreenshotHasTheScreenSizeAsked) {
    std::string dir = TempDataDir() + "-size";
    std::filesystem::create_directories(dir);
    std::string shot = dir + "/shot.png";
    ProcResult r = Exec("--headless --frames 2 --size 540x960 --data-dir " + dir + " --screenshot " + shot);
    EXPECT_EQ(r.code, 0) << r.output;
    EXPECT_EQ(PngSize(shot), std::make_pair(540, 960));
    std::filesystem::remove_all(dir);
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

TEST(OptionsTest, ParsesFlagsAndRejectsBadValues) {
    struct Case {
        std::vector<std::string> args;
        bool ok;
    };
    const Case cases[] = {
        {{"--headless", "--frames", "10", "--seed", "9", "--size", "1170x2532", "--safe-area", "0,141,0,102"}, true},
        {{"--data-dir", "/tmp/x"}, true},
        {{"--frames"}, false},
        {{"--frames", "-1"}, false},
        {{"--size", "1080x"}, false},
        {{"--size", "10x10"}, false},
        {{"--safe-area", "1,2,3"}, false},
        {{"--safe-area", "600,0,600,0"}, false},
        {{"--seed", "abc"}, false},
        {{"--wat"}, false},
    };
    for (const auto& c : cases) {
        auto r = app::ParseOptions(c.args);
        EXPECT_EQ(r.options.has_value(), c.ok) << c.args[0] << ": " << r.error;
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
