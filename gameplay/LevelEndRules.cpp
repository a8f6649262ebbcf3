/*
 * Decides from its arguments alone and keeps no state; the offer picked by ChooseReviveOffer is
 * the input that WhatReviveRestores turns into chances and time.
 */
#include "gameplay/LevelEndRules.h"

#include <algorithm>

namespace LevelEndRules {

bool IsCountdownGroup(AbGroup group) { return group == AbGroup::D || group == AbGroup::E || group == AbGroup::F; }

ReviveOffer ChooseReviveOffer(AbGroup group, float timeLeft) {
    if (group == AbGroup::B) return ReviveOffer::HealthPopup;
    // Group D with 3 s left still falls through to the revive view; at 0 s it gets the countdown
    // popup.
    if (IsCountdownGroup(group) && timeLeft <= 0) return ReviveOffer::CountDownPopup;
    return ReviveOffer::ReviveView;
}

int32_t ReviveLife(int32_t rewardQty) { return std::max<int32_t>(1, rewardQty); }

ReviveRestore WhatReviveRestores(ReviveOffer offer, int32_t lifeLeft, float timeLeft, int32_t rewardQty) {
    ReviveRestore r;
    switch (offer) {
    case ReviveOffer::HealthPopup:
        // The result stays empty for this offer: no life, no time.
        break;
    case ReviveOffer::CountDownPopup:
        r.time = true;
        // With chances left, `toLife` stays 0 and must be ignored. With none left, a reward
        // quantity of 0 still gives 1.
        if (lifeLeft <= 0) {
            r.life = true;
            r.toLife = ReviveLife(rewardQty);
        }
        break;
    case ReviveOffer::ReviveView:
        r.life = true;
        r.toLife = ReviveLife(rewardQty);
        r.time = timeLeft <= 0;
        break;
    }
    return r;
}

bool ShouldUseEnergy(bool energyWillBeUsed, int32_t mainLevelNumber, bool isUseEnergy) {
    return energyWillBeUsed && mainLevelNumber > EnergyFreeUpToLevel && isUseEnergy;
}

bool LevelStartInitsHealth(int32_t mainLevelNumber, bool levelHasRuleNotice) {
    return mainLevelNumber != 4 || !levelHasRuleNotice;
}

} // namespace LevelEndRules
