/*
 * Asks before deleting progress: a press builds a tip popup beside the settings popup, fills in
 * its texts and handlers while it is hidden, then animates it in. Confirming calls the game
 * manager, and closing schedules the popup's destruction.
 */
#include "main_menu/DeleteProgressButton.h"

#include "engine/core/Log.h"
#include "engine/tween/Sequence.h"
#include "main_menu/MainMenuLinks.h"
#include "main_menu/SettingPopup.h"
#include "ui_kit/TipPopup.h"

void DeleteProgressButton::Awake() {
    if (eng::Button* b = _button.Get()) b->onClick += eng::Delegate<void()>::Method(this, &DeleteProgressButton::OnButtonClicked);
}

// ClickedCallback fires even when no question could be made.
void DeleteProgressButton::OnButtonClicked() {
    ConfirmDeleteProgress();
    ClickedCallback.Invoke();
}

TipPopup* DeleteProgressButton::ConfirmDeleteProgress() {
    SettingPopup* settings = _settingPopup.Get();
    eng::GameObject* parent = settings ? settings->gameObject().parent() : nullptr;
    if (!parent || !_tipPopupPrefab.build) {
        eng::Log::Error("[DeleteProgressButton] no settings popup or question template: nothing is asked");
        return nullptr;
    }
    eng::GameObject* root = eng::Instantiate(_tipPopupPrefab, parent);
    // Last among the siblings, so it is drawn over the settings popup, which shares its parent.
    root->transform().SetAsLastSibling();
    TipPopup* tip = root->GetComponent<TipPopup>();
    if (!tip) {
        eng::Log::Error("[DeleteProgressButton] the question template makes no tip popup: nothing is asked");
        eng::Destroy(root);
        return nullptr;
    }
    tip->ImmediateHide();
    if (MainMenuLinks::GameManager()) {
        // The manager is looked up again at each click, as it may be gone by then.
        auto feedback = [] {
            if (IMainMenuGameManager* game = MainMenuLinks::GameManager()) game->TriggerButtonFeedback();
        };
        tip->ButtonClickedCallback.Add(tip, feedback);
        tip->CloseClickedCallback.Add(tip, feedback);
    }
    tip->SetCloseButtonActive(true);
    tip->SetTitle(_confirmTitleL10N.LocalizedValue());
    tip->SetDesc(_confirmDescL10N.LocalizedValue());
    tip->SetButton(_confirmButtonL10N.LocalizedValue());
    tip->ButtonClickedCallback.Add(tip, [] {
        if (IMainMenuGameManager* game = MainMenuLinks::GameManager()) game->DeleteAllPlayerProgress();
    });
    // Holds a reference instead of the bare pointer, because the popup may be destroyed before the
    // 2 seconds are over; the second check then finds nothing to destroy.
    tip->CloseClickedCallback.Add(tip, [ref = eng::Ref<TipPopup>(tip)] {
        TipPopup* t = ref.Get();
        if (!t) return;
        eng::Sequence::Create(t).AppendInterval(ConfirmDestroyDelay).AppendCallback(t, [ref] {
            if (TipPopup* gone = ref.Get()) eng::Destroy(&gone->gameObject());
        });
    });
    tip->AnimateShow();
    return tip;
}
