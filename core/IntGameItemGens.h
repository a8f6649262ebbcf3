/*
 * Ties one integer and a name to a list of item generators, filled by the constructor or from
 * JSON.
 */
#pragma once
// Generators keyed by an integer (a milestone), for progression rewards.
#include <string>
#include <vector>

#include "core/GameItemGen.h"

class IntGameItemGens {
public:
    std::string DataName;
    int32_t IntValue = 0;
    // Holds generators, not finished items: amounts and labels are drawn when ToGameItem is
    // called.
    std::vector<GameItemGen> ItemGens;

    IntGameItemGens() = default;
    IntGameItemGens(std::string dataName, int32_t intValue, std::vector<GameItemGen> itemGens)
        : DataName(std::move(dataName)), IntValue(intValue), ItemGens(std::move(itemGens)) {}

    void Read(eng::JsonReader& r) {
        r.Read("DataName", DataName);
        r.Read("IntValue", IntValue);
        r.Read("ItemGens", ItemGens);
    }
};
