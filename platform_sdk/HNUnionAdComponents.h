#pragma once
// Components a scene template may carry to show adverts as a side effect of
// an object being shown or hidden. Nothing in the code creates them.
//
// The interstitial-2 and feed components space their adverts by 30 seconds
// through a stored local time ("LastAdShowInsertitialTime",
// "LastAdShowMessageFlowTime"). A stored time ahead of now (the clock was
// set back) counts as now and is stored again, so the spacing resumes from
// the present instead of waiting for the old future moment.
#include <optional>
#include <string>

#include "core/DateTime.h"
#include "engine/core/Component.h"

namespace eng {
class CanvasGroup;
}

namespace Brelith {

// The date-time text the throttles store ("2026-03-10 09:00:00.000"); empty
// for a text that is not one.
std::optional<DateTime> ParseStoredDateTime(const std::string& text);

class HNUnionBannerAd : public eng::Component {
public:
    int type = 1;  // not read

protected:
    void OnEnable() override;
    void OnDisable() override;
};

class HNUnionFullScreen : public eng::Component {
protected:
    void OnDisable() override;
};

class HNUnionInterstitialAd : public eng::Component {
public:
    static constexpr const char* KeyLastShowTime = "LastAdShowInsertitialTime";
    static constexpr double SpacingSeconds = 30;

    int type = 1;  // 1: interstitial 1 at once; any other: interstitial 2, spaced
    bool isShow = false;
    DateTime lastShowTime;

    void Show();

protected:
    void Start() override;
    void Update() override;

private:
    eng::Ref<eng::CanvasGroup> canvasGroup_;
};

class HNUnionMessageFlowAd : public eng::Component {
public:
    static constexpr const char* KeyLastShowTime = "LastAdShowMessageFlowTime";
    static constexpr double SpacingSeconds = 30;

    int type = 1;  // 1: feed; any other: feed 2
    DateTime lastShowTime;
    float lastAlphaValue = 0;  // not read
    bool isShow = false;
    bool isHide = false;

    void Show();

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void CloseFeed();

    eng::Ref<eng::CanvasGroup> canvasGroup_;
    bool hasCanvasGroup_ = false;
};

} // namespace Brelith
