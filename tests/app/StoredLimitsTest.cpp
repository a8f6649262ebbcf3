// Every stored integer at one of its limits. A data folder written by a normal
// run (levels 1 to 3 won, then the menu), with the records and counters that
// run never writes added, has every integer set to the same extreme: each
// integer preference and each integer in a stored JSON text, also inside a
// text nested in one and a number written as text. The game must start on it,
// reach play and take input, win a level, save, and start again on what it
// saved; under the sanitizers any overflow on the way aborts the run.
#include "PlayScriptFixture.h"

#include <sqlite3.h>

#include <cctype>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Records and counters the normal run does not reach, in their stored form.
const std::map<std::string, std::string> kAddedTexts = {
    {"DailyChallenge",
     R"({"month_progresses":[{"month":12,"year":2026,"has_pass":true,"is_chests_claimed":[true],)"
     R"("attempt_map":[2903],"won_days":[29]}],"version":2})"},
    {"Story", R"({"version":2,"completed_ids":["Story_01"],"attempt_map":{"Story_02":3}})"},
    {"PerfectStreak",
     R"({"version":1,"offer_epoch":1798583481,"join_epoch":1798583481,"streak_count":2,"is_rewards_claimed":[true]})"},
    {"Spin.dat", R"({"number":1,"current":3,"start_epoch":1798583481,"claim_epoch":0})"},
    {"HotCaseData", R"({"HotCaseLevelStates":{"HotCase_01":20},"Version":2,"FileName":"HotCaseData"})"},
    {"TownPersonalData",
     R"({"version":2,"towns":[{"town_id":"town1","buildings":[{"building_id":"house1","is_built":true,)"
     R"("built_model_name":"default","persons":[{"id":"p1","portrait_name":"","person_name":"A"}]}],)"
     R"("birth_count":3,"coin_spent":"120"}],"persons":[{"id":"p2","portrait_name":"","person_name":"B"}]})"},
    {"PrefKey_RetryLevelData", R"({"name":"Level_01","attempt_count":2,"shuffled_ids":["S0-0",7]})"},
    {"PrefKey_MainProgress", R"({"level":"Level_03","life":2})"},
    {"PREF_OFFERS_TRACKING_DATA",
     R"({"OfferTrackingDataList":[{"VaviId":1,"MissionCounter":1,"AttemptCounter":2,"InstanceId":"3"}],)"
     R"("VaviIdList":[1]})"},
};
const std::map<std::string, int64_t> kAddedIntegers = {
    {"MQ.[Analytics].StartIdx", 0},
    {"RVAdManager_ShowCount", 3},
    {"IntAdManager_ShowCount", 3},
    {"RV_COUNT_menu", 1},
    {"RV_COUNT_TemporaryNoAds", 1},
    {"PrefKey_LevelNumber", 4},  // the older level key, migrated at start
    {"Item.Coin", 100},          // an amount of the older scheme, migrated at start
    {"Item.Hint", 2},
    {"PrefKey_ShieldIntroShown", 1},
    {"PrefKey_DailyChallengeUnlockPopupShown", 1},
    {"PrefKey_HotCaseUnlockPopupShown", 1},
};

bool IsWholeNumber(const std::string& s) {
    size_t i = !s.empty() && s[0] == '-' ? 1 : 0;
    if (i >= s.size()) return false;
    for (; i < s.size(); ++i)
        if (!std::isdigit(static_cast<unsigned char>(s[i]))) return false;
    return true;
}

std::string AtLimitText(const std::string& text, int64_t value);

void SetIntegers(eng::Json& j, int64_t value) {
    if (j.is_number_integer()) {
        j = value;
    } else if (j.is_object() || j.is_array()) {
        for (auto& e : j) SetIntegers(e, value);
    } else if (j.is_string()) {
        j = AtLimitText(j.get<std::string>(), value);
    }
}

// The text with every integer in it at `value`: a whole number, or JSON holding them.
std::string AtLimitText(const std::string& text, int64_t value) {
    if (IsWholeNumber(text)) return std::to_string(value);
    if (text.empty() || (text[0] != '{' && text[0] != '[')) return text;
    eng::Json j = eng::Json::parse(text, nullptr, false);
    if (j.is_discarded()) return text;
    SetIntegers(j, value);
    return eng::ToJsonText(j);
}

