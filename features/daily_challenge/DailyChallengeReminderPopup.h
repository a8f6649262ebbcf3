#pragma once
// Asks the player, at most once a run, to play today's challenge: today's
// month and day, the time left until midnight and the price of the play
// (free, a video or coins). The countdown reads the game clock at every
// tick, so a suspended phone shows the true time left; past midnight the
// popup turns to the new day and reads its price again.
#include <cstdint>

#include "core/DateTime.h"
#include "engine/core/Multicast.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui_kit/Popup.h"

class GameDailyChallengeManager;

class DailyChallengeReminderPopup : public Popup {
public:
    // Scene values.
    eng::Ref<eng::Button> _closeButton;
    eng::Ref<eng::Text> _monthText, _dayText, _timeLeftText;
    eng::Ref<eng::Button> _button, _buttonAd, _buttonCoin;
    eng::Ref<eng::Text> _buttonCointText;
    // The rules; unset, the game manager's, else the first in the loaded scenes.
    eng::Ref<GameDailyChallengeManager> _rules;

    eng::Multicast<> CloseClickedCallback, ButtonClickedCallback;

    eng::Sequence AnimateShow(Action onHide = {}) override;
    void ImmediateShow(Action onHide = {}) override;
    eng::Sequence AnimateHide() override;
    void ImmediateHide() override;

    void OnPopupPreshow() override;
    void OnPopupPrehide() override;
    void OnTick();
    void SetCalendarText(const DateTime& date);
    void SetMonthText(const DateTime& date);
    void SetDayText(const DateTime& date);
    void OnCloseButtonClicekd();
    void OnButtonClicked() { ButtonClickedCallback.Invoke(); }
    int64_t SecondsLeft() const { return _secondsLeft; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    GameDailyChallengeManager* Rules();
    // Today's date, price and end of day from the clock.
    void ReadDay();

    int64_t _secondsLeft = 0;
    DateTime _dayEnd;
    eng::Sequence _tickTween;
};
