#pragma once
// Keeps a panel inside the part of the screen the device reports as safe
// (clear of notches, rounded corners and the home bar) by setting the
// panel's anchors to the safe rectangle, and can grow the canvas scaler's
// reference resolution by the same share so that content keeps its size in
// the smaller region. It checks every frame and applies only on a change of
// the safe rectangle, the screen size or the orientation.
//
// A rectangle with no width or height is recorded but changes nothing (the
// last good anchors stay); anchors beyond the screen are held to 0..1. Every
// panel under one scaler scales from the scaler's first reference
// resolution, so several panels never compound their scaling.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <utility>

#include "engine/core/Delegate.h"
#include "engine/core/Json.h"
#include "engine/core/Screen.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/UiBehaviour.h"

enum class SimDevice : int32_t { None = 0, iPhoneX = 1, iPhoneXsMax = 2, Pixel3XL_LSL = 3, Pixel3XL_LSR = 4 };

constexpr bool JsonEnumValid(SimDevice v) {
    switch (v) {
    case SimDevice::None:
    case SimDevice::iPhoneX:
    case SimDevice::iPhoneXsMax:
    case SimDevice::Pixel3XL_LSL:
    case SimDevice::Pixel3XL_LSR:
        return true;
    }
    return false;
}

// Takes the safe rectangle (screen pixels from the bottom-left) and returns the one to use.
using SafeAreaAdjuster = std::function<eng::Rect(eng::Rect)>;

class SafeArea : public eng::UiBehaviour {
public:
    // ---- shared by every panel in the process ----
    // The phone simulated by the authoring build; no effect in the game.
    static SimDevice Sim() { return sim_; }
    static void SetSim(SimDevice device) { sim_ = device; }
    // Whether this build simulates phones (the authoring tool's); off in the game.
    static bool IsEditor() { return isEditor_; }
    static void SetIsEditor(bool value) { isEditor_ = value; }
    // Kept for the host's own widgets; the panels' own computation reads neither.
    static int32_t SafeTop() { return safeTop_; }
    static void SetSafeTop(int32_t value) { safeTop_ = value; }
    static float Dpr() { return dpr_; }
    static void SetDpr(float value) { dpr_ = value; }
    // Replaces any earlier hook; it is dropped once its owner is gone.
    static void SetSafeAreaAdjuster(eng::Owner owner, SafeAreaAdjuster adjuster);
    static void SetSafeAreaAdjuster(std::nullptr_t);

    // Normalised safe rectangles of the simulated phones: portrait, landscape.
    std::array<eng::Rect, 2> NSA_iPhoneX{{{0, 0.04187192f, 1, 0.9039409f}, {0.054187194f, 0.056f, 0.89162564f, 0.944f}}};
    std::array<eng::Rect, 2> NSA_iPhoneXsMax{
        {{0, 0.03794643f, 1, 0.9129464f}, {0.04910714f, 0.050724637f, 0.90178573f, 0.9492754f}}};
    std::array<eng::Rect, 2> NSA_Pixel3XL_LSL{{{0, 0, 1, 0.94222975f}, {0, 0, 0.94222975f, 1}}};
    std::array<eng::Rect, 2> NSA_Pixel3XL_LSR{{{0, 0, 1, 0.94222975f}, {0.05777027f, 0, 0.94222975f, 1}}};

    // Template values.
    bool ConformX = true;
    bool ConformY = true;
    bool Logging = false;
    bool AdjustCanvasScaler = true;
    void Read(eng::JsonReader& r) {
        r.Read("ConformX", ConformX);
        r.Read("ConformY", ConformY);
        r.Read("Logging", Logging);
        r.Read("AdjustCanvasScaler", AdjustCanvasScaler);
    }

    // Run state.
    eng::Ref<eng::RectTransform> Panel;
    eng::Rect LastSafeArea{0, 0, 0, 0};
    std::pair<int32_t, int32_t> LastScreenSize{0, 0};
    std::optional<eng::ScreenOrientation> LastOrientation;  // none: not applied yet
    eng::Ref<eng::CanvasScaler> CanvasScaler;
    eng::Vec2 InitialReferenceResolution{};

    void Refresh();
    eng::Rect GetSafeArea() const;
    void ApplySafeArea(eng::Rect r);

protected:
    void Awake() override;
    void Update() override { Refresh(); }

private:
    const std::array<eng::Rect, 2>* SimulatedAreas(SimDevice device) const;
    // The first reference resolution seen of a scaler, shared by its panels.
    static eng::Vec2 OriginalReference(eng::CanvasScaler& scaler);

    static inline SimDevice sim_ = SimDevice::None;
    static inline bool isEditor_ = false;
    static inline int32_t safeTop_ = 30;
    static inline float dpr_ = 3.0f;
};
