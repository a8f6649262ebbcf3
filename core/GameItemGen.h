#pragma once
// A reward generator from feature templates: a type, an amount range and
// candidate labels (an empty list means no label).
#include <memory>
#include <string>
#include <vector>

#include "core/GameItem.h"
#include "core/RandomRangeInt.h"

class GameItemGen {
public:
    GameItemType ItemType = GameItemType::None;
    RandomRangeInt IntValueGen;
    std::vector<std::string> StringValueGen;

    GameItemGen() = default;
    GameItemGen(GameItemType type, RandomRangeInt amount, std::vector<std::string> labels = {})
        : ItemType(type), IntValueGen(amount), StringValueGen(std::move(labels)) {}

    // A new item: the amount drawn once, a label picked uniformly (or "").
    GameItemPtr ToGameItem() const;

    void Read(eng::JsonReader& r) {
        r.Read("ItemType", ItemType);
        r.Read("IntValueGen", IntValueGen);
        r.Read("StringValueGen", StringValueGen);
    }
};
