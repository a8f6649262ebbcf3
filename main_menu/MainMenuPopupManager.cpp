/*
 * Prepares each shared popup that exists: switches its object on, adds the feedback handlers and
 * hides it. This has to run before MainMenuManager adds the actions, or the feedback would follow
 * them. The reminder popup also tells the daily challenge rules when it is shown.
 */
#include "main_menu/MainMenuPopupManager.h"

#include "features/daily_challenge/GameDailyChallengeManager.h"
#include "main_menu/MainMenuLinks.h"

namespace {

void Feedback() {
    if (IMainMenuGameManager* game = MainMenuLinks::GameManager()) game->TriggerButtonFeedback();
}

} // namespace

void MainMenuPopupManager::Initialize() {
    if (::SettingPopup* p = SettingPopup()) {
        p->gameObject().SetActive(true);
        // The starting views are set here; MainMenuManager sets them again after each toggle.
        if (IMainMenuGameManager* game = MainMenuLinks::GameManager()) {
            p->SetSoundButtonView(game->IsSoundEnabled());
            p->SetHapticButtonView(game->IsHapticEnabled());
        }
        // The list holds pointers, since handlers added to copies would not reach the popup.
        for (eng::Multicast<>* c : {&p->SoundClickedCallback, &p->HapticClickedCallback, &p->LanguageClickedCallback,
                                    &p->RestorePurchaseCallback, &p->PrivacyClickedCallback, &p->CloseCallback})
            c->Add(this, &Feedback);
        p->ImmediateHide();
    }
    if (::LanguagePopup* p = LanguagePopup()) {
        p->gameObject().SetActive(true);
        p->LanguageClickedCallback.Add(this, [](SystemLanguage) { Feedback(); });
        p->CloseCallback.Add(this, &Feedback);
        p->ImmediateHide();
    }
    if (NotEnoughHammerPopup* p = RequestPlayPopup()) {
        p->gameObject().SetActive(true);
        p->CloseClickedCallback.Add(this, &Feedback);
        p->ButtonClickedCallback.Add(this, &Feedback);
        p->ImmediateHide();
    }
    if (DailyChallengeUnlockedPopup* p = _dailyChallengeUnlockedPopup.Get()) {
        p->gameObject().SetActive(true);
        p->CloseClickedCallback.Add(this, &Feedback);
        p->ButtonClickedCallback.Add(this, &Feedback);
        p->ImmediateHide();
    }
    if (DailyChallengeReminderPopup* p = _dailyChallengeReminderPopup.Get()) {
        p->gameObject().SetActive(true);
        p->CloseClickedCallback.Add(this, &Feedback);
        p->ButtonClickedCallback.Add(this, &Feedback);
        // Shown once a run: the rules hear of it as it turns shown.
        p->ShowStateChangedCallback.Add(this, [](Popup*, bool was, bool now) {
            // Only the turn from hidden to shown passes: was false and now true. A repeated shown
            // state, or a hide, returns here.
            if (was || !now) return;
            // Looked up as the popup is shown, since the manager may have changed since
            // Initialize; without one nothing is marked.
            IMainMenuGameManager* game = MainMenuLinks::GameManager();
            if (GameDailyChallengeManager* rules = game ? game->DailyChallengeManager() : nullptr)
                rules->SetRemindPopupShown(true);
        });
        p->ImmediateHide();
    }
}
