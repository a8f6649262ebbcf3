/*
 * Synthesises short sound effects by adding notes and noise into a sample buffer. Each effect
 * function sizes a Synth in seconds, layers sounds at chosen start times and ends with Finish,
 * which levels the mix and turns the buffer into a clip. Amplitudes therefore only balance the
 * layers within one clip; they do not set its final loudness. Makers pairs names with these
 * functions so a clip can be made alone, and All runs the whole table.
 */
#include "engine/audio/ClipGenerator.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace eng {
namespace {

constexpr double kTau = 6.283185307179586;
enum class Wave { Sine, Soft, Triangle };

// One clip being mixed. Layers add to what the buffer already holds, and whatever runs past its
// end is cut off. Finish moves the buffer out, so it must be the last call.
struct Synth {
    std::vector<float> buf;
    explicit Synth(double seconds) : buf(static_cast<size_t>(seconds * ClipGenerator::kSampleRate)) {}

    // A note with a short attack and an exponential fade; `glideTo` bends its pitch.
    void Note(double freq, double start, double dur, float amp, Wave wave = Wave::Sine, double glideTo = 0) {
        const double sr = ClipGenerator::kSampleRate, attack = 0.004;
        size_t s0 = static_cast<size_t>(start * sr), n = static_cast<size_t>(dur * sr);
        double phase = 0;
        for (size_t i = 0; i < n && s0 + i < buf.size(); ++i) {
            double t = i / sr;
            double f = glideTo > 0 ? freq + (glideTo - freq) * (t / dur) : freq;
            // The phase is accumulated step by step rather than computed as frequency times time,
            // so a gliding pitch bends smoothly and the wave has no jumps.
            phase += kTau * f / sr;
            double v;
            switch (wave) {
                case Wave::Sine: v = std::sin(phase); break;
                // A square's first two odd harmonics: bright but not harsh.
                case Wave::Soft: v = std::sin(phase) + std::sin(3 * phase) / 3 + std::sin(5 * phase) / 5; break;
                // asin(sin) folds the phase into a triangle between -pi/2 and pi/2; the factor
                // 2/pi scales that to -1..1.
                default: v = 2 / 3.14159265 * std::asin(std::sin(phase)); break;
            }
            // Rises over the first 4 ms while the fade runs across the whole note, which ends at
            // exp(-4), about 2% of full level.
            double env = std::min(1.0, t / attack) * std::exp(-4.0 * t / dur);
            buf[s0 + i] += static_cast<float>(v * env * amp);
        }
    }

    void Noise(double start, double dur, float amp) {
        const double sr = ClipGenerator::kSampleRate;
        size_t s0 = static_cast<size_t>(start * sr), n = static_cast<size_t>(dur * sr);
        // A fixed seed makes the noise, and so the clip, the same on every run.
        uint32_t seed = 0x2545F491u;
        double low = 0;
        for (size_t i = 0; i < n && s0 + i < buf.size(); ++i) {
            seed = seed * 1664525u + 1013904223u;
            // The upper 24 bits of the state, scaled from 0..1 to -1..1.
            double white = (seed >> 8) / double(1 << 24) * 2 - 1;
            double t = static_cast<double>(i) / n;
            // A low-pass that opens and closes: the rush of air going past.
            double cutoff = 0.02 + 0.25 * std::sin(3.14159265 * t);
            // A one-pole low-pass: each sample moves `low` part of the way to the new noise value.
            // The share runs from 0.02 at the ends to 0.27 in the middle, and a larger share lets
            // more high frequencies through.
            low += cutoff * (white - low);
            double env = std::sin(3.14159265 * t);
            buf[s0 + i] += static_cast<float>(low * env * env * amp * 3);
        }
    }

    // Noise struck at once and dying away, bright at first and darker as it
    // fades: a bang heard from afar.
    void Crack(double start, double dur, float amp) {
        const double sr = ClipGenerator::kSampleRate;
        size_t s0 = static_cast<size_t>(start * sr), n = static_cast<size_t>(dur * sr);
        uint32_t seed = 0x9E3779B9u;
        double low = 0;
        for (size_t i = 0; i < n && s0 + i < buf.size(); ++i) {
            seed = seed * 1664525u + 1013904223u;
            double white = (seed >> 8) / double(1 << 24) * 2 - 1;
            double t = static_cast<double>(i) / n;
            // The same filter as in Noise, but its share falls from 0.65 to 0.05, which darkens
            // the sound as it fades.
            low += (0.6 * (1 - t) + 0.05) * (white - low);
            // Full level is reached in 2 ms, about 88 samples; the decay ends at exp(-5), under
            // 1%.
            double env = std::min(1.0, i / (0.002 * sr)) * std::exp(-5.0 * t);
            buf[s0 + i] += static_cast<float>(low * env * amp);
        }
    }

    AudioClip Finish(const char* name) {
        float peak = 0;
        for (float s : buf) peak = std::max(peak, std::fabs(s));
        // Scales the loudest sample to 0.8 whatever the layers added up to. An all-silent buffer
        // gets gain 0 instead of a division by zero.
        float gain = peak > 0 ? 0.8f / peak : 0;
        // At most 5 ms, 220 samples, at each end. The quarter limit keeps the two ramps of a very
        // short clip from meeting, and below four samples there is no ramp.
        const size_t fade = std::min(buf.size() / 4, static_cast<size_t>(0.005 * ClipGenerator::kSampleRate));
        for (size_t i = 0; i < buf.size(); ++i) {
            float g = gain;
            if (i < fade) g *= static_cast<float>(i) / fade;
            if (buf.size() - 1 - i < fade) g *= static_cast<float>(buf.size() - 1 - i) / fade;
            buf[i] *= g;
        }
        return AudioClip{name, ClipGenerator::kSampleRate, std::move(buf)};
    }
};

} // namespace

