#pragma once
// The game's sound effects, synthesised from tones and envelopes on first
// use, so we ship no recorded audio. Each starts and ends in silence (no
// clicks at the edges) and peaks below full scale.
#include <string_view>
#include <utility>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace eng {

class ClipGenerator {
public:
    static constexpr int kSampleRate = 44100;

    static AudioClip Click();
    static AudioClip Coin();
    static AudioClip Correct();
    static AudioClip Wrong();
    static AudioClip Win();
    static AudioClip Lose();
    static AudioClip Pop();
    static AudioClip Whoosh();
    static AudioClip Sparkle();
    static AudioClip Flip();
    static AudioClip Knock();
    static AudioClip Whistle();
    static AudioClip Burst();
    // All of the above, named "click", "coin", "correct", "wrong", "win",
    // "lose", "pop", "whoosh", "sparkle", "flip", "knock", "whistle" and
    // "burst".
    static std::vector<AudioClip> All();
    // The same clips as names and the functions that make them, unmade.
    static const std::vector<std::pair<std::string_view, AudioClip (*)()>>& Makers();
};

} // namespace eng
