#include "liveops/TavixUserData.h"

#include "engine/core/Engine.h"

// Both need the stored preferences of a running engine; without one there is nothing recorded.
std::string TavixUserData::InstallVersion() {
    return eng::Engine::TryCurrent() ? eng::Prefs::GetString(InstallVersionKey) : std::string();
}

void TavixUserData::RecordInstallVersion(const std::string& version) {
    if (!eng::Engine::TryCurrent() || eng::Prefs::HasKey(InstallVersionKey)) return;
    eng::Prefs::SetString(InstallVersionKey, version);
}
