#include "platform_sdk/RemoteMessageQueue.h"

#include "platform_sdk/UtilExtensions.h"

namespace Brelith::detail {

void QueueLog(const std::string& line) { DevLog::Log(line); }
void QueueWarn(const std::string& line) { DevLog::Warn(line); }
void QueueError(const std::string& line) { DevLog::Error(line); }

} // namespace Brelith::detail
