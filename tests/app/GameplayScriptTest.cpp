// A main level played to its win by the automation driver, from the start
// of the game, headless: the script in tests/gameplay/scripts.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/core/Json.h"

namespace {

TEST(GameplayScriptTest, TheFirstLevelIsPlayedToAWinAndItsPictureShowsTheOpenedGrid) {
    namespace fs = std::filesystem;
    fs::path dir = fs::temp_directory_path() / ("casetown-play-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    fs::path script = fs::path(CASETOWN_SOURCE_DIR) / "tests/gameplay/scripts/level1_win.txt";
    std::string cmd = "cd " + dir.string() + " && " + CASETOWN_EXE + " --headless --seed 5 --data-dir " +
                      (dir / "data").string() + " --script " + script.string() + " 2>&1";
    FILE* p = popen(cmd.c_str(), "r");
    std::string out;
    char buf[512];
    while (p && fgets(buf, sizeof buf, p)) out += buf;
    int status = p ? pclose(p) : -1;
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0) << out;
    EXPECT_TRUE(fs::exists(dir / "level1_win.png"));

    std::ifstream in(dir / "level1_win.json");
    std::stringstream text;
    text << in.rdbuf();
    auto dump = eng::ParseJson(text.str(), "level1_win.json");
    ASSERT_TRUE(dump.has_value());
    const eng::Json& state = (*dump)["state"]["gameplay"];
    EXPECT_EQ(state["level"], "Level_01");
    EXPECT_EQ(state["completed"], "win");
    ASSERT_EQ(state["slots"].size(), 9u);
    for (const auto& s : state["slots"]) EXPECT_NE(s["state"], "Closed") << s["id"];
    fs::remove_all(dir);
}

} // namespace
