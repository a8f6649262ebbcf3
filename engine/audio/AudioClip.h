#pragma once
// A short sound in memory: mono float samples in -1..1.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace eng {

struct AudioClip {
    std::string name;
    int sampleRate = 44100;
    std::vector<float> samples;

    double Duration() const { return sampleRate > 0 ? static_cast<double>(samples.size()) / sampleRate : 0; }
    float Peak() const;
    float Rms() const;
    // 16-bit mono PCM in a RIFF/WAVE container.
    std::vector<uint8_t> ToWav() const;
    bool SaveWav(const std::filesystem::path& path) const;
};

} // namespace eng
