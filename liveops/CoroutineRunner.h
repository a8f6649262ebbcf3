#pragma once
// The live-operations layer's own routine host: one persistent scene object
// on which the services run their timed loops.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Services {

class CoroutineRunner : public eng::Component {
public:
    static constexpr const char* ObjectName = "LiveOpsSystem_CoroutineRunner";
    // The host, made on first use in the running engine; null when none runs.
    static CoroutineRunner* Instance();

private:
    static inline eng::Ref<CoroutineRunner> instance_;
};

} // namespace Services
