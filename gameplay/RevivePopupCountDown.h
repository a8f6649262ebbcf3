#pragma once
// The countdown's revive popup: more time for coins (a few times per scene
// load) or for a rewarded video, or close to give up.
#include <cstdint>
#include <string>

#include "engine/core/Json.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBehaviour.h"

class RevivePopupCountDown : public eng::UiBehaviour {
public:
    eng::Ref<eng::Button> coinButton;
    eng::Ref<eng::Text> coinText;
    int32_t coinMaxCount = 2;
    int32_t coinCurCount = 0;
    float coinRecoverTime = 30;
    eng::Ref<eng::Button> rvButton;
    float rvRecoverTime = 60;
    eng::Ref<eng::Button> closeButton;
    void Read(eng::JsonReader& r) {
        r.Read("coinMaxCount", coinMaxCount);
        r.Read("coinRecoverTime", coinRecoverTime);
        r.Read("rvRecoverTime", rvRecoverTime);
    }

    // Once per scene load: every coin revive is available again.
    void InitUI();
    void RefreshCoinUI();
    // "+30秒 (2/2)"
    std::string CoinText() const;
};
