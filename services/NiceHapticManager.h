#pragma once
// The game's haptic manager: short and long vibrations while the stored
// switch "IsHapticEnabled" is on (absent reads as on).
#include "core/BaseHapticManager.h"

class NiceHapticManager : public BaseHapticManager {
public:
    static constexpr const char* PrefKeyIsHapticEnabled = "IsHapticEnabled";

    bool IsHapticEnabled() const override;
    void SetIsHapticEnabled(bool value) override;
    void SetHapticEnabled(bool value) override;
    void HapticSuccess() override;
    void HapticFailure() override;
    void HapticLight() override;
    void HapticMedium() override;
    void HapticHeavy() override;
    void HapticSelection() override;
};
