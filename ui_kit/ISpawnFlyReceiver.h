#pragma once
// A target of flying reward tokens: where they head for, a tap as each one
// lands, and the number to count up to once the first one has landed.
#include <cstdint>

#include "engine/core/Transform.h"

class ISpawnFlyReceiver {
public:
    virtual ~ISpawnFlyReceiver() = default;
    virtual eng::Transform* SpawnFlyTargetTransform() const = 0;
    virtual void OnSpawnFlyReachedTarget() = 0;
    virtual void OnSpawnFlyUpdateValue(int32_t value) = 0;
};
