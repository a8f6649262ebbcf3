/*
 * Scales an item's amount through a 64-bit product, so 2000000000 times 2 ends at 2147483647
 * instead of overflowing.
 */
#include "core/GameItem.h"

#include <algorithm>
#include <limits>

void GameItem::Multiply(int32_t factor) {
    int64_t product = static_cast<int64_t>(IntValue) * factor;
    IntValue = static_cast<int32_t>(std::clamp<int64_t>(product, std::numeric_limits<int32_t>::min(),
                                                        std::numeric_limits<int32_t>::max()));
}
