// casetown: the game in a phone-shaped window, or headless on virtual time.
#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/Options.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;

void StartFirstScene() {
    // The boot scene takes this place once it exists; until then an empty scene runs.
    eng::SceneManager::RegisterScene("Empty", [](eng::Scene&) {});
    eng::SceneManager::LoadScene("Empty");
}

int RunHeadless(eng::Engine& engine, long frames) {
    for (long i = 0; (frames < 0 || i < frames) && !engine.QuitRequested(); ++i) engine.Step(kFrame);
    engine.SendApplicationQuit();
    return 0;
}

int RunWindow(eng::Engine& engine, const app::Options& o) {
    // The window shows the phone's screen scaled to fit the desktop, portrait.
    SDL_Rect usable{0, 0, 1280, 1000};
    SDL_GetDisplayUsableBounds(0, &usable);
    double scale = std::min({0.5, (usable.h - 60.0) / o.height, (usable.w - 20.0) / o.width});
    if (o.width == 1080 && o.height == 1920 && usable.h >= 1000) scale = 0.5;
    int w = std::max(120, static_cast<int>(o.width * scale)), h = std::max(200, static_cast<int>(o.height * scale));
    SDL_Window* window = SDL_CreateWindow("Casetown", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
        std::fprintf(stderr, "casetown: cannot open a window: %s\n", SDL_GetError());
        return 2;
    }
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    Uint64 freq = SDL_GetPerformanceFrequency();
    bool running = true;
    while (running && !engine.QuitRequested()) {
        Uint64 frameStart = SDL_GetPerformanceCounter();
        SDL_Event ev;
        while (SDL_PollEvent(&ev)) {
            if (ev.type == SDL_QUIT) running = false;
            if (ev.type == SDL_WINDOWEVENT && ev.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
                engine.SendApplicationPause(true);
            if (ev.type == SDL_WINDOWEVENT && ev.window.event == SDL_WINDOWEVENT_FOCUS_GAINED)
                engine.SendApplicationPause(false);
        }
        engine.Step();
        if (renderer) {
            SDL_SetRenderDrawColor(renderer, 0x23, 0x2a, 0x3a, 255);
            SDL_RenderClear(renderer);
            SDL_RenderPresent(renderer);
        }
        double target = 1.0 / std::max(1, engine.targetFrameRate);
        double spent = static_cast<double>(SDL_GetPerformanceCounter() - frameStart) / static_cast<double>(freq);
        if (spent < target) SDL_Delay(static_cast<Uint32>((target - spent) * 1000.0));
    }
    engine.SendApplicationQuit();
    if (renderer) SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    app::ParseResult parsed = app::ParseOptions(args);
    if (!parsed.options) {
        std::fprintf(stderr, "casetown: %s\n%s", parsed.error.c_str(), app::Usage().c_str());
        return 2;
    }
    const app::Options& o = *parsed.options;
    if (o.help) {
        std::fputs(app::Usage().c_str(), stdout);
        return 0;
    }
    if (!o.headless) {
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
            std::fprintf(stderr, "casetown: no display found (%s); run with --headless\n", SDL_GetError());
            return 2;
        }
        // SDL falls back to drivers that draw nowhere; without a window system that is no display.
        const char* driver = SDL_GetCurrentVideoDriver();
        const char* asked = std::getenv("SDL_VIDEODRIVER");
        bool invisible = driver && (std::string(driver) == "offscreen" || std::string(driver) == "dummy" ||
                                    std::string(driver) == "evdev");
        if (invisible && !(asked && *asked)) {
            std::fprintf(stderr, "casetown: no display found; run with --headless\n");
            SDL_Quit();
            return 2;
        }
    }
    eng::Screen::SetSize(o.width, o.height);
    eng::Screen::SetSafeAreaInsets(o.safeLeft, o.safeTop, o.safeRight, o.safeBottom);

    eng::EngineOptions eo;
    eo.seed = o.seedSet ? o.seed : static_cast<uint64_t>(SDL_GetPerformanceCounter());
    eo.dataDir = o.dataDir;
    eo.realClock = !o.headless;
    int code = 0;
    {
        eng::Engine engine(eo);
        StartFirstScene();
        code = o.headless ? RunHeadless(engine, o.frames) : RunWindow(engine, o);
    }
    if (!o.headless) SDL_Quit();
    return code;
}
