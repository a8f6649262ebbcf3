// Main levels played to their ends by the automation driver, from the start
// of the game, headless: the scripts in tests/gameplay/scripts.
#include <functional>

#include "PlayScriptFixture.h"

namespace {

class LevelEndScriptTest : public PlayScriptFixture {};

TEST_F(LevelEndScriptTest, LevelsOneToThreeAreWonInPlaceAndTheMenuFollows) {
    std::string out;
    ASSERT_EQ(Run("levels1to3_menu.txt", out), 0) << out;
    EXPECT_TRUE(Exists("level3_win.png"));
    auto prefs = Read("prefs.json");
    ASSERT_TRUE(prefs.has_value());
    // The core record holds the main-level number: 4 once level 3 is won.
    auto record = eng::ParseJson((*prefs)["PersonalData"].get<std::string>(), "PersonalData");
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ((*record)["LevelNumber"], 4);

    // The menu's dump: the gameplay scene is gone and so is its entry on the
    // board; the shared popups are there but not seen.
    auto menu = Read("menu.json");
    ASSERT_TRUE(menu.has_value());
    EXPECT_FALSE((*menu)["state"].contains("gameplay")) << (*menu)["state"].dump();
    const eng::Json* popup = nullptr;
    std::function<void(const eng::Json&)> walk = [&](const eng::Json& o) {
        if (o["name"] == "PurchaseSuccessPopup") popup = &o;
        if (o.contains("children"))
            for (const eng::Json& c : o["children"]) walk(c);
    };
    for (const eng::Json& scene : (*menu)["scenes"])
        for (const eng::Json& root : scene["objects"]) walk(root);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ((*popup)["visible"], false) << popup->dump();
}

TEST_F(LevelEndScriptTest, ALostLevelIsRevivedForAVideoAndWon) {
    std::string out;
    ASSERT_EQ(Run("lose_revive_win.txt", out), 0) << out;
    EXPECT_TRUE(Exists("revive.png"));
    auto dump = Read("lose_revive_win.json");
    ASSERT_TRUE(dump.has_value());
    const eng::Json& state = (*dump)["state"]["gameplay"];
    EXPECT_EQ(state["level"], "Level_02");
    EXPECT_EQ(state["completed"], "win");
}

} // namespace
