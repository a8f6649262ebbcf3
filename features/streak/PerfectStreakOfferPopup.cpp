/*
 * Hooks up both buttons after the base class's start; a join click only raises its callback and
 * hides nothing.
 */
#include "features/streak/PerfectStreakOfferPopup.h"

void PerfectStreakOfferPopup::Start() {
    PerfectStreakPopupBase::Start();
    if (eng::Button* b = _closeButton.Get())
        b->onClick.Add(this, [this] {
            AnimateHide();
            CloseClickedCallback.Invoke();
        });
    if (eng::Button* b = _joinButton.Get()) b->onClick.Add(this, [this] { JoinClickedCallback.Invoke(); });
}
