#include "platform_sdk/Analytics.h"

namespace Brelith {

// The analytics upload is built next; the start already calls this in its place.
void Analytics::Init() {}

} // namespace Brelith
