#pragma once
// A stable device id for the live-operations profile, kept in the stored
// preferences under the application's package identifier + "_id".
#include <functional>
#include <string>

class PlayerUniqueIdentifier {
public:
    static std::string Get();
    // The platform's id; a fresh random GUID when the platform has none ("n/a").
    static std::string GetSystemDeviceUniqueIdentifier();
    static void Set(const std::string& id);
    // Removes the stored entry only; the cached id stays for this process.
    static void Delete();

    static std::string PrefKey();
    static void SetPackageIdentifier(std::string identifier);
    // What the platform reports as its device id; desktop and headless runs report "n/a".
    static void SetPlatformDeviceId(std::function<std::string()> source);
    // Forgets the cached id, as a new process would.
    static void ResetCache();
    // Lower-case 8-4-4-4-12 hexadecimal, version 4.
    static std::string NewGuid();
};
