#include "engine/audio/MixerOutput.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace eng {

MixerOutput::~MixerOutput() { Close(); }

bool MixerOutput::Open() {
    if (open_) return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(std::string("[MixerOutput] no audio: ") + SDL_GetError());
        return false;
    }
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        Log::Warning(std::string("[MixerOutput] cannot open the audio device: ") + Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(kChannels);
    open_ = true;
    return true;
}

void MixerOutput::Close() {
    if (!open_) return;
    Mix_HaltChannel(-1);
    for (auto& [name, chunk] : chunks_)
        if (chunk) Mix_FreeChunk(chunk);
    chunks_.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    open_ = false;
}

void MixerOutput::Forget(const std::string& clipName) {
    auto it = chunks_.find(clipName);
    if (it == chunks_.end()) return;
    if (it->second) {
        // A chunk may still be playing; stop those channels before freeing it.
        for (int ch = 0; ch < kChannels; ++ch)
            if (Mix_Playing(ch) && Mix_GetChunk(ch) == it->second) Mix_HaltChannel(ch);
        Mix_FreeChunk(it->second);
    }
    chunks_.erase(it);
}

bool MixerOutput::Play(const AudioClip& clip, float volume) {
    if (!open_) return false;
    auto it = chunks_.find(clip.name);
    if (it == chunks_.end()) {
        std::vector<uint8_t> wav = clip.ToWav();
        // Converted to the device's format on load.
        Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1);
        if (!chunk) Log::Warning("[MixerOutput] cannot load clip " + clip.name + ": " + Mix_GetError());
        it = chunks_.emplace(clip.name, chunk).first;
    }
    if (!it->second) return false;
    int channel = Mix_PlayChannel(-1, it->second, 0);
    if (channel < 0) return false;
    Mix_Volume(channel, static_cast<int>(std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME)));
    return true;
}

int MixerOutput::PlayingChannels() const { return open_ ? Mix_Playing(-1) : 0; }

} // namespace eng
