/*
 * Converts groups to and from their letters by distance from 'A': C is 2, and 2 gives "C".
 */
#include "core/AbGroup.h"

std::string AbGroupName(AbGroup group) {
    int n = static_cast<int>(group);
    // A value outside the letters becomes its number, so 26 gives "26", which ParseAbGroup
    // rejects.
    if (n < 0 || n > 25) return std::to_string(n);
    return std::string(1, static_cast<char>('A' + n));
}

std::optional<AbGroup> ParseAbGroup(std::string_view text) {
    if (text.size() != 1 || text[0] < 'A' || text[0] > 'Z') return std::nullopt;
    return static_cast<AbGroup>(text[0] - 'A');
}
