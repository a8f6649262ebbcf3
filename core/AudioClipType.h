/*
 * Gives each sound effect a fixed number and offers a compile-time check that a value is one of
 * the members. The enum has a fixed int32_t base, so a cast can produce a value such as 1001 that
 * no member names; JsonEnumValid turns those down.
 */
#pragma once
#include <cstdint>

// The game's sound effects. The numbering has gaps on purpose: templates
// store these numbers.
enum class AudioClipType : int32_t {
    // Each value is written out, so inserting or reordering members leaves the others' numbers
    // alone. Changing one would make stored templates name another sound or none.
    CoinSpawn = 1000,
    CoinCollect = 1005,
    HammerSpawn = 1010,
    HammerCollect = 1015,
    StarSpawn = 1020,
    StarCollect = 1025,
    Correct = 1100,
    Wrong = 1105,
    Win = 1110,
    Lose = 1115,
    ButtonClick = 1200,
    HintClick = 1205,
    HintUsage = 1300,
    CardFlip = 1400,
    CriminalHighlight = 1500,
    ViewShow = 1600,
    ViewHighlight = 1602,
    BalloonShow = 1605,
    FireworkShoot = 1700,
    FireworkExplode = 1705,
    ChestOpen = 1800,
    AddPersonNormal = 1900,
    AddPersonExclusive = 1905,
    BuildNormal = 2000,
    BuildExclusive = 2005,
    BuildingTwitch = 2100,
};

// The members a template may name; a new member is listed here too (the
// compiler warns about a missing case).
constexpr bool JsonEnumValid(AudioClipType v) {
    // There is no default label because it would silence that warning.
    switch (v) {
    case AudioClipType::CoinSpawn:
    case AudioClipType::CoinCollect:
    case AudioClipType::HammerSpawn:
    case AudioClipType::HammerCollect:
    case AudioClipType::StarSpawn:
    case AudioClipType::StarCollect:
    case AudioClipType::Correct:
    case AudioClipType::Wrong:
    case AudioClipType::Win:
    case AudioClipType::Lose:
    case AudioClipType::ButtonClick:
    case AudioClipType::HintClick:
    case AudioClipType::HintUsage:
    case AudioClipType::CardFlip:
    case AudioClipType::CriminalHighlight:
    case AudioClipType::ViewShow:
    case AudioClipType::ViewHighlight:
    case AudioClipType::BalloonShow:
    case AudioClipType::FireworkShoot:
    case AudioClipType::FireworkExplode:
    case AudioClipType::ChestOpen:
    case AudioClipType::AddPersonNormal:
    case AudioClipType::AddPersonExclusive:
    case AudioClipType::BuildNormal:
    case AudioClipType::BuildExclusive:
    case AudioClipType::BuildingTwitch:
        return true;
    }
    // Reached by values between or outside the members, such as 0 or 1001.
    return false;
}
