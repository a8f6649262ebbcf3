/*
 * Keeps clips by name, records each accepted play and passes audible ones to a device if one is
 * open. A registered entry holds either samples or a maker function, and FindClip turns the second
 * into the first on demand. The device caches sounds by clip name, so registering a name again
 * first makes the device forget the old sound.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/ClipGenerator.h"
#include "engine/audio/MixerOutput.h"
#include "engine/core/Log.h"

namespace eng {

AudioSystem::AudioSystem(Engine& engine) : engine_(engine) {}
// Defined here because the header only forward-declares MixerOutput, which unique_ptr needs
// complete to delete.
AudioSystem::~AudioSystem() = default;

void AudioSystem::RegisterClip(AudioClip clip) {
    if (clip.name.empty()) {
        Log::Warning("[AudioSystem] a clip without a name was not registered");
        return;
    }
    if (device_) device_->Forget(clip.name);
    // Copied out first: the clip, name included, is moved from in the same call that passes the
    // key.
    std::string name = clip.name;
    clips_.insert_or_assign(name, Entry{std::move(clip), nullptr});
}

void AudioSystem::RegisterClip(std::string name, AudioClip (*make)()) {
    if (name.empty() || !make) {
        Log::Warning("[AudioSystem] a clip without a name or maker was not registered");
        return;
    }
    if (device_) device_->Forget(name);
    clips_.insert_or_assign(std::move(name), Entry{std::nullopt, make});
}

void AudioSystem::RegisterGeneratedClips() {
    for (auto& [name, make] : ClipGenerator::Makers()) RegisterClip(std::string(name), make);
}

bool AudioSystem::HasClip(std::string_view name) const { return clips_.find(name) != clips_.end(); }

const AudioClip* AudioSystem::FindClip(std::string_view name) {
    auto it = clips_.find(name);
    if (it == clips_.end()) return nullptr;
    Entry& e = it->second;
    if (!e.clip) {
        e.clip = e.make();
        // The map key overrides the maker's own name, so the device caches the clip under the name
        // that RegisterClip later passes to Forget.
        e.clip->name = it->first;
    }
    return &*e.clip;
}

int AudioSystem::ClipsInMemory() const {
    int n = 0;
    for (const auto& [name, e] : clips_) n += e.clip.has_value();
    return n;
}

bool AudioSystem::Play(std::string_view clipName, float volumeScale) {
    auto it = clips_.find(clipName);
    if (it == clips_.end()) {
        // emplace succeeds only for a name not warned about before.
        if (warnedMissing_.emplace(std::string(clipName), true).second)
            Log::Warning("[AudioSystem] no clip named " + std::string(clipName));
        return false;
    }
    // A broken scale from data must not blast or crash: it plays silent.
    float scale = std::isfinite(volumeScale) ? std::max(0.f, volumeScale) : 0.f;
    // A scale of 3 at listener volume 0.5 is recorded as 3 and heard as 1, not 1.5.
    float volume = std::clamp(scale * listenerVolume_, 0.f, 1.f);
    const TimeState& t = engine_.GetTime();
    played_.push_back({it->first, scale, volume, t.unscaledTime, t.frameCount});
    // A silent play is still recorded but does not make the clip's samples. FindClip cannot return
    // null here, as the name was found above.
    if (device_ && volume > 0) device_->Play(*FindClip(clipName), volume);
    return true;
}

void AudioSystem::SetListenerVolume(float volume) {
    if (!std::isfinite(volume)) {
        Log::Warning("[AudioSystem] ignored a listener volume that is not a number");
        return;
    }
    listenerVolume_ = std::clamp(volume, 0.f, 1.f);
}

bool AudioSystem::OpenDevice() {
    if (!device_) device_ = std::make_unique<MixerOutput>();
    if (device_->Open()) return true;
    // Dropped on failure, so a device that did not open is not handed sounds by Play.
    device_.reset();
    return false;
}

void AudioSystem::CloseDevice() { device_.reset(); }

bool AudioSystem::DeviceOpen() const { return device_ && device_->IsOpen(); }

std::vector<std::string> AudioSystem::PlayedNames() const {
    std::vector<std::string> out;
    for (const PlayedSound& p : played_) out.push_back(p.clip);
    return out;
}

} // namespace eng
