#pragma once
// The notice of the player's rule at the start of main level 4 (health that
// drains in A/B group B, two or three chances elsewhere). The health stays
// full and held until the notice is dismissed; the dismiss button takes taps
// 2 s after the notice shows.
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "level/BaseLevelAddon.h"

class TutorialLevel4 : public BaseLevelAddon {
public:
    static constexpr const char* TypeName = "TutorialLevel4";
    static constexpr const char* HealthNotice = "注意血量会随时间流失，\n如果抓错人了会大量掉血哦";
    static constexpr const char* TwoChancesNotice = "注意只有2次错误的机会哦~";
    static constexpr const char* ThreeChancesNotice = "注意只有3次错误的机会哦~";

    eng::Ref<eng::Button> maskButton;

    void OnGameplayAndLevelCreated(eng::Ref<GameplayManager> gpManager, Level* level) override;
    void OnLevelIntroEnd() override;

private:
    void OnMaskClicked();
    eng::Routine ActiveButton();
};
