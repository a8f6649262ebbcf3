// A child process saves records in a loop on a real data folder and is
// killed with SIGKILL at a random moment; the parent opens the folder again
// and every record must load whole, each as it was before or after a save.
#include <gtest/gtest.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <string>
#include <thread>

#include "core/PersonalDataTypes.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/prefs/PrefsStore.h"
#include "services/PersonalData.h"
#include "services/PersonalDataManager.h"

namespace {

using Vessant::PersonalDataManagement::PersonalData;
using Vessant::PersonalDataManagement::PersonalDataManager;

// A record the size of a well-used town: rows that all follow from `round`.
class BulkRecord : public BasePersonalData {
public:
    static constexpr std::string_view TypeFullName = "Casetown.Tests.BulkRecord";
    static constexpr int Rows = 1500;
    int round = 0;
    std::vector<std::string> rows;

    static std::string Row(int round, int i) {
        return "person-" + std::to_string(i) + "-of-round-" + std::to_string(round) + "-portrait-" +
               std::to_string((round * 31 + i) % 97);
    }
    void Fill(int r) {
        round = r;
        rows.clear();
        for (int i = 0; i < Rows; ++i) rows.push_back(Row(r, i));
    }
    // Every row matches the round (an empty record counts as whole).
    bool Whole() const {
        if (rows.empty()) return round == 0;
        if (rows.size() != Rows) return false;
        for (int i = 0; i < Rows; ++i)
            if (rows[i] != Row(round, i)) return false;
        return true;
    }
    std::string FileName() const override { return "Bulk"; }
    std::string Serialize() const override {
        return eng::ToJsonText(eng::Json{{KeyVersion, Version}, {"round", round}, {"rows", rows}});
    }
    bool Deserialize(const std::string& text) override {
        bool clean = true;
        auto j = ParseRecord(text, "Bulk", clean);
        if (!j) return clean;
        eng::JsonReader r(*j, "Bulk");
        ReadMember(r, KeyVersion, Version, clean);
        ReadMember(r, "round", round, clean);
        ReadMember(r, "rows", rows, clean);
        return clean;
    }
};

const PersonalDataTypes::Registration<BulkRecord> bulkRegistration;

// Each logical save changes the core record in step with its version, then the bulk record.
[[noreturn]] void SaveForever(const std::filesystem::path& dir, int readyFd) {
    eng::Log::SetStderrLevel(eng::LogLevel::Error);
    {
        eng::Engine engine(eng::EngineOptions{.dataDir = dir});
        PersonalDataManager::Reset();
        auto& store = PersonalDataManager::Instance();
        auto& pd = store.GetPersonalData<PersonalData>();
        auto& bulk = store.GetPersonalData<BulkRecord>();
        for (int i = 0; i < 100000; ++i) {
            ++pd.LevelNumber;
            pd.Inventories.Set("Item.Coin", pd.LevelNumber * 7);
            pd.Inventories.Set("Item.Hint", pd.LevelNumber % 13);
            store.SavePersonalData(pd);
            bulk.Fill(pd.LevelNumber);
            store.SavePersonalData(bulk);
            if (i == 0 && write(readyFd, "r", 1) != 1) _exit(3);
        }
    }
    _exit(0);
}

TEST(PersonalDataCrashTest, AKillDuringALoopOfSavesLeavesEveryRecordWholeAndInStep) {
    const auto dir = std::filesystem::temp_directory_path() /
                     ("casetown-crash-" + std::to_string(getpid()) + "-" +
                      std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
    std::filesystem::create_directories(dir);
    const eng::LogLevel stderrLevel = eng::Log::StderrLevel();
    eng::Log::SetStderrLevel(eng::LogLevel::Error);
    std::mt19937 rng(12345);
    std::uniform_int_distribution<int> delayUs(0, 20000);

    int lastLevel = 1;
    constexpr int Rounds = 16;
    for (int round = 0; round < Rounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(ready[0]);
            SaveForever(dir, ready[1]);
        }
        close(ready[1]);
        pollfd p{ready[0], POLLIN, 0};
        ASSERT_EQ(poll(&p, 1, 20000), 1) << "the child never saved";
        std::this_thread::sleep_for(std::chrono::microseconds(delayUs(rng)));
        kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        close(ready[0]);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the child ended before the kill";

        eng::Engine engine(eng::EngineOptions{.dataDir = dir});
        ASSERT_TRUE(engine.GetPrefs().IsPersistent()) << engine.GetPrefs().Problem();
        PersonalDataManager::Reset();
        eng::LogCapture log;
        auto& store = PersonalDataManager::Instance();
        const PersonalData& pd = store.GetPersonalData<PersonalData>();
        const BulkRecord& bulk = store.GetPersonalData<BulkRecord>();
        EXPECT_EQ(log.Count("could not be read whole"), 0);
        EXPECT_FALSE(eng::Prefs::HasKey("PersonalData.Unreadable"));
        EXPECT_FALSE(eng::Prefs::HasKey("Bulk.Unreadable"));
        // The core record is one save: its members moved together.
        EXPECT_EQ(pd.Version, pd.LevelNumber);
        EXPECT_EQ(pd.Inventories.Get("Item.Coin"), pd.LevelNumber * 7);
        EXPECT_EQ(pd.Inventories.Get("Item.Hint"), pd.LevelNumber % 13);
        EXPECT_GT(pd.LevelNumber, lastLevel);  // the first save of the round had landed
        // The bulk record is whole, of this logical save or the one before.
        EXPECT_TRUE(bulk.Whole());
        EXPECT_TRUE(bulk.round == pd.LevelNumber || bulk.round == pd.LevelNumber - 1) << bulk.round;
        lastLevel = pd.LevelNumber;
        PersonalDataManager::Reset();
    }
    eng::Log::SetStderrLevel(stderrLevel);
    std::filesystem::remove_all(dir);
}

} // namespace
