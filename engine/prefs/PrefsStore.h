#pragma once
// The stored preferences: a persistent key-value store of strings, integers
// and floats. Values are held in memory; Save() writes every change since the
// last save in one SQLite transaction (WAL, synchronous), so a process killed
// mid-save keeps either the old or the new value of every key. One store at a
// time writes a data folder: it holds an exclusive lock on the folder while open.
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <variant>

struct sqlite3;

namespace eng {

class PrefsStore {
public:
    using Value = std::variant<int64_t, double, std::string>;

    // What the store does with the disk; fixed when it opens.
    enum class Mode {
        Memory,       // no data folder: nothing is read or written, saves succeed
        ReadWrite,    // holds the folder's lock; saves reach the disk
        ReadOnly,     // the folder or the file cannot be written: values as on disk, every save fails
        InUse,        // another store holds the folder: values as on disk, every save fails
        Unavailable,  // nothing on disk could be used: memory only, every save fails
    };

    // An in-memory store that never touches disk (tests, --headless without a data dir).
    PrefsStore();
    // Opens (or creates) "prefs.sqlite" in `dataDir`. A corrupt file is moved aside
    // with a logged warning and a fresh store starts. Anything short of ReadWrite
    // is logged once, naming the path and the reason; never throws.
    explicit PrefsStore(const std::filesystem::path& dataDir);
    ~PrefsStore();
    PrefsStore(const PrefsStore&) = delete;
    PrefsStore& operator=(const PrefsStore&) = delete;

    int GetInt(const std::string& key, int defaultValue = 0) const;
    void SetInt(const std::string& key, int value);
    float GetFloat(const std::string& key, float defaultValue = 0.f) const;
    void SetFloat(const std::string& key, float value);
    std::string GetString(const std::string& key, const std::string& defaultValue = "") const;
    void SetString(const std::string& key, const std::string& value);
    bool HasKey(const std::string& key) const;
    void DeleteKey(const std::string& key);
    void DeleteAll();
    // Writes pending changes to disk; returns false when they did not reach it
    // (a failed write is logged). Unsaved changes stay for the next save.
    bool Save();

    const std::map<std::string, Value>& All() const { return values_; }
    Mode GetMode() const { return mode_; }
    // Why the store is not ReadWrite, as logged; empty otherwise.
    const std::string& Problem() const { return problem_; }
    bool IsPersistent() const { return mode_ == Mode::ReadWrite; }
    const std::filesystem::path& FilePath() const { return file_; }

private:
    enum class OpenResult { Ok, Corrupt, ReadOnly, Unavailable };

    void Open();
    // Opens file_ into db_ and loads every row; on failure db_ is closed and
    // `why` says what went wrong.
    OpenResult TryOpen(std::string& why);
    // Loads the file without writing anything, then closes it.
    void OpenReadOnly(Mode mode, const std::string& reason);
    bool LoadReadOnly(std::string& why);
    bool LoadAll(std::string& why);
    void SetUnavailable(const std::string& why);
    void Touch(const std::string& key);

    std::filesystem::path file_;
    sqlite3* db_ = nullptr;
    int lockFd_ = -1;
    Mode mode_ = Mode::Memory;
    std::string problem_;
    std::map<std::string, Value> values_;
    std::set<std::string> dirty_;
    bool clearAll_ = false;
};

} // namespace eng
