// The on-screen witness and the view type read from a number.
#include <gtest/gtest.h>

#include "gameplay/WitnessViewTypeExtension.h"

namespace {

TEST(WitnessViewTypeTest, NumbersThatNameNoTypeReadAsUi) {
    struct Case {
        int32_t value;
        WitnessViewType type;
    };
    const Case cases[] = {{100, WitnessViewType::UI}, {200, WitnessViewType::Card}, {150, WitnessViewType::UI},
                          {0, WitnessViewType::UI},   {-200, WitnessViewType::UI}, {201, WitnessViewType::UI}};
    for (const Case& c : cases) EXPECT_EQ(WitnessViewTypeExtension::ToWitnessViewType(c.value), c.type) << c.value;
}

} // namespace
