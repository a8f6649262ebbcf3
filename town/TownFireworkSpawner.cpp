/*
 * Runs a self-renewing chain of firework bursts: StartSchedule fires the first burst at once, and
 * each step then sets one timer for the next. StopSchedule kills that timer alone, so delayed
 * fireworks and sounds of a burst already begun are not cancelled by it.
 */
#include "town/TownFireworkSpawner.h"

#include "core/AudioClipType.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "services/AudioManager.h"
#include "town/TownBurst.h"

void TownFireworkSpawner::StartSchedule(bool withSound) {
    // With a limit of 3 the counter passes 0, 1 and 2 for three heard bursts, then stays at 3;
    // starting at the limit mutes them all.
    _playAudioCounter = withSound ? 0 : _playAudioCountLimit;
    ScheduleStep();
}

void TownFireworkSpawner::StopSchedule() { _timer.Kill(); }

void TownFireworkSpawner::ScheduleStep() {
    SpawnBurst();
    // Killing first keeps one chain alive when StartSchedule is called while a schedule is already
    // running.
    _timer.Kill();
    _timer = eng::tween::DelayedCall(this, _spawnDelayRange.Get(), [this] { ScheduleStep(); });
    _timer.SetUnscaledTime();
}

void TownFireworkSpawner::SpawnBurst() {
    if (_playAudioCounter < _playAudioCountLimit) {
        AudioManagerExtension::PlayWithGlobalFallback(_audioManager.Get(), AudioClipType::FireworkShoot);
        eng::tween::DelayedCall(this, _explodeDelay, [this] {
            AudioManagerExtension::PlayWithGlobalFallback(_audioManager.Get(), AudioClipType::FireworkExplode);
        }).SetUnscaledTime();
        ++_playAudioCounter;
    }
    const int count = _spawnCountRange.Get();
    for (int i = 0; i < count; ++i) {
        if (i == 0) {
            SpawnFirework();
            continue;
        }
        // At 0.15 s apart, a count of 3 spawns at 0, 0.15 and 0.3 s.
        eng::tween::DelayedCall(this, static_cast<float>(i) * _perFireworkDelay, [this] { SpawnFirework(); })
            .SetUnscaledTime();
    }
}

void TownFireworkSpawner::SpawnFirework() {
    if (!_fireworkPrefab.build) return;
    eng::Transform* parent = _parentTransform.Get() ? _parentTransform.Get() : &transform();
    eng::GameObject* fw = eng::Instantiate(_fireworkPrefab, &parent->gameObject());
    if (!fw) return;
    const eng::Vec3 offset{random_.Range(-distance.x, distance.x), 0, random_.Range(-distance.z, distance.z)};
    fw->transform().SetPosition(transform().position() + offset);
    // Each firework its own pattern, drawn from the spawner's source.
    if (auto* burst = fw->GetComponent<TownBurst>()) burst->Seed = random_.NextU64();
    eng::GameObject* target = fw;
    eng::tween::DelayedCall(fw, FireworkLifetime, [target] { eng::Destroy(target); });
}
