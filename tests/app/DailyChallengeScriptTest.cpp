// The daily challenge driven by the automation driver from the menu: a
// player past the unlock level opens the page, plays today's level to a win
// by taps, comes back to the menu and sees the day won and the crown's
// month bar grown.
#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "PlayScriptFixture.h"
#include "engine/core/Json.h"
#include "engine/prefs/PrefsStore.h"

namespace {

class DailyChallengeScriptTest : public PlayScriptFixture {};

struct Card {
    std::string id;
    bool criminal = false, opened = false;
};

// The cards of a shipped level template, as its slot records say.
std::vector<Card> CardsOf(const std::string& level) {
    std::ifstream in(std::string(CASETOWN_SOURCE_DIR) + "/assets/levels/" + level + ".json");
    std::stringstream text;
    text << in.rdbuf();
    std::vector<Card> cards;
    auto json = eng::ParseJson(text.str(), level);
    if (!json) return cards;
    for (const auto& slot : (*json)["_slotCardsData"]) {
        Card c;
        for (const auto& line : slot["DataString"]) {
            const std::string l = line.get<std::string>();
            if (l.rfind("id: ", 0) == 0) c.id = l.substr(4);
            if (l == "isCriminal: True") c.criminal = true;
            if (l == "isOpened: True") c.opened = true;
        }
        cards.push_back(c);
    }
    return cards;
}

TEST_F(DailyChallengeScriptTest, TodaysChallengePlayedToAWinPutsTheCrownOnTheBar) {
    // The player is past the unlock level and the disclaimer: the boot opens the menu.
    {
        eng::PrefsStore prefs(dir / "data");
        prefs.SetString("PersonalData", R"({"LevelNumber":20})");
        prefs.SetInt("IsShownDisclaimer", 1);
        ASSERT_TRUE(prefs.Save());
    }
    // Today's level of the shipped pool, on the run's clock (UTC): the day of
    // the year modulo the pool.
    using namespace std::chrono;
    const auto now = system_clock::now();
    const auto day = floor<days>(now);
    const year_month_day today{day};
    const auto timeOfDay = duration_cast<minutes>(now - day).count();
    if (timeOfDay >= 23 * 60 + 58) GTEST_SKIP() << "too close to midnight for one day's level";
    const int dayOfYear = static_cast<int>((day - sys_days{today.year() / January / 1}).count());
    std::ifstream poolFile(std::string(CASETOWN_SOURCE_DIR) + "/assets/templates/GameDailyChallengeManager.json");
    std::stringstream poolText;
    poolText << poolFile.rdbuf();
    auto pool = eng::ParseJson(poolText.str(), "GameDailyChallengeManager");
    ASSERT_TRUE(pool.has_value());
    const auto& levels = (*pool)["_levelPrefabs"];
    ASSERT_FALSE(levels.empty());
    const std::string name = levels[static_cast<size_t>(dayOfYear) % levels.size()].get<std::string>();
    const std::vector<Card> cards = CardsOf(name);
    ASSERT_FALSE(cards.empty()) << name;

    const std::string page = "Canvas/DailyChallenge/Safe/Band/Unlocked/";
    const std::string slots = std::string("GameplayModes/DailyChallenge/LevelCanvas/") + name + "/";
    const std::string toggle = "GameplayModes/DailyChallenge/Canvas/Bottom/Toggle/";
    std::ostringstream s;
    s << "wait-scene MainMenu 60\nwait-state GameIniter ready 30\nwait 1\n"
      << "tap Canvas/Frame/TabBar/DailyChallengeTab\nwait 1.5\n"
      << "expect " << page << "Buttons/PlayButton interactable true\n"
      << "screenshot daily_page.png\n"
      << "tap " << page << "Buttons/PlayButton\n"
      << "wait-scene GameplayScene 60\nwait-state GameIniter ready 30\nwait-state gameplay.inputEnabled true 60\n"
      // The tallest grids reach under the bottom bar: zoomed out, every card is in view.
      << "pinch -250\nwait 0.5\n";
    for (const Card& c : cards)
        if (!c.criminal && !c.opened) s << "tap " << slots << c.id << "\nwait 1.2\n";
    s << "tap " << toggle << "CaptureButton\nwait 0.5\n";
    for (const Card& c : cards)
        if (c.criminal && !c.opened) s << "tap " << slots << c.id << "\nwait 1.2\n";
    // Past the offers' level gate the win's interstitial brings its offer popup first.
    s << "wait-state gameplay.completed win 10\nwait 12\n"
      << "screenshot daily_level_won.png\n"
      << "expect OfferPopupCanvas/OfferPopupContainer/OfferPopup visible true\n"
      << "tap OfferPopupCanvas/OfferPopupContainer/OfferPopup/Panel/CloseButton\nwait 0.5\n"
      << "tap GameplayModes/DailyChallenge/Canvas/WinResultView/Content/Buttons/ContinueButton\n"
      << "wait-scene MainMenu 60\nwait-state GameIniter ready 30\nwait 4\n"
      << "screenshot daily_won.png\ndump daily_won.json\n"
      << "expect " << page << "Calendar/Grid/Day" << "@CELL" << "/Won active true\nquit\n";
    // The won day's cell: its first weekday's blanks, then the day.
    const int cell = static_cast<int>(weekday{sys_days{today.year() / today.month() / 1}}.c_encoding() +
                                      static_cast<unsigned>(today.day()) - 1);
    std::string script = s.str();
    script.replace(script.find("@CELL"), 5, std::to_string(cell));
    const auto path = dir / "daily_win.txt";
    std::ofstream(path) << script;

    std::string out;
    ASSERT_EQ(RunScript(dir, path, out, "TZ=UTC"), 0) << out;
    EXPECT_TRUE(Exists("daily_page.png"));
    EXPECT_TRUE(Exists("daily_won.png"));
    auto dump = Read("daily_won.json");
    ASSERT_TRUE(dump.has_value());
    // The bar's fill holds the win: wider than nothing.
    bool sawFill = false;
    std::function<void(const eng::Json&)> walk = [&](const eng::Json& node) {
        if (node.is_object()) {
            const std::string fill = page + "Bar/Fill";
            if (node.contains("path") && node["path"].is_string() && node.contains("rect") &&
                node["path"].get<std::string>().ends_with(fill)) {
                sawFill = true;
                EXPECT_GT(node["rect"][2].get<double>(), 10.0);
            }
            for (const auto& [k, v] : node.items()) walk(v);
        } else if (node.is_array()) {
            for (const auto& v : node) walk(v);
        }
    };
    walk(*dump);
    EXPECT_TRUE(sawFill);
}

} // namespace
