#pragma once
// The advert facade's advert records. The network creates and shows its own
// adverts, so only the debugging ones exist: fakes that the facade plays
// instead of the network's while its debug switch is on. In debug builds each
// keeps a display on the debug canvas when there is one, whose buttons end it;
// without a display (no canvas, or a release build) Complete(), Cancel() and
// Close() are those buttons. Either way a shown fake reports once.
#include <string>

#include "engine/core/Delegate.h"
#include "engine/core/Multicast.h"
#include "engine/core/Object.h"
#include "platform_sdk/IAA.h"

namespace Brelith {
class RewardedVideoAdDebugDisplay;
class InterstitialAdDebugDisplay;
class BannerAdDebugDisplay;
class CustomAdDebugDisplay;
} // namespace Brelith

namespace Brelith::IAA::Impl {

class AbstractRewardedVideoAd {
public:
    virtual ~AbstractRewardedVideoAd() = default;
    std::string AdUnitId;
    bool IsLoaded = false;
    bool IsError = false;
    float LastLoadTime = 0;  // unscaled seconds
    bool showOnLoad = false;
    CloseCallback onClose;
    ErrorCallback onError;

    virtual void Show() = 0;
    virtual void Load() = 0;
    virtual void Destroy() = 0;
};

class AbstractInterstitialAd {
public:
    virtual ~AbstractInterstitialAd() = default;
    std::string AdUnitId;
    bool IsLoading = false;
    bool IsLoaded = false;
    bool IsError = false;
    float LastLoadTime = 0;
    Callback onClose;
    Callback onError;

    virtual void Show() = 0;
    virtual void Load() = 0;
};

class AbstractBannerAd {
public:
    virtual ~AbstractBannerAd() = default;
    std::string AdUnitId;
    bool IsLoaded = false;
    bool IsError = false;
    bool IsVisible = false;
    int Height = 130;
    eng::Multicast<> onClose;

    virtual void Show() = 0;
    virtual void Hide() = 0;
};

class AbstractCustomAd {
public:
    virtual ~AbstractCustomAd() = default;
    std::string AdUnitId;
    bool IsLoaded = false;
    bool IsError = false;
    eng::Multicast<> onClose;

    virtual void Show() = 0;
    virtual void Hide() = 0;
};

namespace Debugging {

class RewardedVideoAd final : public AbstractRewardedVideoAd, public eng::Object {
public:
    static constexpr const char* Tag = "[Debugging.RewardedVideoAd]";
    explicit RewardedVideoAd(std::string adUnitId);
    bool IsLoading() const { return false; }
    bool IsShowing() const { return showing_; }

    void Show() override;
    void Load() override;
    void Destroy() override {}
    // The display's buttons: each reports through onClose once per Show.
    void Complete();
    void Cancel();

    // The display on the debug canvas; null without one.
    RewardedVideoAdDebugDisplay* Display() const;

private:
    void End(bool completed);
    bool showing_ = false;
#if CASETOWN_DEBUG_TOOLS
    eng::Ref<RewardedVideoAdDebugDisplay> ad;
#endif
};

class InterstitialAd final : public AbstractInterstitialAd, public eng::Object {
public:
    static constexpr const char* Tag = "[Debugging.InterstitialAd]";
    explicit InterstitialAd(std::string adUnitId);
    bool IsShowing() const { return showing_; }

    void Show() override;
    void Load() override;
    // The display's close button.
    void Close();
    InterstitialAdDebugDisplay* Display() const;

private:
    bool showing_ = false;
#if CASETOWN_DEBUG_TOOLS
    eng::Ref<InterstitialAdDebugDisplay> ad;
#endif
};

class BannerAd final : public AbstractBannerAd, public eng::Object {
public:
    static constexpr const char* Tag = "[Debugging.BannerAd]";
    BannerAd(std::string adUnitId, BannerAdSize bannerAdSize);
    BannerAdSize Size() const { return size_; }
    // The display's left and top in host points; 0 without a display.
    int X() const;
    int Y() const;
    void SetX(int value);
    void SetY(int value);
    BannerAdDebugDisplay* Display() const;

    void Show() override;
    void Hide() override;

private:
    BannerAdSize size_;
#if CASETOWN_DEBUG_TOOLS
    eng::Ref<BannerAdDebugDisplay> ad;
#endif
};

class CustomAd final : public AbstractCustomAd, public eng::Object {
public:
    static constexpr const char* Tag = "[Debugging.CustomAd]";
    // Empty (no unit id) when the remote configuration has no custom advert of that label.
    CustomAd(std::string label, float x, float y);
    const std::string& Label() const { return label_; }
    bool IsShown() const { return shown_; }
    CustomAdDebugDisplay* Display() const;

    void Show() override;
    void Hide() override;

private:
    std::string label_;
    float x_ = 0, y_ = 0;
    bool shown_ = false;
#if CASETOWN_DEBUG_TOOLS
    eng::Ref<CustomAdDebugDisplay> ad;
#endif
};

} // namespace Debugging

} // namespace Brelith::IAA::Impl

namespace Brelith::IAA {

// The fakes, for the debug canvas and tests; null until made (Init with the
// switch on, or the first show with it on).
Impl::Debugging::RewardedVideoAd* FakeRewardedVideoAd();
Impl::Debugging::InterstitialAd* FakeInterstitialAd();
Impl::Debugging::BannerAd* FakeBannerAd();
Impl::AbstractCustomAd* FindCustomAd(const std::string& label);

} // namespace Brelith::IAA
