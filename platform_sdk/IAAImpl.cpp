#include "platform_sdk/IAAImpl.h"

#include <utility>

#include "engine/core/Time.h"
#include "platform_sdk/DebugCanvas.h"
#include "platform_sdk/RemoteConfig.h"
#include "platform_sdk/UtilExtensions.h"

namespace Brelith::IAA::Impl::Debugging {

namespace {
std::string T(const char* tag, const std::string& s) { return std::string(tag) + " " + s; }
} // namespace

// ---- rewarded video ----

RewardedVideoAd::RewardedVideoAd(std::string adUnitId) {
    AdUnitId = std::move(adUnitId);
    DevLog::Log(T(Tag, "New rewarded video ad: " + AdUnitId));
}

void RewardedVideoAd::Show() {
    DevLog::Log(T(Tag, "Show"));
    showing_ = true;
}

void RewardedVideoAd::Load() { LastLoadTime = static_cast<float>(eng::Time::unscaledTime()); }

void RewardedVideoAd::Complete() { End(true); }
void RewardedVideoAd::Cancel() { End(false); }

void RewardedVideoAd::End(bool completed) {
    if (!showing_) return;
    showing_ = false;
    onClose.Run(completed);
}

// ---- interstitial ----

InterstitialAd::InterstitialAd(std::string adUnitId) { AdUnitId = std::move(adUnitId); }

void InterstitialAd::Show() {
    DevLog::Log(T(Tag, "Show"));
    showing_ = true;
}

void InterstitialAd::Load() { LastLoadTime = static_cast<float>(eng::Time::unscaledTime()); }

void InterstitialAd::Close() {
    if (!showing_) return;
    showing_ = false;
    onClose.Run();
}

// ---- banner ----

BannerAd::BannerAd(std::string adUnitId, BannerAdSize bannerAdSize) : size_(bannerAdSize) {
    AdUnitId = std::move(adUnitId);
    DevLog::Log(T(Tag, "new instance: DC.Instance == null? " + ToText(DebugCanvas::Instance() == nullptr)));
}

void BannerAd::Show() { IsVisible = true; }
void BannerAd::Hide() { IsVisible = false; }

// ---- custom advert ----

CustomAd::CustomAd(std::string label, float x, float y) : label_(std::move(label)), x_(x), y_(y) {
    for (const auto& c : RemoteConfig::Instance().adIdConfig.customAdIds)
        if (c.label == label_) {
            AdUnitId = c.adUnitId;
            return;
        }
}

void CustomAd::Show() {
    DevLog::Log(T(Tag, "Show"));
    shown_ = true;
}

void CustomAd::Hide() {
    DevLog::Log(T(Tag, "Hide"));
    shown_ = false;
}

} // namespace Brelith::IAA::Impl::Debugging
