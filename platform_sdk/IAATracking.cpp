/*
 * Passes attribution events to one shared tracker, which writes them to the log. The named Track
 * calls reach TrackEvent with a fixed event name, while the channel and click ids are kept in BR,
 * where Init fills in those that are empty.
 */
#include "platform_sdk/IAATracking.h"

#include "platform_sdk/BR.h"
#include "platform_sdk/DebuggingFeatures.h"
#include "platform_sdk/Guid.h"
#include "platform_sdk/UtilExtensions.h"

namespace Brelith::IAA {

namespace DataTracking::Impl {

void AbstractImplementation::HandleTrackingParams() {
    DevLog::Log(std::string(Tracking::Tag) + " HandleTrackingParams: doing nothing.");
}

void Debugging::Implementation::HandleTrackingParams() {
    DevLog::Log(std::string(Tracking::Tag) + " HandleTrackingParams");
    // With the switch on, both ids are overwritten whatever they held. Run before Init, these
    // values stay unless empty, because Init fills gaps only; run after it, they replace the
    // generated ones.
    if (!DebuggingFeatures::IsDebuggingIaaTracking()) return;
    DevLog::Log(std::string(Tracking::Tag) + " Debugging IAA tracking.");
    BR::SetTelnId(DebuggingFeatures::DebuggingTelnId());
    BR::SetClickId("debugging-click-id");
    BR::SetUserSource(BR::UserSourceEnum::Advertisement);
}

void Debugging::Implementation::Init() {
    if (BR::ClickId().empty()) BR::SetClickId(NewGuid());
    if (BR::TelnId().empty()) BR::SetTelnId(NewGuid());
    TrackActive();
}

void Debugging::Implementation::TrackEvent(const std::string& type) {
    DevLog::Log(std::string(Tracking::Tag) + " track event: " + type);
}

} // namespace DataTracking::Impl

namespace Tracking {

namespace {
std::unique_ptr<DataTracking::Impl::AbstractImplementation>& Slot() {
    static std::unique_ptr<DataTracking::Impl::AbstractImplementation> tracker;
    return tracker;
}
DataTracking::Impl::AbstractImplementation& Tracker() {
    auto& t = Slot();
    // Made on demand, so the calls work before Init and again after Reset.
    if (!t) t = std::make_unique<DataTracking::Impl::Debugging::Implementation>();
    return *t;
}
} // namespace

void Init() { Tracker().Init(); }
void HandleTrackingParams() { Tracker().HandleTrackingParams(); }
void TrackRegister() { Tracker().TrackRegister(); }
void TrackInAppUv() { Tracker().TrackInAppUv(); }
void TrackKeyBehaviour() { Tracker().TrackKeyBehaviour(); }
void TrackCustomerEffective() { Tracker().TrackCustomerEffective(); }
void TrackActive() { Tracker().TrackActive(); }
void TrackEvent(const std::string& type) { Tracker().TrackEvent(type); }
void Reset() { Slot().reset(); }

} // namespace Tracking

} // namespace Brelith::IAA
