#pragma once
// The menu's settings: the sound and haptic switches, the language, the
// restore of purchases, the privacy page, the application and A/B versions
// and the deletion of all progress behind a confirmation. The popup only
// shows and reports; the menu's manager acts on its callbacks.
#include <optional>
#include <string>

#include "core/L10NString.h"
#include "core/SystemLanguage.h"
#include "engine/core/Multicast.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui_kit/Popup.h"

class DeleteProgressButton;

class SettingPopup : public Popup {
public:
    // Scene values.
    eng::Ref<eng::Text> _versionText;
    eng::Ref<eng::Button> _soundButton;
    eng::Ref<eng::Image> _soundButtonBorder;
    eng::Ref<eng::Text> _soundStateText;
    eng::Ref<eng::Button> _hapticButton;
    eng::Ref<eng::Image> _hapticButtonBorder;
    eng::Ref<eng::Text> _hapticStateText;
    eng::Color _enabledBorderColor = eng::Color::White();
    eng::Color _disabledBorderColor = eng::Color::White();
    L10NString _onStateText{"UI/general.on", "ON"};
    L10NString _offStateText{"UI/general.off", "OFF"};
    eng::Ref<eng::Button> _languageButton;
    eng::Ref<eng::Image> _languageImage;
    eng::Ref<eng::Text> _languageCode;
    eng::Ref<eng::Button> _restorePurchaseButton;
    eng::Ref<eng::Button> _privacyButton;
    eng::Ref<DeleteProgressButton> _deleteProgressButton;
    eng::Ref<eng::Button> _closeButton;

    eng::Multicast<> SoundClickedCallback;
    eng::Multicast<> HapticClickedCallback;
    eng::Multicast<> LanguageClickedCallback;
    eng::Multicast<> RestorePurchaseCallback;
    eng::Multicast<> PrivacyClickedCallback;
    eng::Multicast<> CloseCallback;

    void SetSoundButtonView(bool isEnabled);
    void SetHapticButtonView(bool isEnabled);
    // The localised on or off word, upper-cased.
    std::string GetOnOffText(bool value) const;
    // The current language's flag (none: no picture) and code.
    void SetLanguageView(const std::optional<eng::Sprite>& picture, const std::string& code);
    // Both switches shown again, so their words follow the language.
    void OnLocalized(SystemLanguage language);

    // "Version: 1.2\nAbTest: A.A"; each line only with its version.
    static std::string VersionText(const std::string& appVersion, const std::string& abTestVersion);

protected:
    void Start() override;
    void OnEnable() override;

private:
    void SetSwitchView(eng::Image* border, eng::Text* state, bool isEnabled);
};
