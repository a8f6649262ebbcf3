/*
 * Converts the bridge's enum values to the texts used by the network and, for video types and
 * states, back again. One table per enum holds the names, and the two templates use the enum's
 * number as the index, so both directions agree as long as table and enum keep the same order.
 */
#include "platform_sdk/HNUnionTypes.h"

#include <array>
#include <string_view>

namespace Brelith {

namespace {

// Position is meaning: entry 3, "Insert2", is the name of the value 3. A new enum value needs its
// text at the same index and a larger array size. No slot may stay unfilled, since Parse builds a
// string_view from each pointer.
constexpr std::array<const char*, 8> kVideoTypes = {"ScreenOpen", "Reward",     "Insert1",      "Insert2",
                                                    "FullScreen", "MessageFlow", "MessageFlow2", "Banner"};
constexpr std::array<const char*, 6> kStates = {"onAdShow",  "onAdFailed",    "onAdReady",
                                                "onAdClick", "onAdDismissed", "onAdReward"};
constexpr std::array<const char*, 4> kEventIds = {"AD_0", "AD_1", "AD_2", "AD_3"};
constexpr std::array<const char*, 8> kMethods = {"ShowRewardVideoAd", "ShowInterstitialAd1", "ShowInterstitialAd2",
                                                 "ShowFullVideoAd",   "SetFeedShow",         "SetFeed2Show",
                                                 "SetBannerShow",     "IsRewardVideoReady"};

template <size_t N, class E>
const char* NameOf(const std::array<const char*, N>& names, E value) {
    // A negative value becomes a huge size_t in the cast, so the one bound check catches it too;
    // out-of-range values give an empty text, never null.
    auto i = static_cast<size_t>(value);
    return i < N ? names[i] : "";
}

template <size_t N, class E>
bool Parse(const std::array<const char*, N>& names, const std::string& text, E& out) {
    for (size_t i = 0; i < N; ++i)
        if (text == std::string_view(names[i])) {
            out = static_cast<E>(i);
            return true;
        }
    return false;
}

} // namespace

const char* ToString(HNUnionVideoType type) { return NameOf(kVideoTypes, type); }
const char* ToString(HNUnionADStateCode code) { return NameOf(kStates, code); }
const char* ToString(HNUnionCustomEventID id) { return NameOf(kEventIds, id); }
const char* ToString(HNUnionAndroidMethod method) { return NameOf(kMethods, method); }
bool TryParse(const std::string& name, HNUnionVideoType& out) { return Parse(kVideoTypes, name, out); }
bool TryParse(const std::string& name, HNUnionADStateCode& out) { return Parse(kStates, name, out); }

} // namespace Brelith
