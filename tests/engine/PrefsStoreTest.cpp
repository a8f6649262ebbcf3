#include "engine/prefs/PrefsStore.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <random>
#include <regex>
#include <thread>

#include "engine/core/Log.h"

namespace {

namespace fs = std::filesystem;
using eng::LogLevel;
using eng::LogRecord;
using eng::PrefsStore;
using Value = PrefsStore::Value;
using Snapshot = std::map<std::string, Value>;

class PrefsStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::replace(name.begin(), name.end(), '/', '_');
        dir_ = fs::temp_directory_path() /
               ("prefs-" + std::to_string(getpid()) + "-" + std::to_string(std::random_device{}()) + "-" + name);
        fs::create_directories(dir_);
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }

    fs::path dir_;
};

void Put(PrefsStore& store, const std::string& key, const Value& value) {
    if (const auto* i = std::get_if<int64_t>(&value)) {
        store.SetInt(key, static_cast<int>(*i));
    } else if (const auto* f = std::get_if<double>(&value)) {
        store.SetFloat(key, static_cast<float>(*f));
    } else {
        store.SetString(key, std::get<std::string>(value));
    }
}

Snapshot Reopen(const fs::path& dir) {
    PrefsStore store(dir);
    EXPECT_TRUE(store.IsPersistent());
    return store.All();
}

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void WriteFile(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

std::vector<LogRecord> PrefsLines(const eng::LogCapture& capture) {
    std::vector<LogRecord> lines;
    for (const LogRecord& r : capture.Records()) {
        if (r.message.rfind("[Prefs] ", 0) == 0) lines.push_back(r);
    }
    return lines;
}

std::set<std::string> Listing(const fs::path& dir) {
    std::set<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(dir)) names.insert(entry.path().string());
    return names;
}

void Exec(sqlite3* db, const char* sql) {
    char* error = nullptr;
    ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, &error), SQLITE_OK) << sql << ": " << (error ? error : "");
}

TEST_F(PrefsStoreTest, EveryValueSurvivesReopenExactly) {
    const double nan = std::numeric_limits<float>::quiet_NaN();
    const std::vector<std::pair<std::string, Value>> cases = {
        {"int.zero", int64_t{0}},
        {"int.min", int64_t{INT_MIN}},
        {"int.max", int64_t{INT_MAX}},
        {"float.fraction", double{0.1f}},
        // SQLite keeps whole reals as integers on disk.
        {"float.whole", 3.0},
        {"float.denormal", double{std::numeric_limits<float>::denorm_min()}},
        {"float.max", double{std::numeric_limits<float>::max()}},
        {"float.-inf", -double{std::numeric_limits<float>::infinity()}},
        // SQLite turns NaN into NULL.
        {"float.nan", nan},
        {"str.chinese", std::string("你好，世界！存档")},
        {"str.empty", std::string()},
        {"str.sql", std::string("'); DROP TABLE prefs; -- \"x\"")},
        {"str.nul", std::string("a\0b", 3)},
        {"str.not-utf8", std::string("\xff\xfe\x80")},
        {"str.long", std::string(1 << 20, 'x')},
        {"", std::string("empty key")},
        {"玩家 名字", std::string("Chinese key with a space")},
        {std::string("k\0ey", 4), std::string("key with a NUL")},
        {"k'\"ey?", std::string("key with quotes")},
    };

    const fs::path dataDir = dir_ / "nested" / "data";
    {
        PrefsStore store(dataDir);
        ASSERT_TRUE(store.IsPersistent());
        EXPECT_EQ(store.FilePath(), dataDir / "prefs.sqlite");
        for (const auto& [key, value] : cases) Put(store, key, value);
        ASSERT_TRUE(store.Save());
    }

    PrefsStore store(dataDir);
    ASSERT_TRUE(store.IsPersistent());
    EXPECT_EQ(store.All().size(), cases.size());
    for (const auto& [key, value] : cases) {
        SCOPED_TRACE("key \"" + key + "\"");
        ASSERT_TRUE(store.HasKey(key));
        EXPECT_EQ(store.All().at(key).index(), value.index());
        if (const auto* i = std::get_if<int64_t>(&value)) {
            EXPECT_EQ(store.GetInt(key, -7), *i);
        } else if (const auto* f = std::get_if<double>(&value)) {
            EXPECT_THAT(store.GetFloat(key, -7.f), ::testing::NanSensitiveFloatEq(static_cast<float>(*f)));
        } else {
            EXPECT_EQ(store.GetString(key, "default"), std::get<std::string>(value));
        }
    }
}

