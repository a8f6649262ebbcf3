/*
 * Turns the safe rectangle into panel anchors. Awake looks up the scaler and its starting
 * resolution, then calls Refresh, which also runs on each update. GetSafeArea builds the rectangle
 * from the screen, the simulated phone and the adjuster hook, and ApplySafeArea sets the anchors
 * and the scaler when something has changed. The hook and the table of starting resolutions are
 * shared by the panels of the process.
 */
#include "ui_kit/SafeArea.h"

#include <cmath>
#include <sstream>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

using namespace eng;

namespace {

struct ScalerOrigin {
    Ref<CanvasScaler> scaler;
    Vec2 reference;
};
std::vector<ScalerOrigin>& ScalerOrigins() {
    static std::vector<ScalerOrigin> origins;
    return origins;
}

struct Adjuster {
    Owner owner{Unbound};
    SafeAreaAdjuster fn;
};
Adjuster& TheAdjuster() {
    static Adjuster adjuster;
    return adjuster;
}

std::string Number(float v) {
    std::ostringstream s;
    s << v;
    return s.str();
}

} // namespace

void SafeArea::SetSafeAreaAdjuster(Owner owner, SafeAreaAdjuster adjuster) {
    TheAdjuster() = {std::move(owner), std::move(adjuster)};
}

void SafeArea::SetSafeAreaAdjuster(std::nullptr_t) { TheAdjuster() = {}; }

Vec2 SafeArea::OriginalReference(eng::CanvasScaler& scaler) {
    auto& origins = ScalerOrigins();
    // Entries of destroyed scalers go first, so the table does not grow as scalers come and go.
    std::erase_if(origins, [](const ScalerOrigin& o) { return !o.scaler; });
    for (const ScalerOrigin& o : origins)
        if (o.scaler.Get() == &scaler) return o.reference;
    // Reached only on a scaler's first lookup, which Awake makes before its panel rescales it; a
    // later panel gets this stored value, not the enlarged one.
    origins.push_back({Ref<eng::CanvasScaler>(&scaler), scaler.referenceResolution()});
    return origins.back().reference;
}

void SafeArea::Awake() {
    Panel = &rectTransform();
    if (Canvas* canvas = Canvas::Of(gameObject())) {
        if (auto* scaler = canvas->GetComponent<eng::CanvasScaler>()) {
            CanvasScaler = scaler;
            InitialReferenceResolution = OriginalReference(*scaler);
        }
    }
    Refresh();
}

void SafeArea::Refresh() {
    Rect r = GetSafeArea();
    int32_t w = Screen::width(), h = Screen::height();
    ScreenOrientation o = Screen::orientation();
    // LastOrientation starts empty, so the first call always gets past this test.
    if (r == LastSafeArea && w == LastScreenSize.first && h == LastScreenSize.second && LastOrientation == o) return;
    LastScreenSize = {w, h};
    LastOrientation = o;
    ApplySafeArea(r);
}

const std::array<Rect, 2>* SafeArea::SimulatedAreas(SimDevice device) const {
    switch (device) {
    case SimDevice::iPhoneX: return &NSA_iPhoneX;
    case SimDevice::iPhoneXsMax: return &NSA_iPhoneXsMax;
    case SimDevice::Pixel3XL_LSL: return &NSA_Pixel3XL_LSL;
    case SimDevice::Pixel3XL_LSR: return &NSA_Pixel3XL_LSR;
    case SimDevice::None: break;
    }
    return nullptr;
}

Rect SafeArea::GetSafeArea() const {
    Rect r = Screen::safeArea();
    if (isEditor_) {
        if (const auto* areas = SimulatedAreas(sim_)) {
            float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
            // Portrait is the first entry, and a square screen takes landscape. A 1125x2436 screen
            // as iPhoneX gives y = 2436 * 0.04187192, about 102, and a height of about 2202.
            const Rect& n = h > w ? (*areas)[0] : (*areas)[1];
            r = {w * n.x, h * n.y, w * n.width, h * n.height};
        }
    }
    // The hook runs last and on each Refresh, so it sees the simulated rectangle, and a change in
    // its answer alone is enough to reapply the anchors.
    const Adjuster& adjust = TheAdjuster();
    if (adjust.fn && adjust.owner.Alive()) r = adjust.fn(r);
    return r;
}

void SafeArea::ApplySafeArea(Rect r) {
    // Recorded before the axes below are widened, because Refresh compares it with the raw
    // GetSafeArea result.
    LastSafeArea = r;
    float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    if (!ConformX) {
        r.x = 0;
        r.width = w;
    }
    if (!ConformY) {
        r.y = 0;
        r.height = h;
    }
    if (w >= 1 && h >= 1) {
        Vec2 anchorMin{r.x / w, r.y / h};
        Vec2 anchorMax{(r.x + r.width) / w, (r.y + r.height) / h};
        // Tested before clamping, which could turn an infinite anchor into an ordinary 0 or 1.
        bool numbers = std::isfinite(anchorMin.x) && std::isfinite(anchorMin.y) && std::isfinite(anchorMax.x) &&
                       std::isfinite(anchorMax.y);
        anchorMin = {math::Clamp01(anchorMin.x), math::Clamp01(anchorMin.y)};
        anchorMax = {math::Clamp01(anchorMax.x), math::Clamp01(anchorMax.y)};
        RectTransform* panel = Panel.Get();
        if (!numbers || !(anchorMax.x > anchorMin.x) || !(anchorMax.y > anchorMin.y)) {
            Log::Warning("[SafeArea] " + gameObject().name() + ": a safe area of x=" + Number(r.x) + ", y=" +
                         Number(r.y) + ", w=" + Number(r.width) + ", h=" + Number(r.height) +
                         " covers no screen; the last one stays");
        } else if (panel) {
            panel->SetAnchorMin(anchorMin);
            panel->SetAnchorMax(anchorMax);
            if (AdjustCanvasScaler) {
                if (eng::CanvasScaler* scaler = CanvasScaler.Get()) {
                    // The share of the parent left to the panel divides the starting resolution:
                    // anchors 0.05 to 0.95 in y turn 1920 into about 2133. The test above keeps
                    // both spans above zero.
                    Vec2 min = panel->anchorMin(), max = panel->anchorMax();
                    scaler->SetReferenceResolution({InitialReferenceResolution.x / (max.x - min.x),
                                                    InitialReferenceResolution.y / (max.y - min.y)});
                }
            }
        }
    }
    if (Logging) {
        Log::Info("New safe area applied to " + gameObject().name() + ": x=" + Number(r.x) + ", y=" + Number(r.y) +
                  ", w=" + Number(r.width) + ", h=" + Number(r.height) + " on full extents w=" + Number(w) +
                  ", h=" + Number(h));
    }
}
