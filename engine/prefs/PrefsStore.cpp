#include "engine/prefs/PrefsStore.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <limits>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace eng {
namespace {

namespace fs = std::filesystem;

enum Kind : int { kInt = 0, kFloat = 1, kString = 2 };

// Long enough for another connection's save or checkpoint, short enough that a
// file held for good is reported at start instead of hanging it.
constexpr int kBusyTimeoutMs = 2000;

struct StmtDeleter {
    void operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }
};
using Stmt = std::unique_ptr<sqlite3_stmt, StmtDeleter>;

int Prepare(sqlite3* db, const char* sql, Stmt& out) {
    sqlite3_stmt* s = nullptr;
    const int rc = sqlite3_prepare_v2(db, sql, -1, &s, nullptr);
    out.reset(s);
    return rc;
}

std::string ColumnString(sqlite3_stmt* s, int col) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, col));
    if (!text) return {};
    // Byte count, not strlen: values may hold embedded NULs.
    return std::string(text, static_cast<size_t>(sqlite3_column_bytes(s, col)));
}

// Failures that say nothing about the file's contents: the file is moved aside
// only when it is really unreadable, never because it is locked or the disk is full.
bool IsEnvironmental(int rc) {
    switch (rc & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
    case SQLITE_NOMEM:
    case SQLITE_READONLY:
    case SQLITE_INTERRUPT:
    case SQLITE_IOERR:
    case SQLITE_FULL:
    case SQLITE_CANTOPEN:
    case SQLITE_PROTOCOL:
    case SQLITE_PERM:
    case SQLITE_AUTH:
        return true;
    default:
        return false;
    }
}

fs::path WithSuffix(const fs::path& p, const char* suffix) {
    fs::path r = p;
    r += suffix;
    return r;
}

constexpr const char* kCompanions[] = {"", "-wal", "-shm", "-journal"};

// The first "<file>.corrupt-<unix seconds>[.n]" not taken, so an earlier
// corrupt copy from the same second is never overwritten.
fs::path AsideName(const fs::path& file) {
    const auto secs = std::chrono::floor<std::chrono::seconds>(WallClock::Now().time_since_epoch()).count();
    const std::string base = file.string() + ".corrupt-" + std::to_string(secs);
    for (int n = 1;; ++n) {
        fs::path candidate = n == 1 ? fs::path(base) : fs::path(base + "." + std::to_string(n));
        std::error_code ec;
        bool taken = false;
        for (const char* c : kCompanions) taken = taken || fs::exists(WithSuffix(candidate, c), ec);
        if (!taken) return candidate;
    }
}

// Moves the file and its journals together: a stale journal left beside a fresh
// database would be replayed into it.
bool MoveAside(const fs::path& file, const fs::path& aside, std::string& why) {
    for (const char* c : kCompanions) {
        const fs::path from = WithSuffix(file, c);
        std::error_code ec;
        if (!fs::exists(from, ec)) continue;
        fs::rename(from, WithSuffix(aside, c), ec);
        if (ec) {
            why = "cannot move " + from.string() + ": " + ec.message();
            return false;
        }
    }
    return true;
}

enum class Lock { Taken, HeldElsewhere, Failed };

// flock on the folder itself: it needs no file of its own, so a read-only
// folder can be locked too, and it belongs to this open, so a second store in
// the same process is kept out as well. The kernel drops it when the process dies.
Lock LockFolder(const fs::path& dir, int& fd, std::string& why) {
    fd = open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        why = std::strerror(errno);
        return Lock::Failed;
    }
    if (flock(fd, LOCK_EX | LOCK_NB) == 0) return Lock::Taken;
    const int error = errno;
    close(fd);
    fd = -1;
    if (error == EWOULDBLOCK) return Lock::HeldElsewhere;
    why = std::strerror(error);
    return Lock::Failed;
}

// Why this process may not write the folder or the files of the store; empty when it may.
// Asked up front because SQLite finds some of these only at the first save.
std::string WhyNotWritable(const fs::path& file) {
    const fs::path dir = file.parent_path();
    if (access(dir.c_str(), W_OK) != 0) {
        return "the folder " + dir.string() + " is not writable: " + std::strerror(errno);
    }
    for (const char* c : kCompanions) {
        const fs::path f = WithSuffix(file, c);
        std::error_code ec;
        if (fs::exists(f, ec) && access(f.c_str(), W_OK) != 0)
            return f.filename().string() + " is not writable: " + std::strerror(errno);
    }
    return {};
}

// SQLite's own escapes: only these three end or change the path part of a URI.
std::string ImmutableUri(const fs::path& file) {
    std::string uri = "file:";
    for (char ch : file.string()) {
        if (ch == '%' || ch == '?' || ch == '#') {
            static const char kHex[] = "0123456789ABCDEF";
            uri += '%';
            uri += kHex[(static_cast<unsigned char>(ch) >> 4) & 0xf];
            uri += kHex[static_cast<unsigned char>(ch) & 0xf];
        } else {
            uri += ch;
        }
    }
    return uri + "?immutable=1";
}

} // namespace

