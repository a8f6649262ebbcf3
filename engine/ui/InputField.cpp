#include "engine/ui/InputField.h"

#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMeasure.h"

namespace eng {

namespace {
std::string Limit(std::string s, int limit) {
    if (limit <= 0) return s;
    size_t bytes = 0;
    int count = 0;
    for (auto [cp, len] : DecodeUtf8(s)) {
        if (count == limit) break;
        bytes += len;
        ++count;
    }
    s.resize(bytes);
    return s;
}
} // namespace

void InputField::SetCharacterLimit(int n) {
    characterLimit_ = std::max(0, n);
    Set(text_, true);
}

void InputField::SetTextComponent(Text* t) {
    textComponent_ = t;
    Show();
}

void InputField::SetPlaceholder(Graphic* g) {
    placeholder_ = g;
    Show();
}

void InputField::Set(std::string s, bool notify) {
    s = Limit(std::move(s), characterLimit_);
    if (s == text_) return;
    text_ = std::move(s);
    Show();
    if (notify) onValueChanged.Invoke(text_);
}

void InputField::Show() {
    if (Text* t = textComponent_.Get()) t->SetText(text_);
    if (Graphic* p = placeholder_.Get()) p->SetEnabled(text_.empty());
}

void InputField::ActivateInputField() {
    if (!IsActive() || !IsInteractable()) return;
    focused_ = true;
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    focused_ = false;
    onEndEdit.Invoke(text_);
}

void InputField::TypeText(std::string_view typed) {
    if (!focused_) return;
    SetText(text_ + std::string(typed));
}

void InputField::Backspace() {
    if (!focused_ || text_.empty()) return;
    auto glyphs = DecodeUtf8(text_);
    std::string s = text_;
    s.resize(s.size() - glyphs.back().second);
    SetText(std::move(s));
}

void InputField::OnPointerDown(PointerEventData& e) {
    Selectable::OnPointerDown(e);
    if (!IsActive() || !IsInteractable()) return;
    EventSystem::Current().SetSelectedGameObject(&gameObject());
    ActivateInputField();
}

void InputField::OnDisable() {
    DeactivateInputField();
    Selectable::OnDisable();
}

void InputField::Update() {
    if (!focused_) return;
    if (Input::GetKeyDown(Key::Return)) {
        DeactivateInputField();
        return;
    }
    if (Input::GetKeyDown(Key::Backspace)) Backspace();
    bool shift = Input::GetKey(Key::LeftShift) || Input::GetKey(Key::RightShift);
    std::string typed;
    for (int k = static_cast<int>(Key::A); k <= static_cast<int>(Key::Z); ++k)
        if (Input::GetKeyDown(static_cast<Key>(k)))
            typed += static_cast<char>((shift ? 'A' : 'a') + (k - static_cast<int>(Key::A)));
    for (int k = static_cast<int>(Key::Alpha0); k <= static_cast<int>(Key::Alpha9); ++k)
        if (Input::GetKeyDown(static_cast<Key>(k))) typed += static_cast<char>('0' + (k - static_cast<int>(Key::Alpha0)));
    if (Input::GetKeyDown(Key::Space)) typed += ' ';
    if (!typed.empty()) TypeText(typed);
}

} // namespace eng
