#pragma once
// Plays clips through SDL_mixer, each on a free channel so that one-shots
// overlap. Opening fails cleanly when there is no audio device. The library
// itself is loaded by the first Open, so a run without sound never maps it.
#include <map>
#include <string>

#include "engine/audio/AudioClip.h"

struct Mix_Chunk;

namespace eng {

class MixerOutput {
public:
    static constexpr int kChannels = 32;

    MixerOutput() = default;
    ~MixerOutput();
    MixerOutput(const MixerOutput&) = delete;
    MixerOutput& operator=(const MixerOutput&) = delete;

    // True once a device was asked for and SDL_mixer was found.
    static bool LibraryLoaded();

    bool Open();
    void Close();
    bool IsOpen() const { return open_; }
    // `volume` 0..1; false when the clip could not be loaded or no channel is free.
    bool Play(const AudioClip& clip, float volume);
    int PlayingChannels() const;
    // Drops the loaded copy of a clip that was replaced.
    void Forget(const std::string& clipName);

private:
    bool open_ = false;
    std::map<std::string, Mix_Chunk*> chunks_;
};

} // namespace eng