PrefsStore::PrefsStore() = default;

PrefsStore::PrefsStore(const std::filesystem::path& dataDir) : file_(dataDir / "prefs.sqlite") { Open(); }

PrefsStore::~PrefsStore() {
    if (db_) sqlite3_close_v2(db_);
    // After the close: the next holder must find the file checkpointed.
    if (lockFd_ >= 0) close(lockFd_);
}

void PrefsStore::SetUnavailable(const std::string& why) {
    mode_ = Mode::Unavailable;
    problem_ = why;
    values_.clear();
    Log::Error("[Prefs] " + why + "; preferences are kept in memory only and nothing will be saved");
}

void PrefsStore::Open() {
    const fs::path dir = file_.parent_path();
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (!ec && !fs::is_directory(dir, ec) && !ec) ec = std::make_error_code(std::errc::not_a_directory);
    if (ec) {
        SetUnavailable("Cannot create " + dir.string() + " (" + ec.message() + ")");
        return;
    }

    std::string why;
    switch (LockFolder(dir, lockFd_, why)) {
    case Lock::Taken: break;
    case Lock::HeldElsewhere:
        OpenReadOnly(Mode::InUse, dir.string() + " is in use by another running copy");
        return;
    case Lock::Failed:
        Log::Warning("[Prefs] Cannot lock " + dir.string() + " (" + why +
                     "); another running copy could write it at the same time");
        break;
    }
    if (std::string reason = WhyNotWritable(file_); !reason.empty()) {
        OpenReadOnly(Mode::ReadOnly, reason);
        return;
    }

    OpenResult result = TryOpen(why);
    if (result == OpenResult::Corrupt) {
        const fs::path aside = AsideName(file_);
        std::string moveError;
        if (!MoveAside(file_, aside, moveError)) {
            SetUnavailable(file_.string() + " is unreadable (" + why + ") and " + moveError);
            return;
        }
        Log::Warning("[Prefs] " + file_.string() + " is unreadable (" + why + "); moved it to " + aside.string() +
                     " and started empty preferences");
        result = TryOpen(why);
    }
    switch (result) {
    case OpenResult::Ok: mode_ = Mode::ReadWrite; break;
    case OpenResult::ReadOnly: OpenReadOnly(Mode::ReadOnly, why); break;
    default: SetUnavailable("Cannot open " + file_.string() + " (" + why + ")"); break;
    }
}

void PrefsStore::OpenReadOnly(Mode mode, const std::string& reason) {
    std::string why;
    if (!LoadReadOnly(why)) {
        // Unreadable and not ours to move aside.
        SetUnavailable("Cannot read " + file_.string() + " (" + why + "), and " + reason);
        return;
    }
    mode_ = mode;
    problem_ = reason;
    Log::Warning("[Prefs] " + file_.string() + " cannot be written (" + reason +
                 "); its values are read, but nothing will be saved");
}

bool PrefsStore::LoadReadOnly(std::string& why) {
    std::error_code ec;
    if (!fs::exists(file_, ec)) return true;  // nothing stored yet
    // Without write access to the folder SQLite cannot make the WAL's index and
    // refuses to read. Reading the file as unchanging is right only when no
    // journal beside it holds rows the file lacks.
    bool journal = false;
    for (const char* c : {"-wal", "-journal"}) {
        const auto size = fs::file_size(WithSuffix(file_, c), ec);
        journal = journal || (!ec && size > 0);
    }

    for (const bool immutable : {false, true}) {
        const std::string name = immutable ? ImmutableUri(file_) : file_.string();
        sqlite3* db = nullptr;
        const int flags = SQLITE_OPEN_READONLY | (immutable ? SQLITE_OPEN_URI : 0);
        const int openRc = sqlite3_open_v2(name.c_str(), &db, flags, nullptr);
        if (openRc != SQLITE_OK) {
            why = db ? sqlite3_errmsg(db) : sqlite3_errstr(openRc);
            sqlite3_close_v2(db);
            return false;
        }
        db_ = db;
        sqlite3_busy_timeout(db_, kBusyTimeoutMs);

        // A file just created by the store that holds the folder may have no table yet.
        Stmt st;
        int rc = Prepare(db_, "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = 'prefs'", st);
        if (rc == SQLITE_OK) rc = sqlite3_step(st.get());
        bool ok = rc == SQLITE_ROW;
        const bool hasTable = ok && sqlite3_column_int(st.get(), 0) > 0;
        st.reset();
        if (ok && hasTable) ok = LoadAll(why);
        if (!ok && why.empty()) why = sqlite3_errmsg(db_);
        const int code = sqlite3_extended_errcode(db_);
        sqlite3_close_v2(db_);
        db_ = nullptr;
        if (ok) return true;
        values_.clear();
        const bool noIndex = (code & 0xff) == SQLITE_CANTOPEN || code == SQLITE_READONLY_DIRECTORY;
        if (immutable || journal || !noIndex) return false;
        why.clear();
    }
    return false;
}

