/*
 * Serves screen queries and changes from the current engine's ScreenState through one helper for
 * reading and one for writing. With no engine, reads fall back to a constant default, while
 * setters log a warning and change nothing.
 */
#include "engine/core/Screen.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace eng {
namespace {
const ScreenState kDefault{};

const ScreenState& Read() {
    Engine* e = Engine::TryCurrent();
    return e ? e->GetScreen() : kDefault;
}
// Null when no engine runs, so callers must test the result.
ScreenState* Write() {
    Engine* e = Engine::TryCurrent();
    if (!e) Log::Warning("[Screen] no engine is running; the change is ignored");
    return e ? &e->GetScreen() : nullptr;
}
} // namespace

int Screen::width() { return Read().width; }
int Screen::height() { return Read().height; }
Rect Screen::safeArea() { return Read().safeArea; }
ScreenOrientation Screen::orientation() { return Read().orientation; }
float Screen::dpi() { return 440.f; }

void Screen::SetSize(int width, int height) {
    ScreenState* s = Write();
    if (!s) return;
    // Zero and negative sizes become 1.
    s->width = width > 0 ? width : 1;
    s->height = height > 0 ? height : 1;
    // A resize discards earlier insets, so set the size first and the safe area after it.
    s->safeArea = {0, 0, static_cast<float>(s->width), static_cast<float>(s->height)};
    // A square screen counts as portrait.
    s->orientation = s->width > s->height ? ScreenOrientation::LandscapeLeft : ScreenOrientation::Portrait;
}

void Screen::SetSafeAreaInsets(int left, int top, int right, int bottom) {
    ScreenState* s = Write();
    if (!s) return;
    float w = static_cast<float>(s->width), h = static_cast<float>(s->height);
    // The origin is the bottom-left corner, so the bottom inset becomes y: on 1080x1920, insets 0,
    // 100, 0, 50 give {0, 50, 1080, 1770}.
    s->safeArea = {static_cast<float>(left), static_cast<float>(bottom), w - left - right, h - top - bottom};
}

void Screen::SetSafeArea(Rect area) {
    if (ScreenState* s = Write()) s->safeArea = area;
}
void Screen::SetOrientation(ScreenOrientation o) {
    if (ScreenState* s = Write()) s->orientation = o;
}
// Does not go through Write(), so without an engine it does nothing and logs nothing.
void Screen::Reset() {
    if (Engine* e = Engine::TryCurrent()) e->GetScreen() = ScreenState{};
}

} // namespace eng
