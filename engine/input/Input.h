#pragma once
// What game code reads of the fingers and keys in the current frame. The
// state is made once per frame by the engine's InputSource, so every reader
// in a frame sees the same touches. The mouse is the first finger.
#include <optional>
#include <string_view>

#include "engine/core/Math.h"

namespace eng {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// Positions in screen pixels, origin bottom-left.
struct Touch {
    int fingerId = -1;
    Vec2 position;
    Vec2 deltaPosition;  // since the previous frame
    TouchPhase phase = TouchPhase::Canceled;
};

enum class Key {
    None,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    Space, Return, Escape, Backspace, Tab, Delete,
    LeftArrow, RightArrow, UpArrow, DownArrow,
    LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Count
};

// "A", "Alpha1", "Space", "LeftAlt"...; Key::None for an unknown name.
Key KeyFromName(std::string_view name);
std::string_view KeyName(Key key);
// Letters (either case), digits, space, tab, return (13), escape (27),
// backspace (8) and delete (127), as character codes and SDL's key codes
// give them; nullopt for anything else.
std::optional<Key> KeyFromCharCode(int code);
// From a USB HID keyboard usage id, which SDL's scancodes are (A = 4,
// Return = 40, LeftAlt = 226...); nullopt for keys we do not name.
std::optional<Key> KeyFromHidUsage(int usage);

class Input {
public:
    static int touchCount();
    // A copy of touch `index`, oldest finger first; an empty touch (fingerId -1)
    // and a warning when out of range.
    static Touch GetTouch(int index);

    // Button 0: any finger down. It goes down when the first finger of a
    // gesture touches and up when the last one lifts. Other buttons: never.
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButton(int button);
    static bool GetMouseButtonUp(int button);
    // The oldest finger's position, or the last one seen when none is down.
    static Vec2 mousePosition();

    static bool GetKeyDown(Key key);
    static bool GetKey(Key key);
    static bool GetKeyUp(Key key);
    static bool anyKeyDown();
};

} // namespace eng