PrefsStore::OpenResult PrefsStore::TryOpen(std::string& why) {
    sqlite3* db = nullptr;
    const int openRc = sqlite3_open_v2(file_.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (openRc != SQLITE_OK) {
        why = db ? sqlite3_errmsg(db) : sqlite3_errstr(openRc);
        sqlite3_close_v2(db);
        return OpenResult::Unavailable;
    }
    db_ = db;

    auto fail = [&](int rc, std::string message) {
        why = std::move(message);
        sqlite3_close_v2(db_);
        db_ = nullptr;
        values_.clear();
        return IsEnvironmental(rc) ? OpenResult::Unavailable : OpenResult::Corrupt;
    };

    // SQLite quietly opens read-only when it may not write; every save would fail.
    if (sqlite3_db_readonly(db_, "main") == 1) {
        fail(SQLITE_READONLY, "SQLite opens it read-only");
        return OpenResult::ReadOnly;
    }
    // A reader (another copy starting) may be on the file at the same moment.
    sqlite3_busy_timeout(db_, kBusyTimeoutMs);
    // Closing would checkpoint and delete the WAL; a file found unreadable must
    // be moved aside exactly as it was. Re-enabled once the file checks out.
    sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);

    // The first statement reads the header: a file that is no database fails here.
    // Nothing is written before the checks pass.
    Stmt st;
    int rc = Prepare(db_, "PRAGMA quick_check(1)", st);
    if (rc == SQLITE_OK) rc = sqlite3_step(st.get());
    if (rc != SQLITE_ROW) return fail(sqlite3_errcode(db_), sqlite3_errmsg(db_));
    std::string check = ColumnString(st.get(), 0);
    if (check != "ok") {
        // The report spans lines; the log keeps one line per event.
        std::replace(check.begin(), check.end(), '\n', ' ');
        return fail(SQLITE_CORRUPT, "integrity check: " + check);
    }
    st.reset();

    if (sqlite3_exec(db_,
                     "CREATE TABLE IF NOT EXISTS prefs("
                     "key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, "
                     "ivalue INTEGER, fvalue REAL, svalue TEXT)",
                     nullptr, nullptr, nullptr) != SQLITE_OK) {
        return fail(sqlite3_errcode(db_), sqlite3_errmsg(db_));
    }
    if (!LoadAll(why)) return fail(sqlite3_errcode(db_), why);
    sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);

    // Entering WAL needs the file to itself: it waits for readers, and writers
    // never race it because only the folder's holder writes.
    rc = Prepare(db_, "PRAGMA journal_mode=WAL", st);
    if (rc == SQLITE_OK) rc = sqlite3_step(st.get());
    if (rc != SQLITE_ROW) return fail(sqlite3_errcode(db_), sqlite3_errmsg(db_));
    if (ColumnString(st.get(), 0) != "wal") {
        // Still atomic with a rollback journal, only slower.
        Log::Warning("[Prefs] " + file_.string() + " cannot use write-ahead logging; using journal mode " +
                     ColumnString(st.get(), 0));
    }
    st.reset();
    if (sqlite3_exec(db_, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr) != SQLITE_OK) {
        return fail(sqlite3_errcode(db_), sqlite3_errmsg(db_));
    }
    return OpenResult::Ok;
}

bool PrefsStore::LoadAll(std::string& why) {
    values_.clear();
    dirty_.clear();
    clearAll_ = false;

    Stmt st;
    int rc = Prepare(db_, "SELECT key, kind, ivalue, fvalue, svalue FROM prefs", st);
    if (rc != SQLITE_OK) {
        why = sqlite3_errmsg(db_);
        return false;
    }
    int unknown = 0;
    while ((rc = sqlite3_step(st.get())) == SQLITE_ROW) {
        sqlite3_stmt* s = st.get();
        if (sqlite3_column_type(s, 0) == SQLITE_NULL) {
            ++unknown;
            continue;
        }
        std::string key = ColumnString(s, 0);
        switch (sqlite3_column_int(s, 1)) {
        case kInt: values_[std::move(key)] = static_cast<int64_t>(sqlite3_column_int64(s, 2)); break;
        case kFloat:
            // SQLite stores NaN as NULL.
            values_[std::move(key)] = sqlite3_column_type(s, 3) == SQLITE_NULL
                                          ? std::numeric_limits<double>::quiet_NaN()
                                          : sqlite3_column_double(s, 3);
            break;
        case kString: values_[std::move(key)] = ColumnString(s, 4); break;
        default: ++unknown; break;
        }
    }
    if (rc != SQLITE_DONE) {
        why = sqlite3_errmsg(db_);
        return false;
    }
    if (unknown > 0) {
        // Likely written by a newer build; left in the file untouched.
        Log::Warning("[Prefs] Ignored " + std::to_string(unknown) + " entries of unknown kind in " + file_.string());
    }
    return true;
}

