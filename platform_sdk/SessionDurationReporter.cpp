/*
 * Logs the session's duration through Analytics when the component is destroyed.
 */
#include "platform_sdk/SessionDurationReporter.h"

#include "platform_sdk/Analytics.h"

namespace Brelith {

void SessionDurationReporter::OnDestroy() { Analytics::LogSessionDuration(); }

} // namespace Brelith
