// The start of the game, the whole process headless: from launch to the
// first frame in which the first scene takes taps (its initialiser has
// revealed it), on a data folder that has seen the disclaimer, beside the
// yardstick of launching the same executable to print its usage. The game's
// data is a copy whose every outside address is a closed loopback port, so
// each service answers at once with a failure and the figure is the game's
// own, not the name servers'.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>

namespace {

namespace fs = std::filesystem;

fs::path Scratch() {
    static const fs::path dir = [] {
        fs::path d = fs::temp_directory_path() /
                     ("casetown-bench-boot-" + std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
        fs::create_directories(d);
        fs::copy(CASETOWN_SOURCE_DIR "/assets", d / "assets", fs::copy_options::recursive);
        fs::path endpoints = d / "assets/resources/EndpointSettings.json";
        std::ifstream in(endpoints);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        in.close();
        std::ofstream(endpoints) << std::regex_replace(text, std::regex(R"(https?://[^/"]+)"), "http://127.0.0.1:9");
        setenv("CASETOWN_ASSETS", (d / "assets").c_str(), 1);
        std::ofstream(d / "first.txt") << "wait-state Boot.name Disclaimer 30\n"
                                          "tap BootCanvas/Disclaimer/Panel/OkButton\n"
                                          "wait-state GameIniter ready 30\nquit\n";
        std::ofstream(d / "boot.txt") << "wait-state GameIniter ready 30\nquit\n";
        return d;
    }();
    return dir;
}

int Run(const std::string& args) {
    std::string cmd = std::string(CASETOWN_EXE) + " " + args + " >/dev/null 2>&1";
    return std::system(cmd.c_str());
}

void BM_BootToFirstInteractiveFrame(benchmark::State& state) {
    fs::path dir = Scratch();
    fs::path data = dir / "data";
    static bool seen = false;  // the first run shows the disclaimer; repetitions reuse the folder
    if (!seen && Run("--headless --data-dir " + data.string() + " --script " + (dir / "first.txt").string()) != 0) {
        state.SkipWithError("the first run did not reach the game");
        return;
    }
    seen = true;
    for (auto _ : state) {
        if (Run("--headless --data-dir " + data.string() + " --script " + (dir / "boot.txt").string()) != 0) {
            state.SkipWithError("the boot did not reach an interactive scene");
            return;
        }
    }
}
BENCHMARK(BM_BootToFirstInteractiveFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

void BM_ProcessLaunchYardstick(benchmark::State& state) {
    for (auto _ : state) Run("--help");
}
BENCHMARK(BM_ProcessLaunchYardstick)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

} // namespace
