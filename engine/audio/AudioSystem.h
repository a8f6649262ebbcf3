#pragma once
// One-shot sounds by name, with a volume scale per play and a global
// listener volume. Every play is recorded ("which sounds played, in what
// order, how loud"), so headless runs and tests hear nothing and can still
// check; a real device is only used after OpenDevice().
#include <map>
#include <memory>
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
    // Our generated effects (ClipGenerator::All).
    void RegisterGeneratedClips();
    bool HasClip(std::string_view name) const;
    const AudioClip* FindClip(std::string_view name) const;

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
    Engine& engine_;
    std::map<std::string, AudioClip, std::less<>> clips_;
    std::map<std::string, bool, std::less<>> warnedMissing_;
    std::vector<PlayedSound> played_;
    float listenerVolume_ = 1;
    std::unique_ptr<MixerOutput> device_;
};

} // namespace eng