TEST_F(PrefsStoreTest, ChangesReachDiskOnlyOnSave) {
    const Snapshot base = {{"a", int64_t{1}}, {"b", std::string("x")}, {"c", 2.5}};
    struct Case {
        const char* name;
        std::function<void(PrefsStore&)> change;
        Snapshot expected;
    };
    const std::vector<Case> cases = {
        {"overwrite", [](PrefsStore& s) { s.SetInt("a", 7); },
         {{"a", int64_t{7}}, {"b", std::string("x")}, {"c", 2.5}}},
        {"another type replaces the type",
         [](PrefsStore& s) {
             s.SetString("a", "seven");
             s.SetFloat("b", 1.5f);
             s.SetInt("c", 3);
         },
         {{"a", std::string("seven")}, {"b", 1.5}, {"c", int64_t{3}}}},
        {"add", [](PrefsStore& s) { s.SetString("d", "new"); },
         {{"a", int64_t{1}}, {"b", std::string("x")}, {"c", 2.5}, {"d", std::string("new")}}},
        {"delete", [](PrefsStore& s) { s.DeleteKey("b"); }, {{"a", int64_t{1}}, {"c", 2.5}}},
        {"delete a missing key", [](PrefsStore& s) { s.DeleteKey("zzz"); }, base},
        {"delete then set again",
         [](PrefsStore& s) {
             s.DeleteKey("a");
             s.SetFloat("a", 0.5f);
         },
         {{"a", 0.5}, {"b", std::string("x")}, {"c", 2.5}}},
        {"set then delete a new key",
         [](PrefsStore& s) {
             s.SetInt("d", 1);
             s.DeleteKey("d");
         },
         base},
        {"delete all", [](PrefsStore& s) { s.DeleteAll(); }, {}},
        {"delete all then set",
         [](PrefsStore& s) {
             s.SetInt("d", 4);
             s.DeleteAll();
             s.SetInt("a", 3);
         },
         {{"a", int64_t{3}}}},
    };

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path dir = dir_ / c.name;
        {
            PrefsStore store(dir);
            for (const auto& [key, value] : base) Put(store, key, value);
            ASSERT_TRUE(store.Save());
            c.change(store);
            EXPECT_EQ(store.All(), c.expected);
            for (const auto& [key, value] : base) EXPECT_EQ(store.HasKey(key), c.expected.count(key) == 1) << key;
        }
        EXPECT_EQ(Reopen(dir), base) << "unsaved changes must be lost";
        {
            PrefsStore store(dir);
            c.change(store);
            ASSERT_TRUE(store.Save());
        }
        EXPECT_EQ(Reopen(dir), c.expected);
    }
}

