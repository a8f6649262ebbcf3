// The frame a player feels: the game in a window on the software path (SDL's
// dummy video driver, which draws nowhere, as a machine without a GPU driver
// draws through our own blending), started as the executable starts it and
// playing a level by script. Game time is virtual (1/60 s a frame) so every
// run plays the same frames; each frame is timed from its events to its
// present, as the window's loop does it. In the same run, after the play:
// the yardstick, the plain loop painting each frame's repainted rectangles
// (cleared, then the part of every draw the frame made inside them), timed
// frame by frame; and, per frame, how many pixels the picture changed beside
// how many were painted again.
//
// Arguments: the play (bench/play/: 0 level1_win.txt, Level 1 from a new
// data folder through the disclaimer to its win; 1 level24_win.txt, Level 24
// from the menu to its win; 2 level24_idle.txt, Level 24 left alone for ten
// seconds), then the phone's width and height. bench/window_play.py runs the
// executable itself on the same scripts for its peak memory.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "Yardstick.h"
#include "app/AutomationHost.h"
#include "app/Script.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Screen.h"
#include "engine/render/Renderer.h"
#include "engine/render/SceneRenderer.h"
#include "engine/ui/TextMeasure.h"
#include "game/GameScenes.h"
#include "liveops/LiveOpsSystem.h"
#include "sdk/adnetwork/AdNetwork.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// The game's data with every outside address a closed loopback port, so a
// start does not wait on name servers.
void UseLoopbackAssets() {
    static const fs::path dir = [] {
        fs::path d = fs::temp_directory_path() /
                     ("casetown-bench-window-" + std::to_string(Clock::now().time_since_epoch().count()));
        fs::create_directories(d);
        fs::copy(CASETOWN_SOURCE_DIR "/assets", d / "assets", fs::copy_options::recursive);
        fs::path endpoints = d / "assets/resources/EndpointSettings.json";
        std::ifstream in(endpoints);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        in.close();
        std::ofstream(endpoints) << std::regex_replace(text, std::regex(R"(https?://[^/"]+)"), "http://127.0.0.1:9");
        return d;
    }();
    setenv("CASETOWN_ASSETS", (dir / "assets").c_str(), 1);
}

// A play script of bench/play/, its points (written for 1080x1920) scaled to the size.
std::string PlayScript(const std::string& file, int w, int h) {
    std::ifstream in(fs::path(CASETOWN_SOURCE_DIR) / "bench/play" / file);
    std::ostringstream out;
    for (std::string line; std::getline(in, line);) {
        std::istringstream words(line);
        std::string command;
        words >> command;
        if (command == "tap-at" || command == "drag-at") {
            out << command;
            float v;
            for (int i = 0; words >> v; ++i) out << ' ' << (i < 4 ? v * (i % 2 ? h / 1920.f : w / 1080.f) : v);
            out << '\n';
        } else {
            out << line << '\n';
        }
    }
    return out.str();
}

struct FrameRecord {
    double workMs = 0;
    std::vector<eng::raster::IntRect> rects;
    std::vector<eng::DrawnArea> areas;  // the frame's draws, cut to its rectangles
    int64_t painted = 0, changed = 0;
};

double Percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    size_t i = std::min(v.size() - 1, static_cast<size_t>(p * static_cast<double>(v.size() - 1) + 0.5));
    return v[i];
}

