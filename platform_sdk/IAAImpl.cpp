/*
 * Plays adverts without a network: each fake keeps its own shown state and, in debug builds with a
 * debug canvas, a display that follows it. Show on a video or an interstitial hands the display a
 * callback that leads back to End or Close, where the calls made without a display arrive too, so
 * both ways of ending share one guard and one report. Banner and custom adverts report nothing and
 * just move or toggle their display.
 */
#include "platform_sdk/IAAImpl.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "platform_sdk/DebugCanvas.h"
#include "platform_sdk/RemoteConfig.h"
#include "platform_sdk/UtilExtensions.h"
#if CASETOWN_DEBUG_TOOLS
#include "platform_sdk/debug/AdDebugDisplays.h"
#endif

namespace Brelith::IAA::Impl::Debugging {

namespace {
// The tag is a parameter because each fake declares its own Tag, which hides the facade's inside
// its members.
std::string T(const char* tag, const std::string& s) { return std::string(tag) + " " + s; }
} // namespace

// ---- rewarded video ----

RewardedVideoAd::RewardedVideoAd(std::string adUnitId) {
    AdUnitId = std::move(adUnitId);
    DevLog::Log(T(Tag, "New rewarded video ad: " + AdUnitId));
#if CASETOWN_DEBUG_TOOLS
    if (DebugCanvas* canvas = DebugCanvas::Instance()) ad = eng::Ref<RewardedVideoAdDebugDisplay>(canvas->CreateRewardedVideoAd());
#endif
}

RewardedVideoAdDebugDisplay* RewardedVideoAd::Display() const {
#if CASETOWN_DEBUG_TOOLS
    return ad.Get();
#else
    return nullptr;
#endif
}

void RewardedVideoAd::Show() {
    DevLog::Log(T(Tag, "Show"));
    // Set before the display is shown: End does nothing while the flag is off, so a display that
    // closed at once would go unreported.
    showing_ = true;
#if CASETOWN_DEBUG_TOOLS
    if (auto* display = ad.Get()) display->Show(CloseCallback(this, [this](bool completed) { End(completed); }));
#endif
}

void RewardedVideoAd::Load() { LastLoadTime = static_cast<float>(eng::Time::unscaledTime()); }

void RewardedVideoAd::Complete() { End(true); }
void RewardedVideoAd::Cancel() { End(false); }

// Complete, Cancel and the display's callback meet here, and the flag lets the first one through:
// a Cancel() after Complete() returns without reporting. Flag and display are settled before
// onClose runs, so a callback that shows the video again starts a new showing that this call does
// not undo.
void RewardedVideoAd::End(bool completed) {
    if (!showing_) return;
    showing_ = false;
#if CASETOWN_DEBUG_TOOLS
    // Ended from here: the display goes too, and its own report is dropped.
    if (auto* display = ad.Get()) {
        display->onClose = {};
        display->gameObject().SetActive(false);
    }
#endif
    onClose.Run(completed);
}

// ---- interstitial ----

InterstitialAd::InterstitialAd(std::string adUnitId) {
    AdUnitId = std::move(adUnitId);
#if CASETOWN_DEBUG_TOOLS
    if (DebugCanvas* canvas = DebugCanvas::Instance())
        ad = eng::Ref<InterstitialAdDebugDisplay>(canvas->CreateInterstitialAd());
#endif
}

InterstitialAdDebugDisplay* InterstitialAd::Display() const {
#if CASETOWN_DEBUG_TOOLS
    return ad.Get();
#else
    return nullptr;
#endif
}

void InterstitialAd::Show() {
    DevLog::Log(T(Tag, "Show"));
    showing_ = true;
#if CASETOWN_DEBUG_TOOLS
    if (auto* display = ad.Get()) display->Show(Callback(this, [this] { Close(); }));
#endif
}

void InterstitialAd::Load() { LastLoadTime = static_cast<float>(eng::Time::unscaledTime()); }

// Follows the same order as the video's End; called before Show or a second time, it returns
// without running onClose.
void InterstitialAd::Close() {
    if (!showing_) return;
    showing_ = false;
#if CASETOWN_DEBUG_TOOLS
    if (auto* display = ad.Get()) {
        display->onCloseAction = {};
        display->gameObject().SetActive(false);
    }
#endif
    onClose.Run();
}

// ---- banner ----

BannerAd::BannerAd(std::string adUnitId, BannerAdSize bannerAdSize) : size_(bannerAdSize) {
    AdUnitId = std::move(adUnitId);
    DevLog::Log(T(Tag, "new instance: DC.Instance == null? " + ToText(DebugCanvas::Instance() == nullptr)));
#if CASETOWN_DEBUG_TOOLS
    if (DebugCanvas* canvas = DebugCanvas::Instance()) {
        ad = eng::Ref<BannerAdDebugDisplay>(canvas->CreateBannerAd(bannerAdSize));
        // Parked just below the screen until shown.
        if (auto* display = ad.Get()) display->SetTop(ScreenHeight());
    }
#endif
}

BannerAdDebugDisplay* BannerAd::Display() const {
#if CASETOWN_DEBUG_TOOLS
    return ad.Get();
#else
    return nullptr;
#endif
}

int BannerAd::X() const {
#if CASETOWN_DEBUG_TOOLS
    if (auto* display = ad.Get()) return display->Left();
#endif
    return 0;
}

int BannerAd::Y() const {
#if CASETOWN_DEBUG_TOOLS
    if (auto* display = ad.Get()) return display->Top();
#endif
    return 0;
}

void BannerAd::SetX([[maybe_unused]] int value) {
#if CASETOWN_DEBUG_TOOLS
    if (auto* display = ad.Get()) display->SetLeft(value);
#endif
}

void BannerAd::SetY([[maybe_unused]] int value) {
#if CASETOWN_DEBUG_TOOLS
    if (auto* display = ad.Get()) display->SetTop(value);
#endif
}

void BannerAd::Show() {
    IsVisible = true;
#if CASETOWN_DEBUG_TOOLS
    // Rests the banner on the bottom edge: with a screen height of 800 and a display height of 130
    // the top becomes 670, and Hide puts it back at 800.
    if (auto* display = ad.Get()) display->SetTop(ScreenHeight() - display->Height());
#endif
}

void BannerAd::Hide() {
    IsVisible = false;
    SetY(ScreenHeight());
}

// ---- custom advert ----

CustomAd::CustomAd(std::string label, float x, float y) : label_(std::move(label)), x_(x), y_(y) {
    // The first entry with this label ends the search, so a later duplicate is ignored. With no
    // match there is no display, yet Show and Hide still keep shown_. The member label_ is
    // compared because the parameter has been moved from.
    for (const auto& c : RemoteConfig::Instance().adIdConfig.customAdIds)
        if (c.label == label_) {
            AdUnitId = c.adUnitId;
#if CASETOWN_DEBUG_TOOLS
            if (DebugCanvas* canvas = DebugCanvas::Instance()) {
                const eng::Vec2 size = DebugCanvasUtils::GetCustomAdSize(c);
                ad = eng::Ref<CustomAdDebugDisplay>(canvas->CreateCustomAd(label_, x_, y_, size.x, size.y));
            }
#endif
            return;
        }
}

CustomAdDebugDisplay* CustomAd::Display() const {
#if CASETOWN_DEBUG_TOOLS
    return ad.Get();
#else
    return nullptr;
#endif
}

void CustomAd::Show() {
    DevLog::Log(T(Tag, "Show"));
    shown_ = true;
#if CASETOWN_DEBUG_TOOLS
    if (auto* display = ad.Get()) display->gameObject().SetActive(true);
#endif
}

void CustomAd::Hide() {
    DevLog::Log(T(Tag, "Hide"));
    shown_ = false;
#if CASETOWN_DEBUG_TOOLS
    if (auto* display = ad.Get()) display->gameObject().SetActive(false);
#endif
}

} // namespace Brelith::IAA::Impl::Debugging
