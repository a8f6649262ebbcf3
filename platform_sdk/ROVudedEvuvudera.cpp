/*
 * Decides which advert call of the listener to make. TryShowAD maps a moment of the game to
 * probability-gated methods, or for enter straight to ShowAd. A gated method draws a number, lets
 * JudgeCustomEventPercent replace its default threshold with the network's value, and goes on to
 * ShowAd when the threshold is at least the draw. The manager object and the editor flag share one
 * State, which Reset replaces as a whole.
 */
#include "platform_sdk/ROVudedEvuvudera.h"

#include <charconv>
#include <cmath>
#include <optional>

#include "engine/core/Random.h"
#include "platform_sdk/HNUnionCallAndroid.h"
#include "platform_sdk/HNUnionSDKListener.h"
#include "platform_sdk/UtilExtensions.h"

namespace Brelith {

namespace {

struct State {
    // Optional, so that Reset can destroy the manager and the next Instance call builds one with
    // the default percentages. A reference taken before Reset must not be used after it.
    std::optional<ROVudedEvuvudera> instance;
    bool editorBehaviour = false;
};
State& S() {
    static State state;
    return state;
}

// A decimal number, blanks around it allowed, in the C locale.
std::optional<float> ParsePercent(const std::string& text) {
    // For " +12.5 " b is 1 and e is 5, so the number runs from the sign to the last digit and
    // gives 12.5.
    size_t b = text.find_first_not_of(" \t");
    size_t e = text.find_last_not_of(" \t");
    if (b == std::string::npos) return std::nullopt;
    const char* first = text.data() + b;
    const char* last = text.data() + e + 1;
    // from_chars accepts a minus sign but no plus sign, so the plus is stepped over here.
    if (*first == '+') ++first;
    float v = 0;
    auto r = std::from_chars(first, last, v, std::chars_format::general);
    // The end check refuses "12%", where reading stops at the percent sign; isfinite refuses "inf"
    // and "nan", which from_chars does read.
    if (r.ec != std::errc() || r.ptr != last || !std::isfinite(v)) return std::nullopt;
    return v;
}

} // namespace

ROVudedEvuvudera& ROVudedEvuvudera::Instance() {
    auto& slot = S().instance;
    if (!slot) slot.emplace();
    return *slot;
}

bool ROVudedEvuvudera::EditorBehaviour() { return S().editorBehaviour; }
void ROVudedEvuvudera::SetEditorBehaviour(bool on) { S().editorBehaviour = on; }

void ROVudedEvuvudera::Reset() {
    S() = State{};
    HNUnionCallAndroid::Reset();
    HNUnionSDKListener::Reset();
}

void ROVudedEvuvudera::LogNH(const std::string& message, bool isError) {
    std::string line = std::string(Lable) + ":" + message;
    if (isError)
        DevLog::Error(line);
    else
        DevLog::Log(line);
}

void ROVudedEvuvudera::ShowAd(VideoType videoType, Callback callBack) {
    switch (videoType) {
        // Only logs, as this kind is configured on the Android side. It still breaks to the code
        // below, so a callback gets its answer under the editor behaviour.
        case VideoType::ScreenOpen:
            LogNH("开屏 展示");
            LogNH("不需要客户端调用，需要在andoid端配置，这里仅作提醒");
            break;
        case VideoType::Reward:
            LogNH("激励视频 展示");
            // Passed without a move, because the editor branch at the end still tests and runs the
            // same callback.
            HNUnionSDKListener::ShowRewardVideoAd(callBack);
            break;
        case VideoType::Insert1:
            LogNH("插屏1 展示");
            HNUnionSDKListener::ShowInterstitialAd1();
            break;
        case VideoType::Insert2:
            LogNH("插屏2 展示");
            HNUnionSDKListener::ShowInterstitialAd2();
            break;
        case VideoType::FullScreen:
            LogNH("全屏 展示");
            HNUnionSDKListener::ShowFullVideoAd();
            break;
        case VideoType::MessageFlow:
            LogNH("信息流 展示");
            HNUnionSDKListener::SetFeedShow(1);
            break;
        case VideoType::MessageFlow2:
            LogNH("信息流2 展示");
            HNUnionSDKListener::SetFeed2Show(1);
            break;
        case VideoType::Banner:
            LogNH("Banner 展示");
            HNUnionSDKListener::SetBannerShow(1);
            break;
        // Returns instead of breaking: an unknown kind never has its callback called, even under
        // the editor behaviour.
        default: DevLog::Error("No Suit Type Here, do nothing"); return;
    }
    if (EditorBehaviour() && callBack) {
        // Nothing will answer: the video counts as watched, and is no longer pending.
        if (videoType == VideoType::Reward) HNUnionSDKListener::ClearRewardOnAdRewardAction();
        callBack.Run(true);
    }
}

void ROVudedEvuvudera::DirectCallShowAd(Callback callBack) { ShowAd(VideoType::Reward, std::move(callBack)); }

void ROVudedEvuvudera::CloseMessageFlow() {
    LogNH("信息流 隐藏");
    HNUnionSDKListener::SetFeedShow(0);
}

void ROVudedEvuvudera::CloseMessageFlow2() {
    LogNH("信息流 隐藏");
    HNUnionSDKListener::SetFeed2Show(0);
}

void ROVudedEvuvudera::CloseBanner() { HNUnionSDKListener::SetBannerShow(0); }

void ROVudedEvuvudera::JudgeCustomEventPercent(HNUnionCustomEventID customEventID, float defaultPercent,
                                               float& percent) {
    // Set first, so that each way out below leaves a usable percentage. With a default of 20, a
    // switch that is on with "35" gives 35, while one that is off or holds "abc" gives 20.
    percent = defaultPercent;
    HNUnionSDKListener* listener = HNUnionSDKListener::Instance();
    HNUnionSDKListener::CustomEvent event;
    if (!listener || !listener->GetCustomDataWithEventID(customEventID, event)) return;
    if (!event.eventSwitch) {
        LogNH("开关未打开:" + event.ToString());
        return;
    }
    if (auto v = ParsePercent(event.eventValue))
        percent = *v;
    else
        LogNH("转化不成功:" + event.ToString());
}

// The lower bound lies above zero so that a percentage of 0 never passes the p >= r tests, while
// 100 passes each time.
float ROVudedEvuvudera::Draw() { return eng::Random::Shared().Range(0.001f, 100.f); }

// Unlike the other gated methods this one shows an advert whatever the draw: at 20 percent, a draw
// of 12 gives the full-screen advert and a draw of 35 the first interstitial.
void ROVudedEvuvudera::ShowPercentAD0(Callback callBack) {
    float r = Draw();
    LogNH("AD0计算概率" + ToText(r));
    float p = AD0DefaultPercent;
    JudgeCustomEventPercent(HNUnionCustomEventID::AD_0, AD0DefaultPercent, p);
    LogNH("AD0自定义概率" + ToText(p));
    if (p >= r) {
        LogNH("概率满足展示全屏");
        ShowAd(VideoType::FullScreen, std::move(callBack));
    } else {
        LogNH("AD0概率满足展示插屏1");
        ShowAd(VideoType::Insert1, std::move(callBack));
    }
}

// A failed draw shows nothing and drops the callback uncalled, under the editor behaviour too: at
// 30 percent, a draw of 45 ends here.
void ROVudedEvuvudera::ShowPercentAD1(Callback callBack) {
    float r = Draw();
    LogNH("AD1计算概率:" + ToText(r));
    float p = AD1DefaultPercent;
    JudgeCustomEventPercent(HNUnionCustomEventID::AD_1, AD1DefaultPercent, p);
    LogNH("AD1自定义概率:" + ToText(p));
    if (p >= r) {
        LogNH("AD1概率满足展示插屏2");
        ShowAd(VideoType::Insert2, std::move(callBack));
    }
}

// Shows the same kind as ShowPercentAD1, but under its own switch AD_2 and its own default of 50.
void ROVudedEvuvudera::ShowPercentAD2(Callback callBack) {
    float r = Draw();
    LogNH("AD2计算概率" + ToText(r));
    float p = AD2DefaultPercent;
    JudgeCustomEventPercent(HNUnionCustomEventID::AD_2, AD2DefaultPercent, p);
    LogNH("AD2自定义概率" + ToText(p));
    if (p >= r) {
        LogNH("AD2概率满足展示插屏2");
        ShowAd(VideoType::Insert2, std::move(callBack));
    }
}

void ROVudedEvuvudera::ShowPercentAD3(Callback callBack) {
    float r = Draw();
    LogNH("AD3计算概率" + ToText(r));
    float p = AD3DefaultPercent;
    JudgeCustomEventPercent(HNUnionCustomEventID::AD_3, AD3DefaultPercent, p);
    LogNH("AD3自定义概率" + ToText(p));
    if (p >= r) {
        LogNH("概率满足展示信息流");
        ShowAd(VideoType::MessageFlow, std::move(callBack));
    }
}

void ROVudedEvuvudera::TryShowAD(VideoPoint videoPoint) {
    switch (videoPoint) {
        case VideoPoint::chestProgress:
            LogNH("宝箱进度 调用");
            ShowPercentAD3();
            break;
        case VideoPoint::freeTry:
            LogNH("免费试用 调用");
            // The two calls draw separately, so both adverts, one or none may follow: with both at
            // 30 percent, none in about 0.7 x 0.7 = 49 percent of the calls.
            ShowPercentAD1();
            ShowPercentAD3();
            break;
        case VideoPoint::ticket:
            LogNH("兑换券 调用");
            ShowPercentAD1();
            ShowPercentAD3();
            break;
        case VideoPoint::freeGold:
            LogNH("免费金币 调用");
            ShowPercentAD1();
            ShowPercentAD3();
            break;
        case VideoPoint::levelPass:
            LogNH("通关 调用");
            ShowPercentAD0();
            break;
        case VideoPoint::reborn:
            LogNH("复活 调用");
            ShowPercentAD0();
            break;
        case VideoPoint::enter:
            LogNH("进入游戏 调用");
            ShowAd(VideoType::ScreenOpen);
            break;
        default: DevLog::Error("No Suit Type Here, do nothing"); break;
    }
}

} // namespace Brelith
