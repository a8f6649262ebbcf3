#pragma once
// One-shot sounds by name, with a volume scale per play and a global
// listener volume. Every play is recorded ("which sounds played, in what
// order, how loud"), so headless runs and tests hear nothing and can still
// check; a real device is only used after OpenDevice(). Generated clips are
// synthesised when first needed (a device plays them, or FindClip asks), so
// a run that plays into no device makes none.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Engine.h"

namespace eng {

class MixerOutput;

struct PlayedSound {
    std::string clip;
    float volumeScale = 1;  // as asked
    float volume = 1;       // what was heard: scale times listener volume, 0..1
    double time = 0;        // unscaled game seconds
    int64_t frame = 0;
};

class AudioSystem : public EngineService {
public:
    explicit AudioSystem(Engine& engine);
    ~AudioSystem() override;

    // A later clip with the same name replaces the earlier one.
    void RegisterClip(AudioClip clip);
    // `make` (a plain function: it keeps no state) runs once, the first time
    // the clip's samples are needed.
    void RegisterClip(std::string name, AudioClip (*make)());
    // Our generated effects (ClipGenerator::All), made on first use.
    void RegisterGeneratedClips();
    bool HasClip(std::string_view name) const;
    // Makes the clip's samples if they are not made yet.
    const AudioClip* FindClip(std::string_view name);
    // Clips whose samples exist now.
    int ClipsInMemory() const;

    // False (logged once per name) for an unknown clip. One-shots overlap.
    bool Play(std::string_view clipName, float volumeScale = 1);

    void SetListenerVolume(float volume);
    float ListenerVolume() const { return listenerVolume_; }

    bool OpenDevice();
    void CloseDevice();
    bool DeviceOpen() const;
    MixerOutput* Device() { return device_.get(); }

    const std::vector<PlayedSound>& Played() const { return played_; }
    std::vector<std::string> PlayedNames() const;
    void ClearPlayed() { played_.clear(); }

private:
    struct Entry {
        std::optional<AudioClip> clip;
        AudioClip (*make)();
    };

    Engine& engine_;
    std::map<std::string, Entry, std::less<>> clips_;
    std::map<std::string, bool, std::less<>> warnedMissing_;
    std::vector<PlayedSound> played_;
    float listenerVolume_ = 1;
    std::unique_ptr<MixerOutput> device_;
};

} // namespace eng
