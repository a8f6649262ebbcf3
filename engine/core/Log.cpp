/*
 * Sends each message to every live capture and then, if its level is high enough, to stderr.
 * Captures register themselves in a shared list on construction and leave it on destruction; one
 * mutex guards that list and keeps concurrent writes apart.
 */
#include "engine/core/Log.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <mutex>
#include <typeinfo>

namespace eng {
namespace {

std::mutex& LogMutex() {
    // A function-local static is built on first use, so logging also works from other files'
    // static initializers.
    static std::mutex m;
    return m;
}
// Callers hold LogMutex while they use the list.
std::vector<LogCapture*>& Captures() {
    static std::vector<LogCapture*> c;
    return c;
}
LogLevel g_stderrLevel = LogLevel::Info;

const char* Prefix(LogLevel level) {
    switch (level) {
    case LogLevel::Debug: return "D ";
    case LogLevel::Info: return "I ";
    case LogLevel::Warning: return "W ";
    case LogLevel::Error: return "E ";
    default: return "";
    }
}

} // namespace

void Log::Write(LogLevel level, std::string_view message) {
    std::lock_guard lock(LogMutex());
    for (LogCapture* c : Captures()) c->records_.push_back({level, std::string(message)});
    // Captures were already served above, whatever the level. A message at None is recorded but
    // not printed, and a threshold of None silences stderr.
    if (level >= g_stderrLevel && level != LogLevel::None) {
        std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(message.size()), message.data());
    }
}

std::string TypeName(const std::type_info& t) {
    int status = 0;
    char* d = abi::__cxa_demangle(t.name(), nullptr, nullptr, &status);
    std::string out = status == 0 && d ? d : t.name();
    // The demangler allocates its result with malloc; on failure this frees null, which does
    // nothing.
    std::free(d);
    return out;
}

std::string DescribeCurrentException() {
    // A bare throw with no exception in flight would terminate the program.
    if (!std::current_exception()) return "no exception";
    try {
        throw;
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        const std::type_info* t = abi::__cxa_current_exception_type();
        return t ? "an exception of type " + TypeName(*t) : "an unknown exception";
    }
}

void Log::SetStderrLevel(LogLevel level) { g_stderrLevel = level; }
LogLevel Log::StderrLevel() { return g_stderrLevel; }

LogCapture::LogCapture() {
    std::lock_guard lock(LogMutex());
    Captures().push_back(this);
}

LogCapture::~LogCapture() {
    std::lock_guard lock(LogMutex());
    auto& c = Captures();
    // Removal is by address, so captures may end in any order.
    c.erase(std::remove(c.begin(), c.end(), this), c.end());
}

bool LogCapture::Contains(std::string_view message) const {
    return std::any_of(records_.begin(), records_.end(), [&](const LogRecord& r) { return r.message == message; });
}

bool LogCapture::Contains(LogLevel level, std::string_view message) const {
    return std::any_of(records_.begin(), records_.end(),
                       [&](const LogRecord& r) { return r.level == level && r.message == message; });
}

int LogCapture::Count(std::string_view fragment) const {
    return static_cast<int>(std::count_if(records_.begin(), records_.end(), [&](const LogRecord& r) {
        // Counts records, not occurrences: "a a" adds one for the fragment "a".
        return r.message.find(fragment) != std::string::npos;
    }));
}

} // namespace eng
