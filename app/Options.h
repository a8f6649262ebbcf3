#pragma once
// Command-line flags of the casetown executable.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct Options {
    bool headless = false;
    std::filesystem::path dataDir;
    uint64_t seed = 0;
    bool seedSet = false;
    int width = 1080, height = 1920;
    int safeLeft = 0, safeTop = 0, safeRight = 0, safeBottom = 0;
    long frames = -1;  // stop after this many frames; -1 runs until quit (or the window closes)
    std::filesystem::path script;      // automation script to run
    std::filesystem::path screenshot;  // picture of the last frame, written at the end
    // How the simulated advert network behaves (AdvertModes()); empty: panels
    // in a window, videos that play to their end headless.
    std::string adverts;
    bool help = false;
};

struct ParseResult {
    std::optional<Options> options;
    std::string error;  // set when options is empty
};

ParseResult ParseOptions(const std::vector<std::string>& args);
// The values --adverts takes.
const std::vector<std::string>& AdvertModes();
std::string Usage();
// $XDG_DATA_HOME/casetown, else ~/.local/share/casetown.
std::filesystem::path DefaultDataDir();

} // namespace app
