/*
 * Keeps four margins that start at zero, and fills them from JSON keys spelled like the fields.
 */
#pragma once
// Margins on the four sides of a rectangle, in whatever unit its user says.
#include "engine/core/Json.h"

class RectGap {
public:
    RectGap() = default;
    // The order is left, right, top, bottom, unlike the clockwise order of CSS: {0, 0, 1, 0} sets
    // the top margin alone.
    RectGap(float left, float right, float top, float bottom)
        : _left(left), _right(right), _top(top), _bottom(bottom) {}
    RectGap(const RectGap&) = default;
    RectGap& operator=(const RectGap&) = default;

    float Left() const { return _left; }
    float Right() const { return _right; }
    float Top() const { return _top; }
    float Bottom() const { return _bottom; }
    void SetLeft(float v) { _left = v; }
    void SetRight(float v) { _right = v; }
    void SetTop(float v) { _top = v; }
    void SetBottom(float v) { _bottom = v; }

    void Read(eng::JsonReader& r) {
        r.Read("_left", _left);
        r.Read("_right", _right);
        r.Read("_top", _top);
        r.Read("_bottom", _bottom);
    }

private:
    float _left = 0, _right = 0, _top = 0, _bottom = 0;
};
