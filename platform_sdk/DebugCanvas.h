#pragma once
// The canvas that stands in for the host's own views under the debugging
// host. Only its share stand-in is here yet; the fake adverts and the payment
// dialog come with their displays.
#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/Object.h"

namespace Brelith {

class DebugCanvas : public eng::Component {
public:
    static constexpr const char* Tag = "[DebugCanvas]";
    // The first canvas created; null while there is none.
    static DebugCanvas* Instance() { return instance_.Get(); }

    // The host's share sheet: reports success at once; onFail never runs.
    void ShowShare(eng::Delegate<void()> onSuccess, eng::Delegate<void()> onFail);

protected:
    void Awake() override;

private:
    static inline eng::Ref<DebugCanvas> instance_;
};

} // namespace Brelith
