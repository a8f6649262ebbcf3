/*
 * Computes the canvas scale from the screen and the reference resolution. Each setter stores its
 * value and calls Refresh, which makes the canvas on the same object fit itself again and ask back
 * for the factor.
 */
#include "engine/ui/CanvasScaler.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"

namespace eng {

void CanvasScaler::SetReferenceResolution(Vec2 r) {
    // The negated comparisons also reject NaN, and a zero would later be a divisor in
    // ComputeScaleFactor.
    if (!(r.x > 0) || !(r.y > 0)) {
        Log::Warning("[CanvasScaler] reference resolution must be positive; keeping " +
                     std::to_string(referenceResolution_.x) + "x" + std::to_string(referenceResolution_.y));
        return;
    }
    referenceResolution_ = r;
    Refresh();
}

void CanvasScaler::SetMatchWidthOrHeight(float m) {
    match_ = std::isfinite(m) ? math::Clamp01(m) : 0.f;
    Refresh();
}

void CanvasScaler::SetScaleFactor(float s) {
    constantScale_ = std::isfinite(s) && s > 1e-4f ? s : 1.f;
    Refresh();
}

float CanvasScaler::ComputeScaleFactor() const {
    if (scaleMode_ == ScaleMode::ConstantPixelSize) return constantScale_;
    float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    float sx = w / referenceResolution_.x, sy = h / referenceResolution_.y;
    switch (matchMode_) {
        case ScreenMatchMode::Expand: return std::min(sx, sy);
        case ScreenMatchMode::Shrink: return std::max(sx, sy);
        case ScreenMatchMode::MatchWidthOrHeight: break;
    }
    // Blending in log space keeps 2x wide and 2x tall symmetric.
    float lw = std::log2(sx), lh = std::log2(sy);
    // With sx = 2, sy = 1 and match 0.5, the logs 1 and 0 blend to 0.5, giving a factor of about
    // 1.41.
    return std::pow(2.f, math::Lerp(lw, lh, match_));
}

void CanvasScaler::Refresh() {
    if (auto* c = GetComponent<Canvas>()) c->FitToScreen();
}

} // namespace eng
