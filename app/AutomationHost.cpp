/*
 * Carries out script commands on the running engine by injecting input and then stepping frames
 * until that input has played out. The path-based gestures first resolve an object to a screen
 * point, while the point-based ones convert screenshot coordinates; both then hand a gesture to
 * the input service and drain it before returning. The scene and state waits step frames under a
 * wall-clock limit instead. Dumps and property reads look at the scene without advancing it.
 * Failures travel back as text, with an empty string for success, and a quit request ends each
 * stepping loop early.
 */
#include "app/AutomationHost.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <optional>

#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/core/StateBoard.h"
#include "engine/input/InputSource.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiLocator.h"

namespace app {

using eng::GameObject;
using eng::Json;
using eng::Vec2;

namespace {

// Scripts speak in screenshot pixels (top-left origin); the engine in
// screen pixels from the bottom-left.
Vec2 FromTopLeft(float x, float y) { return {x, static_cast<float>(eng::Screen::height()) - y}; }

// Stored and shown texts may hold bytes that are not UTF-8: they are written
// as replacement characters rather than thrown on.
std::string JsonText(const Json& j) { return j.dump(2, ' ', false, Json::error_handler_t::replace); }

// Empty when a gesture of that length can run, else why not.
std::string CheckGestureSeconds(double seconds) {
    // NaN and infinity are refused along with out-of-range values; 0 and the maximum itself are
    // accepted.
    if (std::isfinite(seconds) && seconds >= 0 && seconds <= kMaxGestureSeconds) return "";
    return "SECONDS must be from 0 to " + std::to_string(static_cast<int>(kMaxGestureSeconds));
}

// True only once the bytes reached the file: a full disk or a failing device
// shows at the flush or the close, not at the write into the stream's buffer.
bool WriteFile(const std::string& file, const std::string& text) {
    std::ofstream out(file, std::ios::binary);
    out << text;
    out.flush();
    out.close();
    return !out.fail();
}

// Whether a player sees the object: active, with its canvas groups' alpha
// above zero and, when it draws a graphic, that graphic's own alpha too.
// Where it sits (on screen or off, inside its masks) is its rectangle's business.
bool Visible(GameObject& go) {
    // An enabled graphic decides by its own effective colour. An object with no graphic, or with a
    // disabled one, falls back to the alpha of its canvas groups, so a plain container can still
    // count as visible.
    if (!go.activeInHierarchy()) return false;
    if (auto* g = go.GetComponent<eng::Graphic>(); g && g->isActiveAndEnabled())
        return g->EffectiveColor().a > 0.001f;
    return eng::CanvasGroup::EffectiveAlpha(go) > 0.001f;
}

// Builds one object's entry and recurses into its children, so the JSON nests as the hierarchy
// does. Keys such as "rect", "text", "image" and "interactable" are left out when they do not
// apply, so a reader must test for them.
Json ObjectJson(GameObject& go) {
    Json j;
    j["name"] = go.name();
    j["path"] = go.Path();
    j["active"] = go.activeSelf();
    j["visible"] = Visible(go);
    if (auto r = eng::UiLocator::ScreenRect(go)) {
        float h = static_cast<float>(eng::Screen::height());
        // The top edge in screenshot pixels is the height minus the rectangle's upper edge: on a
        // 1920-pixel screen, a rectangle with y 100 and height 200 has yMax 300 and is written
        // with top 1620. These numbers can be given back to tap-at, which flips them again.
        j["rect"] = {std::lround(r->x), std::lround(h - r->yMax()), std::lround(r->width), std::lround(r->height)};
    }
    if (auto* t = go.GetComponent<eng::Text>()) j["text"] = t->text();
    if (auto* img = go.GetComponent<eng::Image>(); img && img->sprite()) j["image"] = img->sprite()->path;
    // Being interactable is reported just for selectables that are active in the hierarchy; for an
    // inactive one the key is absent rather than false.
    if (go.GetComponent<eng::Selectable>() && go.activeInHierarchy()) {
        j["interactable"] = eng::UiLocator::Inspect(go).interactable;
    }
    if (go.activeSelf() && go.childCount() > 0) {
        Json kids = Json::array();
        // Children already queued for destruction are skipped, so the dump does not list objects
        // that are about to go.
        for (auto& c : go.children())
            if (!c->IsDestroyQueued()) kids.push_back(ObjectJson(*c));
        j["children"] = std::move(kids);
    }
    return j;
}

} // namespace

Json DumpTree() {
    Json out;
    out["frame"] = eng::Time::frameCount();
    // Rounded to milliseconds: 1.23456 is written as 1.235.
    out["time"] = std::round(eng::Time::time() * 1000.0) / 1000.0;
    out["screen"] = {{"width", eng::Screen::width()}, {"height", eng::Screen::height()}};
    out["state"] = eng::StateBoard::All();
    Json scenes = Json::array();
    for (eng::Scene* s : eng::Engine::Current().LoadedScenes()) {
        Json objects = Json::array();
        for (GameObject* root : s->GetRootGameObjects()) objects.push_back(ObjectJson(*root));
        // The persistent scene is dropped when it holds nothing; another scene without objects
        // still appears, with an empty list.
        if (objects.empty() && s->name() == "DontDestroyOnLoad") continue;
        scenes.push_back({{"name", s->name()}, {"objects", std::move(objects)}});
    }
    out["scenes"] = std::move(scenes);
    return out;
}

Json DumpPrefsJson(const eng::PrefsStore& prefs) {
    // Starting from an object makes an empty store come out as {} instead of null.
    Json out = Json::object();
    for (const auto& [key, value] : prefs.All()) {
        // Each preference holds one of several value types; the visit writes it with its own JSON
        // type, so a number stays a number.
        std::visit([&](const auto& v) { out[key] = v; }, value);
    }
    return out;
}

// The engine is kept by reference and must outlive the host. Both callbacks are called without a
// check for emptiness, so they must be set.
AutomationHost::AutomationHost(eng::Engine& engine, std::function<void()> step,
                               std::function<bool(const std::string&)> screenshot)
    : engine_(engine), step_(std::move(step)), screenshot_(std::move(screenshot)) {}

// Quit is tested before each step, so no frame runs once it has been requested. A count of zero or
// less runs nothing.
void AutomationHost::Frames(int count) {
    for (int i = 0; i < count && !engine_.QuitRequested(); ++i) step_();
}

// Called after a gesture has been queued; it returns once the input source reports idle. A quit
// also ends the loop and gives an empty text, because RunScript tests for quitting itself.
std::string AutomationHost::RunUntilIdle(double seconds) {
    auto& input = engine_.GetService<eng::InputSource>();
    double limit = seconds + 1.0, waited = 0;
    // Frames are counted too, in case the step leaves time standing still.
    long maxFrames = std::lround(limit * 600);
    for (long i = 0; !input.IsIdle() && !engine_.QuitRequested(); ++i) {
        if (waited > limit || i >= maxFrames) {
            // The step after the cancel runs a frame with the gestures dropped, before the script
            // can act again.
            input.CancelGestures();
            step_();
            char buf[96];
            std::snprintf(buf, sizeof buf, "input was still busy after %.1f s; its fingers were lifted", limit);
            return buf;
        }
        step_();
        waited += engine_.GetTime().unscaledDeltaTime;
    }
    // One more frame after the gesture ends, so its release is seen.
    step_();
    return "";
}

// Turns a path into the point where a gesture should land, or explains why it cannot. `center` is
// written just on success, so callers must test the returned text first.
std::string AutomationHost::Locate(const std::string& path, Vec2& center) {
    GameObject* go = GameObject::Find(path);
    if (!go) {
        // The second lookup includes inactive objects and serves the message: it tells an object
        // that is switched off from a path that matches nothing.
        GameObject* any = GameObject::Find(path, true);
        return any ? "\"" + path + "\" is inactive" : "no object at \"" + path + "\"";
    }
    eng::UiElementReport r = eng::UiLocator::Inspect(*go);
    // The report's own problem text is used for elements on a canvas; objects elsewhere get the
    // fixed message below.
    if (r.onCanvas && !r.tappable()) return r.problem;
    if (!r.onCanvas) return "\"" + path + "\" is not on a canvas";
    center = r.center();
    return "";
}

std::string AutomationHost::Tap(const std::string& path) {
    Vec2 c;
    if (std::string why = Locate(path, c); !why.empty()) return why;
    engine_.GetService<eng::InputSource>().Tap(c);
    return RunUntilIdle(0);
}

std::string AutomationHost::TapAt(float x, float y) {
    engine_.GetService<eng::InputSource>().Tap(FromTopLeft(x, y));
    return RunUntilIdle(0);
}

std::string AutomationHost::Hold(const std::string& path, float seconds) {
    if (std::string why = CheckGestureSeconds(seconds); !why.empty()) return why;
    Vec2 c;
    if (std::string why = Locate(path, c); !why.empty()) return why;
    engine_.GetService<eng::InputSource>().Hold(c, seconds);
    return RunUntilIdle(seconds);
}

// The start must be tappable, since the drag has to take hold of it. The end needs just a
// rectangle on screen, so a plain drop area works as a target.
std::string AutomationHost::Drag(const std::string& from, const std::string& to, float seconds) {
    if (std::string why = CheckGestureSeconds(seconds); !why.empty()) return why;
    Vec2 a, b;
    if (std::string why = Locate(from, a); !why.empty()) return why;
    GameObject* target = GameObject::Find(to);
    // A missing target and one without a rectangle both become an empty optional, and so share one
    // message.
    auto rect = target ? eng::UiLocator::ScreenRect(*target) : std::nullopt;
    if (!rect) return "no object on screen at \"" + to + "\"";
    b = rect->center();
    engine_.GetService<eng::InputSource>().Drag({a, b}, seconds);
    return RunUntilIdle(seconds);
}

std::string AutomationHost::DragAt(float x1, float y1, float x2, float y2, float seconds) {
    if (std::string why = CheckGestureSeconds(seconds); !why.empty()) return why;
    engine_.GetService<eng::InputSource>().Drag({FromTopLeft(x1, y1), FromTopLeft(x2, y2)}, seconds);
    return RunUntilIdle(seconds);
}

std::string AutomationHost::Pinch(float delta) {
    // The middle of the screen is the same point from either origin, so no flip is needed.
    Vec2 center{eng::Screen::width() / 2.f, eng::Screen::height() / 2.f};
    float start = PinchStartDistance({eng::Screen::width(), eng::Screen::height()});
    // Written as a negated comparison so that a NaN delta is refused as well. On a 1080x1920
    // screen the fingers start 270 apart, so deltas from -260 to 810 pass, the same range
    // ParseScript allows.
    if (!(start + delta >= kPinchMinDistance)) return "pinch would bring the fingers together";
    if (start + delta > eng::Screen::width()) return "pinch would take the fingers off the screen";
    engine_.GetService<eng::InputSource>().Pinch(center, start, delta, 0.3);
    return RunUntilIdle(0.3);
}

std::string AutomationHost::Key(const std::string& name) {
    eng::Key key = eng::KeyFromName(name);
    if (key == eng::Key::None) return "unknown key \"" + name + "\"";
    engine_.GetService<eng::InputSource>().PressKey(key);
    return RunUntilIdle(0);
}

std::string AutomationHost::Screenshot(const std::string& file) {
    return screenshot_(file) ? "" : "could not write the picture to \"" + file + "\"";
}

std::string AutomationHost::Dump(const std::string& file) {
    return WriteFile(file, JsonText(DumpTree())) ? "" : "could not write \"" + file + "\"";
}

bool AutomationHost::RunUntil(const std::function<bool()>& done, double seconds) {
    // Wall-clock time: what these waits wait for (a service's answer, a load)
    // comes in real time, while headless game time runs far ahead of it.
    auto start = std::chrono::steady_clock::now();
    // The condition is tested before the first step and again after each one, ahead of the clock:
    // a condition that already holds costs no frame, and one met by the last step still counts. A
    // quit returns false, just as a timeout does.
    while (!done()) {
        if (engine_.QuitRequested() || std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() > seconds)
            return false;
        step_();
    }
    return true;
}

std::string AutomationHost::WaitScene(const std::string& name, float seconds) {
    // The scene is looked up by name on each test, so no pointer is held across the frames in
    // which scenes may load or unload.
    auto loaded = [&] {
        eng::Scene* scene = eng::SceneManager::GetSceneByName(name);
        return scene && scene->isLoaded();
    };
    if (RunUntil(loaded, seconds)) return "";
    eng::Scene* active = eng::SceneManager::GetActiveScene();
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.1f s", seconds);
    return "not loaded after " + std::string(buf) + "; the active scene is \"" + (active ? active->name() : "") + "\"";
}

namespace {

// The state board's entry at a dotted path, as a script compares it.
std::optional<std::string> StateText(const std::string& key) {
    Json all = eng::StateBoard::All();
    // Points into the local `all`, which has to stay alive until the result is copied out.
    const Json* at = &all;
    size_t start = 0;
    while (true) {
        size_t dot = key.find('.', start);
        std::string part = key.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
        if (!at->is_object()) return std::nullopt;
        auto it = at->find(part);
        if (it == at->end()) return std::nullopt;
        at = &*it;
        if (dot == std::string::npos) break;
        start = dot + 1;
    }
    // A string is returned without quotes so scripts can write it plainly; other values use
    // compact JSON, such as 3 or true.
    return at->is_string() ? at->get<std::string>() : at->dump();
}

} // namespace

std::string AutomationHost::WaitState(const std::string& key, const std::string& value, float seconds) {
    // An entry that does not exist yet compares unequal to any value, so the wait goes on until it
    // appears.
    if (RunUntil([&] { return StateText(key) == value; }, seconds)) return "";
    // Read afresh after the wait, so the message shows the state as the wait left it.
    std::optional<std::string> seen = StateText(key);
    return seen ? "wanted \"" + value + "\", saw \"" + *seen + "\"" : "no state \"" + key + "\"";
}

std::string AutomationHost::DumpPrefs(const std::string& file) {
    return WriteFile(file, JsonText(DumpPrefsJson(engine_.GetPrefs()))) ? "" : "could not write \"" + file + "\"";
}

std::optional<std::string> AutomationHost::Read(const std::string& path, const std::string& property,
                                                std::string& seen) {
    // Inactive objects are found too; otherwise a script could not expect "active" to be false.
    GameObject* go = GameObject::Find(path, true);
    if (!go) {
        seen = "no object at \"" + path + "\"";
        return std::nullopt;
    }
    if (property == "active") return go->activeInHierarchy() ? "true" : "false";
    if (property == "visible") return Visible(*go) ? "true" : "false";
    if (property == "interactable") {
        if (!go->activeInHierarchy()) return "false";
        return eng::UiLocator::Inspect(*go).interactable ? "true" : "false";
    }
    // Any property not handled above is read as text; ParseScript limits the names to the four
    // known ones. The object's own text comes first, then one found below it, so a button's path
    // is enough to read its label.
    auto* text = go->GetComponent<eng::Text>();
    if (!text) text = go->GetComponentInChildren<eng::Text>(true);
    if (!text) {
        seen = "\"" + path + "\" has no text";
        return std::nullopt;
    }
    return text->text();
}

// This just raises the request; the stepping loops and RunScript notice it when they next test.
void AutomationHost::Quit() { engine_.RequestQuit(); }
bool AutomationHost::QuitRequested() const { return engine_.QuitRequested(); }

} // namespace app
