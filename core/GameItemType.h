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

// The members a template may name; a new member is listed here too (the
// compiler warns about a missing case).
constexpr bool JsonEnumValid(GameItemType v) {
    switch (v) {
    case GameItemType::None:
    case GameItemType::Coin:
    case GameItemType::Hammer:
    case GameItemType::Hint:
    case GameItemType::Shield:
    case GameItemType::DailyChallengePass:
    case GameItemType::DailyChallengePassSingle:
    case GameItemType::PiggyBankCoin:
    case GameItemType::Trophy:
    case GameItemType::NoAds:
    case GameItemType::Ads:
        return true;
    }
    return false;
}
