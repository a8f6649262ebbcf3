#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/ClipGenerator.h"
#include "engine/audio/MixerOutput.h"
#include "engine/core/Log.h"

namespace eng {

AudioSystem::AudioSystem(Engine& engine) : engine_(engine) {}
AudioSystem::~AudioSystem() = default;

void AudioSystem::RegisterClip(AudioClip clip) {
    if (clip.name.empty()) {
        Log::Warning("[AudioSystem] a clip without a name was not registered");
        return;
    }
    if (device_) device_->Forget(clip.name);
    std::string name = clip.name;
    clips_.insert_or_assign(name, std::move(clip));
}

void AudioSystem::RegisterGeneratedClips() {
    for (AudioClip& c : ClipGenerator::All()) RegisterClip(std::move(c));
}

bool AudioSystem::HasClip(std::string_view name) const { return clips_.find(name) != clips_.end(); }

const AudioClip* AudioSystem::FindClip(std::string_view name) const {
    auto it = clips_.find(name);
    return it == clips_.end() ? nullptr : &it->second;
}

bool AudioSystem::Play(std::string_view clipName, float volumeScale) {
    const AudioClip* clip = FindClip(clipName);
    if (!clip) {
        if (warnedMissing_.emplace(std::string(clipName), true).second)
            Log::Warning("[AudioSystem] no clip named " + std::string(clipName));
        return false;
    }
    // A broken scale from data must not blast or crash: it plays silent.
    float scale = std::isfinite(volumeScale) ? std::max(0.f, volumeScale) : 0.f;
    float volume = std::clamp(scale * listenerVolume_, 0.f, 1.f);
    const TimeState& t = engine_.GetTime();
    played_.push_back({clip->name, scale, volume, t.unscaledTime, t.frameCount});
    if (device_ && volume > 0) device_->Play(*clip, volume);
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
