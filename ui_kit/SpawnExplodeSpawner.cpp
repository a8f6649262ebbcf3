/*
 * Spawn makes a token from the template, and AnimateExplode then plays its twitch together with a
 * throw in a random direction.
 */
#include "ui_kit/SpawnExplodeSpawner.h"

#include <cmath>

#include "engine/core/Random.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/RectTransform.h"

using namespace eng;

ExplodeSpawnEffect* SpawnExplodeSpawner::Spawn() {
    Transform* parent = _parentTransform.Get() ? _parentTransform.Get() : &transform();
    GameObject* go = Instantiate(_spawnEffectPrefab, &parent->gameObject());
    auto* token = go->GetComponent<ExplodeSpawnEffect>();
    if (!token) {
        Log::Error("[SpawnExplodeSpawner] " + gameObject().name() + ": the token template \"" +
                   _spawnEffectPrefab.name + "\" has no ExplodeSpawnEffect");
        Destroy(go);
    }
    return token;
}

Sequence SpawnExplodeSpawner::AnimateExplode(ExplodeSpawnEffect& token) {
    float radius = _radiusRange.Get();
    float speed = _speedRange.Get();
    Random& random = Random::Shared();
    Vec2 p;
    // Points outside the unit circle are drawn again; normalising points from the whole square
    // would favour the diagonals.
    do {
        p = {random.Range(-1.f, 1.f), random.Range(-1.f, 1.f)};
    } while (p.x * p.x + p.y * p.y > 1);
    float length = std::sqrt(p.x * p.x + p.y * p.y);
    Vec2 direction = length < 0.00001f ? Vec2{0, 0} : Vec2{p.x / length, p.y / length};
    // A radius of 120 at speed 240 takes 0.5 seconds; zero or negative speed gives 0, which skips
    // the throw below.
    float seconds = speed > 0 ? radius / speed : 0.f;

    Sequence s = Sequence::Create(&token);
    s.Append(token.AnimateTwitch());
    // Relative, so the token flies from wherever its parent placed it.
    if (seconds > 0 && std::isfinite(seconds))
        s.Join(tween::AnchorPos(token.RectTransform(), direction * radius, seconds).SetRelative());
    return s;
}
