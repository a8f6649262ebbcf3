#pragma once
// Reports the time played once a minute: in the first frame of each whole
// minute of real time since start (60, 120, ...). A minute whose first second
// has no frame is skipped. Analytics makes one, kept across scene loads.
#include <cstdint>

#include "engine/core/Component.h"

namespace Brelith {

class PlayDurationReporter : public eng::Component {
public:
    static constexpr double ReportInterval = 60.0;

protected:
    void Update() override;

private:
    // The start counts as reported.
    int64_t lastReported_ = 0;
};

} // namespace Brelith
