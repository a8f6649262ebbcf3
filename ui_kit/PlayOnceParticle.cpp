/*
 * Destroys the whole object 0.03 seconds after the particle system's duration has run out, counted
 * from Awake.
 */
#include "ui_kit/PlayOnceParticle.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

using namespace eng;

void PlayOnceParticle::Awake() {
    ParticleSystem* ps = _particleSystem.Get() ? _particleSystem.Get() : GetComponent<ParticleSystem>();
    float life = (ps ? ps->duration : 0.f) + 0.03f;
    tween::DelayedCall(this, life, [this] { Destroy(&gameObject()); });
}
