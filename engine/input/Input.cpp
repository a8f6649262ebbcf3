/*
 * Translates key names, character codes and HID usages into Key values, and answers game code's
 * questions about touches, the pointer and keys. The translations are plain lookups that need no
 * engine. The Input methods keep no state: each call finds the current engine's InputSource
 * through Source() and passes the question on. With no engine they answer false, zero or an empty
 * value.
 */
#include "engine/input/Input.h"

#include <array>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/InputSource.h"

namespace eng {

namespace {

// Indexed by the numeric value of Key, so the order must match the enum: Key::A is 1 and
// kKeyNames[1] is "A". A key added in the middle of the enum needs its name at the same place
// here, or the later names shift and the last entry is left empty.
constexpr std::array<std::string_view, static_cast<size_t>(Key::Count)> kKeyNames = {
    "None",
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O", "P", "Q", "R", "S", "T", "U",
    "V", "W", "X", "Y", "Z",
    "Alpha0", "Alpha1", "Alpha2", "Alpha3", "Alpha4", "Alpha5", "Alpha6", "Alpha7", "Alpha8", "Alpha9",
    "Space", "Return", "Escape", "Backspace", "Tab", "Delete",
    "LeftArrow", "RightArrow", "UpArrow", "DownArrow",
    "LeftShift", "RightShift", "LeftControl", "RightControl", "LeftAlt", "RightAlt",
    "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12",
};

// Without a running engine there is nothing down.
InputSource* Source() {
    Engine* e = Engine::TryCurrent();
    return e ? &e->GetService<InputSource>() : nullptr;
}

} // namespace

Key KeyFromName(std::string_view name) {
    // Starts past "None", since that name and an unknown one both end in Key::None. The match is
    // exact, so "space" does not find Key::Space.
    for (size_t i = 1; i < kKeyNames.size(); ++i)
        if (kKeyNames[i] == name) return static_cast<Key>(i);
    return Key::None;
}

std::string_view KeyName(Key key) {
    // A negative value becomes a huge size_t, so the one comparison below covers both ends of the
    // range.
    auto i = static_cast<size_t>(key);
    return i < kKeyNames.size() ? kKeyNames[i] : "None";
}

std::optional<Key> KeyFromCharCode(int code) {
    // Folds lower case onto upper: 'c' (99) less 32 is 'C' (67), two past 'A', which gives Key::C.
    // The letter and digit runs rely on Key listing them without gaps.
    if (code >= 'a' && code <= 'z') code -= 'a' - 'A';
    if (code >= 'A' && code <= 'Z') return static_cast<Key>(static_cast<int>(Key::A) + (code - 'A'));
    if (code >= '0' && code <= '9') return static_cast<Key>(static_cast<int>(Key::Alpha0) + (code - '0'));
    switch (code) {
    case ' ': return Key::Space;
    case '\t': return Key::Tab;
    case '\r': return Key::Return;
    case 27: return Key::Escape;
    case 8: return Key::Backspace;
    case 127: return Key::Delete;
    default: return std::nullopt;
    }
}

std::optional<Key> KeyFromHidUsage(int usage) {
    auto offset = [](Key first, int n) { return static_cast<Key>(static_cast<int>(first) + n); };
    if (usage >= 4 && usage <= 29) return offset(Key::A, usage - 4);
    // HID puts 1 to 9 before 0, so this run starts at Alpha1 and 0 has its own case below. Usage
    // 33 is Alpha1 + 3, which is Alpha4.
    if (usage >= 30 && usage <= 38) return offset(Key::Alpha1, usage - 30);
    if (usage >= 58 && usage <= 69) return offset(Key::F1, usage - 58);
    switch (usage) {
    case 39: return Key::Alpha0;
    case 40: return Key::Return;
    case 41: return Key::Escape;
    case 42: return Key::Backspace;
    case 43: return Key::Tab;
    case 44: return Key::Space;
    case 76: return Key::Delete;
    case 79: return Key::RightArrow;
    case 80: return Key::LeftArrow;
    case 81: return Key::DownArrow;
    case 82: return Key::UpArrow;
    case 224: return Key::LeftControl;
    case 225: return Key::LeftShift;
    case 226: return Key::LeftAlt;
    case 228: return Key::RightControl;
    case 229: return Key::RightShift;
    case 230: return Key::RightAlt;
    default: return std::nullopt;
    }
}

int Input::touchCount() {
    InputSource* s = Source();
    return s ? static_cast<int>(s->Touches().size()) : 0;
}

Touch Input::GetTouch(int index) {
    InputSource* s = Source();
    if (!s || index < 0 || index >= static_cast<int>(s->Touches().size())) {
        Log::Warning("[Input] GetTouch(" + std::to_string(index) + "): no such touch");
        return {};
    }
    return s->Touches()[static_cast<size_t>(index)];
}

bool Input::GetMouseButtonDown(int button) {
    InputSource* s = Source();
    return s && button == 0 && s->PointerWentDown();
}

bool Input::GetMouseButton(int button) {
    InputSource* s = Source();
    return s && button == 0 && s->PointerHeld();
}

bool Input::GetMouseButtonUp(int button) {
    InputSource* s = Source();
    return s && button == 0 && s->PointerWentUp();
}

Vec2 Input::mousePosition() {
    InputSource* s = Source();
    return s ? s->PointerPosition() : Vec2{};
}

bool Input::GetKeyDown(Key key) {
    InputSource* s = Source();
    return s && s->KeyWentDown(key);
}

bool Input::GetKey(Key key) {
    InputSource* s = Source();
    return s && s->KeyHeld(key);
}

bool Input::GetKeyUp(Key key) {
    InputSource* s = Source();
    return s && s->KeyWentUp(key);
}

bool Input::anyKeyDown() {
    InputSource* s = Source();
    return s && s->AnyKeyWentDown();
}

} // namespace eng
