#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "app/Options.h"
#include "engine/core/Json.h"
#include "engine/prefs/PrefsStore.h"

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

// The game starts its network traffic at once; a quit while a host name is
// still being looked up ends the process without waiting for the lookup.
TEST(AppTest, QuittingDoesNotWaitForAHangingNameLookup) {
    namespace fs = std::filesystem;
    fs::path dir = TempDataDir() + "-lookup";
    fs::create_directories(dir);
    std::ofstream(dir / "quit.txt") << "wait 2\nquit\n";
    // The sanitizers' runtime must come first; the shim is loaded before it here.
    ProcResult r = Exec("--headless --data-dir " + (dir / "data").string() + " --script " + (dir / "quit.txt").string(),
                        std::string("LD_PRELOAD=") + CASETOWN_SLOW_NAME_LOOKUP + " ASAN_OPTIONS=verify_asan_link_order=0");
    EXPECT_EQ(r.code, 0) << r.output;
    EXPECT_LT(r.seconds, 3.0 * CASETOWN_SLOWDOWN) << "the exit waited for the 20 s name lookup";
    fs::remove_all(dir);
}

TEST(AppTest, HeadlessTenSecondsRunsFastAndExitsZero) {
    ProcResult r = Exec("--headless --frames 600 --seed 3 --data-dir " + TempDataDir());
    EXPECT_EQ(r.code, 0) << r.output;
    // Ten seconds of play in a fraction of them; the margin is for a machine
    // busy with the rest of the suite.
    EXPECT_LT(r.seconds, 3.0 * CASETOWN_SLOWDOWN);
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

// A minute of play in a few seconds shows the clock is the game's own; the
// margin is for a machine busy with the rest of the suite.
TEST(AppTest, ScriptOfAMinuteRunsInSecondsAndReportsFailures) {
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
    EXPECT_LT(ok.seconds, 3.0 * CASETOWN_SLOWDOWN);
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

// Starts casetown in the background with its output in `log`; the pid is casetown's own.
pid_t Spawn(const std::string& args, const std::string& log, const std::string& env = "") {
    const std::string cmd = "exec " + env + " " + CASETOWN_EXE + " " + args + " >" + log + " 2>&1";
    const pid_t pid = fork();
    if (pid == 0) {
        execl("/bin/sh", "sh", "-c", cmd.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    return pid;
}

// The wait status, or -1 when the process had not ended in time (it is then killed).
int WaitFor(pid_t pid, double seconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    int status = 0;
    while (waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return status;
}

// The store creates its file, holding the folder's lock, as the engine starts:
// after the stop signals are caught. A process that does not get there is ended.
bool WaitUntilStarted(const std::filesystem::path& dataDir, pid_t pid) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10 * CASETOWN_SLOWDOWN);
    while (!std::filesystem::exists(dataDir / "prefs.sqlite")) {
        if (std::chrono::steady_clock::now() > deadline || waitpid(pid, nullptr, WNOHANG) != 0) {
            WaitFor(pid, 0);
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST(AppTest, StopSignalsQuitThroughTheQuitPath) {
    namespace fs = std::filesystem;
    struct Mode {
        const char* name;
        std::string flags;
        const char* env;
    };
    // Waits that never end on their own: the signal ends them as a quit, not as a failed wait.
    const fs::path waits = TempDataDir() + "-signal-waits";
    fs::create_directories(waits);
    std::ofstream(waits / "state.txt") << "wait-state Nothing.there x 86400\n";
    std::ofstream(waits / "scene.txt") << "wait-scene Nowhere 86400\n";
    const Mode modes[] = {
        // A bound it never reaches: the signal ends it.
        {"headless", "--headless --frames 2000000000", ""},
        {"wait-state", "--headless --script " + (waits / "state.txt").string(), ""},
        {"wait-scene", "--headless --script " + (waits / "scene.txt").string(), ""},
        // The GL driver behind SDL's offscreen video leaks at exit, out of our reach.
        {"window", "", "env SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0"},
    };
    const int signals[] = {SIGTERM, SIGINT, SIGHUP};
    for (const Mode& mode : modes) {
        for (int sig : signals) {
            SCOPED_TRACE(std::string(mode.name) + ", signal " + std::to_string(sig));
            const fs::path dir = TempDataDir() + "-signal-" + mode.name + "-" + std::to_string(sig);
            fs::remove_all(dir);
            fs::create_directories(dir);
            const fs::path shot = dir / "shot.png";
            const pid_t pid = Spawn(mode.flags + " --data-dir " + (dir / "data").string() +
                                        " --screenshot " + shot.string(),
                                    (dir / "log.txt").string(), mode.env);
            ASSERT_GT(pid, 0);
            ASSERT_TRUE(WaitUntilStarted(dir / "data", pid)) << ReadText(dir / "log.txt");
            kill(pid, sig);
            const int status = WaitFor(pid, 10.0 * CASETOWN_SLOWDOWN);
            const std::string log = ReadText(dir / "log.txt");
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status << ": " << log;
            EXPECT_TRUE(fs::exists(shot)) << "the last picture";
            EXPECT_EQ(log.find("casetown: "), std::string::npos) << "no failure is reported for a quit: " << log;
            fs::remove_all(dir);
        }
    }
    fs::remove_all(waits);
}

// Output to a reader that went away (`casetown ... | head -c 5000`) loses the
// log, not the run: it still ends through its quit path, with its picture.
TEST(AppTest, AClosedOutputCostsTheLogButNotTheRun) {
    namespace fs = std::filesystem;
    const fs::path dir = TempDataDir() + "-closed-output";
    fs::remove_all(dir);
    fs::create_directories(dir);
    std::ofstream(dir / "play.txt") << "wait 2\nexpect Nothing active true\n";
    int out[2];
    ASSERT_EQ(pipe(out), 0);
    const std::string cmd = std::string("exec ") + CASETOWN_EXE + " --headless --data-dir " + (dir / "data").string() +
                            " --script " + (dir / "play.txt").string() + " --screenshot " + (dir / "shot.png").string();
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(out[1], 1);
        dup2(out[1], 2);
        close(out[0]);
        close(out[1]);
        execl("/bin/sh", "sh", "-c", cmd.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    ASSERT_GT(pid, 0);
    close(out[1]);
    close(out[0]);  // nobody reads: every line the game writes goes nowhere
    const int status = WaitFor(pid, 30.0 * CASETOWN_SLOWDOWN);
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
    EXPECT_EQ(WEXITSTATUS(status), 1) << "the failed expect still counts";
    EXPECT_TRUE(fs::exists(dir / "shot.png")) << "the last picture";
    fs::remove_all(dir);
}

TEST(AppTest, SecondCopyOnTheSameFolderStopsAtOnce) {
    namespace fs = std::filesystem;
    const fs::path dir = TempDataDir() + "-twice";
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path data = dir / "data";
    const pid_t first = Spawn("--headless --frames 2000000000 --data-dir " + data.string(), (dir / "log.txt").string());
    ASSERT_GT(first, 0);
    ASSERT_TRUE(WaitUntilStarted(data, first)) << ReadText(dir / "log.txt");

    ProcResult second = Exec("--headless --frames 600 --data-dir " + data.string());
    EXPECT_EQ(second.code, 2) << second.output;
    EXPECT_NE(second.output.find("casetown: the data folder " + data.string() + " is in use"), std::string::npos)
        << second.output;
    // The margin is for a machine busy with the rest of the suite.
    EXPECT_LT(second.seconds, 3.0 * CASETOWN_SLOWDOWN);

    kill(first, SIGTERM);
    const int status = WaitFor(first, 10.0 * CASETOWN_SLOWDOWN);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status << ": " << ReadText(dir / "log.txt");
    fs::remove_all(dir);
}

TEST(AppTest, DataFolderThatCannotKeepAGameRefusesToStart) {
    namespace fs = std::filesystem;
    const fs::path file = TempDataDir() + "-a-file";
    std::ofstream(file) << "x";
    for (const fs::path& dataDir : {file, fs::path("/dev/null")}) {
        SCOPED_TRACE(dataDir.string());
        ProcResult r = Exec("--headless --frames 600 --data-dir " + dataDir.string());
        EXPECT_EQ(r.code, 2) << r.output;
        EXPECT_NE(r.output.find("casetown: no game can be kept in the data folder " + dataDir.string()),
                  std::string::npos)
            << r.output;
    }
    fs::remove(file);
}

TEST(AppTest, ReadOnlyDataFolderIsSaidOnTheFirstLine) {
    namespace fs = std::filesystem;
    const fs::path dir = TempDataDir() + "-read-only";
    fs::remove_all(dir);
    {
        eng::PrefsStore store(dir);
        store.SetInt("level", 4);
        ASSERT_TRUE(store.Save());
    }
    // Permission bits do not stop root: run as an unprivileged user then.
    std::string asUser;
    if (geteuid() == 0) {
        if (std::system("setpriv --version >/dev/null 2>&1") != 0) GTEST_SKIP() << "runs as root without setpriv";
        asUser = "setpriv --reuid=65534 --regid=65534 --clear-groups";
    }
    chmod(dir.c_str(), 0555);
    ProcResult r = Exec("--headless --frames 60 --data-dir " + dir.string(), asUser);
    chmod(dir.c_str(), 0755);
    EXPECT_EQ(r.code, 0) << r.output;
    const std::string first = r.output.substr(0, r.output.find('\n'));
    EXPECT_NE(first.find(dir.string()), std::string::npos) << r.output;
    EXPECT_NE(first.find("cannot be written"), std::string::npos) << r.output;
    EXPECT_NE(first.find("nothing will be saved"), std::string::npos) << r.output;
    EXPECT_EQ(eng::PrefsStore(dir).GetInt("level"), 4);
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

// A device clock set past 2262, where the standard clock's nanoseconds run
// out, reads as its own date and not as one centuries earlier.
TEST(AppTest, AWallClockInTheYear3000ReadsAsThatYear) {
    namespace fs = std::filesystem;
    const fs::path dir = TempDataDir() + "-year-3000";
    fs::remove_all(dir);
    fs::create_directories(dir);
    std::ofstream(dir / "quit.txt") << "wait 1\nquit\n";
    ProcResult r = Exec("--headless --data-dir " + (dir / "data").string() + " --script " + (dir / "quit.txt").string(),
                        std::string("TZ=UTC LD_PRELOAD=") + CASETOWN_FAR_CLOCK + " ASAN_OPTIONS=verify_asan_link_order=0");
    EXPECT_EQ(r.code, 0) << r.output;
    // The porting layer logs the first day it met the player, today on a fresh folder.
    EXPECT_NE(r.output.find("SetupLoginDays: 01/01/3000 0"), std::string::npos) << r.output;
    fs::remove_all(dir);
}

// The lines of the README's block that starts with `first` and ends before `last`, without their indentation.
std::vector<std::string> ReadmeBlock(const std::string& first, const std::string& last) {
    std::ifstream in(std::string(CASETOWN_SOURCE_DIR) + "/README.md");
    std::vector<std::string> lines;
    bool inside = false;
    for (std::string line; std::getline(in, line);) {
        if (line.starts_with("    ")) line = line.substr(4);
        if (inside && line.starts_with(last)) break;
        if (inside) lines.push_back(line);
        if (line.starts_with(first)) inside = true;
    }
    return lines;
}

// The README's example, as a newcomer runs it on a first start: the script
// gets past the disclaimer to the first level and writes where it stands.
TEST(AppTest, TheReadmeExampleReachesTheFirstLevelOnAFreshDataFolder) {
    namespace fs = std::filesystem;
    const std::vector<std::string> script = ReadmeBlock("cat > start.txt <<'EOF'", "EOF");
    ASSERT_GT(script.size(), 3u) << "no example script in README.md";
    const std::vector<std::string> after = ReadmeBlock("EOF", "Flags:");
    ASSERT_FALSE(after.empty());
    std::string run = after.front();
    const std::string fresh = "./run-game --headless --data-dir \"$(mktemp -d)\" ";
    ASSERT_TRUE(run.starts_with(fresh)) << "the example runs on a fresh data folder: " << run;

    const fs::path dir = TempDataDir() + "-readme";
    fs::remove_all(dir);
    fs::create_directories(dir);
    {
        std::ofstream out(dir / "start.txt");
        for (const std::string& line : script) out << line << "\n";
    }
    ProcResult r = Exec("--headless --data-dir " + (dir / "data").string() + " " + run.substr(fresh.size()),
                        "cd " + dir.string() + " &&");
    EXPECT_EQ(r.code, 0) << r.output;
    std::ifstream dump(dir / "start.json");
    ASSERT_TRUE(dump) << "no start.json: " << r.output;
    const eng::Json state = eng::Json::parse(dump)["state"];
    EXPECT_EQ(state.value("GameIniter", ""), "ready") << state.dump();
    ASSERT_TRUE(state.contains("gameplay")) << state.dump();
    EXPECT_EQ(state["gameplay"]["level"], "Level_01");
    EXPECT_EQ(state["gameplay"]["inputEnabled"], true);
    EXPECT_TRUE(fs::exists(dir / "start.png"));
    EXPECT_FALSE(state.contains("Boot")) << "the boot scene is gone, and its entry with it";
    fs::remove_all(dir);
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
        {{"--size", "10x10"}, "--size needs WxH in pixels, each from 64 to 8192"},
        {{"--size", "8193x9000"}, "each from 64 to 8192"},
        {{"--size", "64x64"}, ""},
        {{"--size", "8192x8192"}, ""},
        // The layout is a phone's held upright: a landscape screen is refused, saying why.
        {{"--size", "1920x1080"}, "--size 1920x1080 is wider than tall"},
        {{"--size", "1081x1080"}, "wider than tall"},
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
        {{"--adverts", "close-early"}, ""},
        {{"--adverts", "editor"}, ""},
        {{"--adverts", "sometimes"}, "--adverts needs one of"},
        {{"--adverts"}, "--adverts needs one of"},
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