TEST_F(PrefsStoreTest, GetterOfAnotherTypeReturnsTheDefault) {
    const std::vector<std::pair<std::string, Value>> stored = {
        {"int", int64_t{5}}, {"float", 2.5}, {"string", std::string("text")}};

    auto check = [&](const PrefsStore& store) {
        for (const auto& [key, value] : stored) {
            SCOPED_TRACE(key);
            EXPECT_TRUE(store.HasKey(key));
            EXPECT_EQ(store.GetInt(key, -1), std::holds_alternative<int64_t>(value) ? 5 : -1);
            EXPECT_EQ(store.GetFloat(key, -1.f), std::holds_alternative<double>(value) ? 2.5f : -1.f);
            EXPECT_EQ(store.GetString(key, "dflt"), std::holds_alternative<std::string>(value) ? "text" : "dflt");
        }
        EXPECT_FALSE(store.HasKey("missing"));
        EXPECT_EQ(store.GetInt("missing", 9), 9);
        EXPECT_EQ(store.GetFloat("missing", 9.f), 9.f);
        EXPECT_EQ(store.GetString("missing", "9"), "9");
    };

    {
        SCOPED_TRACE("in memory");
        PrefsStore memory;
        EXPECT_FALSE(memory.IsPersistent());
        EXPECT_TRUE(memory.FilePath().empty());
        for (const auto& [key, value] : stored) Put(memory, key, value);
        EXPECT_TRUE(memory.Save());
        check(memory);
    }
    {
        SCOPED_TRACE("reopened from disk");
        {
            PrefsStore store(dir_);
            for (const auto& [key, value] : stored) Put(store, key, value);
            ASSERT_TRUE(store.Save());
        }
        check(PrefsStore(dir_));
    }
}

// Fills the root page of the prefs table or of its key index with junk.
void DamageRootPage(const fs::path& file, const char* type) {
    {
        PrefsStore store(file.parent_path());
        for (int i = 0; i < 300; ++i) store.SetString("key" + std::to_string(i), std::string(200, 'v'));
        ASSERT_TRUE(store.Save());
    }
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    sqlite3_stmt* st = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db,
                                 "SELECT rootpage, (SELECT page_size FROM pragma_page_size) FROM sqlite_master "
                                 "WHERE tbl_name = 'prefs' AND type = ?1",
                                 -1, &st, nullptr),
              SQLITE_OK);
    sqlite3_bind_text(st, 1, type, -1, SQLITE_STATIC);
    ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
    const auto page = static_cast<size_t>(sqlite3_column_int64(st, 0));
    const auto size = static_cast<size_t>(sqlite3_column_int64(st, 1));
    sqlite3_finalize(st);
    sqlite3_close(db);

    std::string bytes = ReadFile(file);
    ASSERT_GE(bytes.size(), page * size);
    std::fill(bytes.begin() + static_cast<std::ptrdiff_t>((page - 1) * size),
              bytes.begin() + static_cast<std::ptrdiff_t>(page * size), '\x5a');
    WriteFile(file, bytes);
}

