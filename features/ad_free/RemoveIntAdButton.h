#pragma once
// The ad-free missions' entry button, with a notice while a mission can be
// claimed. It is switched off whenever it would show: the missions have no
// entry in this edition, and a press does nothing.
#include "engine/core/GameObject.h"
#include "engine/core/Multicast.h"
#include "engine/ui/UiBehaviour.h"

class RemoveIntAdPopup;

class RemoveIntAdButton : public eng::UiBehaviour {
public:
    eng::Ref<RemoveIntAdPopup> _popup;
    eng::Ref<eng::GameObject> _notification;

    // The notice follows whether a mission can be claimed.
    void UpdateNotification();
    // The entry is off: false.
    bool Enable() const { return false; }
    void OnButtonClick() {}

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    eng::Connection _changed;
};
