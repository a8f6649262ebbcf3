#pragma once
// The canvas that stands in for the host's own views under the debugging
// host: the share sheet (reports success at once), a fake payment dialog and,
// in debug builds, the displays of the fake adverts (a rewarded video with
// complete and cancel buttons, an interstitial with a close button, a banner
// strip and custom advert boxes), on four layers: banners under custom
// adverts under interstitials under rewarded videos. The scenes make it
// (Build); the first one made stays for the process, a later one only logs.
//
// Fake adverts are laid out in the host's logical screen of IAA::ScreenWidth
// x IAA::ScreenHeight points and scaled to the canvas.
#include <map>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBehaviour.h"
#include "platform_sdk/IAA.h"
#include "platform_sdk/RemoteConfig.h"

namespace Brelith {

class RewardedVideoAdDebugDisplay;
class InterstitialAdDebugDisplay;
class BannerAdDebugDisplay;
class CustomAdDebugDisplay;

// The host's payment dialog, faked: pay or cancel.
class MidasPaymentDebugDisplay : public eng::UiBehaviour {
public:
    eng::Delegate<void()> onSuccess, onFail;
    void Show(eng::Delegate<void()> success, eng::Delegate<void()> fail);
    void CompletePayment();
    void CancelPayment();
};

class DebugCanvas : public eng::Component {
public:
    static constexpr const char* Tag = "[DebugCanvas]";
    // The first canvas created; null while there is none.
    static DebugCanvas* Instance() { return instance_.Get(); }

    // Template values.
    eng::Ref<eng::RectTransform> bannerAdLayer, customAdLayer, interstitialAdLayer, rewardedVideoAdLayer;
    eng::Prefab rewardedVideoAdPrefab, interstitialAdPrefab, bannerAdPrefab, customAdPrefab;
    eng::Ref<MidasPaymentDebugDisplay> midasPaymentDebugDisplay;

#if CASETOWN_DEBUG_TOOLS
    // Each copies its template under its layer, hidden.
    RewardedVideoAdDebugDisplay* CreateRewardedVideoAd();
    InterstitialAdDebugDisplay* CreateInterstitialAd();
    BannerAdDebugDisplay* CreateBannerAd(IAA::BannerAdSize bannerAdSize);
    // (x, y): screen pixels from the bottom-left; sizes in host points.
    CustomAdDebugDisplay* CreateCustomAd(const std::string& label, float x, float y, float width, float height);
    CustomAdDebugDisplay* FindCustomAd(const std::string& label) const;
#endif

    // Opens the payment dialog.
    void ShowMidasPayment(eng::Delegate<void()> onSuccess, eng::Delegate<void()> onFail);
    // The host's share sheet: reports success at once; onFail never runs.
    void ShowShare(eng::Delegate<void()> onSuccess, eng::Delegate<void()> onFail);

    // The canvas with its layers, templates and payment dialog, as a scene
    // carries it ("DebugCanvas"); when one is registered already, nothing
    // is made and that one is returned.
    static DebugCanvas* Build();

protected:
    void Awake() override;

private:
    static inline eng::Ref<DebugCanvas> instance_;
#if CASETOWN_DEBUG_TOOLS
    std::map<std::string, eng::Ref<CustomAdDebugDisplay>> customAdMap;
#endif
};

namespace DebugCanvasUtils {
// The canvas on the rectangle's object, else on its nearest ancestor with one.
eng::Canvas* GetContainingCanvas(const eng::RectTransform& rect);
// The size of a custom advert of this configuration, in host points.
eng::Vec2 GetCustomAdSize(const CustomAdIdConfig& config);
// The rectangle's position in screen pixels (from the bottom-left).
bool GetScreenPos(const eng::RectTransform& rect, eng::Vec2& point);
} // namespace DebugCanvasUtils

// Marks where a custom advert appears in one of the game's views; its picture
// only shows the area while a view is designed and is switched off at once.
class CustomAdPlaceholder : public eng::UiBehaviour {
public:
    static constexpr const char* Tag = "[CustomAdPlaceholder]";
    int configIdx = 0;
    eng::Ref<eng::RectTransform> rt;
    eng::Ref<eng::Image> image;

    void Show();
    void Hide();
    void Test();
    // The custom-advert configuration at configIdx; none past the list's end.
    const CustomAdIdConfig* GetConfig() const;
    // The top-left corner in screen pixels from the bottom-left.
    bool GetTopLeftCorner(eng::Vec2& point);

protected:
    void Awake() override;

private:
    eng::Ref<eng::Canvas> canvas;
    eng::Ref<eng::RectTransform> canvasRt;
};

} // namespace Brelith
