/*
 * Finds the assets folder on first use and reads files below it. The readers all pass through
 * Resolve, which checks the relative path before joining it to the root. The root is kept in one
 * function static shared by Root and SetRoot; setting an empty path makes the next Root call
 * search again.
 */
#include "engine/core/Assets.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"

namespace eng {
namespace fs = std::filesystem;

namespace {
fs::path& RootOverride() {
    static fs::path p;
    return p;
}

fs::path FindRoot() {
    if (const char* env = std::getenv("CASETOWN_ASSETS"); env && *env) return env;
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        fs::path dir = exe.parent_path();
        // Tries at most four folders: for /a/b/c/d/game these are /a/b/c/d, /a/b/c, /a/b and /a.
        // The root folder is its own parent, which ends the walk early.
        for (int up = 0; up < 4 && !dir.empty(); ++up, dir = dir.parent_path()) {
            if (fs::is_directory(dir / "assets", ec)) return dir / "assets";
            if (dir == dir.parent_path()) break;
        }
    }
    return fs::path(CASETOWN_SOURCE_DIR) / "assets";
}

// Compares whole path parts, so "a..b/c" passes, while "a/../b" is refused although it would end
// up inside.
bool IsSafeRelative(const fs::path& p) {
    if (p.empty() || p.is_absolute()) return false;
    for (const auto& part : p)
        if (part == "..") return false;
    return true;
}
} // namespace

const fs::path& Assets::Root() {
    if (RootOverride().empty()) RootOverride() = FindRoot();
    return RootOverride();
}

void Assets::SetRoot(fs::path root) { RootOverride() = std::move(root); }

std::optional<fs::path> Assets::Resolve(std::string_view relPath) {
    fs::path rel(relPath);
    if (!IsSafeRelative(rel)) {
        Log::Warning("[Assets] refused path outside the assets folder: " + std::string(relPath));
        return std::nullopt;
    }
    fs::path full = Root() / rel;
    std::error_code ec;
    if (!fs::is_regular_file(full, ec)) return std::nullopt;
    return full;
}

std::optional<std::string> Assets::ReadText(std::string_view relPath) {
    auto full = Resolve(relPath);
    if (!full) return std::nullopt;
    std::ifstream in(*full, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

std::optional<Json> Assets::ReadJson(std::string_view relPath) {
    auto text = ReadText(relPath);
    if (!text) return std::nullopt;
    return ParseJson(*text, std::string(relPath));
}

std::optional<std::string> Assets::LoadResourceText(std::string_view name) {
    // The bare name goes first, so a name that already carries its extension is found as it
    // stands.
    for (const char* ext : {"", ".json", ".txt"}) {
        if (auto t = ReadText("resources/" + std::string(name) + ext)) return t;
    }
    return std::nullopt;
}

} // namespace eng
