// Main levels played to their ends by the automation driver, from the start
// of the game, headless: the scripts in tests/gameplay/scripts.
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

class LevelEndScriptTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("casetown-end-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    // Runs a script; its exit code, with the output for the failure message.
    int Run(const std::string& name, std::string& out) {
        fs::path script = fs::path(CASETOWN_SOURCE_DIR) / "tests/gameplay/scripts" / name;
        std::string cmd = "cd " + dir.string() + " && " + CASETOWN_EXE + " --headless --seed 5 --data-dir " +
                          (dir / "data").string() + " --script " + script.string() + " 2>&1";
        FILE* p = popen(cmd.c_str(), "r");
        char buf[512];
        while (p && fgets(buf, sizeof buf, p)) out += buf;
        int status = p ? pclose(p) : -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::optional<eng::Json> Read(const std::string& file) {
        std::ifstream in(dir / file);
        std::stringstream text;
        text << in.rdbuf();
        return eng::ParseJson(text.str(), file);
    }
    fs::path dir;
};

TEST_F(LevelEndScriptTest, LevelsOneToThreeAreWonInPlaceAndTheMenuFollows) {
    std::string out;
    ASSERT_EQ(Run("levels1to3_menu.txt", out), 0) << out;
    EXPECT_TRUE(fs::exists(dir / "level3_win.png"));
    auto prefs = Read("prefs.json");
    ASSERT_TRUE(prefs.has_value());
    // The core record holds the main-level number: 4 once level 3 is won.
    auto record = eng::ParseJson((*prefs)["PersonalData"].get<std::string>(), "PersonalData");
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ((*record)["LevelNumber"], 4);
}

TEST_F(LevelEndScriptTest, ALostLevelIsRevivedForAVideoAndWon) {
    std::string out;
    ASSERT_EQ(Run("lose_revive_win.txt", out), 0) << out;
    EXPECT_TRUE(fs::exists(dir / "revive.png"));
    auto dump = Read("lose_revive_win.json");
    ASSERT_TRUE(dump.has_value());
    const eng::Json& state = (*dump)["state"]["gameplay"];
    EXPECT_EQ(state["level"], "Level_02");
    EXPECT_EQ(state["completed"], "win");
}

} // namespace
