/*
 * Connects the settings popup's buttons to its callbacks and paints the state it is given. Clicks
 * leave through the callbacks, and the sound, haptic and language views change when a setter is
 * called, not on the click itself. The version text is written at each enabling. A change of
 * language reads both switches from the game manager again.
 */
#include "main_menu/SettingPopup.h"

#include <cctype>

#include "core/BaseL10NManager.h"
#include "main_menu/DeleteProgressButton.h"
#include "main_menu/MainMenuLinks.h"

void SettingPopup::Start() {
    Popup::Start();
    // The callback is captured by reference, which holds because each one passed in is a member of
    // this same popup, the owner of the handler.
    auto forward = [this](const eng::Ref<eng::Button>& button, eng::Multicast<>& callback) {
        if (eng::Button* b = button.Get()) b->onClick.Add(this, [&callback] { callback.Invoke(); });
    };
    forward(_soundButton, SoundClickedCallback);
    forward(_hapticButton, HapticClickedCallback);
    forward(_languageButton, LanguageClickedCallback);
    forward(_restorePurchaseButton, RestorePurchaseCallback);
    forward(_privacyButton, PrivacyClickedCallback);
    if (DeleteProgressButton* d = _deleteProgressButton.Get())
        d->ClickedCallback.Add(this, [] {
            if (IMainMenuGameManager* game = MainMenuLinks::GameManager()) game->TriggerButtonFeedback();
        });
    if (eng::Button* b = _closeButton.Get())
        b->onClick.Add(this, [this] {
            AnimateHide();
            CloseCallback.Invoke();
        });
    IMainMenuGameManager* game = MainMenuLinks::GameManager();
    if (BaseL10NManager* l10n = game ? game->L10NManager() : nullptr)
        l10n->ActiveLanguageChangedCallback += eng::Delegate<void(SystemLanguage)>::Method(this, &SettingPopup::OnLocalized);
}

void SettingPopup::OnEnable() {
    Popup::OnEnable();
    IMainMenuGameManager* game = MainMenuLinks::GameManager();
    if (eng::Text* t = _versionText.Get())
        t->SetText(game ? VersionText(game->AppVersion(), game->AbTestVersion()) : std::string());
}

// With "1.2" and no A/B version the result is "Version: 1.2" and a line break; with both empty it
// is empty text.
std::string SettingPopup::VersionText(const std::string& appVersion, const std::string& abTestVersion) {
    std::string text;
    if (!appVersion.empty()) text += "Version: " + appVersion + "\n";
    if (!abTestVersion.empty()) text += "AbTest: " + abTestVersion;
    return text;
}

std::string SettingPopup::GetOnOffText(bool value) const {
    std::string s = (value ? _onStateText : _offStateText).LocalizedValue();
    // toupper is defined for unsigned char values, so a negative char must be cast before it is
    // passed in.
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

void SettingPopup::SetSwitchView(eng::Image* border, eng::Text* state, bool isEnabled) {
    if (border) border->SetColor(isEnabled ? _enabledBorderColor : _disabledBorderColor);
    if (state) state->SetText(GetOnOffText(isEnabled));
}

void SettingPopup::SetSoundButtonView(bool isEnabled) {
    SetSwitchView(_soundButtonBorder.Get(), _soundStateText.Get(), isEnabled);
}

void SettingPopup::SetHapticButtonView(bool isEnabled) {
    SetSwitchView(_hapticButtonBorder.Get(), _hapticStateText.Get(), isEnabled);
}

void SettingPopup::SetLanguageView(const std::optional<eng::Sprite>& picture, const std::string& code) {
    if (eng::Image* img = _languageImage.Get()) {
        img->SetSprite(picture);
        // Without a picture the image is switched off, so no blank or earlier flag stays in view.
        img->SetEnabled(picture.has_value());
    }
    if (eng::Text* t = _languageCode.Get()) t->SetText(code);
}

// The language passed in is not needed: GetOnOffText asks for the localised word anew.
void SettingPopup::OnLocalized(SystemLanguage) {
    if (IMainMenuGameManager* game = MainMenuLinks::GameManager()) {
        SetSoundButtonView(game->IsSoundEnabled());
        SetHapticButtonView(game->IsHapticEnabled());
    }
}