void PrefsStore::Touch(const std::string& key) { dirty_.insert(key); }

int PrefsStore::GetInt(const std::string& key, int defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    const auto* v = std::get_if<int64_t>(&it->second);
    // Values out of range can only come from a file written elsewhere.
    if (!v || *v < std::numeric_limits<int>::min() || *v > std::numeric_limits<int>::max()) return defaultValue;
    return static_cast<int>(*v);
}

void PrefsStore::SetInt(const std::string& key, int value) {
    values_[key] = static_cast<int64_t>(value);
    Touch(key);
}

float PrefsStore::GetFloat(const std::string& key, float defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    const auto* v = std::get_if<double>(&it->second);
    return v ? static_cast<float>(*v) : defaultValue;
}

void PrefsStore::SetFloat(const std::string& key, float value) {
    values_[key] = static_cast<double>(value);
    Touch(key);
}

std::string PrefsStore::GetString(const std::string& key, const std::string& defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    const auto* v = std::get_if<std::string>(&it->second);
    return v ? *v : defaultValue;
}

void PrefsStore::SetString(const std::string& key, const std::string& value) {
    values_[key] = value;
    Touch(key);
}

bool PrefsStore::HasKey(const std::string& key) const { return values_.count(key) != 0; }

void PrefsStore::DeleteKey(const std::string& key) {
    values_.erase(key);
    Touch(key);
}

void PrefsStore::DeleteAll() {
    values_.clear();
    dirty_.clear();
    clearAll_ = true;
}

bool PrefsStore::Save() {
    switch (mode_) {
    case Mode::Memory:
        dirty_.clear();
        clearAll_ = false;
        return true;
    case Mode::ReadWrite: break;
    default: return false;  // logged once when the store opened
    }
    if (dirty_.empty() && !clearAll_) return true;

    auto exec = [&](const char* sql) { return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK; };
    auto write = [&]() {
        if (!exec("BEGIN IMMEDIATE")) return false;
        if (clearAll_ && !exec("DELETE FROM prefs")) return false;

        Stmt upsert;
        Stmt erase;
        if (Prepare(db_,
                    "INSERT INTO prefs(key, kind, ivalue, fvalue, svalue) VALUES(?1, ?2, ?3, ?4, ?5) "
                    "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, ivalue = excluded.ivalue, "
                    "fvalue = excluded.fvalue, svalue = excluded.svalue",
                    upsert) != SQLITE_OK ||
            Prepare(db_, "DELETE FROM prefs WHERE key = ?1", erase) != SQLITE_OK) {
            return false;
        }
        for (const std::string& key : dirty_) {
            auto it = values_.find(key);
            sqlite3_stmt* s = it == values_.end() ? erase.get() : upsert.get();
            sqlite3_reset(s);
            sqlite3_clear_bindings(s);
            // The strings outlive the step, so SQLite need not copy them.
            sqlite3_bind_text64(s, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
            if (it != values_.end()) {
                const Value& v = it->second;
                if (const auto* i = std::get_if<int64_t>(&v)) {
                    sqlite3_bind_int(s, 2, kInt);
                    sqlite3_bind_int64(s, 3, *i);
                } else if (const auto* f = std::get_if<double>(&v)) {
                    sqlite3_bind_int(s, 2, kFloat);
                    sqlite3_bind_double(s, 4, *f);
                } else {
                    const auto& str = std::get<std::string>(v);
                    sqlite3_bind_int(s, 2, kString);
                    sqlite3_bind_text64(s, 5, str.data(), str.size(), SQLITE_STATIC, SQLITE_UTF8);
                }
            }
            if (sqlite3_step(s) != SQLITE_DONE) return false;
        }
        upsert.reset();
        erase.reset();
        return exec("COMMIT");
    };

    if (write()) {
        dirty_.clear();
        clearAll_ = false;
        return true;
    }
    const std::string error = sqlite3_errmsg(db_);
    if (!sqlite3_get_autocommit(db_)) exec("ROLLBACK");
    const std::string what = std::to_string(dirty_.size()) + (clearAll_ ? " changes and a reset" : " changes");
    Log::Error("[Prefs] Could not save " + what + " to " + file_.string() + " (" + error +
               "); keeping them for the next save");
    return false;
}

} // namespace eng