class Db {
public:
    explicit Db(const fs::path& file) { open = sqlite3_open(file.c_str(), &db_) == SQLITE_OK; }
    ~Db() { sqlite3_close(db_); }
    bool open = false;
    struct Row {
        std::string key;
        int kind;
        std::string text;
    };
    std::vector<Row> Rows() {
        std::vector<Row> rows;
        sqlite3_stmt* s = nullptr;
        sqlite3_prepare_v2(db_, "SELECT key, kind, svalue FROM prefs", -1, &s, nullptr);
        while (s && sqlite3_step(s) == SQLITE_ROW) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, 2));
            rows.push_back({reinterpret_cast<const char*>(sqlite3_column_text(s, 0)), sqlite3_column_int(s, 1),
                            text ? text : ""});
        }
        sqlite3_finalize(s);
        return rows;
    }
    // kind 0 an integer, 2 a text, as the store writes them.
    bool Put(const std::string& key, int64_t value) { return Exec(key, 0, value, nullptr); }
    bool Put(const std::string& key, const std::string& text) { return Exec(key, 2, 0, &text); }

private:
    bool Exec(const std::string& key, int kind, int64_t value, const std::string* text) {
        sqlite3_stmt* s = nullptr;
        if (sqlite3_prepare_v2(db_, "INSERT OR REPLACE INTO prefs(key, kind, ivalue, svalue) VALUES(?, ?, ?, ?)", -1,
                               &s, nullptr) != SQLITE_OK)
            return false;
        sqlite3_bind_text(s, 1, key.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_int(s, 2, kind);
        if (text) {
            sqlite3_bind_null(s, 3);
            sqlite3_bind_text(s, 4, text->c_str(), -1, SQLITE_TRANSIENT);
        } else {
            sqlite3_bind_int64(s, 3, value);
            sqlite3_bind_null(s, 4);
        }
        const bool ok = sqlite3_step(s) == SQLITE_DONE;
        sqlite3_finalize(s);
        return ok;
    }
    sqlite3* db_ = nullptr;
};

// The first level won as tests/gameplay/scripts/level1_win.txt plays it, then on to the second.
constexpr const char* kWinLevel1 = R"(wait-state gameplay.level Level_01 30
wait-state gameplay.inputEnabled true 60
tap GameplayModes/Main/LevelCanvas/Level_01/S0-0
wait 2
tap GameplayModes/Main/Canvas/Bottom/Toggle/CaptureButton
wait 1.2
tap GameplayModes/Main/LevelCanvas/Level_01/S0-2
wait 4
tap-at 540 1400
wait 0.5
tap GameplayModes/Main/Canvas/Bottom/Toggle/OpenButton
wait 0.5
tap GameplayModes/Main/LevelCanvas/Level_01/S1-1
wait 1.2
tap GameplayModes/Main/LevelCanvas/Level_01/S1-2
wait 1.2
tap GameplayModes/Main/LevelCanvas/Level_01/S1-0
wait 1.2
tap GameplayModes/Main/LevelCanvas/Level_01/S2-0
wait 1.2
tap GameplayModes/Main/LevelCanvas/Level_01/S2-1
wait 1.2
tap GameplayModes/Main/Canvas/Bottom/Toggle/CaptureButton
wait 0.5
tap GameplayModes/Main/LevelCanvas/Level_01/S2-2
wait-state gameplay.completed win 10
wait 9
tap GameplayModes/Main/Canvas/WinResultView/Content/Buttons/ContinueButton
wait-state gameplay.level Level_02 10
wait-state gameplay.inputEnabled true 10
)";

// From the menu into the level its play button starts.
constexpr const char* kPlayFromMenu = R"(wait-state GameIniter ready 60
tap Canvas/Home/PlayButton
wait-scene GameplayScene 60
wait-state GameIniter ready 60
wait-state gameplay.inputEnabled true 60
)";

struct Limit {
    const char* name;
    int64_t value;
    // The core record's level number reads as it is only within 32 bits and from 1.
    bool menuFirst;
};
void PrintTo(const Limit& limit, std::ostream* os) { *os << limit.name; }

class StoredLimitsTest : public PlayScriptFixture, public ::testing::WithParamInterface<Limit> {
protected:
    // One normal run writes the folder every case starts from.
    static void SetUpTestSuite() {
        base_ = fs::temp_directory_path() / ("casetown-limits-base-" + std::to_string(::getpid()));
        fs::remove_all(base_);
        fs::create_directories(base_);
        std::string out;
        baseExit_ = RunScript(base_, fs::path(CASETOWN_SOURCE_DIR) / "tests/gameplay/scripts/levels1to3_menu.txt", out);
        baseOut_ = out;
    }
    static void TearDownTestSuite() { fs::remove_all(base_); }

    void SetUp() override {
        PlayScriptFixture::SetUp();
        ASSERT_EQ(baseExit_, 0) << baseOut_;
        fs::copy(base_ / "data", dir / "data", fs::copy_options::recursive);
    }

