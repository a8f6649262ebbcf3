#pragma once
// An editable line of text. Pressing it focuses it; typed keys (letters,
// digits, space, backspace) edit while focused; Return, or a press anywhere
// else, ends the edit. The placeholder shows while the text is empty.
#include "engine/core/Multicast.h"
#include "engine/ui/Selectable.h"

namespace eng {

class Text;

class InputField : public Selectable, public ISelectHandler, public IDeselectHandler {
public:
    const std::string& text() const { return text_; }
    // Notifies onValueChanged when the text changes.
    void SetText(std::string s) { Set(std::move(s), true); }
    void SetTextWithoutNotify(std::string s) { Set(std::move(s), false); }
    // In code points; 0 for no limit.
    int characterLimit() const { return characterLimit_; }
    void SetCharacterLimit(int n);
    Text* textComponent() const { return textComponent_.Get(); }
    void SetTextComponent(Text* t);
    Graphic* placeholder() const { return placeholder_.Get(); }
    void SetPlaceholder(Graphic* g);

    bool isFocused() const { return focused_; }
    void ActivateInputField();
    // Raises onEndEdit when it was focused.
    void DeactivateInputField();
    // Text typed at the end while focused.
    void TypeText(std::string_view typed);
    void Backspace();

    Multicast<const std::string&> onValueChanged;
    Multicast<const std::string&> onEndEdit;

    void OnPointerDown(PointerEventData& e) override;
    void OnSelect() override { ActivateInputField(); }
    void OnDeselect() override { DeactivateInputField(); }

protected:
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override {
        onValueChanged.Clear();
        onEndEdit.Clear();
    }

private:
    void Set(std::string s, bool notify);
    void Show();
    std::string text_;
    int characterLimit_ = 0;
    bool focused_ = false;
    Ref<Text> textComponent_;
    Ref<Graphic> placeholder_;
};

} // namespace eng
