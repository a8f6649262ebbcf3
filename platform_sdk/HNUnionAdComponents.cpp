/*
 * Ties advert requests to the life and visibility of UI objects. The banner follows enabling and
 * disabling, the full-screen video is requested on disabling, and the interstitial and the feed
 * watch their canvas group's alpha each frame. TakeSpacedTurn limits how often the spaced adverts
 * are requested, keeping the last time in Prefs so that the limit outlasts a restart.
 */
#include "platform_sdk/HNUnionAdComponents.h"

#include <charconv>
#include <optional>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "platform_sdk/HNUnionSDKListener.h"
#include "platform_sdk/ROVudedEvuvudera.h"
#include "platform_sdk/UtilExtensions.h"

namespace Brelith {

namespace {

using VideoType = ROVudedEvuvudera::VideoType;

bool ReadInt(const std::string& s, size_t at, size_t len, int& out) {
    if (at + len > s.size()) return false;
    const char* b = s.data() + at;
    auto r = std::from_chars(b, b + len, out);
    // The number must fill its whole field, so "1a" is refused rather than read as 1.
    return r.ec == std::errc() && r.ptr == b + len;
}

// True when the spaced advert may show now; stores now when it may, and when
// the stored time lies ahead of now.
bool TakeSpacedTurn(const char* tag, const char* key, double spacingSeconds, DateTime& lastShowTime) {
    const DateTime now = DateTime::Now();
    std::string text = eng::Prefs::GetString(key, "");
    if (auto last = ParseStoredDateTime(text)) {
        // Happens after the clock is set back. Restarting the spacing from now keeps a stamp far
        // ahead from blocking adverts until that date.
        if (*last > now) {
            DevLog::Warn(std::string(tag) + " " + key + " " + text + " lies ahead of now; counted as now");
            lastShowTime = now;
            eng::Prefs::SetString(key, now.ToString());
            return false;
        }
        // With a spacing of 60 and a last turn at 10:00:00, 10:00:59 is refused and 10:01:00
        // passes.
        if ((now - *last).TotalSeconds() < spacingSeconds) return false;
    } else if (!text.empty()) {
        DevLog::Warn(std::string(tag) + " " + key + " unreadable: \"" + text + "\"; ignored");
    }
    // Stored before the advert is requested, so a request that shows nothing still uses up the
    // turn. An absent or unreadable time also ends up here and is overwritten.
    lastShowTime = now;
    eng::Prefs::SetString(key, now.ToString());
    return true;
}

} // namespace

std::optional<DateTime> ParseStoredDateTime(const std::string& text) {
    // yyyy-MM-dd HH:mm:ss[.fff]
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0, ms = 0;
    // The length check comes first, as it makes the fixed positions below valid.
    if (text.size() != 19 && text.size() != 23) return std::nullopt;
    if (text[4] != '-' || text[7] != '-' || text[10] != ' ' || text[13] != ':' || text[16] != ':')
        return std::nullopt;
    if (!ReadInt(text, 0, 4, y) || !ReadInt(text, 5, 2, mo) || !ReadInt(text, 8, 2, d) || !ReadInt(text, 11, 2, h) ||
        !ReadInt(text, 14, 2, mi) || !ReadInt(text, 17, 2, s))
        return std::nullopt;
    if (text.size() == 23 && (text[19] != '.' || !ReadInt(text, 20, 3, ms))) return std::nullopt;
    // The month is tested before DaysInMonth is asked about it; 2023-02-29 fails on the day.
    if (y < 1 || mo < 1 || mo > 12 || d < 1 || d > DateTime::DaysInMonth(y, mo) || h > 23 || mi > 59 || s > 59)
        return std::nullopt;
    return DateTime(y, mo, d, h, mi, s, ms);
}

// ---- banner ----

void HNUnionBannerAd::OnEnable() {
    ROVudedEvuvudera::LogNH("Banner 展示");
    ROVudedEvuvudera::Instance().ShowAd(VideoType::Banner);
}

void HNUnionBannerAd::OnDisable() {
    ROVudedEvuvudera::LogNH("Banner 隐藏");
    HNUnionSDKListener::SetBannerShow(0);
}

// ---- full-screen video ----

void HNUnionFullScreen::OnDisable() {
    ROVudedEvuvudera::Instance().ShowAd(VideoType::FullScreen, ROVudedEvuvudera::Callback(this, [](bool) {}));
}

// ---- interstitial ----

void HNUnionInterstitialAd::Start() {
    canvasGroup_ = eng::Ref<eng::CanvasGroup>(GetComponent<eng::CanvasGroup>());
    if (!canvasGroup_) DevLog::Warn("[HNUnionInterstitialAd] no canvas group on " + gameObject().name());
}

// Reacts only to alpha reaching exactly 1 or 0. Values in between change nothing, so a fade leads
// to one Show, and alpha must return to 0 before the next.
void HNUnionInterstitialAd::Update() {
    if (!canvasGroup_) return;
    const float alpha = canvasGroup_->alpha();
    if (alpha == 1.f && !isShow) {
        // Set before Show, so a turn refused for spacing is not tried again on the next frame.
        isShow = true;
        Show();
    } else if (alpha == 0.f && isShow) {
        isShow = false;
    }
}

void HNUnionInterstitialAd::Show() {
    // Type 1 skips the spacing and leaves the stored time untouched.
    if (type == 1) {
        ROVudedEvuvudera::Instance().ShowAd(VideoType::Insert1);
        return;
    }
    if (!TakeSpacedTurn("[HNUnionInterstitialAd]", KeyLastShowTime, SpacingSeconds, lastShowTime)) return;
    ROVudedEvuvudera::Instance().ShowAd(VideoType::Insert2);
}

// ---- feed ----

void HNUnionMessageFlowAd::Start() {
    auto* group = GetComponent<eng::CanvasGroup>();
    hasCanvasGroup_ = group != nullptr;
    canvasGroup_ = eng::Ref<eng::CanvasGroup>(group);
    // Without a canvas group there is no alpha to watch, so the feed is requested once here and
    // closed in OnDestroy.
    if (!hasCanvasGroup_) Show();
}

void HNUnionMessageFlowAd::Update() {
    if (!canvasGroup_) return;
    const float alpha = canvasGroup_->alpha();
    if (alpha == 1.f && !isShow) {
        isShow = true;
        isHide = false;
        Show();
    } else if (alpha == 0.f && isShow) {
        isShow = false;
        if (isHide) {
            ROVudedEvuvudera::LogNH("信息流 当前已经隐藏");
        } else {
            isHide = true;
            CloseFeed();
        }
    }
}

void HNUnionMessageFlowAd::OnDestroy() {
    if (!hasCanvasGroup_) CloseFeed();
}

// The same test of type as in Show, so the feed closed is the kind that was requested; type must
// not change in between.
void HNUnionMessageFlowAd::CloseFeed() {
    if (type == 1)
        ROVudedEvuvudera::Instance().CloseMessageFlow();
    else
        ROVudedEvuvudera::Instance().CloseMessageFlow2();
}

void HNUnionMessageFlowAd::Show() {
    // Unlike the interstitial, both types wait for the spacing here.
    if (!TakeSpacedTurn("[HNUnionMessageFlowAd]", KeyLastShowTime, SpacingSeconds, lastShowTime)) return;
    ROVudedEvuvudera::LogNH("信息流 展示");
    ROVudedEvuvudera::Instance().ShowAd(type == 1 ? VideoType::MessageFlow : VideoType::MessageFlow2);
}

} // namespace Brelith
