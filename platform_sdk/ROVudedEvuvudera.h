#pragma once
// The advert network bridge's manager: shows one advert of a kind through the
// listener's static calls, and the probability-gated adverts by reason, whose
// percentages come from the network's switch data.
//
// On a device only a rewarded video keeps its callback (the listener calls it
// when the network reports the video's end); the callbacks given with the
// other kinds are never called. With the editor behaviour on (off unless set,
// as there is no Android side to answer) nothing reaches the network and
// every callback is called at once with true.
#include <cstdint>
#include <string>

#include "engine/core/Delegate.h"
#include "platform_sdk/HNUnionTypes.h"

namespace Brelith {

class ROVudedEvuvudera {
public:
    static constexpr const char* Lable = "NHUnion";

    using VideoType = HNUnionVideoType;
    enum class VideoPoint : int32_t {
        chestProgress = 0,
        freeTry = 1,
        ticket = 2,
        freeGold = 3,
        levelPass = 4,
        reborn = 5,
        enter = 6,
    };
    using Callback = eng::Delegate<void(bool)>;

    float AD0DefaultPercent = 20;
    float AD1DefaultPercent = 30;
    float AD2DefaultPercent = 50;
    float AD3DefaultPercent = 30;

    // Made on first use.
    static ROVudedEvuvudera& Instance();

    void ShowAd(VideoType videoType, Callback callBack = {});
    void DirectCallShowAd(Callback callBack);
    void CloseMessageFlow();
    void CloseMessageFlow2();
    void CloseBanner();
    void TryShowAD(VideoPoint videoPoint);
    void ShowPercentAD0(Callback callBack = {});
    void ShowPercentAD1(Callback callBack = {});
    void ShowPercentAD2(Callback callBack = {});
    void ShowPercentAD3(Callback callBack = {});
    // The switch's value when it is on and reads as a number, else the default.
    void JudgeCustomEventPercent(HNUnionCustomEventID customEventID, float defaultPercent, float& percent);

    static void LogNH(const std::string& message, bool isError = false);

    static bool EditorBehaviour();
    static void SetEditorBehaviour(bool on);

    // Forgets the manager, its settings and the listener's pending callback.
    static void Reset();

private:
    // Uniform in [0.001, 100].
    static float Draw();
};

} // namespace Brelith