void BM_WindowPlay(benchmark::State& state) {
    const int play = static_cast<int>(state.range(0));
    const int w = static_cast<int>(state.range(1)), h = static_cast<int>(state.range(2));
    UseLoopbackAssets();
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return state.SkipWithError(SDL_GetError());
    fs::path data = fs::temp_directory_path() /
                    ("casetown-bench-play-" + std::to_string(Clock::now().time_since_epoch().count()));
    std::vector<FrameRecord> frames;
    int surfaceW = 0, surfaceH = 0;
    std::string failure;
    for (auto _ : state) {
        fs::remove_all(data);
        eng::EngineOptions eo;
        eo.seed = 5;
        eo.dataDir = data;
        eo.realClock = false;
        auto engine = std::make_unique<eng::Engine>(eo);
        eng::Screen::SetSize(w, h);
        engine->GetService<eng::AudioSystem>().RegisterGeneratedClips();
        engine->GetService<sdk::adnetwork::AdNetwork>().SetPresentation(sdk::adnetwork::AdNetwork::Presentation::Scripted);
        if (play != 0) {
            // A player past the first level: the disclaimer seen, at Level 24.
            eng::Prefs::SetInt("IsShownDisclaimer", 1);
            eng::Prefs::SetString("PersonalData", R"({"LevelNumber":24})");
        }
        // The window the executable opens: at most half the phone, inside the display.
        SDL_Rect usable{0, 0, 1280, 1000};
        SDL_GetDisplayUsableBounds(0, &usable);
        double scale = std::min({0.5, (usable.h - 60.0) / h, (usable.w - 20.0) / w});
        SDL_Window* window = SDL_CreateWindow("Casetown", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                              std::max(120, static_cast<int>(w * scale)),
                                              std::max(200, static_cast<int>(h * scale)),
                                              SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        auto renderer = window ? eng::Renderer::ForWindow(window, w, h) : nullptr;
        if (!renderer) {
            failure = "no window renderer";
            break;
        }
        surfaceW = renderer->width(), surfaceH = renderer->height();
        eng::SceneRenderer scenes;
        LiveOpsSystem::Initialize();
        GameScenes::Register();
        eng::SceneManager::LoadScene(GameScenes::BootSceneName);

        std::vector<eng::DrawnArea> areas;
        eng::PixelImage last;
        bool measuring = false;
        auto step = [&] {
            areas.clear();
            renderer->CaptureDraws(&areas);
            const auto start = Clock::now();
            SDL_Event ev;
            while (SDL_PollEvent(&ev)) {
            }
            engine->Step();
            scenes.DrawFrame(*renderer);
            renderer->Present();
            const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
            renderer->CaptureDraws(nullptr);
            eng::Scene* active = eng::SceneManager::GetActiveScene();
            measuring = measuring || (active && active->name() == "GameplayScene");
            if (!measuring) return;
            FrameRecord f;
            f.workMs = ms;
            f.rects = renderer->LastPaintedRects();
            f.painted = renderer->LastPaintedPixels();
            for (const eng::DrawnArea& a : areas)
                for (const eng::raster::IntRect& r : f.rects)
                    if (std::max(a.x0, r.x0) < std::min(a.x1, r.x1) && std::max(a.y0, r.y0) < std::min(a.y1, r.y1)) {
                        f.areas.push_back(a);
                        break;
                    }
            eng::PixelImage now = renderer->ReadPixels();
            if (last.width() == now.width() && last.height() == now.height()) {
                const uint32_t* p = reinterpret_cast<const uint32_t*>(now.data());
                const uint32_t* q = reinterpret_cast<const uint32_t*>(last.data());
                for (size_t i = 0, n = static_cast<size_t>(now.width()) * now.height(); i < n; ++i) f.changed += p[i] != q[i];
            } else {
                f.changed = static_cast<int64_t>(now.width()) * now.height();
            }
            last = std::move(now);
            frames.push_back(std::move(f));
        };
        {
            const char* file = play == 0 ? "level1_win.txt" : play == 1 ? "level24_win.txt" : "level24_idle.txt";
            app::ParsedScript script = app::ParseScript(PlayScript(file, w, h), {w, h});
            app::AutomationHost host(*engine, step, [](const std::string&) { return false; });
            app::ScriptResult result = app::RunScript(script, host);
            if (result.exitCode != 0) failure = "the script stopped: " + result.message;
        }
        engine->SendApplicationQuit();
        LiveOpsSystem::Shutdown();
        eng::TextMeasure::Install(nullptr);
        renderer.reset();
        SDL_DestroyWindow(window);
        engine.reset();
    }
    fs::remove_all(data);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    if (!failure.empty()) return state.SkipWithError(failure.c_str());
    if (frames.empty()) return state.SkipWithError("no frame played");

    // The yardstick, frame by frame, on the same rectangles.
    bench::Yardstick yard(surfaceW, surfaceH, {});
    std::vector<double> work, floor;
    int64_t painted = 0, changed = 0;
    int over = 0;
    for (FrameRecord& f : frames) {
        work.push_back(f.workMs);
        over += f.workMs > 1000.0 / 60.0;
        painted += f.painted, changed += f.changed;
        yard.SetAreas(std::move(f.areas));
        const auto start = Clock::now();
        yard.Blend(f.rects);
        benchmark::ClobberMemory();
        floor.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    const double total = static_cast<double>(frames.size()) * surfaceW * surfaceH;
    char label[512];
    std::snprintf(label, sizeof label,
                  "%zu frames at %dx%d: work median %.2f ms, p99 %.2f ms, max %.1f ms, %.1f %% over 16.7 ms; "
                  "yardstick median %.3f ms (work/yardstick %.1f); painted %.2f %%, changed %.2f %% of the pixels "
                  "(painted/changed %.2f)",
                  frames.size(), surfaceW, surfaceH, Percentile(work, 0.5), Percentile(work, 0.99),
                  Percentile(work, 1.0), 100.0 * over / static_cast<double>(frames.size()), Percentile(floor, 0.5),
                  Percentile(work, 0.5) / std::max(1e-6, Percentile(floor, 0.5)), 100.0 * static_cast<double>(painted) / total,
                  100.0 * static_cast<double>(changed) / total,
                  changed ? static_cast<double>(painted) / static_cast<double>(changed) : 0.0);
    state.SetLabel(label);
}

void PlayArgs(benchmark::internal::Benchmark* b) {
    for (int64_t play : {0, 1, 2})
        for (auto [w, h] : {std::pair{540, 960}, {1080, 1920}, {1170, 2532}}) b->Args({play, w, h});
    b->ArgNames({"play", "w", "h"})->Unit(benchmark::kMillisecond)->Iterations(1);
}
BENCHMARK(BM_WindowPlay)->Apply(PlayArgs);

} // namespace
