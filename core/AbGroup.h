#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

enum class AbGroup : int32_t {
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
};

// "A" for AbGroup::A.
std::string AbGroupName(AbGroup group);
// The member named exactly by `text` (one capital letter), else nullopt.
std::optional<AbGroup> ParseAbGroup(std::string_view text);
