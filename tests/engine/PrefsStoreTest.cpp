/*
 * Exercises a key-value store kept in an SQLite file: exact round trips, explicit saving, damaged
 * files, fallback modes, locking between stores and survival of a killed writer. The tests share a
 * fixture that gives them a temporary folder, and they open stores in inner scopes so that
 * destruction lets go of the folder before the disk is read back through another store. Faults
 * come from outside the store, through raw SQLite connections, overwritten bytes, permission bits
 * and forked processes. The parent has no store open when it forks, and children leave with
 * `_exit`, which skips the test framework's cleanup. Captured log lines show how often a problem
 * is reported.
 */
#include "engine/prefs/PrefsStore.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <grp.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <optional>
#include <random>
#include <regex>
#include <thread>

#include "engine/core/Log.h"

namespace eng {
// GoogleTest finds this by argument-dependent lookup, so it has to stand in the namespace of the
// enum.
void PrintTo(PrefsStore::Mode mode, std::ostream* os) {
    // The mode's number is the index, so these names must keep the order of the enumerators and
    // grow with them.
    static const char* const kNames[] = {"Memory", "ReadWrite", "ReadOnly", "InUse", "Unavailable"};
    *os << kNames[static_cast<int>(mode)];
}
} // namespace eng

namespace {

namespace fs = std::filesystem;
using eng::LogLevel;
using eng::LogRecord;
using eng::PrefsStore;
using Mode = PrefsStore::Mode;
using Value = PrefsStore::Value;
using Snapshot = std::map<std::string, Value>;

// Owns a folder per test, so stores of different tests never meet on one file. Tests that loop
// over cases add a subfolder per case.
class PrefsStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        // A parameterised test has slashes in its name, and a slash would turn into a further
        // folder level.
        std::replace(name.begin(), name.end(), '/', '_');
        // The process id and a random number keep parallel and repeated runs of the same test
        // apart.
        dir_ = fs::temp_directory_path() /
               ("prefs-" + std::to_string(getpid()) + "-" + std::to_string(std::random_device{}()) + "-" + name);
        fs::create_directories(dir_);
    }
    void TearDown() override {
        std::error_code ec;
        // The overload with an error code does not throw, so leftovers that cannot be removed do
        // not fail the test.
        fs::remove_all(dir_, ec);
    }

    fs::path dir_;
};

// Picks the setter from the type held by the variant. The setters take int and float, narrower
// than the stored int64_t and double, so test values must fit them: 2.5 comes back equal, while a
// double 0.1 would not.
void Put(PrefsStore& store, const std::string& key, const Value& value) {
    if (const auto* i = std::get_if<int64_t>(&value)) {
        store.SetInt(key, static_cast<int>(*i));
    } else if (const auto* f = std::get_if<double>(&value)) {
        store.SetFloat(key, static_cast<float>(*f));
    } else {
        store.SetString(key, std::get<std::string>(value));
    }
}

// What is on disk; read-only while another store in the test holds the folder.
Snapshot Reopen(const fs::path& dir) {
    PrefsStore store(dir);
    // A store that fell back to memory would look empty and could pass for a file whose rows were
    // deleted, so the mode is checked before the values are used.
    EXPECT_THAT(store.GetMode(), ::testing::AnyOf(Mode::ReadWrite, Mode::InUse));
    return store.All();
}

// A file that does not exist gives an empty string. The corruption test relies on this when a case
// has no WAL.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void WriteFile(const fs::path& path, const std::string& bytes) {
    // The stream is a temporary, so it is flushed and closed at the end of this statement and the
    // bytes can be read at once.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

std::vector<LogRecord> PrefsLines(const eng::LogCapture& capture) {
    std::vector<LogRecord> lines;
    for (const LogRecord& r : capture.Records()) {
        // Searching backwards from position 0 can match at the very start only, which makes this a
        // prefix test. Lines from other parts of the engine are left out.
        if (r.message.rfind("[Prefs] ", 0) == 0) lines.push_back(r);
    }
    return lines;
}

// Full paths, at every depth, so that two listings differ as soon as an entry is created, moved or
// removed.
std::set<std::string> Listing(const fs::path& dir) {
    std::set<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(dir)) names.insert(entry.path().string());
    return names;
}

