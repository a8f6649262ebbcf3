#pragma once
// The displays of the fake adverts on the debug canvas (debug builds only):
// a rewarded video with complete and cancel buttons, an interstitial with a
// close button, a banner strip and custom advert boxes, each made from its
// template below and hidden until its advert shows it.
#include <string>

#include "engine/core/Delegate.h"
#include "engine/core/Template.h"
#include "engine/ui/UiBehaviour.h"

namespace Brelith {

class RewardedVideoAdDebugDisplay : public eng::UiBehaviour {
public:
    eng::Delegate<void(bool)> onClose;
    void Show(eng::Delegate<void(bool)> close);
    // Each reports once per Show, then hides the display.
    void Complete();
    void Cancel();

private:
    void End(bool completed);
};

class InterstitialAdDebugDisplay : public eng::UiBehaviour {
public:
    eng::Delegate<void()> onCloseAction;
    void Show(eng::Delegate<void()> close);
    void Close();
};

class BannerAdDebugDisplay : public eng::UiBehaviour {
public:
    static constexpr const char* Tag = "[BannerAdDebugDisplay]";
    static constexpr float MinWidth = 300.0f;
    static constexpr float Aspect = 0.347f;

    // Host points.
    int Width() const { return width; }
    int Height() const { return height; }
    int Left() const { return left; }
    int Top() const { return top; }
    // Held to MinWidth..IAA::ScreenWidth; the height follows (width x Aspect).
    void SetWidth(int value);
    // The height follows the width: only logged.
    void SetHeight(int value);
    void SetLeft(int value);
    void SetTop(int value);
    void SetStyle(int left, int top, int width, int height);
    // Places the display on its canvas from the host-point values.
    void UpdateSizeAndPosition();

private:
    int width = 0, height = 0, left = 0, top = 0;
};

class CustomAdDebugDisplay : public eng::UiBehaviour {
public:
    static constexpr const char* Tag = "[CustomAdDebugDisplay]";
    eng::Ref<eng::GameObject> closeButton;
    void ShowCloseButton();
    void HideCloseButton();
    // Canvas units from the canvas's bottom-left corner to the display's top-left one.
    void SetPositionAndSize(float x, float y, float width, float height);
};

namespace AdDebugDisplays {
eng::Prefab RewardedVideoAdTemplate();
eng::Prefab InterstitialAdTemplate();
eng::Prefab BannerAdTemplate();
eng::Prefab CustomAdTemplate();
} // namespace AdDebugDisplays

} // namespace Brelith
