/*
 * Shows a countdown or a fixed title and runs an end action when the time is up. The time left is
 * asked from a stored function at each refresh, not counted here, so the display cannot drift from
 * its source. _isActive allows the view to be visible, while counting_ gives Update its work.
 */
#include "liveops/TimerView.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "liveops/TimeUtils.h"

void TimerView::InitTimer(std::function<int64_t()> getTimeLeft, eng::Delegate<void()> onTimerEnd) {
    _getTimeLeftFunc = std::move(getTimeLeft);
    _onTimerEnd = std::move(onTimerEnd);
    _isActive = false;
    counting_ = false;
    gameObject().SetActive(false);
}

void TimerView::StartCountdown(std::function<int64_t()> getTimeLeft, eng::Delegate<void()> onTimerEnd) {
    _getTimeLeftFunc = std::move(getTimeLeft);
    _onTimerEnd = std::move(onTimerEnd);
    // Set before the object is activated, because OnEnable hides a view whose flag is still false.
    _isActive = true;
    counting_ = true;
    gameObject().SetActive(true);
    Refresh();
}

void TimerView::ShowTitle(const std::string& title) {
    _isActive = true;
    counting_ = false;
    gameObject().SetActive(true);
    if (eng::Text* t = _timerText.Get()) t->SetText(title);
}

void TimerView::OnEnable() {
    // Slots keep it hidden; only a countdown or a title brings it back.
    if (!_isActive) gameObject().SetActive(false);
}

void TimerView::Update() {
    if (!counting_) return;
    // Real seconds: an offer ends on the clock, whatever the game's time scale.
    sinceRefresh_ += eng::Time::unscaledDeltaTime();
    if (sinceRefresh_ < REFRESH_RATE) return;
    sinceRefresh_ = 0;
    Refresh();
}

void TimerView::Refresh() {
    const int64_t left = _getTimeLeftFunc ? std::max<int64_t>(_getTimeLeftFunc(), 0) : 0;
    if (eng::Text* t = _timerText.Get()) t->SetText(TimeUtils::FormatTime(left));
    if (left <= 0 && counting_) {
        counting_ = false;
        // Counting is already off and the action is copied, so the action may itself start a new
        // countdown and replace _onTimerEnd.
        auto end = _onTimerEnd;
        end.Run();
    }
}
