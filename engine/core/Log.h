#pragma once
// Leveled logging to stderr, capturable in tests. The game's log texts are
// exact, so the captured record keeps the message unchanged.
#include <functional>
#include <typeinfo>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3, None = 4 };

struct LogRecord {
    LogLevel level;
    std::string message;
};

class Log {
public:
    static void Write(LogLevel level, std::string_view message);
    static void Debug(std::string_view m) { Write(LogLevel::Debug, m); }
    static void Info(std::string_view m) { Write(LogLevel::Info, m); }
    static void Warning(std::string_view m) { Write(LogLevel::Warning, m); }
    static void Error(std::string_view m) { Write(LogLevel::Error, m); }

    // Lines below this level are not printed to stderr (captures still see them).
    static void SetStderrLevel(LogLevel level);
    static LogLevel StderrLevel();
};

// A type's readable name ("eng::Button"), for log lines.
std::string TypeName(const std::type_info& t);

// Inside a catch block: what the exception in flight says, whatever its type
// ("throw 1" included), for a log line.
std::string DescribeCurrentException();

// Collects every line written while it lives (nested captures all see them).
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogRecord>& Records() const { return records_; }
    bool Contains(std::string_view message) const;
    bool Contains(LogLevel level, std::string_view message) const;
    // Lines containing the fragment.
    int Count(std::string_view fragment) const;
    void Clear() { records_.clear(); }

private:
    friend class Log;
    std::vector<LogRecord> records_;
};

} // namespace eng
