#include "platform_sdk/RemoteMessageQueue.h"

#include "engine/core/Log.h"

namespace Brelith::detail {

void QueueLog(const std::string& line) { eng::Log::Info(line); }
void QueueWarn(const std::string& line) { eng::Log::Warning(line); }
void QueueError(const std::string& line) { eng::Log::Error(line); }

} // namespace Brelith::detail