TEST_F(PrefsStoreTest, UnreadableFileIsMovedAsideAndAFreshStoreStarts) {
    struct Case {
        const char* name;
        std::function<void(const fs::path& file)> make;
    };
    const std::vector<Case> cases = {
        {"garbage bytes with a garbage WAL",
         [](const fs::path& file) {
             std::mt19937 rng(7);
             std::string bytes(8192, '\0');
             for (char& ch : bytes) ch = static_cast<char>(rng());
             WriteFile(file, bytes);
             WriteFile(fs::path(file.string() + "-wal"), bytes.substr(0, 1000));
         }},
        {"a database with another prefs table",
         [](const fs::path& file) {
             sqlite3* db = nullptr;
             ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
             Exec(db, "CREATE TABLE prefs(name, data); INSERT INTO prefs VALUES('a', 1)");
             sqlite3_close(db);
         }},
        {"a damaged table page", [](const fs::path& file) { DamageRootPage(file, "table"); }},
        // A plain scan of the table never reads the index; only the integrity check does.
        {"a damaged key index", [](const fs::path& file) { DamageRootPage(file, "index"); }},
    };

    const std::regex asideName(R"(prefs\.sqlite\.corrupt-(\d+))");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path dir = dir_ / c.name;
        const fs::path file = dir / "prefs.sqlite";
        fs::create_directories(dir);
        c.make(file);
        const std::string original = ReadFile(file);
        const std::string originalWal = ReadFile(file.string() + "-wal");
        const auto before = std::chrono::system_clock::now();

        eng::LogCapture capture;
        {
            PrefsStore store(dir);
            EXPECT_TRUE(store.IsPersistent());
            EXPECT_TRUE(store.All().empty());
            store.SetInt("after", 1);
            EXPECT_TRUE(store.Save());
        }
        const auto after = std::chrono::system_clock::now();

        std::vector<fs::path> asides;
        for (const auto& entry : fs::directory_iterator(dir)) {
            std::smatch m;
            const std::string name = entry.path().filename().string();
            if (!std::regex_match(name, m, asideName)) continue;
            asides.push_back(entry.path());
            const auto secs = std::chrono::seconds(std::stoll(m[1]));
            EXPECT_GE(secs, std::chrono::floor<std::chrono::seconds>(before.time_since_epoch()));
            EXPECT_LE(secs, std::chrono::ceil<std::chrono::seconds>(after.time_since_epoch()));
        }
        ASSERT_EQ(asides.size(), 1u);
        const fs::path aside = asides[0];
        EXPECT_EQ(ReadFile(aside), original) << "the corrupt file must be kept as it was";
        EXPECT_EQ(ReadFile(aside.string() + "-wal"), originalWal) << "its WAL must move with it";

        const std::vector<LogRecord> lines = PrefsLines(capture);
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0].level, LogLevel::Warning);
        EXPECT_EQ(lines[0].message.find('\n'), std::string::npos);
        EXPECT_THAT(lines[0].message, ::testing::HasSubstr(file.string()));
        EXPECT_THAT(lines[0].message, ::testing::HasSubstr(aside.string()));

        capture.Clear();
        EXPECT_EQ(Reopen(dir), (Snapshot{{"after", int64_t{1}}}));
        EXPECT_TRUE(PrefsLines(capture).empty());
    }
}

TEST_F(PrefsStoreTest, FallsBackToMemoryWhenNoFileCanBeOpened) {
    struct Case {
        const char* name;
        std::function<fs::path(const fs::path& root)> dataDir;
    };
    sqlite3* holder = nullptr;
    const std::vector<Case> cases = {
        {"the data dir is a file",
         [](const fs::path& root) {
             WriteFile(root / "file", "x");
             return root / "file" / "data";
         }},
        // Not a corrupt file: it must not be moved aside.
        {"the prefs file is a directory",
         [](const fs::path& root) {
             fs::create_directories(root / "prefs.sqlite" / "inside");
             return root;
         }},
        // Another running copy of the game: its file is fine and must stay where it is.
        {"another connection holds the file locked",
         [&holder](const fs::path& root) {
             EXPECT_EQ(sqlite3_open((root / "prefs.sqlite").c_str(), &holder), SQLITE_OK);
             EXPECT_EQ(sqlite3_exec(holder, "PRAGMA locking_mode=EXCLUSIVE; CREATE TABLE t(x)", nullptr, nullptr,
                                    nullptr),
                       SQLITE_OK);
             return root;
         }},
    };

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path root = dir_ / c.name;
        fs::create_directories(root);
        const fs::path dataDir = c.dataDir(root);
        const std::set<std::string> listing = Listing(root);

        eng::LogCapture capture;
        PrefsStore store(dataDir);
        EXPECT_FALSE(store.IsPersistent());
        store.SetString("k", "v");
        EXPECT_TRUE(store.Save());
        EXPECT_EQ(store.GetString("k"), "v");

        const std::vector<LogRecord> lines = PrefsLines(capture);
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0].level, LogLevel::Error);
        EXPECT_EQ(Listing(root), listing) << "nothing may be created or moved";
        sqlite3_close(holder);
        holder = nullptr;
    }
}

