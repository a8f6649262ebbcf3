/*
 * Gives start-up and login coroutine bodies that change no state; without co_return each would be
 * a plain function that returns no routine.
 */
#include "platform_sdk/Impl/HNUnion/Implementation.h"

namespace Brelith::Impl::HNUnion {

eng::Routine Implementation::Init() { co_return; }

eng::Routine Implementation::Login(bool /*forceLogin*/) { co_return; }

} // namespace Brelith::Impl::HNUnion
