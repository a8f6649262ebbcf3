#pragma once
// How many tokens a reward flies, shared by the popups that fly rewards: a
// few for small amounts, capped for large ones.
#include <algorithm>
#include <cstdint>

class RewardTokenCount {
public:
    // max(5, min(coins / 25, 50))
    static int Coins(int32_t coins) { return std::max(5, std::min(coins / 25, 50)); }
    // max(5, min(hammers / 10, 20))
    static int Hammers(int32_t hammers) { return std::max(5, std::min(hammers / 10, 20)); }
};
