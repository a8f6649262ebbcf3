#pragma once
// The host-platform actions the game rewards or offers.
#include <cstdint>

enum class PlatformFeaturesType : int32_t { None = 0, DeskTop = 1, SideBar = 2, Share = 3, Favorite = 4, FeedBack = 5 };

constexpr bool JsonEnumValid(PlatformFeaturesType v) {
    return static_cast<int32_t>(v) >= 0 && static_cast<int32_t>(v) <= 5;
}

// "DeskTop", "SideBar", ...
const char* ToString(PlatformFeaturesType type);
