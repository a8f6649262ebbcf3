#pragma once
// The popups that several of the menu's pages share, prepared once: each is
// switched on, its buttons give the button feedback before their own
// action, and it is hidden at once.
#include "engine/core/Component.h"
#include "features/daily_challenge/DailyChallengeReminderPopup.h"
#include "features/daily_challenge/DailyChallengeUnlockedPopup.h"
#include "main_menu/LanguagePopup.h"
#include "main_menu/NotEnoughHammerPopup.h"
#include "main_menu/SettingPopup.h"

class MainMenuPopupManager : public eng::Component {
public:
    // Scene values.
    eng::Ref<::SettingPopup> _settingPopup;
    eng::Ref<::LanguagePopup> _languagePopup;
    eng::Ref<NotEnoughHammerPopup> _requestPlayPopup;
    eng::Ref<DailyChallengeUnlockedPopup> _dailyChallengeUnlockedPopup;
    eng::Ref<DailyChallengeReminderPopup> _dailyChallengeReminderPopup;

    ::SettingPopup* SettingPopup() const { return _settingPopup.Get(); }
    ::LanguagePopup* LanguagePopup() const { return _languagePopup.Get(); }
    NotEnoughHammerPopup* RequestPlayPopup() const { return _requestPlayPopup.Get(); }

    void Initialize();
};
