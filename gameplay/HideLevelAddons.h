#pragma once
// Add-ons that hide one element of the heads-up display for their level,
// right after the level start has switched it on.
#include "level/BaseLevelAddon.h"

class HideChancesLevelAddon : public BaseLevelAddon {
public:
    void OnLevelIntroStart() override;
};

class HideCoinLevelAddon : public BaseLevelAddon {
public:
    void OnLevelIntroStart() override;
};

class HideMenuLevelAddon : public BaseLevelAddon {
public:
    void OnLevelIntroStart() override;
};
