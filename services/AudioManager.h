#pragma once
// One-shot sound effects by type. A manager resolves each type once through
// the clip records of its template and plays the clip on the engine's audio
// system; its delay gate keeps a burst of requests (a fly effect asks once
// per token) from stacking up. Several screens hold their own manager;
// AudioManagerExtension::PlayWithGlobalFallback falls back to the game
// manager's.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/AudioClipType.h"
#include "engine/core/Component.h"
#include "engine/core/Json.h"

// One clip record of a manager's template.
struct AudioClipData {
    std::string Name;  // an editor label; never used for lookup
    AudioClipType ClipType = AudioClipType::ButtonClick;
    std::string Clip;  // the clip's name in the engine's audio system
    float VolumeScale = 1;

    void Read(eng::JsonReader& r) {
        r.Read("Name", Name);
        r.Read("ClipType", ClipType);
        r.Read("Clip", Clip);
        r.Read("VolumeScale", VolumeScale);
    }
};

class AudioManager : public eng::Component {
public:
    struct Values {
        std::vector<AudioClipData> _clipsData;
        float _delayPerOneShot = 0;
        void Read(eng::JsonReader& r) {
            r.Read("_clipsData", _clipsData);
            r.Read("_delayPerOneShot", _delayPerOneShot);
        }
    };
    void ApplyValues(const Values& values);

    // Plays the type's clip once, overlapping whatever is playing; true when
    // it played. With `isCheckDelay` a play within `_delayPerOneShot` seconds
    // of game time after the last one is refused; the first play of a manager
    // always passes.
    bool Play(AudioClipType clipType, bool isCheckDelay);
    // The first record of the type, or null; the template list is read once
    // per type for the life of the manager.
    const AudioClipData* GetClip(AudioClipType clipType);

private:
    std::vector<AudioClipData> _clipsData;
    float _delayPerOneShot = 0;
    // Game time of the last play; none before the first, so a long delay can
    // never hold back the first sound.
    std::optional<double> _lastPlayTime;
    std::optional<std::map<AudioClipType, std::optional<AudioClipData>>> _clipsCache;
};

class AudioManagerExtension {
public:
    // Plays on `audioManager` (which may be null), else on the game manager's
    // audio manager; false when neither played. A sound refused by the local
    // gate gets one more try behind the game manager's own gate.
    static bool PlayWithGlobalFallback(AudioManager* audioManager, AudioClipType clipType);
};