AudioClip ClipGenerator::Click() {
    Synth s(0.04);
    s.Note(1800, 0, 0.03, 1.f);
    s.Note(3600, 0, 0.015, 0.3f);
    return s.Finish("click");
}

AudioClip ClipGenerator::Coin() {
    Synth s(0.36);
    s.Note(987.77, 0, 0.08, 0.7f, Wave::Soft);
    // Starts 0.01 s before the first note ends, so the two run together without a gap.
    s.Note(1318.51, 0.07, 0.28, 0.8f, Wave::Soft);
    return s.Finish("coin");
}

AudioClip ClipGenerator::Correct() {
    Synth s(0.45);
    s.Note(523.25, 0, 0.18, 0.7f, Wave::Soft);
    s.Note(659.25, 0.09, 0.18, 0.7f, Wave::Soft);
    s.Note(783.99, 0.18, 0.27, 0.8f, Wave::Soft);
    return s.Finish("correct");
}

AudioClip ClipGenerator::Wrong() {
    Synth s(0.42);
    s.Note(233.08, 0, 0.2, 0.8f, Wave::Triangle);
    s.Note(185.0, 0.16, 0.26, 0.8f, Wave::Triangle);
    return s.Finish("wrong");
}

AudioClip ClipGenerator::Win() {
    Synth s(1.1);
    const double notes[] = {523.25, 659.25, 783.99, 1046.5};
    // Steps of 0.12 s under notes of 0.22 s, so each rings into the next. The closing pair starts
    // at 0.36 s and fills the buffer to 1.1 s.
    for (int i = 0; i < 3; ++i) s.Note(notes[i], i * 0.12, 0.22, 0.6f, Wave::Soft);
    s.Note(notes[3], 0.36, 0.74, 0.8f, Wave::Soft);
    s.Note(notes[2] / 2, 0.36, 0.74, 0.35f, Wave::Sine);  // a low fifth under the last note
    return s.Finish("win");
}

AudioClip ClipGenerator::Lose() {
    Synth s(1.0);
    const double notes[] = {392.0, 369.99, 349.23, 329.63};
    // The last note is held longer: 0.6 + 0.4 reaches the buffer's 1.0 s exactly.
    for (int i = 0; i < 4; ++i) s.Note(notes[i], i * 0.2, i == 3 ? 0.4 : 0.24, 0.7f, Wave::Triangle);
    return s.Finish("lose");
}

AudioClip ClipGenerator::Pop() {
    Synth s(0.09);
    // The pitch climbs evenly from 400 to 900 Hz, passing 650 Hz at 0.04 s.
    s.Note(400, 0, 0.08, 1.f, Wave::Sine, 900);
    return s.Finish("pop");
}

AudioClip ClipGenerator::Whoosh() {
    Synth s(0.38);
    s.Noise(0, 0.38, 1.f);
    return s.Finish("whoosh");
}

AudioClip ClipGenerator::Sparkle() {
    Synth s(0.42);
    const double notes[] = {1567.98, 2093.0, 2637.02, 3135.96};
    for (int i = 0; i < 4; ++i) s.Note(notes[i], i * 0.05, 0.26, 0.6f, Wave::Sine);
    return s.Finish("sparkle");
}

AudioClip ClipGenerator::Flip() {
    Synth s(0.1);
    s.Noise(0, 0.08, 1.f);
    s.Note(2400, 0.06, 0.03, 0.25f);  // the card landing
    return s.Finish("flip");
}

AudioClip ClipGenerator::Knock() {
    Synth s(0.16);
    s.Note(190, 0, 0.14, 1.f, Wave::Triangle, 120);
    s.Note(1100, 0, 0.02, 0.35f);  // the strike itself
    return s.Finish("knock");
}

AudioClip ClipGenerator::Whistle() {
    Synth s(0.55);
    s.Note(700, 0, 0.55, 0.9f, Wave::Sine, 2100);
    s.Noise(0, 0.55, 0.25f);
    return s.Finish("whistle");
}

AudioClip ClipGenerator::Burst() {
    Synth s(0.7);
    s.Crack(0, 0.7, 1.f);
    s.Note(70, 0, 0.3, 0.5f, Wave::Sine, 45);  // the thump under the crack
    return s.Finish("burst");
}

const std::vector<std::pair<std::string_view, AudioClip (*)()>>& ClipGenerator::Makers() {
    // Built on the first call and kept for the process, so the returned reference stays valid.
    // Each name here matches the one its function gives to Finish, so clips from All carry the
    // table's names.
    static const std::vector<std::pair<std::string_view, AudioClip (*)()>> makers = {
        {"click", Click}, {"coin", Coin},       {"correct", Correct}, {"wrong", Wrong}, {"win", Win},
        {"lose", Lose},   {"pop", Pop},         {"whoosh", Whoosh},   {"sparkle", Sparkle}, {"flip", Flip},
        {"knock", Knock}, {"whistle", Whistle}, {"burst", Burst},
    };
    return makers;
}

std::vector<AudioClip> ClipGenerator::All() {
    std::vector<AudioClip> out;
    for (auto& [name, make] : Makers()) out.push_back(make());
    return out;
}

} // namespace eng
