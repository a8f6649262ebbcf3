#pragma once
// An amount of one item type, with an optional label that item views show
// instead of the amount. Shared by reference: rewards, costs and inventory
// changes pass as GameItemList, and whoever holds the list sees label changes.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/GameItemType.h"
#include "engine/core/Json.h"

class GameItem {
public:
    GameItemType ItemType = GameItemType::None;
    int32_t IntValue = 0;
    std::string StringValue;

    GameItem() = default;
    GameItem(GameItemType type, int32_t amount) : ItemType(type), IntValue(amount) {}
    GameItem(GameItemType type, std::string label) : ItemType(type), StringValue(std::move(label)) {}
    GameItem(GameItemType type, int32_t amount, std::string label)
        : ItemType(type), IntValue(amount), StringValue(std::move(label)) {}
    GameItem(const GameItem& other) = default;
    GameItem& operator=(const GameItem& other) = default;

    // In place; saturates instead of wrapping past the 32-bit range.
    void Multiply(int32_t factor);
    void SetStringValue(std::string text) { StringValue = std::move(text); }

    bool operator==(const GameItem&) const = default;

    void Read(eng::JsonReader& r) {
        r.Read("ItemType", ItemType);
        r.Read("IntValue", IntValue);
        r.Read("StringValue", StringValue);
    }
};

using GameItemPtr = std::shared_ptr<GameItem>;
using GameItemList = std::vector<GameItemPtr>;
