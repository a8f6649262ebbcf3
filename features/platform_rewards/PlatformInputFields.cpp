/*
 * Links a text field to the host keyboard. Start either switches the object off or subscribes to
 * the keyboard's completed text, which replaces the field's text. Update polls the focus, and
 * focused_ keeps the last state seen, so the keyboard calls go out only when it changes.
 */
#include "features/platform_rewards/PlatformInputFields.h"

#include "platform_sdk/BR.h"
#include "platform_sdk/RemoteConfig.h"

using namespace eng;

bool PlatformInputFields::IsOffered() {
    const Brelith::RemoteConfig& config = Brelith::RemoteConfig::Instance();
    if (Brelith::BR::Env() == Brelith::BR::RuntimeEnv::Release) return false;
    if (config.disableDebuggingFeatures) return false;
    // Both conditions must hold: while a review runs, a build whose version differs from the
    // reviewed one still offers the field.
    if (config.isUnderReview && Brelith::BR::AppVersion() == config.reviewAppVersion) return false;
    return true;
}

void PlatformInputFields::Start() {
    if (!_inputField) _inputField = Ref<InputField>(GetComponent<InputField>());
    if (!IsOffered()) {
        gameObject().SetActive(false);
        return;
    }
    Brelith::BR::OnKeyboardComplete(Brelith::BR::TextCallback::Method(this, &PlatformInputFields::OnKeyboardComplete));
}

void PlatformInputFields::OnKeyboardComplete(const std::string& text) {
    if (InputField* field = _inputField.Get()) field->SetText(text);
}

// The engine's field says nothing when it gains or loses focus; this follows it.
void PlatformInputFields::Update() {
    const bool focused = _inputField && _inputField->isFocused();
    if (focused == focused_) return;
    focused_ = focused;
    if (focused)
        OnSelect();
    else
        OnDeselect();
}

void PlatformInputFields::OnSelect() { Brelith::BR::ShowKeyboard({}, {}); }

void PlatformInputFields::OnDeselect() { Brelith::BR::HideKeyboard({}, {}); }
