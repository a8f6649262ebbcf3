// The player records: one save of the core record on a real data folder beside
// the disk's floor (a plain synchronous SQLite write of the same bytes, and a
// write and fsync of a file of that size), and building the cloud upload body
// with every registered record, the features' records played by stand-ins of
// their real size and shape.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "core/PersonalDataTypes.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "services/PersonalData.h"
#include "services/PersonalDataManager.h"

namespace {

using Vessant::PersonalDataManagement::PersonalData;
using Vessant::PersonalDataManagement::PersonalDataManager;

std::filesystem::path FreshDir(const std::string& what) {
    auto dir = std::filesystem::temp_directory_path() /
               ("casetown-bench-" + what + "-" +
                std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
    std::filesystem::create_directories(dir);
    return dir;
}

// A played-in core record: a late level and every kept item.
void FillCore(PersonalData& pd) {
    pd.LevelNumber = 412;
    pd.LoginDays = 96;
    for (const char* key : {"Item.Coin", "Item.Hammer", "Item.Hint", "Item.Shield", "Item.DailyChallengePassSingle",
                            "Item.Trophy"})
        pd.Inventories.Set(key, 12345);
}

void BM_SaveCoreRecord(benchmark::State& state) {
    eng::Log::SetStderrLevel(eng::LogLevel::Warning);
    const auto dir = FreshDir("save");
    {
        eng::Engine engine(eng::EngineOptions{.dataDir = dir});
        PersonalDataManager::Reset();
        auto& store = PersonalDataManager::Instance();
        PersonalData& pd = store.GetPersonalData<PersonalData>();
        FillCore(pd);
        for (auto _ : state) {
            ++pd.LevelNumber;
            benchmark::DoNotOptimize(store.SavePersonalData(pd));
        }
        state.SetLabel(std::to_string(pd.Serialize().size()) + " bytes");
        PersonalDataManager::Reset();
    }
    std::filesystem::remove_all(dir);
}

// The floor: the same bytes in one synchronous transaction of a plain SQLite
// table, set up as the stored preferences are (WAL, synchronous=FULL).
void BM_FloorSqliteWrite(benchmark::State& state) {
    PersonalData pd;
    FillCore(pd);
    const std::string text = pd.Serialize();
    const auto dir = FreshDir("sqlite");
    sqlite3* db = nullptr;
    sqlite3_open((dir / "floor.sqlite").c_str(), &db);
    sqlite3_exec(db, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
    sqlite3_exec(db, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
    sqlite3_exec(db, "CREATE TABLE kv (k TEXT PRIMARY KEY, v TEXT)", nullptr, nullptr, nullptr);
    sqlite3_stmt* put = nullptr;
    sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO kv (k, v) VALUES ('PersonalData', ?1)", -1, &put, nullptr);
    for (auto _ : state) {
        sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        sqlite3_bind_text(put, 1, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
        sqlite3_step(put);
        sqlite3_reset(put);
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    }
    sqlite3_finalize(put);
    sqlite3_close(db);
    std::filesystem::remove_all(dir);
}

// The floor again, without a database: rewrite a file of that size and fsync it.
void BM_FloorFileFsync(benchmark::State& state) {
    PersonalData pd;
    FillCore(pd);
    const std::string text = pd.Serialize();
    const auto dir = FreshDir("fsync");
    const int fd = open((dir / "floor.bin").c_str(), O_CREAT | O_WRONLY, 0644);
    for (auto _ : state) {
        benchmark::DoNotOptimize(pwrite(fd, text.data(), text.size(), 0));
        fsync(fd);
    }
    close(fd);
    std::filesystem::remove_all(dir);
}

// ---- the features' records, as stand-ins of their size and shape ----

// Built from members on every Serialize, as the real records are: `objects`
// entries, each with a text id, `texts` further texts and `numbers` numbers,
// nested under a list per `group` entries.
template <int Objects, int Texts, int Numbers, int Group>
class StandIn : public BasePersonalData {
public:
    struct Row {
        std::string id;
        std::vector<std::string> texts;
        std::vector<int> numbers;
    };
    StandIn() {
        for (int i = 0; i < Objects; ++i) {
            Row r{"id-" + std::to_string(i) + "-abcd", {}, {}};
            for (int t = 0; t < Texts; ++t) r.texts.push_back("portrait_" + std::to_string(i * 7 + t) + "_name");
            for (int n = 0; n < Numbers; ++n) r.numbers.push_back(i * 1000 + n);
            rows.push_back(std::move(r));
        }
    }
    std::string Serialize() const override {
        eng::Json groups = eng::Json::array();
        eng::Json group = eng::Json::array();
        for (const Row& r : rows) {
            eng::Json o = eng::Json::object();
            o["id"] = r.id;
            for (size_t t = 0; t < r.texts.size(); ++t) o["text_" + std::to_string(t)] = r.texts[t];
            for (size_t n = 0; n < r.numbers.size(); ++n) o["number_" + std::to_string(n)] = r.numbers[n];
            group.push_back(std::move(o));
            if (static_cast<int>(group.size()) == Group) groups.push_back(std::exchange(group, eng::Json::array()));
        }
        if (!group.empty()) groups.push_back(std::move(group));
        eng::Json j = eng::Json::object();
        j[KeyVersion] = Version;
        j["groups"] = std::move(groups);
        return eng::ToJsonText(j);
    }
    bool Deserialize(const std::string&) override { return true; }
    std::vector<Row> rows;
};

#define CASETOWN_STAND_IN(Name, Key, Objects, Texts, Numbers, Group)                   \
    class Name : public StandIn<Objects, Texts, Numbers, Group> {                      \
    public:                                                                            \
        static constexpr std::string_view TypeFullName = #Name;                        \
        std::string FileName() const override { return Key; }                          \
    };                                                                                 \
    const PersonalDataTypes::Registration<Name> Name##Registration;

// Six months of daily challenges; a ten-town record with eight buildings of
// three people each; the small records of the other features.
CASETOWN_STAND_IN(BenchDailyChallengeData, "Bench.DailyChallenge", 6, 0, 34, 6)
CASETOWN_STAND_IN(BenchEnergyData, "Bench.Energy", 1, 0, 4, 1)
CASETOWN_STAND_IN(BenchPerfectStreakData, "Bench.PerfectStreak", 1, 0, 8, 1)
CASETOWN_STAND_IN(BenchStoryData, "Bench.Story", 24, 0, 1, 24)
CASETOWN_STAND_IN(BenchPiggyBankData, "Bench.PiggyBank", 1, 0, 4, 1)
CASETOWN_STAND_IN(BenchSpinData, "Bench.Spin", 1, 0, 4, 1)
CASETOWN_STAND_IN(BenchHotCaseData, "Bench.HotCase", 30, 0, 1, 30)
CASETOWN_STAND_IN(BenchPlatformFeaturesData, "Bench.PlatformFeatures", 1, 3, 4, 1)
CASETOWN_STAND_IN(BenchTownData, "Bench.Town", 240, 3, 2, 8)

void BM_BuildCloudUpload(benchmark::State& state) {
    eng::Log::SetStderrLevel(eng::LogLevel::Warning);
    eng::Engine engine;
    PersonalDataManager::Reset();
    auto& store = PersonalDataManager::Instance();
    FillCore(store.GetPersonalData<PersonalData>());
    size_t bytes = store.BuildCloudSaveText().size();  // loads every registered record once
    for (auto _ : state) benchmark::DoNotOptimize(store.BuildCloudSaveText());
    state.SetLabel(std::to_string(bytes) + " bytes, " + std::to_string(PersonalDataTypes::All().size()) + " records");
    PersonalDataManager::Reset();
}

BENCHMARK(BM_SaveCoreRecord)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FloorSqliteWrite)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FloorFileFsync)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BuildCloudUpload)->Unit(benchmark::kMicrosecond);

} // namespace
