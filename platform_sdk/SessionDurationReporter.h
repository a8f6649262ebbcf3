#pragma once
// Reports how long the run lasted when its object goes, at the latest when
// the application ends. Analytics makes one, kept across scene loads.
#include "engine/core/Component.h"

namespace Brelith {

class SessionDurationReporter : public eng::Component {
protected:
    void OnDestroy() override;
};

} // namespace Brelith
