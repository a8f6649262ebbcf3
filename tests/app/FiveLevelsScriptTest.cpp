// The first five main levels played to their wins by the automation driver,
// headless, from the first start of the game: levels 1 to 3 in place, then
// through the menu's play button. The script only ever taps forced cards
// (tests/level checks that), so no call is wrong and no chance is used.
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

namespace fs = std::filesystem;

TEST(FiveLevelsScriptTest, TheFirstFiveMainLevelsAreWonWithoutAWrongCall) {
    fs::path dir = fs::temp_directory_path() / ("casetown-five-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    fs::path script = fs::path(CASETOWN_SOURCE_DIR) / "tests/gameplay/scripts/levels1to5_win.txt";
    std::string cmd = "cd " + dir.string() + " && " + CASETOWN_EXE + " --headless --seed 5 --data-dir " +
                      (dir / "data").string() + " --script " + script.string() + " 2>&1";
    FILE* p = popen(cmd.c_str(), "r");
    std::string out;
    char buf[512];
    while (p && fgets(buf, sizeof buf, p)) out += buf;
    int status = p ? pclose(p) : -1;
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0) << out;
    EXPECT_TRUE(fs::exists(dir / "level5_win.png"));

    auto read = [&](const std::string& file) {
        std::ifstream in(dir / file);
        std::stringstream text;
        text << in.rdbuf();
        return eng::ParseJson(text.str(), file);
    };
    auto dump = read("level5_win.json");
    ASSERT_TRUE(dump.has_value());
    const eng::Json& state = (*dump)["state"]["gameplay"];
    EXPECT_EQ(state["level"], "Level_05");
    EXPECT_EQ(state["completed"], "win");
    EXPECT_EQ(state["chancesUsed"], 0);
    ASSERT_EQ(state["slots"].size(), 16u);
    for (const auto& s : state["slots"]) EXPECT_NE(s["state"], "Closed") << s["id"];
    // The core record counts on to the sixth level.
    auto prefs = read("prefs.json");
    ASSERT_TRUE(prefs.has_value());
    auto record = eng::ParseJson((*prefs)["PersonalData"].get<std::string>(), "PersonalData");
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ((*record)["LevelNumber"], 6);
    fs::remove_all(dir);
}

} // namespace
