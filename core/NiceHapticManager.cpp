/*
 * Plays haptic effects when the player's stored setting allows them. Each effect reads the setting
 * afresh, then runs the base class's version and last the engine's motor, so a changed setting
 * counts from the next effect on. Success, failure and heavy use the long vibration; light, medium
 * and selection use the short one.
 */
#include "core/NiceHapticManager.h"

#include "engine/audio/Haptics.h"
#include "engine/core/Engine.h"

namespace {
// The vibration motor of this build is the engine's haptics service: the
// porting layer's debugging host drops its vibrations.
void VibrateShort() { eng::Engine::Current().GetService<eng::Haptics>().VibrateShort(); }
void VibrateLong() { eng::Engine::Current().GetService<eng::Haptics>().VibrateLong(); }
} // namespace

// Enabled when nothing is stored yet; any stored value other than 1 means off.
bool NiceHapticManager::IsHapticEnabled() const { return eng::Prefs::GetInt(PrefKeyIsHapticEnabled, 1) == 1; }

void NiceHapticManager::SetIsHapticEnabled(bool value) { eng::Prefs::SetInt(PrefKeyIsHapticEnabled, value ? 1 : 0); }

// Tells the base class as well as the preferences, while SetIsHapticEnabled only stores the value.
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
