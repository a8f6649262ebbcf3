/*
 * Fills the texts from a card and switches its own game object on, holding one on-hide action
 * until Hide runs it or ImmediateHide drops it.
 */
#include "game/debug/TestCluesFocusView.h"

#include "engine/core/GameObject.h"

namespace QORTest {

void TestCluesFocusView::Awake() {
    if (_closeButton) _closeButton->onClick.Add(this, [this] { Hide(); });
}

void TestCluesFocusView::Show(SlotMono* slot, const std::string& label, eng::Delegate<void()> onHide) {
    // A focus still open gives its card back first.
    if (IsShown()) Hide();
    onHide_ = std::move(onHide);
    if (_labelText) _labelText->SetText(label);
    if (_clueText) _clueText->SetText(slot ? slot->RawL10NString().LocalizedValue() : std::string());
    gameObject().SetActive(true);
}

void TestCluesFocusView::Hide() {
    gameObject().SetActive(false);
    // Moved out and cleared before it runs, so the action can show the view again without its new
    // action being wiped or the old one run twice.
    eng::Delegate<void()> action = std::move(onHide_);
    onHide_ = {};
    if (action) action.Run();
}

void TestCluesFocusView::ImmediateHide() {
    onHide_ = {};
    gameObject().SetActive(false);
}

} // namespace QORTest
