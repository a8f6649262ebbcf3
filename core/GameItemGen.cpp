/*
 * Turns a generator into one new item, drawing the amount first and then a label.
 */
#include "core/GameItemGen.h"

#include "engine/core/Random.h"

GameItemPtr GameItemGen::ToGameItem() const {
    int32_t amount = IntValueGen.Get();
    std::string label;
    // With no candidates the label draw is skipped altogether.
    if (!StringValueGen.empty())
        label = StringValueGen[static_cast<size_t>(eng::Random::Shared().Range(0, static_cast<int>(StringValueGen.size())))];
    return std::make_shared<GameItem>(ItemType, amount, std::move(label));
}
