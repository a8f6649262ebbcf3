// A main level played to its win by the automation driver, from the start
// of the game, headless: the script in tests/gameplay/scripts.
#include "PlayScriptFixture.h"

namespace {

class GameplayScriptTest : public PlayScriptFixture {};

TEST_F(GameplayScriptTest, TheFirstLevelIsPlayedToAWinAndItsPictureShowsTheOpenedGrid) {
    std::string out;
    ASSERT_EQ(Run("level1_win.txt", out), 0) << out;
    EXPECT_TRUE(Exists("level1_win.png"));
    auto dump = Read("level1_win.json");
    ASSERT_TRUE(dump.has_value());
    const eng::Json& state = (*dump)["state"]["gameplay"];
    EXPECT_EQ(state["level"], "Level_01");
    EXPECT_EQ(state["completed"], "win");
    ASSERT_EQ(state["slots"].size(), 9u);
    for (const auto& s : state["slots"]) EXPECT_NE(s["state"], "Closed") << s["id"];
}

} // namespace
