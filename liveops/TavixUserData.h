#pragma once
// The publisher core's record of the version the game was first installed at.
#include <string>

class TavixUserData {
public:
    static constexpr const char* InstallVersionKey = "Tavix_InstallVersion";
    // The application's version text.
    static constexpr const char* ApplicationVersion = "1.0.0";

    // The version of the first launch; empty when it was never recorded.
    static std::string InstallVersion();
    // The launch step: writes the running version when nothing is recorded yet,
    // never changes a recorded one.
    static void RecordInstallVersion(const std::string& version = ApplicationVersion);
};
