#pragma once
#include <cstdint>

enum class GameItemType : int32_t {
    None = 0,
    Coin = 1001,
    Hammer = 1002,
    Hint = 1003,
    Shield = 1101,
    DailyChallengePass = 1201,
    DailyChallengePassSingle = 1202,
    PiggyBankCoin = 1301,
    Trophy = 1401,
    NoAds = 2001,  // amount in days
    Ads = 2002,    // paid by watching one rewarded video
};