void Exec(sqlite3* db, const char* sql) {
    char* error = nullptr;
    // A fatal assertion returns from this helper, not from the test that called it.
    ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, &error), SQLITE_OK) << sql << ": " << (error ? error : "");
}

TEST_F(PrefsStoreTest, EveryValueSurvivesReopenExactly) {
    const double nan = std::numeric_limits<float>::quiet_NaN();
    // `double{0.1f}` is the float widened, about 0.10000000149, which narrows back to the same
    // float. Strings with a NUL inside need an explicit length, since a plain literal would be cut
    // there: "a\0b" would become "a".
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

    // Neither of the two levels exists yet, so the store has to create both.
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
    // The count catches keys that were merged or added on the way, which the lookups below would
    // not show.
    EXPECT_EQ(store.All().size(), cases.size());
    for (const auto& [key, value] : cases) {
        SCOPED_TRACE("key \"" + key + "\"");
        ASSERT_TRUE(store.HasKey(key));
        // The index is the type held by the variant. It catches 3.0 coming back as the integer 3,
        // which a comparison of numbers would let through.
        EXPECT_EQ(store.All().at(key).index(), value.index());
        if (const auto* i = std::get_if<int64_t>(&value)) {
            // No case stores -7, so a getter that fell back to its default is told apart from one
            // that found the value.
            EXPECT_EQ(store.GetInt(key, -7), *i);
        } else if (const auto* f = std::get_if<double>(&value)) {
            // NaN is unequal to itself, so plain equality would fail on the NaN case even when it
            // was read back correctly.
            EXPECT_THAT(store.GetFloat(key, -7.f), ::testing::NanSensitiveFloatEq(static_cast<float>(*f)));
        } else {
            EXPECT_EQ(store.GetString(key, "default"), std::get<std::string>(value));
        }
    }
}

