/*
 * Bursts a number of tokens out of a spot and flies them to a receiver, which learns of every
 * arrival but gets the new value only with the first token. The public methods come in pairs, one
 * working out the delay between tokens and one taking it from the caller, and all of them end in
 * BurstAndFly. That builds one sequence per token and joins them into the main sequence it
 * returns. Tokens are spawned while the sequence is being built, not while it plays.
 */
#include "ui_kit/CurrencyTweener.h"

#include "engine/core/GameObject.h"
#include "services/AudioManager.h"

using namespace eng;

namespace {

// Shortens the delay so that delay times count stays within the longest duration. With a longest
// of 1 second, 20 tokens at 0.1 would need 2, so each gets 0.05; 5 tokens need 0.5 and keep 0.1. A
// count of 0 skips the division and returns the delay unchanged.
float Interval(int spawnCount, float interval, float longest) {
    if (spawnCount > 0 && interval * static_cast<float>(spawnCount) > longest)
        return longest / static_cast<float>(spawnCount);
    return interval;
}

Sequence BurstAndFly(SpawnExplodeSpawner& spawner, int spawnCount, float spawnInterval, Transform& spawnRef,
                     ISpawnFlyReceiver& receiver, int32_t toValue, AudioManager* audioManager,
                     AudioClipType spawnClipType, AudioClipType collectClipType) {
    // The receiver has to be a component so that a Ref can follow it; the callbacks run later,
    // when it may be gone. Otherwise the caller gets an empty sequence, without sounds or a value
    // update.
    auto* receiverObject = dynamic_cast<Component*>(&receiver);
    if (!receiverObject) {
        Log::Error("[SpawnTweener] the fly receiver is not a component; nothing flies");
        return Sequence::Create(&spawner);
    }
    Ref<Component> receiverRef(receiverObject);
    Ref<AudioManager> audio(audioManager);
    Ref<Transform> from(&spawnRef);

    Sequence main = Sequence::Create(&spawner);
    main.AppendCallback(&spawner, [audio, spawnClipType] {
        AudioManagerExtension::PlayWithGlobalFallback(audio.Get(), spawnClipType);
    });
    Transform* target = receiver.SpawnFlyTargetTransform();
    // The target position is read once, here, so tokens fly to where it was at build time even if
    // it moves afterwards. A receiver without a target transform is flown to directly.
    Vec3 targetPosition = target ? target->position() : receiverObject->transform().position();
    for (int j = 0; j < spawnCount; ++j) {
        ExplodeSpawnEffect* token = spawner.Spawn();
        // A failed spawn ends the burst with the tokens made so far. With no token at all, only
        // the spawn sound is left and the receiver is never given toValue.
        if (!token) break;
        // Every token exists from the start, so zero scale keeps it unseen while it waits for its
        // turn.
        token->transform().SetLocalScale({0, 0, 0});
        Ref<ExplodeSpawnEffect> tokenRef(token);
        Sequence fly = Sequence::Create(token);
        // Unlike the target, the source position is read when the sequence plays. This comes
        // before the token's wait, so later tokens do not follow a source that moves during the
        // burst.
        fly.AppendCallback(token, [tokenRef, from] {
            if (from) tokenRef->transform().SetPosition(from->position());
        });
        // At a delay of 0.05 the tokens wait 0, 0.05, 0.1 seconds and so on.
        fly.AppendInterval(static_cast<float>(j) * spawnInterval);
        fly.Append(spawner.AnimateExplode(*token));
        fly.Append(token->AnimateFly(targetPosition));
        bool first = j == 0;
        fly.AppendCallback(token, [tokenRef, receiverRef, audio, collectClipType, toValue, first] {
            // The receiver is looked up anew for each call, because the arrival hook or the sound
            // may have destroyed it in between.
            auto receiverNow = [&] { return dynamic_cast<ISpawnFlyReceiver*>(receiverRef.Get()); };
            if (auto* r = receiverNow()) r->OnSpawnFlyReachedTarget();
            AudioManagerExtension::PlayWithGlobalFallback(audio.Get(), collectClipType);
            if (auto* r = receiverNow(); first && r) r->OnSpawnFlyUpdateValue(toValue);
            // Last, as the token's work is done once its arrival has been reported.
            tokenRef->DestroyEffect();
        });
        // The first token is appended after the spawn sound and the others join it, so they all
        // run side by side and only their own waits space them out.
        if (first)
            main.Append(fly);
        else
            main.Join(fly);
    }
    return main;
}

} // namespace

float CurrencyTweener::SpawnInterval(int spawnCount) {
    return Interval(spawnCount, _currencySpawnInterval, _maxCurrencySpawnDuration);
}

Sequence CurrencyTweener::AnimateCurrency(SpawnExplodeSpawner& spawner, int spawnCount, Transform& spawnRef,
                                          CurrencyView& currencyView, int32_t toValue, AudioManager* audioManager,
                                          AudioClipType spawnClipType, AudioClipType collectClipType) {
    return AnimateCurrency(spawner, spawnCount, SpawnInterval(spawnCount), spawnRef, currencyView, toValue,
                           audioManager, spawnClipType, collectClipType);
}

// The given delay is used as it is, without the limit on the whole burst's duration.
Sequence CurrencyTweener::AnimateCurrency(SpawnExplodeSpawner& spawner, int spawnCount, float spawnInterval,
                                          Transform& spawnRef, CurrencyView& currencyView, int32_t toValue,
                                          AudioManager* audioManager, AudioClipType spawnClipType,
                                          AudioClipType collectClipType) {
    return BurstAndFly(spawner, spawnCount, spawnInterval, spawnRef, currencyView, toValue, audioManager,
                       spawnClipType, collectClipType);
}

// The same flight for any receiver, with the delay limited by this tweener's own settings.
Sequence SpawnTweener::AnimateSpawnFly(SpawnExplodeSpawner& spawner, int spawnCount, Transform& spawnRef,
                                       ISpawnFlyReceiver& spawnFlyReceiver, int32_t toValue,
                                       AudioManager* audioManager, AudioClipType spawnClipType,
                                       AudioClipType collectClipType) {
    return AnimateSpawnFly(spawner, spawnCount, Interval(spawnCount, _spawnInterval, _maxSpawnDuration), spawnRef,
                           spawnFlyReceiver, toValue, audioManager, spawnClipType, collectClipType);
}

Sequence SpawnTweener::AnimateSpawnFly(SpawnExplodeSpawner& spawner, int spawnCount, float spawnInterval,
                                       Transform& spawnRef, ISpawnFlyReceiver& spawnFlyReceiver, int32_t toValue,
                                       AudioManager* audioManager, AudioClipType spawnClipType,
                                       AudioClipType collectClipType) {
    return BurstAndFly(spawner, spawnCount, spawnInterval, spawnRef, spawnFlyReceiver, toValue, audioManager,
                       spawnClipType, collectClipType);
}
