#pragma once
// The advert facade. Rewarded videos, interstitials and the banner go to the
// advert network through its bridge (ROVudedEvuvudera); with the debug switch
// on, rewarded videos and the banner are fakes instead. Main thread only.
//
// A rewarded video ends exactly once for its caller: completed (close true,
// or the count after adding one), closed early or failed (close false, the
// count unchanged, or the error callback when one was given). Only one video
// is pending at a time: a request made while one is pending is refused at
// once and the pending one is kept. A video the network never answers is
// given up as failed after RewardedVideoAnswerTimeLimit seconds of unscaled
// time; once the network has shown it, it stays pending until it ends.
#include <cstdint>
#include <string>

#include "engine/core/Delegate.h"
#include "engine/core/Routine.h"
#include "platform_sdk/IAATracking.h"

namespace Brelith::IAA {

inline constexpr const char* Tag = "[BR.IAA]";
// Seconds between two load attempts of a failed advert.
inline constexpr float AdLoadInterval = 1.0f;
// Unscaled seconds a rewarded video may wait for the network's first reply.
inline constexpr float RewardedVideoAnswerTimeLimit = 10.0f;
inline constexpr const char* RewardedVideoCountPrefix = "RV_COUNT_";

enum class BannerAdSize : int32_t { MaxSizeBanner = 0, MinSizeBanner = 1 };

// Codes passed to a rewarded video's error callback.
inline constexpr int ErrorAdFailed = 1;       // the network reported a failure
inline constexpr int ErrorNoAnswer = 2;       // the network never answered
inline constexpr int ErrorAlreadyShowing = 3; // another video was pending

using Callback = eng::Delegate<void()>;
using CloseCallback = eng::Delegate<void(bool)>;  // true: watched to the end
using CountCallback = eng::Delegate<void(int)>;   // the label's stored count afterwards
using ErrorCallback = eng::Delegate<void(int)>;   // one of the codes above

// Logical screen size in host points, for laying out fake adverts.
int ScreenWidth();
int ScreenHeight();

// Fake adverts instead of the network's; off at start.
bool IsDebugging();
void EnableDebugging();
void DisableDebugging();

// Called once by the debugging host's start: makes the bridge's receiver and,
// when the switch is already on, the fake adverts.
void Init();

// ---- rewarded videos ----

void ShowRewardedVideoAd(CloseCallback onClose, const std::string& label, const std::string& unitIdLabel = "");
// A failure goes to onError instead of onClose(false).
void ShowRewardedVideoAd(CloseCallback onClose, ErrorCallback onError, const std::string& label,
                         const std::string& unitIdLabel = "");
// Counting forms: a completed video adds one to the label's stored count
// ("RV_COUNT_" + label); the callback gets the count afterwards either way.
void ShowRewardedVideoAdWithCount(CountCallback onClose, const std::string& label,
                                  const std::string& unitIdLabel = "");
void ShowRewardedVideoAdWithCount(CountCallback onClose, ErrorCallback onError, const std::string& label,
                                  const std::string& unitIdLabel = "");

// "RV_COUNT_" + label, made once per label.
const std::string& GetRewardedVideoCountPersistKey(const std::string& label);
void ClearRewardedVideoCount(const std::string& label);

// Whether a rewarded video can be shown now: the network has one loaded (the
// fake one when debugging) and none is pending.
bool IsRewardedVideoAvailable();
// A rewarded video was asked for and has not ended yet.
bool IsShowingRewardedVideo();
bool IsRewardedVideoError();
bool RewardedVideoAdExists();
void CreateRewardedVideoAd(bool errorCreate);

// ---- interstitials and banner ----

// Asks the network for interstitial 1. The network's interstitial reports
// nothing back: onClose is never called and the label is not used.
void ShowInterstitialAd(Callback onClose, const std::string& label);
bool InterstitialAdExists();
bool IsInterstitialAdError();
void CreateInterstitialAd();

void ShowBannerAd(BannerAdSize bannerAdSize = BannerAdSize::MaxSizeBanner);
void HideBannerAd();
bool BannerAdExists();
void CreateBannerAd(BannerAdSize bannerAdSize);

// ---- custom adverts (labels of the remote configuration's advert ids) ----

bool CustomAdExists(const std::string& label);
void CreateCustomAd(const std::string& label, float x, float y);
void ShowCustomAd(const std::string& label, float x, float y);
void HideCustomAd(const std::string& label);
void HideAllCustomAds();

// One pass of the reload and id-rotation check, then a frame's wait.
eng::Routine Tick();

// Forgets the switch, the fakes and any pending video (without calling it),
// as a new process would.
void Reset();

} // namespace Brelith::IAA
