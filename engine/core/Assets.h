#pragma once
// Files under assets/, found beside the executable or in the source tree.
// Paths are relative to the assets folder and may not leave it.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Json.h"

namespace eng {

class Assets {
public:
    // The assets folder: $CASETOWN_ASSETS, then assets/ beside or above the
    // executable, then the source tree's.
    static const std::filesystem::path& Root();
    static void SetRoot(std::filesystem::path root);
    // nullopt for a path outside the folder or a missing file (not logged).
    static std::optional<std::filesystem::path> Resolve(std::string_view relPath);
    static std::optional<std::string> ReadText(std::string_view relPath);
    // nullopt when missing (not logged), or not JSON, too large or too deep
    // (logged once, naming the file); see ParseJson.
    static std::optional<Json> ReadJson(std::string_view relPath);
    // A configuration resource by name: resources/<name>, .json or .txt.
    static std::optional<std::string> LoadResourceText(std::string_view name);
};

} // namespace eng
