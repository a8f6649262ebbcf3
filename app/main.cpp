// casetown: the game in a phone-shaped window, or headless on virtual time.
#include <SDL.h>
#include <signal.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "app/AutomationHost.h"
#include "app/Options.h"
#include "app/Script.h"
#include "game/GameScenes.h"
#if CASETOWN_DEBUG_TOOLS
#include "game/debug/DebugConsole.h"
#endif
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/input/InputSource.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/render/Renderer.h"
#include "engine/render/SceneRenderer.h"
#include "liveops/LiveOpsSystem.h"
#include "platform_sdk/ROVudedEvuvudera.h"
#include "sdk/adnetwork/AdNetwork.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;

volatile sig_atomic_t g_stopSignal = 0;

void OnStopSignal(int signal) { g_stopSignal = signal; }

// A terminal closing or a kill ends the run through its quit path, so the game
// is saved and the last picture written. Installed before SDL starts, which then
// leaves these signals alone and both builds quit the same way.
void CatchStopSignals() {
    struct sigaction action {};
    action.sa_handler = OnStopSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) sigaction(signal, &action, nullptr);
    // A reader of the log that goes away (`| head`) costs the rest of the log,
    // never the run: writes to it then fail quietly instead of killing us.
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    sigaction(SIGPIPE, &ignore, nullptr);
}

// A run whose progress could not be kept is refused; a read-only folder still
// plays, and the store has said so on the first line.
bool DataDirUsable(const eng::PrefsStore& prefs, const std::filesystem::path& dir) {
    switch (prefs.GetMode()) {
    case eng::PrefsStore::Mode::InUse:
        std::fprintf(stderr, "casetown: the data folder %s is in use by another casetown\n", dir.c_str());
        return false;
    case eng::PrefsStore::Mode::Unavailable:
        std::fprintf(stderr, "casetown: no game can be kept in the data folder %s; choose another --data-dir\n",
                     dir.c_str());
        return false;
    default: return true;
    }
}

// A window shows adverts as panels to close by hand; headless runs play them
// to their end unless told otherwise.
void ConfigureAdverts(eng::Engine& engine, const app::Options& o) {
    using sdk::adnetwork::AdNetwork;
    auto& network = engine.GetService<AdNetwork>();
    std::string mode = o.adverts.empty() ? (o.headless ? "complete" : "panel") : o.adverts;
    network.SetPresentation(mode == "panel" ? AdNetwork::Presentation::Panel : AdNetwork::Presentation::Scripted);
    if (mode == "close-early") network.SetDefaultOutcome(AdNetwork::Outcome::DismissEarly);
    if (mode == "fail") network.SetDefaultOutcome(AdNetwork::Outcome::Fail);
    if (mode == "silent") network.SetDefaultOutcome(AdNetwork::Outcome::NoAnswer);
    if (mode == "none") network.SetVideoAvailable(false);
    Brelith::ROVudedEvuvudera::SetEditorBehaviour(mode == "editor");
}

void StartFirstScene() {
    GameScenes::Register();
#if CASETOWN_DEBUG_TOOLS
    // On the keep-alive scene: there in every scene from the boot on.
    DebugConsole::Install();
#endif
    eng::SceneManager::LoadScene(GameScenes::BootSceneName);
}

// Screenshots are drawn off screen at the phone's size, with or without a
// window, so the picture is the same either way.
class Pictures {
public:
    bool Save(const std::string& file) {
        if (!offscreen_) offscreen_ = eng::Renderer::Headless(eng::Screen::width(), eng::Screen::height());
        if (!offscreen_) return false;
        scenes_.DrawFrame(*offscreen_);
        return offscreen_->SavePng(file);
    }

private:
    std::unique_ptr<eng::Renderer> offscreen_;
    eng::SceneRenderer scenes_;
};

