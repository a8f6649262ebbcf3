/*
 * Measures a clip's loudness and serialises it as a WAV image. SaveWav writes the bytes ToWav
 * builds, so the file and the in-memory form are identical.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cmath>
#include <fstream>

namespace eng {
namespace {

void Put16(std::vector<uint8_t>& out, uint32_t v) {
    out.push_back(static_cast<uint8_t>(v & 0xff));
    out.push_back(static_cast<uint8_t>((v >> 8) & 0xff));
}
void Put32(std::vector<uint8_t>& out, uint32_t v) {
    Put16(out, v & 0xffff);
    Put16(out, v >> 16);
}
void PutTag(std::vector<uint8_t>& out, const char* tag) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(tag[i]));
}

} // namespace

float AudioClip::Peak() const {
    float p = 0;
    // A NaN sample loses the comparison inside max and leaves the peak unchanged.
    for (float s : samples) p = std::max(p, std::fabs(s));
    return p;
}

float AudioClip::Rms() const {
    if (samples.empty()) return 0;
    // Summed in double, so that small squares are not lost against a large running total in a long
    // clip.
    double sum = 0;
    for (float s : samples) sum += static_cast<double>(s) * s;
    return static_cast<float>(std::sqrt(sum / samples.size()));
}

std::vector<uint8_t> AudioClip::ToWav() const {
    uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
    uint32_t rate = static_cast<uint32_t>(std::max(1, sampleRate));
    std::vector<uint8_t> out;
    out.reserve(44 + dataBytes);
    PutTag(out, "RIFF");
    // The RIFF size leaves out its own tag and size field: 44 header bytes less 8.
    Put32(out, 36 + dataBytes);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    Put32(out, 16);
    Put16(out, 1);  // PCM
    Put16(out, 1);  // mono
    Put32(out, rate);
    // Bytes per second, then bytes per sample frame and bits per sample; mono 16-bit makes a frame
    // 2 bytes.
    Put32(out, rate * 2);
    Put16(out, 2);
    Put16(out, 16);
    PutTag(out, "data");
    Put32(out, dataBytes);
    for (float s : samples) {
        // Clamping keeps the product within int16_t: 1 gives 32767, -1 gives -32767, and 3 is held
        // at 32767. NaN and infinities become silence.
        float c = std::isfinite(s) ? std::clamp(s, -1.f, 1.f) : 0.f;
        Put16(out, static_cast<uint16_t>(static_cast<int16_t>(std::lround(c * 32767.f))));
    }
    return out;
}

bool AudioClip::SaveWav(const std::filesystem::path& path) const {
    std::vector<uint8_t> bytes = ToWav();
    std::ofstream f(path, std::ios::binary);
    if (!f) return false;
    f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(f);
}

} // namespace eng