TEST_F(PrefsStoreTest, ChangesReachDiskOnlyOnSave) {
    // One key of each type, so a case can change one and show that the others stay.
    const Snapshot base = {{"a", int64_t{1}}, {"b", std::string("x")}, {"c", 2.5}};
    struct Case {
        const char* name;
        std::function<void(PrefsStore&)> change;
        Snapshot expected;
    };
    // `expected` is the full content after the change, not just the difference, so a row that was
    // wrongly kept or lost shows too.
    const std::vector<Case> cases = {
        {"overwrite", [](PrefsStore& s) { s.SetInt("a", 7); },
         {{"a", int64_t{7}}, {"b", std::string("x")}, {"c", 2.5}}},
        {"another type replaces the type",
         [](PrefsStore& s) {
             // Each key moves to a type it did not have, so the old typed value must not remain
             // beside the new one.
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
             // The later call wins: a deletion still waiting to be saved must not remove the value
             // set after it.
             s.DeleteKey("a");
             s.SetFloat("a", 0.5f);
         },
         {{"a", 0.5}, {"b", std::string("x")}, {"c", 2.5}}},
        {"set then delete a new key",
         [](PrefsStore& s) {
             // The key was never on disk, so its deletion has no row to remove and the save must
             // still succeed.
             s.SetInt("d", 1);
             s.DeleteKey("d");
         },
         base},
        {"delete all", [](PrefsStore& s) { s.DeleteAll(); }, {}},
        {"delete all then set",
         [](PrefsStore& s) {
             // `DeleteAll` has to drop the unsaved "d" as well as the saved rows, yet leave alone
             // what is set after it.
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
            // Applied after the save and followed by no other, so this store is destroyed with the
            // change still in memory.
            c.change(store);
            EXPECT_EQ(store.All(), c.expected);
            for (const auto& [key, value] : base) EXPECT_EQ(store.HasKey(key), c.expected.count(key) == 1) << key;
        }
        EXPECT_EQ(Reopen(dir), base) << "unsaved changes must be lost";
        {
            PrefsStore store(dir);
            // The same change is made on values loaded from the file, where the first store had
            // set them itself. Saving must work from either state.
            c.change(store);
            ASSERT_TRUE(store.Save());
        }
        EXPECT_EQ(Reopen(dir), c.expected);
    }
}

TEST_F(PrefsStoreTest, GetterOfAnotherTypeReturnsTheDefault) {
    const std::vector<std::pair<std::string, Value>> stored = {
        {"int", int64_t{5}}, {"float", 2.5}, {"string", std::string("text")}};

    // Shared by both blocks below, so types are kept apart in the same way in memory and after a
    // trip through the file.
    auto check = [&](const PrefsStore& store) {
        for (const auto& [key, value] : stored) {
            SCOPED_TRACE(key);
            EXPECT_TRUE(store.HasKey(key));
            // Getters do not convert: for the stored integer 5, `GetInt` gives 5 while `GetFloat`
            // gives its default -1, not 5.0.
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
        // A store made without a folder has no disk to fail on, so its save succeeds. One whose
        // folder could not be used reports failure instead.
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
        // The temporary store lives until the call ends, so the reference inside `check` stays
        // valid.
        check(PrefsStore(dir_));
    }
}

// Fills the root page of the prefs table or of its key index with junk.
void DamageRootPage(const fs::path& file, const char* type) {
    {
        PrefsStore store(file.parent_path());
        // 300 values of 200 bytes make 60,000 bytes, so the file has many pages, and ruining one
        // root leaves the header and the schema readable.
        for (int i = 0; i < 300; ++i) store.SetString("key" + std::to_string(i), std::string(200, 'v'));
        ASSERT_TRUE(store.Save());
    }
    // The store is closed by now. SQLite folds the log into the file when the last connection
    // closes, so the bytes overwritten below are the ones in use.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    sqlite3_stmt* st = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db,
                                 "SELECT rootpage, (SELECT page_size FROM pragma_page_size) FROM sqlite_master "
                                 "WHERE tbl_name = 'prefs' AND type = ?1",
                                 -1, &st, nullptr),
              SQLITE_OK);
    // `type` is "table" or "index". SQLite lists an index under the name of its table, so the same
    // query finds either root. The bound text is not copied and must outlive the statement.
    sqlite3_bind_text(st, 1, type, -1, SQLITE_STATIC);
    ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
    const auto page = static_cast<size_t>(sqlite3_column_int64(st, 0));
    const auto size = static_cast<size_t>(sqlite3_column_int64(st, 1));
    sqlite3_finalize(st);
    sqlite3_close(db);

    std::string bytes = ReadFile(file);
    ASSERT_GE(bytes.size(), page * size);
    // SQLite numbers pages from 1. With pages of 4096 bytes, page 3 covers the bytes from 8192 up
    // to, but not including, 12288.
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
             // The fixed seed gives the same junk on each run, so a failure can be repeated.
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
             // A healthy database with the wrong columns: SQLite opens it without complaint, so it
             // has to be turned down for its table layout.
             Exec(db, "CREATE TABLE prefs(name, data); INSERT INTO prefs VALUES('a', 1)");
             sqlite3_close(db);
         }},
        {"a damaged table page", [](const fs::path& file) { DamageRootPage(file, "table"); }},
        // A plain scan of the table never reads the index; only the integrity check does.
        {"a damaged key index", [](const fs::path& file) { DamageRootPage(file, "index"); }},
    };

    // Must match the whole name, so the moved "-wal" file is not counted as a second set-aside
    // database.
    const std::regex asideName(R"(prefs\.sqlite\.corrupt-(\d+))");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path dir = dir_ / c.name;
        const fs::path file = dir / "prefs.sqlite";
        fs::create_directories(dir);
        c.make(file);
        // Read before a store touches the folder, so that the moved copies can be compared byte
        // for byte.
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
            // The name holds whole seconds, so the bounds are widened to match. With a start at
            // 100.7 s a suffix of 100 is right, and rounding down makes the lower bound 100.
            EXPECT_GE(secs, std::chrono::floor<std::chrono::seconds>(before.time_since_epoch()));
            EXPECT_LE(secs, std::chrono::ceil<std::chrono::seconds>(after.time_since_epoch()));
        }
        // Exactly one is expected, and the lines below use the first entry, so a failure has to
        // stop here.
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
        // The replacement must be an ordinary file: it opens with the saved row, and the second
        // open neither reports nor moves anything.
        EXPECT_EQ(Reopen(dir), (Snapshot{{"after", int64_t{1}}}));
        EXPECT_TRUE(PrefsLines(capture).empty());
    }
}

