#pragma once
// The stored preferences: a persistent key-value store of strings, integers
// and floats. Values are held in memory; Save() writes every change since the
// last save in one SQLite transaction (WAL, synchronous), so a process killed
// mid-save keeps either the old or the new value of every key.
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

    // An in-memory store that never touches disk (tests, --headless without a data dir).
    PrefsStore();
    // Opens (or creates) "prefs.sqlite" in `dataDir`. A corrupt file is moved aside
    // with a logged warning and a fresh store starts; never throws.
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
    // Writes pending changes to disk; returns false (and logs) when the write failed.
    bool Save();

    const std::map<std::string, Value>& All() const { return values_; }
    bool IsPersistent() const { return db_ != nullptr; }
    const std::filesystem::path& FilePath() const { return file_; }

private:
    enum class OpenResult { Ok, Corrupt, Unavailable };

    void Open();
    // Opens file_ into db_ and loads every row; on failure db_ is closed and
    // `why` says what went wrong.
    OpenResult TryOpen(std::string& why);
    bool LoadAll(std::string& why);
    void Touch(const std::string& key);

    std::filesystem::path file_;
    sqlite3* db_ = nullptr;
    std::map<std::string, Value> values_;
    std::set<std::string> dirty_;
    bool clearAll_ = false;
};

} // namespace eng