TEST_F(PrefsStoreTest, FailedSaveRollsBackAndKeepsChangesForTheNextSave) {
    struct Case {
        const char* name;
        const char* injectFault;
        const char* removeFault;
    };
    const std::vector<Case> cases = {
        {"another writer holds the lock", "BEGIN IMMEDIATE", "ROLLBACK"},
        // Fails after earlier rows of the same save were written.
        {"a write fails mid-transaction",
         "CREATE TRIGGER reject BEFORE INSERT ON prefs WHEN NEW.key = 'poison' BEGIN SELECT RAISE(ABORT, 'rejected'); "
         "END",
         "DROP TRIGGER reject"},
    };
    const Snapshot saved = {{"a", int64_t{1}}, {"gone", std::string("x")}};
    const Snapshot changed = {{"a", int64_t{2}}, {"poison", std::string("p")}};

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path dir = dir_ / c.name;
        PrefsStore store(dir);
        ASSERT_TRUE(store.IsPersistent());
        for (const auto& [key, value] : saved) Put(store, key, value);
        ASSERT_TRUE(store.Save());

        sqlite3* fault = nullptr;
        ASSERT_EQ(sqlite3_open(store.FilePath().c_str(), &fault), SQLITE_OK);
        Exec(fault, c.injectFault);

        store.SetInt("a", 2);
        store.DeleteKey("gone");
        store.SetString("poison", "p");
        eng::LogCapture capture;
        EXPECT_FALSE(store.Save());
        const std::vector<LogRecord> lines = PrefsLines(capture);
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0].level, LogLevel::Error);
        EXPECT_EQ(store.All(), changed);
        EXPECT_EQ(Reopen(dir), saved) << "a failed save must leave the file as it was";

        Exec(fault, c.removeFault);
        sqlite3_close(fault);
        EXPECT_TRUE(store.Save());
        EXPECT_EQ(Reopen(dir), changed);
    }
}

std::string LongText(int iteration) {
    std::string text;
    const std::string unit = "第" + std::to_string(iteration) + "轮 'it\"eration' ";
    while (text.size() < 40000) text += unit;
    return text;
}

constexpr int kCounterKeys = 20;

// Runs in the forked child until it is killed; it never returns.
[[noreturn]] void WriteForever(const fs::path& dir) {
    PrefsStore store(dir);
    if (!store.IsPersistent()) _exit(2);
    for (int i = store.GetInt("k0") + 1;; ++i) {
        for (int k = 0; k < kCounterKeys; ++k) store.SetInt("k" + std::to_string(k), i);
        store.SetString("text", LongText(i));
        if (!store.Save()) _exit(3);
    }
}

TEST_F(PrefsStoreTest, KilledWriterLeavesOneWholeSave) {
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> delayMs(3, 50);
    eng::LogCapture capture;

    int last = 0;
    for (int cycle = 0; cycle < 20; ++cycle) {
        SCOPED_TRACE("cycle " + std::to_string(cycle));
        // No store is open in this process while the child writes: SQLite
        // connections must not cross a fork.
        const pid_t pid = fork();
        ASSERT_NE(pid, -1);
        if (pid == 0) WriteForever(dir_);
        std::this_thread::sleep_for(std::chrono::milliseconds(delayMs(rng)));
        kill(pid, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "the writer stopped by itself with status " << (WIFEXITED(status) ? WEXITSTATUS(status) : -1);

        PrefsStore store(dir_);
        ASSERT_TRUE(store.IsPersistent());
        const int n = store.GetInt("k0", 0);
        std::vector<int> counters;
        for (int k = 0; k < kCounterKeys; ++k) counters.push_back(store.GetInt("k" + std::to_string(k), 0));
        EXPECT_THAT(counters, ::testing::Each(n)) << "keys from different saves";
        EXPECT_EQ(store.GetString("text"), n == 0 ? "" : LongText(n));
        EXPECT_GE(n, last) << "a committed save was lost";
        last = n;
    }
    EXPECT_GT(last, 0) << "the writer never completed a save";
    EXPECT_TRUE(PrefsLines(capture).empty());
}

} // namespace
