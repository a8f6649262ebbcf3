/*
 * Sorts the result of a web send into the queue's three outcomes, and passes the queue template's
 * log lines on to DevLog.
 */
#include "platform_sdk/RemoteMessageQueue.h"

#include "platform_sdk/UtilExtensions.h"

namespace Brelith {

SendResult SendResultOfHttp(int64_t statusCode, const std::string& error) {
    if (!error.empty()) return SendResult::Retry(error);
    if (statusCode <= 0) return SendResult::Retry("no reply");
    const std::string status = "HTTP " + std::to_string(statusCode);
    if (statusCode >= 500) return SendResult::Retry(status);
    // Only 4xx gets here, so 404 is dropped, while 302 passes both tests and counts as delivered.
    if (statusCode >= 400) return SendResult::Drop(status);
    return SendResult::Delivered();
}

namespace detail {

void QueueLog(const std::string& line) { DevLog::Log(line); }
void QueueWarn(const std::string& line) { DevLog::Warn(line); }
void QueueError(const std::string& line) { DevLog::Error(line); }

} // namespace detail

} // namespace Brelith
