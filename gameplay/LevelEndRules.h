#pragma once
// The rules of a level's end that do not depend on the views: which revive a
// loss offers in each A/B group, what a revive gives back, when a level's
// end uses energy, and that a level ends only once.
#include <cstdint>

#include "core/AbGroup.h"

namespace LevelEndRules {

enum class ReviveOffer : int32_t {
    ReviveView = 0,      // chances back for coins or a video
    HealthPopup = 1,     // group B: a video for full health
    CountDownPopup = 2,  // groups D, E, F once the time is up: more time
};

bool IsCountdownGroup(AbGroup group);

// Asked 1.2 s after the loss: by then the countdown may have run out too.
ReviveOffer ChooseReviveOffer(AbGroup group, float timeLeft);

// What a revive restores. A loss by chances that the countdown then overtook
// is offered the countdown's popup; its revive gives the chances back as well
// as the time, so the player never pays for time with no chance left to play.
// The revive view, in turn, gives time back when the time has run out.
struct ReviveRestore {
    bool life = false;
    int32_t toLife = 0;
    bool time = false;
    bool operator==(const ReviveRestore&) const = default;
};
ReviveRestore WhatReviveRestores(ReviveOffer offer, int32_t lifeLeft, float timeLeft, int32_t rewardQty);

// A revive restores at least one chance, whatever the data says.
int32_t ReviveLife(int32_t rewardQty);

// One energy for every end (won, lost or quit) once the main-level number is
// above 4, when the energy system uses it and the manager's switch is on.
constexpr int32_t EnergyFreeUpToLevel = 4;
bool ShouldUseEnergy(bool energyWillBeUsed, int32_t mainLevelNumber, bool isUseEnergy);

// The level start fills the health of group B (below level 4 it never drops),
// except at level 4, where the notice of the rule does it once dismissed; a
// level 4 without the notice (the shipped order puts it on Level_04, but a
// remote order or a special level may not) fills it at once.
bool LevelStartInitsHealth(int32_t mainLevelNumber, bool levelHasRuleNotice);

// A level's end runs once per level start: a second request (a quit during the
// win, a Double after Continue, a quit during the revive delay) does nothing.
class EndOnce {
public:
    void Reset() { ended_ = false; }
    bool TryEnd() {
        if (ended_) return false;
        ended_ = true;
        return true;
    }
    bool Ended() const { return ended_; }

private:
    bool ended_ = false;
};

} // namespace LevelEndRules
