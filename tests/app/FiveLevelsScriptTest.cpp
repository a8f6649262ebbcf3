// The first five main levels played to their wins by the automation driver,
// headless, from the first start of the game: levels 1 to 3 in place, then
// through the menu's play button. The script only ever taps forced cards
// (tests/level checks that), so no call is wrong and no chance is used.
#include "PlayScriptFixture.h"

namespace {

class FiveLevelsScriptTest : public PlayScriptFixture {};

TEST_F(FiveLevelsScriptTest, TheFirstFiveMainLevelsAreWonWithoutAWrongCall) {
    std::string out;
    ASSERT_EQ(Run("levels1to5_win.txt", out), 0) << out;
    EXPECT_TRUE(Exists("level5_win.png"));
    auto dump = Read("level5_win.json");
    ASSERT_TRUE(dump.has_value());
    const eng::Json& state = (*dump)["state"]["gameplay"];
    EXPECT_EQ(state["level"], "Level_05");
    EXPECT_EQ(state["completed"], "win");
    EXPECT_EQ(state["chancesUsed"], 0);
    ASSERT_EQ(state["slots"].size(), 16u);
    for (const auto& s : state["slots"]) EXPECT_NE(s["state"], "Closed") << s["id"];
    // The core record counts on to the sixth level.
    auto prefs = Read("prefs.json");
    ASSERT_TRUE(prefs.has_value());
    auto record = eng::ParseJson((*prefs)["PersonalData"].get<std::string>(), "PersonalData");
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ((*record)["LevelNumber"], 6);
}

} // namespace
