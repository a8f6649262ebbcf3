#pragma once
// The nine ways to align something in a box, for texts and layout groups.
namespace eng {

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

// 0 at the left, 0.5 in the centre, 1 at the right.
inline float HorizontalFraction(TextAnchor a) { return static_cast<int>(a) % 3 * 0.5f; }
// 0 at the top, 0.5 in the middle, 1 at the bottom.
inline float VerticalFractionFromTop(TextAnchor a) { return static_cast<int>(a) / 3 * 0.5f; }

} // namespace eng
