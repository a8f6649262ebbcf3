#pragma once
// The game's interstitial manager: counts the advert, runs the caller's close
// action at once and then asks the porting layer for interstitial 1, whose
// outcome the game never sees.
#include "services/IntAdManager.h"

class TavixIntAdManager : public IntAdManager {
public:
    void Initialize() override { IntAdManager::Initialize(); }
    bool Show(const std::string& placement, Callback showFailedCallback, Callback hiddenCallback) override;
    bool IsReady() override { return true; }
};
