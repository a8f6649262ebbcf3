/*
 * Maps six kinds of haptic onto two vibrations: success, failure and heavy are long; light, medium
 * and selection are short. Each one reads the stored switch first, so while it is off neither the
 * base class nor the host is called.
 */
#include "services/NiceHapticManager.h"

#include "engine/core/Engine.h"
#include "platform_sdk/BR.h"

namespace {
// Vibrations go through the porting layer's host.
void VibrateShort() { Brelith::BR::VibrateShort(); }
void VibrateLong() { Brelith::BR::VibrateLong(); }
} // namespace

// Read from the preferences at each call, so a change counts from the next haptic. A stored value
// other than 1 reads as off.
bool NiceHapticManager::IsHapticEnabled() const { return eng::Prefs::GetInt(PrefKeyIsHapticEnabled, 1) == 1; }

void NiceHapticManager::SetIsHapticEnabled(bool value) { eng::Prefs::SetInt(PrefKeyIsHapticEnabled, value ? 1 : 0); }

// Tells the base class as well as storing the switch; SetIsHapticEnabled only stores it.
void NiceHapticManager::SetHapticEnabled(bool value) {
    BaseHapticManager::SetHapticEnabled(value);
    SetIsHapticEnabled(value);
}

void NiceHapticManager::HapticSuccess() {
    if (!IsHapticEnabled()) return;
    BaseHapticManager::HapticSuccess();
    VibrateLong();
}

void NiceHapticManager::HapticFailure() {
    if (!IsHapticEnabled()) return;
    BaseHapticManager::HapticFailure();
    VibrateLong();
}

void NiceHapticManager::HapticLight() {
    if (!IsHapticEnabled()) return;
    BaseHapticManager::HapticLight();
    VibrateShort();
}

void NiceHapticManager::HapticMedium() {
    if (!IsHapticEnabled()) return;
    BaseHapticManager::HapticMedium();
    VibrateShort();
}

void NiceHapticManager::HapticHeavy() {
    if (!IsHapticEnabled()) return;
    BaseHapticManager::HapticHeavy();
    VibrateLong();
}

void NiceHapticManager::HapticSelection() {
    if (!IsHapticEnabled()) return;
    BaseHapticManager::HapticSelection();
    VibrateShort();
}