class Window {
public:
    bool Open(const app::Options& o) {
        SDL_Rect usable{0, 0, 1280, 1000};
        SDL_GetDisplayUsableBounds(0, &usable);
        double scale = std::min({0.5, (usable.h - 60.0) / o.height, (usable.w - 20.0) / o.width});
        int w = std::max(120, static_cast<int>(o.width * scale));
        int h = std::max(200, static_cast<int>(o.height * scale));
        window_ = SDL_CreateWindow("Casetown", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                   SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        if (!window_) {
            std::fprintf(stderr, "casetown: cannot open a window: %s\n", SDL_GetError());
            return false;
        }
        renderer_ = eng::Renderer::ForWindow(window_, o.width, o.height);
        if (!renderer_) {
            std::fprintf(stderr, "casetown: cannot draw into the window: %s\n", SDL_GetError());
            return false;
        }
        return true;
    }
    ~Window() {
        renderer_.reset();
        if (window_) SDL_DestroyWindow(window_);
    }

    // One frame at real time: events in, a step, a picture out, then wait for the next tick.
    bool Frame(eng::Engine& engine) {
        Uint64 start = SDL_GetPerformanceCounter();
        auto& input = engine.GetService<eng::InputSource>();
        auto toScreen = [&](int x, int y) {
            // Phone pixels: SDL's renderer maps them by its logical size, the window's own surface by its letterbox.
            eng::Vec2 p = renderer_->FromWindow(x, y);
            return eng::Vec2{p.x, static_cast<float>(eng::Screen::height()) - p.y};
        };
        SDL_Event ev;
        while (SDL_PollEvent(&ev)) {
            switch (ev.type) {
            case SDL_QUIT: open_ = false; break;
            case SDL_MOUSEBUTTONDOWN:
                if (ev.button.button == SDL_BUTTON_LEFT) input.PointerDown(0, toScreen(ev.button.x, ev.button.y));
                break;
            case SDL_MOUSEBUTTONUP:
                if (ev.button.button == SDL_BUTTON_LEFT) input.PointerUp(0, toScreen(ev.button.x, ev.button.y));
                break;
            case SDL_MOUSEMOTION: input.PointerMove(0, toScreen(ev.motion.x, ev.motion.y)); break;
            case SDL_KEYDOWN:
                if (auto k = eng::KeyFromHidUsage(ev.key.keysym.scancode)) input.KeyDown(*k);
                break;
            case SDL_KEYUP:
                if (auto k = eng::KeyFromHidUsage(ev.key.keysym.scancode)) input.KeyUp(*k);
                break;
            case SDL_WINDOWEVENT:
                if (ev.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                    input.ReleaseAll();
                    engine.SendApplicationPause(true);
                } else if (ev.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
                    engine.SendApplicationPause(false);
                }
                break;
            default: break;
            }
        }
        engine.Step();
        scenes_.DrawFrame(*renderer_);
        renderer_->Present();
        double target = 1.0 / std::max(1, engine.targetFrameRate);
        double spent = static_cast<double>(SDL_GetPerformanceCounter() - start) /
                       static_cast<double>(SDL_GetPerformanceFrequency());
        if (spent < target) SDL_Delay(static_cast<Uint32>((target - spent) * 1000.0));
        return open_;
    }

private:
    SDL_Window* window_ = nullptr;
    std::unique_ptr<eng::Renderer> renderer_;
    eng::SceneRenderer scenes_;
    bool open_ = true;
};

bool HasDisplay() {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "casetown: no display found (%s); run with --headless\n", SDL_GetError());
        return false;
    }
    // SDL falls back to drivers that draw nowhere; without a window system that is no display.
    std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    if ((driver == "offscreen" || driver == "dummy" || driver == "evdev") && !(asked && *asked)) {
        std::fprintf(stderr, "casetown: no display found; run with --headless\n");
        SDL_Quit();
        return false;
    }
    return true;
}

int Run(const app::Options& o) {
    eng::EngineOptions eo;
    eo.seed = o.seedSet ? o.seed : static_cast<uint64_t>(SDL_GetPerformanceCounter());
    eo.dataDir = o.dataDir;
    eo.realClock = !o.headless;
    eng::Engine engine(eo);
    if (!DataDirUsable(engine.GetPrefs(), o.dataDir)) return 2;
    eng::Screen::SetSize(o.width, o.height);
    eng::Screen::SetSafeAreaInsets(o.safeLeft, o.safeTop, o.safeRight, o.safeBottom);
    auto& audio = engine.GetService<eng::AudioSystem>();
    audio.RegisterGeneratedClips();
    ConfigureAdverts(engine, o);

    std::unique_ptr<Window> window;
    if (!o.headless) {
        window = std::make_unique<Window>();
        if (!window->Open(o)) return 2;
        audio.OpenDevice();
    }
    // The live-operations services exist before the first scene, for the process.
    LiveOpsSystem::Initialize();
    struct LiveOpsScope {
        ~LiveOpsScope() { LiveOpsSystem::Shutdown(); }  // before the engine they live in
    } liveOpsScope;
    StartFirstScene();

    bool open = true;
    auto step = [&] {
        if (window)
            open = window->Frame(engine) && open;
        else
            engine.Step(kFrame);
        if (!open || g_stopSignal) engine.RequestQuit();
    };
    Pictures pictures;
    int code = 0;
    if (!o.script.empty()) {
        app::ParsedScript script = app::LoadScript(o.script, {o.width, o.height});
        app::AutomationHost host(engine, step, [&](const std::string& f) { return pictures.Save(f); });
        app::ScriptResult result = app::RunScript(script, host);
        if (result.exitCode != 0)
            std::fprintf(stderr, "casetown: %s: %s\n", o.script.c_str(), result.message.c_str());
        code = result.exitCode;
    } else {
        for (long i = 0; (o.frames < 0 || i < o.frames) && !engine.QuitRequested(); ++i) step();
    }
    if (!o.screenshot.empty() && code != 2 && !pictures.Save(o.screenshot.string())) {
        std::fprintf(stderr, "casetown: cannot write the screenshot %s\n", o.screenshot.c_str());
        code = code ? code : 1;
    }
    engine.SendApplicationQuit();
    return code;
}

} // namespace

int main(int argc, char** argv) {
    CatchStopSignals();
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
    if (!o.headless && !HasDisplay()) return 2;
    int code = Run(o);
    if (!o.headless) SDL_Quit();
    return code;
}
