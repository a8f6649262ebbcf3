// The town page driven from a fresh profile by the automation driver: a
// birth paid by a video, the person dragged into the first house's slot and
// the house built; the record keeps the built house and its person.
#include "PlayScriptFixture.h"

namespace {

class TownScriptTest : public PlayScriptFixture {};

TEST_F(TownScriptTest, AFreshProfileBirthsPlacesAndBuildsInTheFirstTown) {
#if !CASETOWN_DEBUG_TOOLS
    GTEST_SKIP() << "the script reaches the menu through the debug console, which this build leaves out";
#endif
    std::string out;
    ASSERT_EQ(Run("town_birth_build.txt", out), 0) << out;
    EXPECT_TRUE(Exists("town_before.png"));
    EXPECT_TRUE(Exists("town_after.png"));
    auto prefs = Read("prefs.json");
    ASSERT_TRUE(prefs.has_value());
    auto record = eng::ParseJson((*prefs)["TownPersonalData"].get<std::string>(), "TownPersonalData");
    ASSERT_TRUE(record.has_value());
    const eng::Json& house = (*record)["towns"][0]["buildings"][0];
    EXPECT_EQ(house["building_id"], "house1") << record->dump();
    EXPECT_EQ(house["is_built"], true) << record->dump();
    EXPECT_EQ(house["persons"].size(), 1u) << record->dump();
    EXPECT_EQ((*record)["towns"][0]["birth_count"], 1) << record->dump();
    EXPECT_TRUE((*record)["persons"].empty()) << "the one born went into the house";
    EXPECT_FALSE(record->contains("ad_birth_paid")) << "the video's birth happened";
}

} // namespace
