#pragma once
// A countdown text. Slots and popups set it up and keep it hidden; an offer
// button lets it count the offer's time down once a second, or shows a fixed
// title in its place.
#include <cstdint>
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/ui/Text.h"

class TimerView : public eng::Component {
public:
    static constexpr float REFRESH_RATE = 1;

    eng::Ref<eng::Text> _timerText;

    // Keeps both, stops counting and hides the view.
    void InitTimer(std::function<int64_t()> getTimeLeft, eng::Delegate<void()> onTimerEnd);
    // Shows the view and counts the time left down; the end action runs once when it reaches 0.
    void StartCountdown(std::function<int64_t()> getTimeLeft, eng::Delegate<void()> onTimerEnd);
    // Shows the view with a fixed text and no counting.
    void ShowTitle(const std::string& title);
    bool IsActive() const { return _isActive; }

protected:
    void OnEnable() override;
    void Update() override;

private:
    void Refresh();

    std::function<int64_t()> _getTimeLeftFunc;
    eng::Delegate<void()> _onTimerEnd;
    bool _isActive = false;
    bool counting_ = false;
    float sinceRefresh_ = 0;
};
