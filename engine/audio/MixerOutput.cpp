/*
 * Plays clips through SDL_mixer, which is loaded at run time instead of linked. Open loads the
 * library, starts SDL audio and opens the device; Play converts a clip to a mixer chunk on first
 * use and caches it by clip name; Close undoes all of this except the library load. Chunks are
 * cached only while the device is open, and an open device implies a loaded library, which is why
 * the methods use g_mixer without a null check.
 */
#include "engine/audio/MixerOutput.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace eng {
namespace {

// SDL_mixer and the codecs it pulls in are loaded only when a device opens,
// so a run that plays nothing never maps them.
struct MixerLibrary {
    void* handle = nullptr;
    decltype(&Mix_OpenAudio) OpenAudio = nullptr;
    decltype(&Mix_AllocateChannels) AllocateChannels = nullptr;
    decltype(&Mix_HaltChannel) HaltChannel = nullptr;
    decltype(&Mix_FreeChunk) FreeChunk = nullptr;
    decltype(&Mix_CloseAudio) CloseAudio = nullptr;
    decltype(&Mix_Playing) Playing = nullptr;
    decltype(&Mix_GetChunk) GetChunk = nullptr;
    decltype(&Mix_LoadWAV_RW) LoadWAV_RW = nullptr;
    decltype(&Mix_PlayChannelTimed) PlayChannelTimed = nullptr;
    decltype(&Mix_Volume) Volume = nullptr;
};

const char* const kMixerNames[] = {
#if defined(_WIN32)
    "SDL2_mixer.dll",
#elif defined(__APPLE__)
    "libSDL2_mixer-2.0.0.dylib", "libSDL2_mixer.dylib",
#else
    "libSDL2_mixer-2.0.so.0", "libSDL2_mixer.so",
#endif
};

// Set only once every function below has been found, so a non-null value means the whole table is
// usable.
MixerLibrary* g_mixer = nullptr;

// Null (logged) when the library or one of its functions is missing. Kept
// for the process once loaded: unloading it under a live device is unsafe.
MixerLibrary* LoadMixer() {
    if (g_mixer) return g_mixer;
    void* handle = nullptr;
    for (const char* name : kMixerNames)
        if ((handle = SDL_LoadObject(name))) break;
    if (!handle) {
        Log::Warning(std::string("[MixerOutput] no SDL_mixer library: ") + SDL_GetError());
        return nullptr;
    }
    static MixerLibrary lib;
    lib.handle = handle;
    bool ok = true;
    // Each pointer takes its type from the SDL_mixer header through decltype, so only the name
    // string has to be kept in step with the member. Lookups go on after a miss, and `ok`
    // remembers it.
    auto load = [&](auto& fn, const char* name) {
        fn = reinterpret_cast<std::remove_reference_t<decltype(fn)>>(SDL_LoadFunction(handle, name));
        ok = ok && fn != nullptr;
    };
    load(lib.OpenAudio, "Mix_OpenAudio");
    load(lib.AllocateChannels, "Mix_AllocateChannels");
    load(lib.HaltChannel, "Mix_HaltChannel");
    load(lib.FreeChunk, "Mix_FreeChunk");
    load(lib.CloseAudio, "Mix_CloseAudio");
    load(lib.Playing, "Mix_Playing");
    load(lib.GetChunk, "Mix_GetChunk");
    load(lib.LoadWAV_RW, "Mix_LoadWAV_RW");
    load(lib.PlayChannelTimed, "Mix_PlayChannelTimed");
    load(lib.Volume, "Mix_Volume");
    if (!ok) {
        Log::Warning("[MixerOutput] the SDL_mixer library lacks functions we use");
        // Nothing has been called through the table yet, so the library can still be unloaded; a
        // later Open starts the search again.
        SDL_UnloadObject(handle);
        return nullptr;
    }
    return g_mixer = &lib;
}

} // namespace

bool MixerOutput::LibraryLoaded() { return g_mixer != nullptr; }

MixerOutput::~MixerOutput() { Close(); }

bool MixerOutput::Open() {
    if (open_) return true;
    MixerLibrary* mix = LoadMixer();
    if (!mix) return false;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(std::string("[MixerOutput] no audio: ") + SDL_GetError());
        return false;
    }
    // 44.1 kHz, signed 16-bit, stereo, with buffers of 1024 sample frames, about 23 ms each.
    if (mix->OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        Log::Warning(std::string("[MixerOutput] cannot open the audio device: ") + SDL_GetError());
        // Balances the SDL_InitSubSystem above, which SDL counts; without it a failed open would
        // leave audio initialised.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    mix->AllocateChannels(kChannels);
    open_ = true;
    return true;
}

void MixerOutput::Close() {
    if (!open_) return;
    // Playback stops before the chunks are freed, and the chunks are freed before the mixer
    // closes. -1 means all channels.
    g_mixer->HaltChannel(-1);
    for (auto& [name, chunk] : chunks_)
        if (chunk) g_mixer->FreeChunk(chunk);
    chunks_.clear();
    g_mixer->CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    open_ = false;
}

// Drops the cached chunk so that the next Play converts the clip afresh; without this, a clip
// registered again under the same name would keep its old sound.
void MixerOutput::Forget(const std::string& clipName) {
    auto it = chunks_.find(clipName);
    if (it == chunks_.end()) return;
    if (it->second) {
        // A chunk may still be playing; stop those channels before freeing it.
        for (int ch = 0; ch < kChannels; ++ch)
            if (g_mixer->Playing(ch) && g_mixer->GetChunk(ch) == it->second) g_mixer->HaltChannel(ch);
        g_mixer->FreeChunk(it->second);
    }
    chunks_.erase(it);
}

bool MixerOutput::Play(const AudioClip& clip, float volume) {
    if (!open_) return false;
    auto it = chunks_.find(clip.name);
    if (it == chunks_.end()) {
        std::vector<uint8_t> wav = clip.ToWav();
        // Converted to the device's format on load.
        Mix_Chunk* chunk = g_mixer->LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1);
        if (!chunk) Log::Warning("[MixerOutput] cannot load clip " + clip.name + ": " + SDL_GetError());
        // A failed load is cached as null too, so the clip is neither converted nor logged again
        // until Forget or Close.
        it = chunks_.emplace(clip.name, chunk).first;
    }
    if (!it->second) return false;
    // Takes the first free channel, plays once without a time limit, and gives -1 when all
    // channels are busy.
    int channel = g_mixer->PlayChannelTimed(-1, it->second, 0, -1);
    if (channel < 0) return false;
    // Volume belongs to the channel and outlasts the sound, so it is set on every play. A volume
    // of 0.5 becomes 64 of 128.
    g_mixer->Volume(channel, static_cast<int>(std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME)));
    return true;
}

int MixerOutput::PlayingChannels() const { return open_ ? g_mixer->Playing(-1) : 0; }

} // namespace eng
