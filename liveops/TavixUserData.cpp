#include "liveops/TavixUserData.h"

#include "engine/core/Engine.h"

std::string TavixUserData::InstallVersion() { return eng::Prefs::GetString(InstallVersionKey); }

void TavixUserData::RecordInstallVersion(const std::string& version) {
    if (eng::Prefs::HasKey(InstallVersionKey)) return;
    eng::Prefs::SetString(InstallVersionKey, version);
}
