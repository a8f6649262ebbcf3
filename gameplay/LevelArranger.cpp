/*
 * Works out the camera's size and height from margins given as world pixels, canvas units and
 * shares of the view. GetOrthoSize tries sizes upward and asks GetWorldSize for the free area at
 * each; GetCenterTranslateY then needs the size that was chosen, because the interface margins
 * scale with it. The banner and the safe area are read anew at each call, so results go stale when
 * either changes.
 */
#include "gameplay/LevelArranger.h"

#include <algorithm>
#include <cmath>

#include "core/GameConstants.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "services/BannerAdManager.h"
#include "services/ManagerLinks.h"

namespace {
constexpr float kCanvasHeight = 1920;
}

void LevelArranger::Read(eng::JsonReader& r) {
    r.Read("_minOrthoSize", _minOrthoSize);
    r.Read("_maxOrthoSize", _maxOrthoSize);
    r.Read("_orthoStep", _orthoStep);
    r.Read("_rectGapWorldPx", _rectGapWorldPx);
    r.Read("_rectGapUIPx", _rectGapUIPx);
    r.Read("_rectGapUIPct", _rectGapUIPct);
    r.Read("_safeAreaRectMult", _safeAreaRectMult);
    // Written as a negated test so that NaN is caught as well.
    if (!(_orthoStep > 0)) {
        eng::Log::Warning("[LevelArranger] _orthoStep " + std::to_string(_orthoStep) +
                          " is not positive; using " + std::to_string(DefOrthoStep));
        _orthoStep = DefOrthoStep;
    }
}

// Checked again because the field is public and infinity passes the test in Read.
float LevelArranger::Step() const { return _orthoStep > 0 && std::isfinite(_orthoStep) ? _orthoStep : DefOrthoStep; }

float LevelArranger::GetAspectRatio() {
    return static_cast<float>(eng::Screen::width()) / static_cast<float>(std::max(1, eng::Screen::height()));
}

float LevelArranger::GetRectGapUIPxBottom() const {
    float bottom = _rectGapUIPx.Bottom();
    if (auto* gm = ManagerLinks::GetGameManager()) {
        if (auto* banner = gm->GetBannerAdManager(); banner && banner->IsShow()) bottom += banner->GetBannerCanvasHeight();
    }
    return bottom;
}

RectGap LevelArranger::GetFinalRectGapUIPct() const {
    eng::RectTransform* safe = _safeAreaRect.Get();
    if (!safe) return _rectGapUIPct;
    RectGap g(_rectGapUIPct);
    eng::Vec2 mn = safe->anchorMin(), mx = safe->anchorMax();
    // With the default multipliers just the top counts: an anchorMax.y of 0.95 adds 0.05, which is
    // 96 of the 1920 canvas units.
    g.SetLeft(g.Left() + mn.x * _safeAreaRectMult.Left());
    g.SetRight(g.Right() + (1 - mx.x) * _safeAreaRectMult.Right());
    g.SetBottom(g.Bottom() + mn.y * _safeAreaRectMult.Bottom());
    g.SetTop(g.Top() + (1 - mx.y) * _safeAreaRectMult.Top());
    return g;
}

eng::Vec2 LevelArranger::GetWorldSize(float o) const {
    float k = o / GameConstants::DefCanvasHeightMult;
    RectGap pct = GetFinalRectGapUIPct();
    float uiBottom = GetRectGapUIPxBottom();
    float aspect = GetAspectRatio();
    // An orthographic size is half the view's height, so the view is 200 * o world pixels tall:
    // size 7.5 without margins leaves 15 units.
    float height = (200 * o - _rectGapWorldPx.Top() - _rectGapWorldPx.Bottom() - k * _rectGapUIPx.Top() -
                    k * uiBottom - k * kCanvasHeight * pct.Top() - k * kCanvasHeight * pct.Bottom()) /
                   100;
    // Side percentages are shares of the view's width (the canvas is as wide
    // as the screen's aspect makes it), as the vertical ones are of its height.
    float canvasWidth = kCanvasHeight * aspect;
    float width = (200 * aspect * o - _rectGapWorldPx.Left() - _rectGapWorldPx.Right() - k * _rectGapUIPx.Left() -
                   k * _rectGapUIPx.Right() - k * canvasWidth * pct.Left() - k * canvasWidth * pct.Right()) /
                  100;
    return {width, height};
}

float LevelArranger::GetOrthoSize(eng::Vec2 levelSize) const {
    float step = Step();
    float o = _minOrthoSize;
    // Counted steps, so a range of a million steps still ends.
    for (int i = 0; o < _maxOrthoSize && i < 1000000; ++i) {
        eng::Vec2 free = GetWorldSize(o);
        if (levelSize.x <= free.x && levelSize.y <= free.y) return o;
        o += step;
    }
    // No tested size fitted. After normal stepping this is the first value at or past the maximum;
    // it can exceed it slightly and was not tested itself.
    return o;
}

float LevelArranger::GetCenterTranslateY(float o) const {
    float k = o / GameConstants::DefCanvasHeightMult;
    RectGap pct = GetFinalRectGapUIPct();
    // `b` and `t` are the free band's edges in world pixels from the view's bottom. For o = 10, b
    // = 400 and t = 2000 the middle is 12 units up, so the result is 10 - 12 = -2: the camera goes
    // 2 below the level's centre.
    float b = _rectGapWorldPx.Bottom() + k * GetRectGapUIPxBottom() + k * kCanvasHeight * pct.Bottom();
    float t = 200 * o - _rectGapWorldPx.Top() - k * _rectGapUIPx.Top() - k * kCanvasHeight * pct.Top();
    return o - ((b + t) / 2) / 100;
}
