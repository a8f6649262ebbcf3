#include "engine/core/Screen.h"

namespace eng {
namespace {
struct State {
    int width = 1080, height = 1920;
    Rect safeArea{0, 0, 1080, 1920};
    ScreenOrientation orientation = ScreenOrientation::Portrait;
};
State& S() {
    static State s;
    return s;
}
} // namespace

int Screen::width() { return S().width; }
int Screen::height() { return S().height; }
Rect Screen::safeArea() { return S().safeArea; }
ScreenOrientation Screen::orientation() { return S().orientation; }
float Screen::dpi() { return 440.f; }

void Screen::SetSize(int width, int height) {
    S().width = width > 0 ? width : 1;
    S().height = height > 0 ? height : 1;
    S().safeArea = {0, 0, static_cast<float>(S().width), static_cast<float>(S().height)};
    S().orientation = S().width > S().height ? ScreenOrientation::LandscapeLeft : ScreenOrientation::Portrait;
}

void Screen::SetSafeAreaInsets(int left, int top, int right, int bottom) {
    float w = static_cast<float>(S().width), h = static_cast<float>(S().height);
    S().safeArea = {static_cast<float>(left), static_cast<float>(bottom), w - left - right, h - top - bottom};
}

void Screen::SetSafeArea(Rect area) { S().safeArea = area; }
void Screen::SetOrientation(ScreenOrientation o) { S().orientation = o; }
void Screen::Reset() { S() = State{}; }

} // namespace eng