TEST_F(PrefsStoreTest, FallsBackToMemoryWhenNoFileCanBeOpened) {
    struct Case {
        const char* name;
        std::function<fs::path(const fs::path& root)> dataDir;
    };
    // Filled by the locking case and held across the store's lifetime, so it lives outside the
    // lambda and is closed at the end of the iteration.
    sqlite3* holder = nullptr;
    const std::vector<Case> cases = {
        {"the data dir is a file",
         [](const fs::path& root) {
             WriteFile(root / "file", "x");
             return root / "file";
         }},
        {"the data dir is below a file",
         [](const fs::path& root) {
             WriteFile(root / "file", "x");
             return root / "file" / "data";
         }},
        {"the data dir is /dev/null", [](const fs::path&) { return fs::path("/dev/null"); }},
        // Not a corrupt file: it must not be moved aside.
        {"the prefs file is a directory",
         [](const fs::path& root) {
             // The inner folder gives the directory some content, which the recursive listing then
             // covers as well.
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
        // Taken after the case has prepared its folder and before the store opens, so a difference
        // can come only from the store.
        const std::set<std::string> listing = Listing(root);

        eng::LogCapture capture;
        PrefsStore store(dataDir);
        EXPECT_FALSE(store.IsPersistent());
        EXPECT_EQ(store.GetMode(), Mode::Unavailable);
        EXPECT_FALSE(store.Problem().empty());
        store.SetString("k", "v");
        EXPECT_FALSE(store.Save()) << "nothing reached the disk";
        // The second attempt checks that failure is lasting, and that the count below stays at one
        // line however often a save is tried.
        EXPECT_FALSE(store.Save());
        // Values remain usable for the rest of the run even though they cannot be saved.
        EXPECT_EQ(store.GetString("k"), "v");

        const std::vector<LogRecord> lines = PrefsLines(capture);
        ASSERT_EQ(lines.size(), 1u) << "said once, at start";
        EXPECT_EQ(lines[0].level, LogLevel::Error);
        EXPECT_THAT(lines[0].message, ::testing::HasSubstr(dataDir.string()));
        EXPECT_THAT(lines[0].message, ::testing::HasSubstr("nothing will be saved"));
        EXPECT_EQ(Listing(root), listing) << "nothing may be created or moved";
        // Closing a null handle does nothing in SQLite, so cases without a lock pass through here
        // too. The reset keeps the next iteration from closing the same connection twice.
        sqlite3_close(holder);
        holder = nullptr;
    }
}

constexpr uid_t kNobody = 65534;
// Also a marker: the parent compares the child's report with this text to skip the test rather
// than fail it.
constexpr char kCannotDropRoot[] = "cannot drop root's privileges";

// Runs `check` in a child process that is refused what the permission bits
// refuse; root ignores them, so as root the child becomes an unprivileged user.
// Returns what the child reported: empty when its checks held. No SQLite
// connection may be open in this process.
std::string InUnprivilegedChild(const std::function<std::string()>& check) {
    int out[2];
    if (pipe(out) != 0) return "pipe failed";
    const pid_t pid = fork();
    if (pid == 0) {
        close(out[0]);
        // The groups must go before the user id, because once `setuid` has given up root the
        // process may no longer change them.
        const bool dropped =
            geteuid() != 0 || (setgroups(0, nullptr) == 0 && setgid(kNobody) == 0 && setuid(kNobody) == 0);
        const std::string report = dropped ? check() : kCannotDropRoot;
        const ssize_t written = write(out[1], report.data(), report.size());
        // A report that was cut short turns into exit code 1, which the parent adds to the text.
        _exit(written == static_cast<ssize_t>(report.size()) ? 0 : 1);
    }
    // The parent's copy of the write end has to be closed before reading, or the loop below would
    // never see the end of the pipe.
    close(out[1]);
    std::string report;
    char buf[512];
    // Reading comes before waiting: a child blocked on a full pipe would not exit, and waiting for
    // it first would hang both.
    for (ssize_t n; (n = read(out[0], buf, sizeof buf)) > 0;) report.append(buf, static_cast<size_t>(n));
    close(out[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    // A crash may leave no text behind, so the exit status is added to keep it from looking like a
    // success.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        report += " (the child died, status " + std::to_string(status) + ")";
    }
    return report;
}

// Assertions made in a forked child do not reach the parent's test result, so values are turned
// into text that fits the pipe.
std::string Describe(const Snapshot& values) {
    std::string text;
    for (const auto& [key, value] : values) {
        text += key + "=";
        if (const auto* i = std::get_if<int64_t>(&value)) text += std::to_string(*i);
        else if (const auto* f = std::get_if<double>(&value)) text += std::to_string(*f);
        else text += "\"" + std::get<std::string>(value) + "\"";
        text += " ";
    }
    return text;
}

TEST_F(PrefsStoreTest, StoreThatCannotWriteReadsEveryValueAndEverySaveFails) {
    const Snapshot checkpointed = {{"level", int64_t{12}}, {"volume", 0.5}, {"name", std::string("侦探")}};
    // Overlaps the first set on purpose. "level" must read 13 from the log, not 12 from the file,
    // while "volume" and "name" still come from the file and "coins" from the log alone.
    const Snapshot inWal = {{"level", int64_t{13}}, {"coins", int64_t{250}}};
    struct Case {
        const char* name;
        bool leaveWal;  // the last writer died before folding its log into the file
        // 0555 stops new files, such as a log, from being created in the folder, while 0444 stops
        // writes to the file itself. Each must be enough to make the store read-only.
        mode_t dirMode;
        mode_t fileMode;
    };
    const std::vector<Case> cases = {
        {"the folder cannot be written", false, 0555, 0644},
        {"the file belongs to someone else", false, 0777, 0444},
        {"a writer died leaving its log in a folder that cannot be written", true, 0555, 0644},
    };

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path dir = dir_ / c.name;
        const fs::path file = dir / "prefs.sqlite";
        // The child may run as another user, who needs search permission on this folder to reach
        // the case's folder below it.
        fs::permissions(dir_, fs::perms(0755));
        {
            PrefsStore store(dir);
            for (const auto& [key, value] : checkpointed) Put(store, key, value);
            ASSERT_TRUE(store.Save());
        }
        Snapshot expected = checkpointed;
        if (c.leaveWal) {
            const pid_t pid = fork();
            ASSERT_NE(pid, -1);
            if (pid == 0) {
                PrefsStore store(dir);
                for (const auto& [key, value] : inWal) Put(store, key, value);
                _exit(store.Save() ? 0 : 1);  // no close: the rows stay in the log only
            }
            int status = 0;
            ASSERT_EQ(waitpid(pid, &status, 0), pid);
            ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
            // Proves that the rows really are in a log. Without one this case would be the same as
            // the first.
            ASSERT_GT(fs::file_size(file.string() + "-wal"), 0u);
            for (const auto& [key, value] : inWal) expected[key] = value;
        }
        const std::string bytes = ReadFile(file);
        chmod(file.c_str(), c.fileMode);
        chmod(dir.c_str(), c.dirMode);

        const std::string report = InUnprivilegedChild([&] {
            std::string failures;
            eng::LogCapture capture;
            PrefsStore store(dir);
            if (store.GetMode() != Mode::ReadOnly) failures += "not read-only; ";
            if (store.All() != expected) failures += "read " + Describe(store.All()) + "; ";
            // Even with no change pending the save fails, so its result tells that the store
            // cannot write, not just that work was lost.
            if (store.Save()) failures += "a save with nothing to write succeeded; ";
            store.SetInt("level", 99);
            store.DeleteKey("name");
            if (store.Save()) failures += "a save succeeded; ";
            // Both changes must be visible in memory after the failed save: the new number and the
            // missing name.
            if (store.GetInt("level") != 99 || store.HasKey("name")) failures += "changes were dropped; ";
            const std::vector<LogRecord> lines = PrefsLines(capture);
            // One line covers the opening and both failed saves.
            if (lines.size() != 1) {
                failures += std::to_string(lines.size()) + " log lines; ";
            } else if (lines[0].message.find(file.string()) == std::string::npos ||
                       lines[0].message.find("cannot be written") == std::string::npos ||
                       lines[0].message.find(store.Problem()) == std::string::npos || store.Problem().empty()) {
                failures += "logged \"" + lines[0].message + "\"; ";
            }
            return failures;
        });
        // Permissions come back before the skip and the checks, so that the folder can be removed
        // in either case and the store reopened.
        chmod(dir.c_str(), 0755);
        // SQLite gives a log it creates the file's mode.
        for (const auto& entry : fs::directory_iterator(dir)) chmod(entry.path().c_str(), 0644);
        if (report == kCannotDropRoot) GTEST_SKIP() << "runs as root and " << report;
        EXPECT_EQ(report, "");
        EXPECT_EQ(ReadFile(file), bytes) << "the file must stay as it was";
        // Stands after the byte comparison because reopening with write access may fold the log
        // into the file and change it.
        EXPECT_EQ(Reopen(dir), expected);
    }
}

TEST_F(PrefsStoreTest, SecondStoreOnAFolderReadsItButNeverWrites) {
    const Snapshot saved = {{"progress", std::string("{\"case\":3}")}, {"coins", int64_t{40}}};
    for (const bool otherProcess : {false, true}) {
        SCOPED_TRACE(otherProcess ? "held by another process" : "held in this process");
        const fs::path dir = dir_ / (otherProcess ? "other" : "same");
        // Optional so that the store can be destroyed in the middle of the test, which frees the
        // folder while the test goes on.
        std::optional<PrefsStore> first;
        pid_t holder = -1;
        int release[2] = {-1, -1};
        if (otherProcess) {
            int ready[2];
            ASSERT_EQ(pipe(ready), 0);
            ASSERT_EQ(pipe(release), 0);
            holder = fork();
            ASSERT_NE(holder, -1);
            if (holder == 0) {
                close(ready[0]);
                // The child must drop its own copy of this write end, or its wait below would
                // never end.
                close(release[1]);
                PrefsStore store(dir);
                for (const auto& [key, value] : saved) Put(store, key, value);
                // Sent after the save, so the parent opens its second store when the rows are on
                // disk and the folder is already held.
                const char ok = store.Save() ? 'y' : 'n';
                if (write(ready[1], &ok, 1) != 1) _exit(1);
                char c;
                // Nothing is ever written to this pipe. The read blocks until the parent closes
                // its end, which keeps the store open for just that long.
                while (read(release[0], &c, 1) > 0) {}
                _exit(0);
            }
            close(ready[1]);
            close(release[0]);
            char ok = 0;
            ASSERT_EQ(read(ready[0], &ok, 1), 1);
            close(ready[0]);
            ASSERT_EQ(ok, 'y');
        } else {
            first.emplace(dir);
            for (const auto& [key, value] : saved) Put(*first, key, value);
            ASSERT_TRUE(first->Save());
        }

        {
            eng::LogCapture capture;
            PrefsStore second(dir);
            EXPECT_EQ(second.GetMode(), Mode::InUse);
            EXPECT_EQ(second.All(), saved);
            const std::vector<LogRecord> lines = PrefsLines(capture);
            ASSERT_EQ(lines.size(), 1u);
            EXPECT_THAT(lines[0].message, ::testing::HasSubstr(dir.string()));
            // These edits live in the second store's memory. The final check shows that neither
            // the deletion nor "mine" reached the file.
            second.DeleteAll();
            second.SetInt("mine", 1);
            EXPECT_FALSE(second.Save());
        }
        if (first) {
            // The second store has been opened and destroyed by now. Its going must not cost the
            // holder its right to write.
            first->SetInt("coins", 41);
            EXPECT_TRUE(first->Save()) << "the holder keeps writing";
            first.reset();
        } else {
            // Ends the child's read and so the child, which exits without destroying its store.
            // The lock has to end with the process too.
            close(release[1]);
            int status = 0;
            ASSERT_EQ(waitpid(holder, &status, 0), holder);
        }
        Snapshot expected = saved;
        // Only the holder in this process wrote again, so "coins" is 41 there and still 40 in the
        // other round.
        if (!otherProcess) expected["coins"] = int64_t{41};
        PrefsStore after(dir);
        EXPECT_EQ(after.GetMode(), Mode::ReadWrite) << "the lock ends with its store";
        EXPECT_EQ(after.All(), expected);
    }
}

TEST_F(PrefsStoreTest, WaitsOutAnotherConnectionInsteadOfFallingBack) {
    struct Case {
        const char* name;
        // Leaves a transaction open. A plain `BEGIN` takes no lock until the `SELECT` reads,
        // whereas `BEGIN EXCLUSIVE` locks at once. Either lock lasts until `COMMIT`.
        const char* hold;
    };
    const std::vector<Case> cases = {
        // Entering WAL needs the file to itself.
        {"a reader while the store enters WAL", "BEGIN; SELECT count(*) FROM prefs"},
        {"a writer for half a second", "BEGIN EXCLUSIVE"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path dir = dir_ / c.name;
        {
            PrefsStore store(dir);
            store.SetInt("kept", 7);
            ASSERT_TRUE(store.Save());
        }
        sqlite3* other = nullptr;
        ASSERT_EQ(sqlite3_open((dir / "prefs.sqlite").c_str(), &other), SQLITE_OK);
        // As an older build or a tool may leave it.
        Exec(other, "PRAGMA journal_mode=DELETE");
        Exec(other, c.hold);
        // The lock is given up from a second thread because the store's constructor below is
        // expected to block this one.
        std::thread release([other] {
            std::this_thread::sleep_for(std::chrono::milliseconds(500));
            sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
        });

        eng::LogCapture capture;
        PrefsStore store(dir);
        // The thread still uses the connection until it has committed, so it must be joined before
        // the connection is closed.
        release.join();
        sqlite3_close(other);
        EXPECT_EQ(store.GetMode(), Mode::ReadWrite) << store.Problem();
        EXPECT_EQ(store.All(), (Snapshot{{"kept", int64_t{7}}}));
        // Waiting for a lock is normal operation and must leave no line in the log.
        EXPECT_TRUE(PrefsLines(capture).empty());
        store.SetInt("after", 1);
        EXPECT_TRUE(store.Save());
    }
}

TEST_F(PrefsStoreTest, StoresStartedTogetherOnAFreshFolderHaveOneWriter) {
    constexpr int kStores = 6;
    for (int round = 0; round < 40; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const fs::path dir = dir_ / std::to_string(round);
        // Three barriers: `start` lets the children go together, `opened` counts the stores that
        // are open, and `save` holds them until the count is done.
        int start[2], opened[2], save[2];
        ASSERT_EQ(pipe(start), 0);
        ASSERT_EQ(pipe(opened), 0);
        ASSERT_EQ(pipe(save), 0);
        std::vector<pid_t> children;
        for (int i = 0; i < kStores; ++i) {
            const pid_t pid = fork();
            ASSERT_NE(pid, -1);
            if (pid == 0) {
                // A read sees the end of a pipe only when no process has its write end open. A
                // child that kept these copies would leave itself and its siblings waiting.
                close(start[1]);
                close(save[1]);
                close(opened[0]);
                char c;
                // Closing the write end releases every child at once.
                while (read(start[0], &c, 1) > 0) {}
                int code = 0;
                {
                    PrefsStore store(dir);
                    // Each store writes a key of its own, so the file shows whose save got
                    // through.
                    store.SetInt("store" + std::to_string(i), i);
                    // All stay open until all have opened, so every one meets the others.
                    if (write(opened[1], &c, 1) != 1) _exit(99);
                    while (read(save[0], &c, 1) > 0) {}
                    // Packs the mode and the save's result into one exit code. With ReadWrite as
                    // 1, a successful save gives 3, which the parent splits into 3 / 2 = 1 and 3 %
                    // 2 = 1. The error code 99 splits into 49, which is no mode.
                    code = static_cast<int>(store.GetMode()) * 2 + (store.Save() ? 1 : 0);
                }
                _exit(code);
            }
            children.push_back(pid);
        }
        close(start[0]);
        close(save[0]);
        // Without its own write end open, the parent's count stops when the children die early
        // instead of blocking.
        close(opened[1]);
        close(start[1]);
        char c;
        int count = 0;
        while (count < kStores && read(opened[0], &c, 1) == 1) ++count;
        close(save[1]);
        close(opened[0]);
        EXPECT_EQ(count, kStores);

        Snapshot expected;
        int writers = 0;
        for (int i = 0; i < kStores; ++i) {
            int status = 0;
            ASSERT_EQ(waitpid(children[static_cast<size_t>(i)], &status, 0), children[static_cast<size_t>(i)]);
            ASSERT_TRUE(WIFEXITED(status));
            const auto mode = static_cast<Mode>(WEXITSTATUS(status) / 2);
            const bool saved = WEXITSTATUS(status) % 2 == 1;
            EXPECT_THAT(mode, ::testing::AnyOf(Mode::ReadWrite, Mode::InUse)) << "store " << i;
            // Saving must succeed for the writer and fail for the others, so a store cannot lose
            // data while claiming success.
            EXPECT_EQ(saved, mode == Mode::ReadWrite) << "store " << i;
            // Built from what the children reported, so it has one row when one store wrote, such
            // as "store4" with 4.
            if (saved) expected["store" + std::to_string(i)] = int64_t{i};
            writers += mode == Mode::ReadWrite;
        }
        EXPECT_EQ(writers, 1);
        EXPECT_EQ(Reopen(dir), expected) << "every save that succeeded is on disk";
    }
}

TEST_F(PrefsStoreTest, FailedSaveRollsBackAndKeepsChangesForTheNextSave) {
    struct Case {
        const char* name;
        // Run on a second connection while the store is open. A trigger belongs to the database,
        // not to the connection that made it, so it fires for the store's writes as well.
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
    // A save has to overwrite "a", delete "gone" and insert "poison". All three must fail or
    // succeed together.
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
        // The store is still open, so this reads the file through a second store. "a" must be 1
        // and "gone" present, although the failed save had changed both in memory.
        EXPECT_EQ(Reopen(dir), saved) << "a failed save must leave the file as it was";

        Exec(fault, c.removeFault);
        sqlite3_close(fault);
        // No value is set again since the failure, so this passes only if the earlier save kept
        // its list of changes, the deletion included.
        EXPECT_TRUE(store.Save());
        EXPECT_EQ(Reopen(dir), changed);
    }
}

// The text depends on nothing but the number, so the reader can rebuild what a save should hold.
// At 40,000 bytes or more it spreads over many pages, which makes a partly applied save easy to
// notice.
std::string LongText(int iteration) {
    std::string text;
    const std::string unit = "第" + std::to_string(iteration) + "轮 'it\"eration' ";
    while (text.size() < 40000) text += unit;
    return text;
}

// These keys get the same number within one save, so two different numbers in the file mean that
// two saves were mixed.
constexpr int kCounterKeys = 20;

// Runs in the forked child until it is killed; it never returns.
[[noreturn]] void WriteForever(const fs::path& dir) {
    PrefsStore store(dir);
    if (!store.IsPersistent()) _exit(2);
    // Goes on from the last save on disk, so the numbers keep rising across the kills. The test's
    // check against `last` depends on that.
    for (int i = store.GetInt("k0") + 1;; ++i) {
        for (int k = 0; k < kCounterKeys; ++k) store.SetInt("k" + std::to_string(k), i);
        store.SetString("text", LongText(i));
        if (!store.Save()) _exit(3);
    }
}

TEST_F(PrefsStoreTest, KilledWriterLeavesOneWholeSave) {
    // Differs on each run to vary the moments of the kills, and is traced so that a failure
    // reports it.
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 rng(seed);
    // The range lets the kill land during opening, within a save or between two saves.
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
        // Makes sure that the kill ended the child. If it stopped by itself, exit code 2 means
        // that the store did not open for writing and 3 that a save failed.
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "the writer stopped by itself with status " << (WIFEXITED(status) ? WEXITSTATUS(status) : -1);

        PrefsStore store(dir_);
        ASSERT_TRUE(store.IsPersistent());
        const int n = store.GetInt("k0", 0);
        std::vector<int> counters;
        for (int k = 0; k < kCounterKeys; ++k) counters.push_back(store.GetInt("k" + std::to_string(k), 0));
        // If save 8 had been applied in part over save 7, some counters would be 8 and others 7.
        EXPECT_THAT(counters, ::testing::Each(n)) << "keys from different saves";
        // Zero means that no save was finished before the kill, so there must be no text either.
        EXPECT_EQ(store.GetString("text"), n == 0 ? "" : LongText(n));
        // Equal is allowed, since a child may be killed before it finishes a save. A lower number
        // would mean that a finished one was undone.
        EXPECT_GE(n, last) << "a committed save was lost";
        last = n;
    }
    // Without this, a writer that was killed too early in every cycle would pass the checks above
    // with zeros.
    EXPECT_GT(last, 0) << "the writer never completed a save";
    // Opening after a kill must be quiet: the leftover log is recovered as usual and the file is
    // not taken for a corrupt one.
    EXPECT_TRUE(PrefsLines(capture).empty());
}

} // namespace
