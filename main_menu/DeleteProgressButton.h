#pragma once
// The settings' delete-progress button: it asks first, in a tip popup made
// for the question above the settings; confirmed, the game manager forgets
// the player and quits; closed, the question goes 2 seconds later.
#include "core/L10NString.h"
#include "engine/core/Component.h"
#include "engine/core/Multicast.h"
#include "engine/core/Template.h"
#include "engine/ui/Button.h"

class SettingPopup;
class TipPopup;

class DeleteProgressButton : public eng::Component {
public:
    static constexpr float ConfirmDestroyDelay = 2.f;

    // Scene values.
    eng::Ref<SettingPopup> _settingPopup;
    eng::Ref<eng::Button> _button;
    // Makes a tip popup (a TipPopup on the made object's root).
    eng::Prefab _tipPopupPrefab;
    L10NString _confirmTitleL10N{"UI/general.warning", "Warning"};
    L10NString _confirmDescL10N{"UI/setting.delete_progress.desc",
                                "Caution! All your game progress will be permanently deleted!"};
    L10NString _confirmButtonL10N{"UI/general.confirm", "Confirm"};
    L10NString _errorTitleL10N{"UI/general.uh_oh", "Uh Oh!"};
    L10NString _errorButtonL10N{"UI/general.okay", "Okay"};

    eng::Multicast<> ClickedCallback;

    // The question, shown; null when the template makes no tip popup.
    TipPopup* ConfirmDeleteProgress();

protected:
    void Awake() override;

private:
    void OnButtonClicked();
};
