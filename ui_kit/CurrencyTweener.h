#pragma once
// Whole reward flies: tokens burst out of a point and fly into a receiver,
// one after the other, all side by side from the start; the receiver twitches
// as each lands and starts counting to its final number when the first one
// has landed. The tokens start `spawnInterval` apart (0.05 s, or less so that
// the last one starts within 1.5 s of the first); the forms with an explicit
// interval use it as given. The receiver's target is taken when the fly is
// built: a receiver that moves afterwards still gets its tokens where it was.
#include <cstdint>
#include <optional>

#include "core/AudioClipType.h"
#include "engine/tween/Sequence.h"
#include "ui_kit/CurrencyView.h"
#include "ui_kit/ISpawnFlyReceiver.h"
#include "ui_kit/SpawnExplodeSpawner.h"

class AudioManager;

class CurrencyTweener {
public:
    static constexpr float _currencySpawnInterval = 0.05f;
    static constexpr float _maxCurrencySpawnDuration = 1.5f;

    static float SpawnInterval(int spawnCount);

    static eng::Sequence AnimateCurrency(SpawnExplodeSpawner& spawner, int spawnCount, eng::Transform& spawnRef,
                                         CurrencyView& currencyView, int32_t toValue, AudioManager* audioManager,
                                         AudioClipType spawnClipType, AudioClipType collectClipType);
    static eng::Sequence AnimateCurrency(SpawnExplodeSpawner& spawner, int spawnCount, float spawnInterval,
                                         eng::Transform& spawnRef, CurrencyView& currencyView, int32_t toValue,
                                         AudioManager* audioManager, AudioClipType spawnClipType,
                                         AudioClipType collectClipType);
};

class SpawnTweener {
public:
    static constexpr float _spawnInterval = 0.05f;
    static constexpr float _maxSpawnDuration = 1.5f;

    // The receiver is an engine component (a counter, the piggy bank's
    // target); anything else flies nothing and logs a line.
    static eng::Sequence AnimateSpawnFly(SpawnExplodeSpawner& spawner, int spawnCount, eng::Transform& spawnRef,
                                         ISpawnFlyReceiver& spawnFlyReceiver, int32_t toValue,
                                         AudioManager* audioManager, AudioClipType spawnClipType,
                                         AudioClipType collectClipType);
    static eng::Sequence AnimateSpawnFly(SpawnExplodeSpawner& spawner, int spawnCount, float spawnInterval,
                                         eng::Transform& spawnRef, ISpawnFlyReceiver& spawnFlyReceiver,
                                         int32_t toValue, AudioManager* audioManager, AudioClipType spawnClipType,
                                         AudioClipType collectClipType);
};
