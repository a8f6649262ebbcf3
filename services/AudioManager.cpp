/*
 * Plays short sounds by type: GetClip turns the type into a clip record, Play applies the delay
 * and passes the clip on, and PlayWithGlobalFallback tries a second manager when the first plays
 * nothing.
 */
#include "services/AudioManager.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "services/ManagerLinks.h"

void AudioManager::ApplyValues(const Values& values) {
    _clipsData = values._clipsData;
    _delayPerOneShot = values._delayPerOneShot;
    // The cache holds copies of the old records; pointers from GetClip end here.
    _clipsCache.reset();
}

const AudioClipData* AudioManager::GetClip(AudioClipType clipType) {
    if (!_clipsCache) _clipsCache.emplace();
    auto it = _clipsCache->find(clipType);
    if (it == _clipsCache->end()) {
        std::optional<AudioClipData> found;
        for (const AudioClipData& data : _clipsData) {
            if (data.ClipType == clipType) {
                found = data;
                break;
            }
        }
        // A miss is stored too, as an empty optional, so the list is not searched again.
        it = _clipsCache->emplace(clipType, std::move(found)).first;
    }
    return it->second ? &*it->second : nullptr;
}

bool AudioManager::Play(AudioClipType clipType, bool isCheckDelay) {
    const AudioClipData* data = GetClip(clipType);
    if (!data) return false;
    const double now = eng::Time::time();
    // With a delay of 0.1, a play at 5.00 refuses one at 5.05 but not at 5.20. Refusals leave
    // _lastPlayTime alone, so steady requests still get through.
    if (isCheckDelay && _lastPlayTime && now - *_lastPlayTime < _delayPerOneShot) return false;
    // A record naming a clip the audio system lacks plays nothing, and must
    // not close the gate for the sounds after it.
    if (!eng::Engine::Current().GetService<eng::AudioSystem>().Play(data->Clip, data->VolumeScale)) return false;
    _lastPlayTime = now;
    return true;
}

bool AudioManagerExtension::PlayWithGlobalFallback(AudioManager* audioManager, AudioClipType clipType) {
    if (audioManager && audioManager->Play(clipType, true)) return true;
    ManagerLinks::GameManager* gameManager = ManagerLinks::GetGameManager();
    if (!gameManager) return false;
    AudioManager* global = gameManager->GetAudioManager();
    return global && global->Play(clipType, true);
}