    // Adds what the normal run left out, then sets every integer to `value`.
    void PutEveryIntegerAt(int64_t value) {
        Db db(dir / "data/prefs.sqlite");
        ASSERT_TRUE(db.open);
        std::map<std::string, bool> present;
        for (const auto& row : db.Rows()) present[row.key] = true;
        for (const auto& [key, text] : kAddedTexts) {
            if (present.count(key)) continue;
            ASSERT_TRUE(db.Put(key, text)) << key;
        }
        for (const auto& [key, n] : kAddedIntegers) {
            if (present.count(key)) continue;
            ASSERT_TRUE(db.Put(key, n)) << key;
        }
        int integers = 0, texts = 0;
        for (const auto& row : db.Rows()) {
            if (row.kind == 0) {
                ASSERT_TRUE(db.Put(row.key, value)) << row.key;
                ++integers;
            } else if (row.kind == 2) {
                const std::string changed = AtLimitText(row.text, value);
                if (changed == row.text) continue;
                ASSERT_TRUE(db.Put(row.key, changed)) << row.key;
                ++texts;
            }
        }
        // The folder really holds what the case is about.
        EXPECT_GE(integers, 15);
        EXPECT_GE(texts, 15);
    }

    int RunText(const std::string& name, const std::string& script, std::string& out) {
        const fs::path file = dir / name;
        std::ofstream(file) << script << "prefs " << name << ".prefs.json\nquit\n";
        return RunScript(dir, file, out);
    }
    // A stored record's text, parsed, from a run's `prefs` file.
    std::optional<eng::Json> Record(const std::string& prefsFile, const std::string& key) {
        auto prefs = Read(prefsFile);
        if (!prefs || !prefs->contains(key) || !(*prefs)[key].is_string()) return std::nullopt;
        return eng::ParseJson((*prefs)[key].get<std::string>(), key);
    }

    static inline fs::path base_;
    static inline int baseExit_ = -1;
    static inline std::string baseOut_;
};

TEST_P(StoredLimitsTest, TheGameStartsPlaysAndStartsAgain) {
    const Limit& limit = GetParam();
    PutEveryIntegerAt(limit.value);

    // The disclaimer flag is no longer 1, so the disclaimer shows again.
    std::string first = "wait-state Boot.name Disclaimer 120\nwait 0.5\ntap BootCanvas/Disclaimer/Panel/OkButton\n";
    if (limit.menuFirst) {
        first += "wait-scene MainMenu 120\n";
        first += kPlayFromMenu;
#if CASETOWN_DEBUG_TOOLS
        // The debug build's win key: the win's counting on at the top of every range.
        // A large grid's win sequence runs longer than the first level's.
        first += "key W\nwait-state gameplay.completed win 10\nwait 30\n"
                 "tap GameplayModes/Main/Canvas/WinResultView/Content/Buttons/ContinueButton\n"
                 "wait-scene MainMenu 60\nwait-state GameIniter ready 60\n";
#endif
    } else {
        first += "wait-scene GameplayScene 120\nwait-state GameIniter ready 60\n";
        first += kWinLevel1;
    }
    std::string out;
    ASSERT_EQ(RunText("first.txt", first, out), 0) << out;
    EXPECT_EQ(out.find("runtime error"), std::string::npos) << out;

    if (limit.value == std::numeric_limits<int32_t>::max()) {
        // At the top, counts stay there: nothing wrapped to a negative number.
        auto core = Record("first.txt.prefs.json", "PersonalData");
        ASSERT_TRUE(core.has_value());
        EXPECT_EQ((*core)["Version"], limit.value);
        EXPECT_EQ((*core)["LevelNumber"], limit.value);
        auto energy = Record("first.txt.prefs.json", "Energy");
        ASSERT_TRUE(energy.has_value());
        EXPECT_EQ((*energy)["version"], limit.value);
    }

    // What the first run saved starts as well.
    std::string again = limit.menuFirst ? std::string("wait-scene MainMenu 120\n") + kPlayFromMenu
                                        : "wait-scene GameplayScene 120\nwait-state GameIniter ready 60\n"
                                          "wait-state gameplay.level Level_02 30\n"
                                          "wait-state gameplay.inputEnabled true 60\n"
                                          "tap GameplayModes/Main/LevelCanvas/Level_02/S2-0\nwait 2\n";
    out.clear();
    ASSERT_EQ(RunText("again.txt", again, out), 0) << out;
    EXPECT_EQ(out.find("runtime error"), std::string::npos) << out;
}

INSTANTIATE_TEST_SUITE_P(EveryStoredInteger, StoredLimitsTest,
                         ::testing::Values(Limit{"Int32Max", std::numeric_limits<int32_t>::max(), true},
                                           Limit{"Int32Min", std::numeric_limits<int32_t>::min(), false},
                                           Limit{"Int64Max", std::numeric_limits<int64_t>::max(), false},
                                           Limit{"Int64Min", std::numeric_limits<int64_t>::min(), false}),
                         [](const ::testing::TestParamInfo<Limit>& info) { return std::string(info.param.name); });

} // namespace
