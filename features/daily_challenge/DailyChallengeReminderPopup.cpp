/*
 * Fills the popup just before it is shown and keeps its countdown going with a looping one-second
 * sequence. OnPopupPreshow calls ReadDay, writes the first countdown and starts the tick; ReadDay
 * has to come first because it sets _dayEnd, from which OnTick subtracts the clock. Both hides,
 * the prehide hook and OnDestroy kill the tick. The three price buttons end in one callback, and
 * starting the level is left to its listeners.
 */
#include "features/daily_challenge/DailyChallengeReminderPopup.h"

#include <string>

#include "core/DateTimeExtension.h"
#include "core/IntExtension.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "features/FeatureLinks.h"
#include "features/daily_challenge/GameDailyChallengeManager.h"

using namespace eng;

void DailyChallengeReminderPopup::Start() {
    Popup::Start();
    if (Button* b = _closeButton.Get()) b->onClick.Add(this, [this] { OnCloseButtonClicekd(); });
    for (const auto& ref : {_button, _buttonAd, _buttonCoin})
        if (Button* b = ref.Get()) b->onClick.Add(this, [this] { OnButtonClicked(); });
}

void DailyChallengeReminderPopup::OnDestroy() {
    _tickTween.Kill();
    Popup::OnDestroy();
}

// A manager once found stays in _rules, so later calls skip the search. The result can still be
// null, which ReadDay treats as a free play.
GameDailyChallengeManager* DailyChallengeReminderPopup::Rules() {
    if (!_rules) {
        if (FeatureLinks::GameManager* gm = FeatureLinks::GetGameManager()) _rules = gm->GetDailyChallengeManager();
        if (!_rules) _rules = FindObjectOfType<GameDailyChallengeManager>(true);
    }
    return _rules.Get();
}

// The base's show runs the preparation hook; the hide kills the tick first.
Sequence DailyChallengeReminderPopup::AnimateShow(Action onHide) { return Popup::AnimateShow(std::move(onHide)); }

void DailyChallengeReminderPopup::ImmediateShow(Action onHide) { Popup::ImmediateShow(std::move(onHide)); }

Sequence DailyChallengeReminderPopup::AnimateHide() {
    _tickTween.Kill();
    return Popup::AnimateHide();
}

void DailyChallengeReminderPopup::ImmediateHide() {
    _tickTween.Kill();
    Popup::ImmediateHide();
}

void DailyChallengeReminderPopup::OnPopupPrehide() { _tickTween.Kill(); }

void DailyChallengeReminderPopup::ReadDay() {
    const DateTime now = DateTimeExtension::GetGameNow();
    _dayEnd = DateTimeExtension::NewMaxTime(now);
    GameDailyChallengeManager* rules = Rules();
    const GameItem cost = rules ? rules->GetPlayReq(now) : GameItem(GameItemType::None, 0);
    const bool ad = cost.ItemType == GameItemType::Ads, coin = cost.ItemType == GameItemType::Coin;
    // One of the three buttons is shown whatever the cost: anything but Ads or Coin falls to the
    // free one.
    if (Button* b = _button.Get()) b->gameObject().SetActive(!ad && !coin);
    if (Button* b = _buttonAd.Get()) b->gameObject().SetActive(ad);
    if (Button* b = _buttonCoin.Get()) b->gameObject().SetActive(coin);
    if (coin)
        if (Text* t = _buttonCointText.Get()) t->SetText(IntExtension::FormatNumber(cost.IntValue));
    SetCalendarText(now);
}

void DailyChallengeReminderPopup::OnPopupPreshow() {
    // Keeps a second show without a hide between from running two ticks at once.
    _tickTween.Kill();
    ReadDay();
    // The sequence waits a second before its first callback, so the time is written here at once.
    OnTick();
    _tickTween = Sequence::Create(this);
    _tickTween.AppendInterval(1.f).AppendCallback(this, [this] { OnTick(); }).SetLoops(-1);
}

void DailyChallengeReminderPopup::OnTick() {
    DateTime now = DateTimeExtension::GetGameNow();
    // Past midnight it is a new day with its own price.
    if (now > _dayEnd) ReadDay();
    // The cast drops the fraction: 59.9 seconds left count as 59, and less than one second becomes
    // 0, shown as "-".
    _secondsLeft = static_cast<int64_t>((_dayEnd - now).TotalSeconds());
    if (Text* t = _timeLeftText.Get())
        t->SetText(_secondsLeft <= 0 ? std::string("-")
                                     : DateTimeExtension::ToPrettyShortTimeString(TimeSpan::FromSeconds(_secondsLeft)));
}

void DailyChallengeReminderPopup::SetCalendarText(const DateTime& date) {
    SetMonthText(date);
    SetDayText(date);
}

void DailyChallengeReminderPopup::SetMonthText(const DateTime& date) {
    if (Text* t = _monthText.Get()) t->SetText(DateTimeExtension::GetLocalizedFullMonth(date));
}

void DailyChallengeReminderPopup::SetDayText(const DateTime& date) {
    if (Text* t = _dayText.Get()) t->SetText(std::to_string(date.Day()));
}

void DailyChallengeReminderPopup::OnCloseButtonClicekd() {
    // The hide starts before the listeners are told, so they find the popup already closing.
    AnimateHide();
    CloseClickedCallback.Invoke();
}
