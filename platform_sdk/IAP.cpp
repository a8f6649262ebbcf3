#include "platform_sdk/IAP.h"

#include <memory>
#include <string>

#include "platform_sdk/UtilExtensions.h"

namespace Brelith::IAP {

namespace {
std::unique_ptr<Impl::AbstractImplementation>& Slot() {
    static std::unique_ptr<Impl::AbstractImplementation> impl;
    return impl;
}
} // namespace

void Impl::Debugging::Implementation::Init() { DevLog::Log(std::string(Tag) + " Init"); }

void Init() {
    Slot() = std::make_unique<Impl::Debugging::Implementation>();
    Slot()->Init();
}

Impl::AbstractImplementation* Implementation() { return Slot().get(); }

void Reset() { Slot().reset(); }

} // namespace Brelith::IAP
