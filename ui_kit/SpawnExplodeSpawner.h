#pragma once
// Makes reward tokens from a template under a parent and throws each one out
// in a random direction as it grows in.
#include "core/RandomRangeFloat.h"
#include "engine/core/Json.h"
#include "engine/core/Template.h"
#include "engine/tween/Sequence.h"
#include "ui_kit/ExplodeSpawnEffect.h"

class SpawnExplodeSpawner : public eng::Component {
public:
    // The token template; its root carries an ExplodeSpawnEffect.
    eng::Prefab _spawnEffectPrefab;
    eng::Ref<eng::Transform> _parentTransform;
    RandomRangeFloat _radiusRange{100, 150};
    RandomRangeFloat _speedRange{200, 300};
    void Read(eng::JsonReader& r) {
        r.Read("_radiusRange", _radiusRange);
        r.Read("_speedRange", _speedRange);
    }

    // A new token under the parent (this object when none is set); null, with
    // a line, when the template makes none.
    ExplodeSpawnEffect* Spawn();
    // The token's twitch, joined with a throw of `radius` canvas units at
    // `speed` units a second (a token thrown at no speed stays put).
    eng::Sequence AnimateExplode(ExplodeSpawnEffect& token);
};
