#pragma once
// The witness view type of a stored or remote number.
#include <cstdint>

#include "level/WitnessViewType.h"

class WitnessViewTypeExtension {
public:
    // The number's type when it names one (100, 200), else UI.
    static WitnessViewType ToWitnessViewType(int32_t value) {
        const auto type = static_cast<WitnessViewType>(value);
        return JsonEnumValid(type) ? type : WitnessViewType::UI;
    }
};
