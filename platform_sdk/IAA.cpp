#include "platform_sdk/IAA.h"

#include <map>
#include <string>

#include "engine/core/Engine.h"
#include "platform_sdk/UtilExtensions.h"

namespace Brelith::IAA {

namespace {
struct State {
    bool debugging = false;
    std::map<std::string, std::string> countKeys;
};
State& S() {
    static State state;
    return state;
}
} // namespace

int ScreenWidth() { return 390; }
int ScreenHeight() { return 844; }

bool IsDebugging() { return S().debugging; }

void EnableDebugging() {
    S().debugging = true;
    DevLog::Log(std::string(Tag) + " EnableDebugging: isDebugging = True");
}

void DisableDebugging() {
    S().debugging = false;
    DevLog::Log(std::string(Tag) + " DisableDebugging: isDebugging = False");
}

void Init() {}

// Placeholders until the network bridge is in: every video fails at once.
void ShowRewardedVideoAd(CloseCallback onClose, const std::string&, const std::string&) {
    if (onClose) onClose.Run(false);
}
void ShowRewardedVideoAd(CloseCallback onClose, ErrorCallback, const std::string&, const std::string&) {
    if (onClose) onClose.Run(false);
}
void ShowRewardedVideoAdWithCount(CountCallback onClose, const std::string& label, const std::string&) {
    if (onClose) onClose.Run(eng::Prefs::GetInt(GetRewardedVideoCountPersistKey(label), 0));
}
void ShowRewardedVideoAdWithCount(CountCallback onClose, ErrorCallback, const std::string& label,
                                  const std::string&) {
    if (onClose) onClose.Run(eng::Prefs::GetInt(GetRewardedVideoCountPersistKey(label), 0));
}

const std::string& GetRewardedVideoCountPersistKey(const std::string& label) {
    auto [it, fresh] = S().countKeys.try_emplace(label);
    if (fresh) it->second = RewardedVideoCountPrefix + label;
    return it->second;
}
void ClearRewardedVideoCount(const std::string& label) { eng::Prefs::DeleteKey(GetRewardedVideoCountPersistKey(label)); }

bool IsRewardedVideoAvailable() { return false; }
bool IsShowingRewardedVideo() { return false; }
bool IsRewardedVideoError() { return false; }
bool RewardedVideoAdExists() { return false; }
void CreateRewardedVideoAd(bool) {}

void ShowInterstitialAd(Callback, const std::string&) {}
bool InterstitialAdExists() { return true; }
bool IsInterstitialAdError() { return false; }
void CreateInterstitialAd() {}

void ShowBannerAd(BannerAdSize) {}
void HideBannerAd() {}
bool BannerAdExists() { return true; }
void CreateBannerAd(BannerAdSize) {}

bool CustomAdExists(const std::string&) { return false; }
void CreateCustomAd(const std::string&, float, float) {}
void ShowCustomAd(const std::string&, float, float) {}
void HideCustomAd(const std::string&) {}
void HideAllCustomAds() {}

eng::Routine Tick() { co_return; }

void Reset() { S() = State{}; }

} // namespace Brelith::IAA
