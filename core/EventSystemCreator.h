#pragma once
// For scenes that may be opened without an interface event system: makes
// sure one runs. Our event system is an engine service that also reads the
// pointer and keyboard, so starting it is all there is to do.
#include "engine/core/Component.h"

class EventSystemCreator : public eng::Component {
protected:
    void Start() override;
};
