#pragma once
// The advert network bridge's shared kinds, named inside their classes as
// ROVudedEvuvudera::VideoType and HNUnionSDKListener::ADStateCode,
// ::CustomEventID and ::AndroidMethod. Their member names are the texts of
// the network's messages and method names.
#include <cstdint>
#include <string>

namespace Brelith {

enum class HNUnionVideoType : int32_t {
    ScreenOpen = 0,
    Reward = 1,
    Insert1 = 2,
    Insert2 = 3,
    FullScreen = 4,
    MessageFlow = 5,
    MessageFlow2 = 6,
    Banner = 7,
};

enum class HNUnionADStateCode : int32_t {
    onAdShow = 0,
    onAdFailed = 1,
    onAdReady = 2,
    onAdClick = 3,
    onAdDismissed = 4,
    onAdReward = 5,
};

enum class HNUnionCustomEventID : int32_t { AD_0 = 0, AD_1 = 1, AD_2 = 2, AD_3 = 3 };

enum class HNUnionAndroidMethod : int32_t {
    ShowRewardVideoAd = 0,
    ShowInterstitialAd1 = 1,
    ShowInterstitialAd2 = 2,
    ShowFullVideoAd = 3,
    SetFeedShow = 4,
    SetFeed2Show = 5,
    SetBannerShow = 6,
    // Whether the network has a rewarded video loaded (a result, no message).
    IsRewardVideoReady = 7,
};

const char* ToString(HNUnionVideoType type);
const char* ToString(HNUnionADStateCode code);
const char* ToString(HNUnionCustomEventID id);
const char* ToString(HNUnionAndroidMethod method);
// Exact member names only; false leaves `out` alone.
bool TryParse(const std::string& name, HNUnionVideoType& out);
bool TryParse(const std::string& name, HNUnionADStateCode& out);

} // namespace Brelith
