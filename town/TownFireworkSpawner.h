#pragma once
// The fireworks over a complete town: bursts of firework effects at random
// places around the spawner, one burst after another at random intervals
// until stopped. Only the first bursts after a start are heard.
#include <vector>

#include "core/RandomRangeFloat.h"
#include "core/RandomRangeInt.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/Template.h"
#include "engine/tween/Sequence.h"

class AudioManager;

class TownFireworkSpawner : public eng::Component {
public:
    eng::Prefab _fireworkPrefab;
    eng::Ref<eng::Transform> _parentTransform;  // the spawner's own object when unset
    // Half-sizes of the spawn area along the world's right (x) and forward (z) axes.
    eng::Vec3 distance{12, 0, 12};
    float _perFireworkDelay = 0.15f;
    RandomRangeInt _spawnCountRange{1, 1, 1};
    RandomRangeFloat _spawnDelayRange{2, 3};
    eng::Ref<AudioManager> _audioManager;
    float _explodeDelay = 0.95f;
    int _playAudioCountLimit = 3;
    int _playAudioCounter = 0;
    // Seconds a firework object lives.
    static constexpr float FireworkLifetime = 3;

    // The sound counter starts at 0 (with sound) or at the limit; then the schedule runs.
    void StartSchedule(bool withSound);
    void StopSchedule();
    bool IsScheduled() const { return _timer.IsActive(); }
    // One burst now: its sounds while the counter is below the limit, then
    // its fireworks one after another.
    void SpawnBurst();

protected:
    void OnDestroy() override { StopSchedule(); }

private:
    void ScheduleStep();
    void SpawnFirework();

    eng::Sequence _timer;
    eng::Random random_{0x51e};
};
