#pragma once
// Advert-attribution events. The tracker of this build is the debugging one:
// it fixes the launch's channel and click ids and only logs its events.
#include <memory>
#include <string>

namespace Brelith::IAA {

namespace DataTracking::Impl {

class AbstractImplementation {
public:
    virtual ~AbstractImplementation() = default;
    bool isActivationReported = false;
    bool isConversionReported = false;

    virtual void Init() = 0;
    virtual void TrackEvent(const std::string& type) = 0;
    virtual void HandleTrackingParams();
    virtual void TrackRegister() { TrackEvent("active_register"); }
    virtual void TrackInAppUv() { TrackEvent("in_app_uv"); }
    virtual void TrackKeyBehaviour() { TrackEvent("game_addiction"); }
    virtual void TrackCustomerEffective() { TrackEvent("customer_effective"); }
    virtual void TrackActive() { TrackEvent("active"); }
};

namespace Debugging {
class Implementation final : public AbstractImplementation {
public:
    void Init() override;
    void TrackEvent(const std::string& type) override;
    void HandleTrackingParams() override;
};
} // namespace Debugging

} // namespace DataTracking::Impl

namespace Tracking {

inline constexpr const char* Tag = "[IAA.Tracking]";

void Init();
void HandleTrackingParams();
void TrackRegister();
void TrackInAppUv();
void TrackKeyBehaviour();
void TrackCustomerEffective();
void TrackActive();
void TrackEvent(const std::string& type);

// Drops the tracker; the next use makes a new one.
void Reset();

} // namespace Tracking

} // namespace Brelith::IAA
