#pragma once
// A one-shot particle effect that removes its object once it has played.
#include "engine/core/Component.h"
#include "engine/scene/ParticleSystem.h"

class PlayOnceParticle : public eng::Component {
public:
    eng::Ref<eng::ParticleSystem> _particleSystem;

protected:
    void Awake() override;
};
