// Which revive a loss offers, what it gives back, when energy is used, and
// that a level ends once.
#include <gtest/gtest.h>

#include "gameplay/LevelEndRules.h"

using namespace LevelEndRules;

namespace {

// The time left decides only for some groups: D with 40 s gets the revive view and D with 0 the
// countdown popup, while A and C get the revive view even at 0. The edge is exact: 0.01 s still
// counts as time left, 0 and below as run out.
TEST(LevelEndRulesTest, ReviveOfferedPerGroup) {
    struct Case {
        AbGroup group;
        float timeLeft;
        ReviveOffer offer;
    };
    const Case cases[] = {
        {AbGroup::A, 0, ReviveOffer::ReviveView},      {AbGroup::C, 0, ReviveOffer::ReviveView},
        {AbGroup::B, 30, ReviveOffer::HealthPopup},    {AbGroup::D, 40, ReviveOffer::ReviveView},
        {AbGroup::E, 0.01f, ReviveOffer::ReviveView},  {AbGroup::D, 0, ReviveOffer::CountDownPopup},
        {AbGroup::F, -0.5f, ReviveOffer::CountDownPopup},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ChooseReviveOffer(c.group, c.timeLeft), c.offer) << AbGroupName(c.group) << " " << c.timeLeft;
}

TEST(LevelEndRulesTest, ReviveGivesBackWhatRanOut) {
    struct Case {
        const char* name;
        ReviveOffer offer;
        int32_t lifeLeft;
        float timeLeft;
        int32_t qty;
        ReviveRestore restore;
    };
    // A restore reads as: give chances, how many, give time. Chances come back only when none are
    // left, so 2 left and no time gives {false, 0, true}. A quantity under 1 is raised to 1, as 0
    // and -3 show, since a revive without a chance could not be played. The health popup restores
    // neither.
    const Case cases[] = {
        {"chances out, time left", ReviveOffer::ReviveView, 0, 40, 1, {true, 1, false}},
        {"time up, chances left", ReviveOffer::CountDownPopup, 2, 0, 1, {false, 0, true}},
        // Lost by chances, then the countdown ran out during the revive delay:
        // more time alone would leave no chance to play.
        {"both ran out", ReviveOffer::CountDownPopup, 0, 0, 2, {true, 2, true}},
        {"both ran out, revive view", ReviveOffer::ReviveView, 0, -1, 1, {true, 1, true}},
        {"a quantity of 0 from data", ReviveOffer::ReviveView, 0, 10, 0, {true, 1, false}},
        {"a negative quantity", ReviveOffer::CountDownPopup, 0, 0, -3, {true, 1, true}},
        {"health popup", ReviveOffer::HealthPopup, 3, 0, 1, {false, 0, false}},
    };
    for (const Case& c : cases) EXPECT_EQ(WhatReviveRestores(c.offer, c.lifeLeft, c.timeLeft, c.qty), c.restore) << c.name;
}

TEST(LevelEndRulesTest, EnergyUsedOnlyAboveLevelFour) {
    struct Case {
        bool willUse;
        int32_t level;
        bool isUseEnergy;
        bool used;
    };
    // Level 5 is the first that costs energy, and both flags must be true as well: level 7 is free
    // with either one off.
    const Case cases[] = {{true, 4, true, false},  {true, 5, true, true},   {true, 6, true, true},
                          {false, 7, true, false}, {true, 7, false, false}, {true, 1, true, false}};
    for (const Case& c : cases)
        EXPECT_EQ(ShouldUseEnergy(c.willUse, c.level, c.isUseEnergy), c.used) << c.level;
}

TEST(LevelEndRulesTest, HealthStartsAtLevelStartUnlessTheNoticeStartsIt) {
    struct Case {
        int32_t level;
        bool notice;
        bool starts;
    };
    // Level 4 without the rule notice (another template, a special level)
    // starts the health itself: nothing else would.
    const Case cases[] = {{1, false, true}, {3, true, true}, {4, true, false},
                          {4, false, true}, {5, false, true}, {12, true, true}};
    for (const Case& c : cases) EXPECT_EQ(LevelStartInitsHealth(c.level, c.notice), c.starts) << c.level;
}

TEST(LevelEndRulesTest, LevelEndsOncePerStart) {
    EndOnce end;
    EXPECT_TRUE(end.TryEnd());
    // The refused second call must leave the state alone: Ended() still holds after it, and only
    // Reset() opens the level to another end.
    EXPECT_FALSE(end.TryEnd());
    EXPECT_TRUE(end.Ended());
    end.Reset();
    EXPECT_TRUE(end.TryEnd());
}

} // namespace
