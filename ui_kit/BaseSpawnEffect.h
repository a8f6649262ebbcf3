#pragma once
// A one-shot effect made per use: it animates once and goes away.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Sequence.h"

class BaseSpawnEffect : public eng::Component {
public:
    virtual eng::Sequence AnimateSpawn() = 0;
    virtual void DestroyEffect() { eng::Destroy(&gameObject()); }
};
