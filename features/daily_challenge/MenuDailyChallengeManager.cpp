/*
 * Runs the menu page of the daily challenge: it draws one month of the calendar with its chest
 * bar, keeps the selected day and starts play for it. Opening the page, stepping a month or
 * activating a pass leads to AnimateSetupContent, which redraws everything from the rules object
 * and stores the selection in _playDate. Taps on cells change that selection; the play buttons and
 * the two popups go through CheckRequestPlay, which settles the price, and then RequestPlay.
 * Initialize has to run first, since it connects the callbacks and decides in _contentValid
 * whether the page can be shown at all.
 */
#include "features/daily_challenge/MenuDailyChallengeManager.h"

#include <memory>

#include "core/BaseL10NManager.h"
#include "core/DateTimeExtension.h"
#include "core/GameItemExtension.h"
#include "core/IntExtension.h"
#include "core/StringUtil.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "features/FeatureLinks.h"
#include "features/FeatureViewKit.h"
#include "features/daily_challenge/DailyChallengeBar.h"
#include "features/daily_challenge/DailyChallengeCalendar.h"
#include "features/daily_challenge/DailyChallengeReminderPopup.h"
#include "features/daily_challenge/DailyChallengeUnlockedPopup.h"
#include "features/daily_challenge/GameDailyChallengeManager.h"
#include "platform_sdk/Analytics.h"
#include "services/AudioManager.h"
#include "services/GameInventoryManager.h"
#include "services/GameItemsBalloonView.h"
#include "ui_kit/ExplodeSpawnEffect.h"
#include "ui_kit/KitLinks.h"
#include "ui_kit/RewardPopup.h"
#include "ui_kit/SpawnExplodeSpawner.h"

using namespace eng;

namespace {
constexpr const char* kTag = "[MenuDailyChallengeManager] ";

bool SameMonth(const DateTime& a, const DateTime& b) { return DateTimeExtension::IsSameMonthYear(a, b); }
} // namespace

// Looked up again on each call: the game manager's instance wins, and the one held in _rules
// serves when there is no game manager or it has none. Callers must handle null.
GameDailyChallengeManager* MenuDailyChallengeManager::Rules() const {
    if (FeatureLinks::GameManager* gm = FeatureLinks::GetGameManager())
        if (GameDailyChallengeManager* rules = gm->GetDailyChallengeManager()) return rules;
    return _rules.Get();
}

void MenuDailyChallengeManager::Feedback() const {
    if (FeatureLinks::GameManager* gm = FeatureLinks::GetGameManager()) gm->ButtonFeedback();
}

// Reads the menu object's own flag, so an inactive parent does not make the page count as closed.
bool MenuDailyChallengeManager::IsContentActive() const {
    const GameObject* go = _menuGO.Get();
    return go && go->activeSelf();
}

// Connects views, rules and language changes to this page. The menu objects are switched off
// directly rather than through SetContentActive, so the play and win dates held by the rules are
// left alone at start-up.
void MenuDailyChallengeManager::Initialize() {
    SetMenuGOsActive(_menuGO.Get(), _menuExtraGOs, _menuDisabledGOs, false);
    if (!_rules) _rules = FindObjectOfType<GameDailyChallengeManager>(true);
    DailyChallengeCalendar* calendar = _calendar.Get();
    DailyChallengeBar* bar = _bar.Get();
    if (!calendar || !calendar->HasEnoughCells()) {
        Log::Error(std::string(kTag) + "the calendar has fewer than " + std::to_string(DailyChallengeCalendar::kMinCells) +
                   " day cells: the daily challenge is hidden");
        // Once false it stays false here: SetContentActive then shows neither the locked nor the
        // unlocked content, and AnimateSetupContent draws nothing.
        _contentValid = false;
    }
    if (!bar || !bar->HasEnoughMilestones()) {
        Log::Error(std::string(kTag) + "the bar has fewer than " + std::to_string(DailyChallengeBar::kChestCount) +
                   " milestones: the daily challenge is hidden");
        _contentValid = false;
    }
    GameDailyChallengeManager* rules = Rules();
    // The connection is kept so that OnDestroy can cut it; the rules object is not owned by this
    // page.
    if (rules)
        _passConnection = rules->PassActivatedCallback.Add(
            this, [this](const std::vector<DateTime>& dates) { OnGameDailyChallengeManagerPassActivated(dates); });
    UpdateLockedText(rules ? rules->UnlockLevelNumber() : 0);
    if (bar) {
        bar->MilestoneClickedCallback.Add(this, [this](DailyChallengeBarMilestone* m, int index) {
            Feedback();
            OnBarMilestoneClicked(m, index);
        });
        bar->Initialize();
    }
    if (Button* b = _buyPassButton.Get()) b->onClick.Add(this, [this] {
        Feedback();
        BuyCalDateMonthlyPass();
    });
    // All three buttons share one handler. Which of them was pressed does not matter, because
    // CheckRequestPlay asks the rules for the price again.
    for (const auto& ref : {_playButton, _playAdsButton, _playCoinButton})
        if (Button* b = ref.Get()) b->onClick.Add(this, [this] {
            Feedback();
            CheckRequestPlayCurrentPlayDate();
        });
    if (calendar) {
        calendar->PrevClickedCallback.Add(this, [this] {
            Feedback();
            NavigateCalendar(-1);
        });
        calendar->NextClickedCallback.Add(this, [this] {
            Feedback();
            NavigateCalendar(1);
        });
        for (const auto& ref : calendar->DateItems)
            if (DailyChallengeCalItem* cell = ref.Get())
                cell->ClickedCallback.Add(this, [this](DailyChallengeCalItem* c) {
                    Feedback();
                    SelectCalendarItem(c);
                });
        calendar->Initialize();
    }
    if (GameItemsBalloonView* balloon = _rewardBalloon.Get()) {
        // The balloon's object stays active from here on; showing and hiding go through the view's
        // own methods. The reward popup below is treated the same way.
        balloon->gameObject().SetActive(true);
        balloon->ImmediateHide();
    }
    if (RewardPopup* popup = _rewardPopup.Get()) {
        popup->gameObject().SetActive(true);
        popup->ImmediateHide();
    }
    // Both popups play today by the game clock, whatever day is selected on the calendar.
    if (DailyChallengeUnlockedPopup* p = _unlockedPopup.Get())
        p->ButtonClickedCallback.Add(this, [this] { CheckRequestPlayToday(); });
    if (DailyChallengeReminderPopup* p = _reminderPopup.Get())
        p->ButtonClickedCallback.Add(this, [this] { CheckRequestPlayToday(); });
    if (FeatureLinks::GameManager* gm = FeatureLinks::GetGameManager())
        if (BaseL10NManager* l10n = gm->GetL10NManager())
            _languageConnection = l10n->ActiveLanguageChangedCallback.Add(
                this, [this](SystemLanguage language) { OnActiveLanguageChanged(language); });
}

// The callbacks of these tweens and connections use this page, so they are stopped before it goes
// away.
void MenuDailyChallengeManager::OnDestroy() {
    _setupContentTween.Kill();
    _balloonTween.Kill();
    _passConnection.Disconnect();
    _languageConnection.Disconnect();
}

// Opens or closes the page. Opening picks the month and day to show and starts the set-up; closing
// a page that was open resets the play and win dates.
void MenuDailyChallengeManager::SetContentActive(bool value) {
    // Must be read before SetMenuGOsActive changes the flag. Otherwise the closing branch would
    // always see an inactive page and the dates would never be reset.
    const bool wasActive = IsContentActive();
    SetMenuGOsActive(_menuGO.Get(), _menuExtraGOs, _menuDisabledGOs, value);
    GameDailyChallengeManager* rules = Rules();
    if (value) {
        const bool unlocked = _contentValid && rules && rules->IsFeatureUnlocked();
        // With valid content exactly one of the two objects is on; with invalid content both are
        // off.
        if (GameObject* go = _lockedContentGO.Get()) go->SetActive(_contentValid && !unlocked);
        if (GameObject* go = _unlockedContentGO.Get()) go->SetActive(unlocked);
        if (Text* t = _playCoinCostText.Get()) t->SetText(IntExtension::FormatNumber(rules ? rules->ReplayCoinCost() : 0));
        if (unlocked) {
            const std::optional<DateTime> win = rules->WinDate(), play = rules->PlayDate();
            // The month shown is that of the day just won, else of the day last played, else the
            // current one. After a win on 3 May the page opens on May, even if today is in June.
            const DateTime refDate = win ? *win : play ? *play : DateTimeExtension::GetGameNow();
            std::optional<DateTime> playDate = rules->GetPlayableDate(refDate);
            // A lost or quit day stays selected.
            if (!win && play && !rules->GetMonthProgress(*play).IsWin(*play) && SameMonth(*play, refDate))
                playDate = play;
            // The win date is passed along so that the set-up can play the crown animation for
            // that day.
            AnimateSetupContent(refDate, playDate, win);
        }
        ImmediateHideRewardBalloon();
        // The price is read at each opening because the purchase manager may become ready after
        // Initialize.
        if (Text* t = _passPriceText.Get()) t->SetText(GetPassPriceString());
    } else if (wasActive && rules) {
        rules->ResetPlayWinDates();
    }
}

// Moves the calendar by whole months and redraws it; 0 redraws the month on show, which is how a
// newly activated pass becomes visible.
void MenuDailyChallengeManager::NavigateCalendar(int monthAdd) {
    GameDailyChallengeManager* rules = Rules();
    DailyChallengeCalendar* calendar = _calendar.Get();
    if (!rules || !calendar) return;
    // Stepping to another month drops the last play and win, so coming back does not replay the
    // win animation. A redraw with 0 keeps them.
    if (monthAdd != 0) rules->ResetPlayWinDates();
    const DateTime refDate = calendar->CalDate().AddMonths(monthAdd);
    // The search starts at the end of the shown month and goes back, so for a month with nothing
    // left to play the result can lie in an earlier month, or be empty.
    std::optional<DateTime> playDate = rules->GetPlayableDate(refDate);
    if (!rules->WinDate() && rules->PlayDate() && SameMonth(*rules->PlayDate(), refDate)) playDate = rules->PlayDate();
    AnimateSetupContent(refDate, playDate, rules->WinDate());
    ImmediateHideRewardBalloon();
}

// Redraws the page for calDate's month and builds the animation. The calendar, buttons and
// selection are set at once; the crown, the bar and the chest popup follow in the sequence. With a
// winDate in this month the win is played out, otherwise the bar just makes its entrance.
Sequence MenuDailyChallengeManager::AnimateSetupContent(const DateTime& calDate, std::optional<DateTime> playDate,
                                                        std::optional<DateTime> winDate) {
    // The previous set-up is completed, not killed: it may have scaled a cell or the play buttons
    // to 0, and killing it would leave them there.
    _setupContentTween.Complete();
    Sequence s = Sequence::Create(this);
    GameDailyChallengeManager* rules = Rules();
    DailyChallengeCalendar* calendar = _calendar.Get();
    DailyChallengeBar* bar = _bar.Get();
    if (!rules || !calendar || !bar || !_contentValid) {
        // Callers still get a sequence, only an empty one.
        _setupContentTween = s;
        return s;
    }
    DailyChallengeMonthProgress& progress = rules->GetMonthProgress(calDate);
    const std::set<int32_t> wonDays(progress.WonDays().begin(), progress.WonDays().end());
    calendar->Setup(calDate.Month(), calDate.Year(), wonDays, progress.HasPass());
    // From now on the calendar holds a real month, which the pass callback needs before it may
    // redraw.
    _isSetUp = true;
    const auto [back, forward] = rules->CanNavigate(calDate);
    calendar->SetPrevButtonActive(back);
    calendar->SetNextButtonActive(forward);
    FeatureLinks::GameManager* gm = FeatureLinks::GetGameManager();
    // The pass is offered only while this month has none, the purchase manager is ready and a
    // product id exists.
    if (Button* b = _buyPassButton.Get())
        b->gameObject().SetActive(!progress.HasPass() && gm && gm->IsPurchaseManagerInitialized() &&
                                  !gm->DailyChallengePassProductId().empty());
    // The date is kept even when it belongs to another month. The play buttons then name that day
    // while no cell on this calendar is selected for it.
    _playDate = playDate;
    RefreshPlayButtons();

    DailyChallengeCalItem* playCell =
        _playDate && SameMonth(*_playDate, calDate) ? calendar->GetItem(_playDate->Day()) : nullptr;
    DailyChallengeCalItem* winCell = winDate && SameMonth(*winDate, calDate) ? calendar->GetItem(winDate->Day()) : nullptr;
    // The won day is selected first; the sequence below moves the selection on to the next
    // playable day once the win has been shown.
    if (winCell) calendar->SelectDateItem(winCell);
    else if (playCell) calendar->SelectDateItem(playCell);

    // One chest at most is offered per set-up, the lowest unclaimed one. A second chest that is
    // also reached waits for the next set-up.
    const int claimable = GetChestClaimableIndex(calDate);
    GameItemList chestReward;
    if (claimable >= 0) {
        chestReward = rules->GetChestReward(claimable);
        RewardPopup* popup = _rewardPopup.Get();
        DailyChallengeBarMilestone* m = bar->GetBarMilestone(claimable);
        // The popup gets a copy of the inventory taken before the reward is added, together with
        // the reward itself.
        GameInventoryManager* inventory = KitLinks::InventoryManager();
        if (popup && m && m->ChestImage())
            popup->SetData(*m->ChestImage(), inventory ? inventory->GetClonedGameItems() : GameItemList{}, chestReward);
        // Chest indexes start at 0 and the event counts from 1, so chest 0 is logged as stage 1.
        Brelith::Analytics::LogEvent("每日挑战奖励", FeatureViewKit::Fill("获得阶段{0}奖励", std::to_string(claimable + 1)),
                                     0);
    }

    // Both values are taken now, with the win already counted, and the animation callbacks work
    // from these copies.
    const int32_t won = progress.WonCount();
    const std::vector<bool> claimed = progress.IsChestsClaimed();
    // The chest opens after the set-up, and after a win only once the crown
    // has landed and the bar has grown to it: two steps, whichever ends last.
    auto chestSteps = std::make_shared<int>(winCell ? 2 : 1);
    // calDate is a reference that may be gone when the popup's callback runs, so the callbacks
    // capture this copy.
    const DateTime month = calDate;
    auto chestStep = [this, chestSteps, claimable, chestReward, month] {
        // The counter sits behind a shared pointer because the lambda is copied into several
        // callbacks. After a win it starts at 2: the first finisher brings it to 1 and returns,
        // the second brings it to 0 and opens the chest. Without a win the single step at the end
        // of the sequence is enough.
        if (--*chestSteps != 0 || claimable < 0) return;
        DailyChallengeBar* b = _bar.Get();
        if (DailyChallengeBarMilestone* m = b ? b->GetBarMilestone(claimable) : nullptr) m->SetChestImageEnabled(false);
        RewardPopup* popup = _rewardPopup.Get();
        if (!popup) return;
        popup->AnimateShow(Popup::Action(this, [this, claimable, chestReward, month] {
            GameDailyChallengeManager* r = Rules();
            if (!r) return;
            // The claim is saved before the items are granted, so a later set-up cannot offer the
            // same chest again.
            r->SetChestClaimed(month, claimable);
            if (FeatureLinks::GameManager* g = FeatureLinks::GetGameManager()) g->ProcessGameItems(chestReward);
            DailyChallengeMonthProgress& p = r->GetMonthProgress(month);
            if (DailyChallengeBar* b2 = _bar.Get()) b2->UpdateViewImmediate(p.WonCount(), p.IsChestsClaimed());
        }));
    };
    if (winCell) {
        // The bar starts one win short so that it can be seen growing. With 7 wins it is drawn at
        // 6 and AnimateBarTo(7) runs when the crown lands. The max keeps it from going below 0.
        bar->UpdateViewImmediate(std::max(won - 1, 0), claimed);
        RectTransform* buttons = _buttonParentTransform.Get();
        // The play buttons stay hidden by scale until the last step of the sequence scales them
        // back to 1.
        if (buttons) buttons->SetLocalScale({0, 0, 1});
        // Callbacks hold a Ref and check it, since the cell may be destroyed before they run.
        Ref<DailyChallengeCalItem> win(winCell);
        s.Append(tween::Scale(&winCell->transform(), 0.f, 0.2f));
        // The state changes while the cell is at scale 0, so the swap to the won look is not
        // visible.
        s.AppendCallback(this, [win] {
            if (DailyChallengeCalItem* c = win.Get()) c->SetViewState(DailyChallengeCalItemState::Won);
        });
        s.Append(tween::Scale(&winCell->transform(), 1.f, 0.3f).SetEase(Ease::OutBack, 1.5f));
        // The crown flies on its own; the sequence does not wait for it.
        s.AppendCallback(this, [this, win, won, chestStep] {
            // The common end of the crown's path. It also runs when no crown can be spawned or the
            // crown is lost on its way, because the bar must still grow and its completion is what
            // takes the second chest step.
            auto land = [this, won, chestStep] {
                AudioManagerExtension::PlayWithGlobalFallback(_audioManager.Get(), AudioClipType::CoinCollect);
                DailyChallengeBar* b = _bar.Get();
                if (!b) return;
                b->AnimateCrownHighlight();
                b->AnimateBarTo(won).OnComplete(this, chestStep);
            };
            SpawnExplodeSpawner* exploder = _crownExploder.Get();
            DailyChallengeBar* b = _bar.Get();
            DailyChallengeCalItem* cell = win.Get();
            ExplodeSpawnEffect* token = exploder && cell && b && b->CrownRectTransform() ? exploder->Spawn() : nullptr;
            if (!token) {
                land();
                return;
            }
            // The crown starts on the won cell at scale 0; exploding it and flying it to the bar
            // are two tweens, each started when the one before completes.
            token->transform().SetPosition(cell->transform().position());
            token->transform().SetLocalScale({0, 0, 1});
            AudioManagerExtension::PlayWithGlobalFallback(_audioManager.Get(), AudioClipType::CoinSpawn);
            Ref<ExplodeSpawnEffect> t(token);
            exploder->AnimateExplode(*token).OnComplete(this, [this, t, land] {
                ExplodeSpawnEffect* flying = t.Get();
                DailyChallengeBar* bar2 = _bar.Get();
                if (!flying || !bar2 || !bar2->CrownRectTransform()) {
                    land();
                    return;
                }
                // The bar's reaction starts first, then the crown object, which was spawned for
                // this one flight, is destroyed.
                flying->AnimateFly(*bar2->CrownRectTransform()).OnComplete(this, [t, land] {
                    land();
                    if (ExplodeSpawnEffect* landed = t.Get()) Destroy(landed->gameObject());
                });
            });
        });
        // The win sequence takes 0.2 + 0.3 for the cell, 0.2 of pause, 0.3 for the next playable
        // cell and 0.4 for the buttons: 1.4 seconds, or 1.1 when there is no other cell to select.
        s.AppendInterval(0.2f);
        if (playCell && playCell != winCell) {
            Ref<DailyChallengeCalItem> play(playCell);
            s.AppendCallback(this, [this, play] {
                DailyChallengeCalItem* c = play.Get();
                if (!c) return;
                c->SetViewState(DailyChallengeCalItemState::Selected);
                c->AnimateHighlight();
                if (DailyChallengeCalendar* cal = _calendar.Get()) cal->SelectDateItem(c);
            });
            s.AppendInterval(0.3f);
        }
        if (buttons) s.Append(tween::Scale(buttons, 1.f, 0.4f).SetEase(Ease::OutBack, 1.5f));
    } else {
        s.Append(bar->AnimateBarEntrance(won, claimed));
    }
    // Appended last in both branches, so the chest never opens before the set-up has played
    // through.
    if (claimable >= 0) s.AppendCallback(this, chestStep);
    _setupContentTween = s;
    return s;
}

void MenuDailyChallengeManager::ShowPlayButton(Button* button, bool show) {
    if (button) button->gameObject().SetActive(show);
}

// Shows the one button that matches the price of the selected day, or none when no day is
// selected. A free day has an item type that is neither Ads nor Coin and gets the plain button.
void MenuDailyChallengeManager::RefreshPlayButtons() {
    GameDailyChallengeManager* rules = Rules();
    if (!_playDate || !rules) {
        for (const auto& ref : {_playButton, _playAdsButton, _playCoinButton}) ShowPlayButton(ref.Get(), false);
        return;
    }
    const GameItemType type = rules->GetPlayReq(*_playDate).ItemType;
    ShowPlayButton(_playButton.Get(), type != GameItemType::Ads && type != GameItemType::Coin);
    ShowPlayButton(_playAdsButton.Get(), type == GameItemType::Ads);
    ShowPlayButton(_playCoinButton.Get(), type == GameItemType::Coin);
    SetPlayButtonText();
}

void MenuDailyChallengeManager::SetPlayButtonText() {
    if (!_playDate) return;
    const std::string day =
        DateTimeExtension::GetLocalizedShortMonth(*_playDate) + " " + std::to_string(_playDate->Day());
    // All play buttons carry the same text, the short month name and the day number put into the
    // localized format, so it has to be rebuilt when the language changes.
    SetPlayButtonText(FeatureViewKit::Fill(_playButtonFormatL10N.LocalizedValue(), day));
}

void MenuDailyChallengeManager::SetPlayButtonText(const std::string& text) {
    for (const auto& ref : _playButtonTexts)
        if (Text* t = ref.Get()) t->SetText(text);
}

// Handles a tap on a day cell. It changes only the selection and the buttons; play starts with a
// button.
void MenuDailyChallengeManager::SelectCalendarItem(DailyChallengeCalItem* cell) {
    DailyChallengeCalendar* calendar = _calendar.Get();
    if (!calendar || !cell) return;
    // A locked day, a won day and a blank cell (whose day would fall in the
    // month before) are not playable: the tap changes nothing.
    const DailyChallengeCalItemState state = cell->State();
    if (cell->Day() < 1 ||
        (state != DailyChallengeCalItemState::Unlocked && state != DailyChallengeCalItemState::Selected))
        return;
    calendar->SelectDateItem(cell);
    DailyChallengeCalItem* selected = calendar->SelectedDateItem();
    if (!selected) return;
    // Relies on CalDate being the first of the month: cell 17 adds 16 days and gives the 17th.
    const DateTime date = calendar->CalDate().AddDays(selected->Day() - 1);
    if (_playDate && *_playDate == date) return;
    _playDate = date;
    RefreshPlayButtons();
}

void MenuDailyChallengeManager::CheckRequestPlayCurrentPlayDate() {
    if (!_playDate) {
        Log::Error("Play date is null!");
        return;
    }
    // The selected date is copied into the request from here on, so later taps on the calendar do
    // not affect a request already under way.
    CheckRequestPlay(*_playDate);
}

void MenuDailyChallengeManager::CheckRequestPlayToday() { CheckRequestPlay(DateTimeExtension::GetGameNow()); }

// Settles how the day is paid for before play starts: coins are checked against the balance, a
// rewarded video must be watched first, and a free day starts at once.
void MenuDailyChallengeManager::CheckRequestPlay(const DateTime& date) {
    GameDailyChallengeManager* rules = Rules();
    if (!rules) return;
    const GameItem cost = rules->GetPlayReq(date);
    AddiData extra;
    // Hands the requested day to FillAddiMissionData, which would otherwise describe today.
    extra[KeyPlayDate] = date;
    AddiData analytics;
    FillAddiMissionData(analytics, extra);
    if (cost.ItemType == GameItemType::Coin) {
        GameInventoryManager* inventory = KitLinks::InventoryManager();
        // Too few coins, or no inventory to ask, opens the shop and play does not start. A balance
        // equal to the cost is enough.
        if (!inventory || inventory->GetItemQuantity(GameItemType::Coin) < rules->ReplayCoinCost()) {
            ShopPopupRequestedCallback.Invoke();
            return;
        }
        RequestPlay(date, cost);
    } else if (cost.ItemType == GameItemType::Ads) {
        FeatureLinks::GameManager* gm = FeatureLinks::GetGameManager();
        if (!gm) return;
        const bool today = DateTimeExtension::IsSameDay(date, DateTimeExtension::GetGameNow());
        // Play starts from the video's callback, with the date and price captured by value. The
        // placement name tells a replay of today from a catch-up of another day.
        gm->TryShowRVWithData(today ? "retry_daily_challenge" : "play_prev_daily_challenge",
                              Delegate<void()>(this, [this, date, cost] { RequestPlay(date, cost); }), analytics);
    } else {
        RequestPlay(date, cost);
    }
}

// Switches to the day's level and then books the price. The cost comes from the caller and is not
// asked for again: today is free only before its first attempt, so a second GetPlayReq could give
// another answer.
void MenuDailyChallengeManager::RequestPlay(const DateTime& date, const GameItem& cost) {
    FeatureLinks::GameManager* gm = FeatureLinks::GetGameManager();
    if (gm) gm->SwitchGameplayToDailyChallenge(date);
    else if (GameDailyChallengeManager* rules = Rules()) {
        // Without a game manager the dates are set straight on the rules; clearing the win date
        // keeps an earlier win from being shown as the result of this play.
        rules->SetPlayDate(date);
        rules->SetWinDate(std::nullopt);
    }
    RequestPlayCallback.Invoke();
    if (cost.ItemType == GameItemType::Coin) {
        if (gm) gm->IncrementDailyChallengeRV();
        // Coins are taken by adding a negative amount: a cost of 50 adds -50.
        if (GameInventoryManager* inventory = KitLinks::InventoryManager())
            inventory->AddItem(GameItemType::Coin, -cost.IntValue);
    } else if (cost.ItemType == GameItemType::Ads) {
        if (gm) gm->IncrementDailyChallengeRV();
    }
}

// Adds a nested "mission_data" map to addiData. The day comes from extraData under KeyPlayDate, or
// is today when that entry is absent.
void MenuDailyChallengeManager::FillAddiMissionData(AddiData& addiData, const AddiData& extraData) {
    GameDailyChallengeManager* rules = Rules();
    DateTime date = DateTimeExtension::GetGameNow();
    if (auto it = extraData.find(KeyPlayDate); it != extraData.end())
        if (const DateTime* d = std::any_cast<DateTime>(&it->second)) date = *d;
    // The mission number is the pool index plus 1. On 1 February the day of the year is 31; with a
    // pool of 20 levels the index is 31 % 20 = 11, so the mission is number 12 and its name ends
    // in "_12".
    const int n = rules ? rules->GetPrefabIndex(date) + 1 : 1;
    AddiData m;
    // The snake-case name of the gameplay mode.
    const std::string type = StringUtil::ToSnakeCase("DailyChallenge");
    m["mission_type"] = type;
    m["mission_name"] = type + "_" + std::to_string(n);
    m["mission_id"] = n;
    m["mission_attempt"] = rules ? rules->GetPlayAttempt(date) : 0;
    addiData["mission_data"] = m;
}

// Returns the lowest chest whose milestone is reached and which is not claimed yet, or -1. If the
// first two milestones ended at 10 and 20, then 20 wins with chest 0 claimed would give 1.
int MenuDailyChallengeManager::GetChestClaimableIndex(const DateTime& date) {
    GameDailyChallengeManager* rules = Rules();
    DailyChallengeBar* bar = _bar.Get();
    if (!rules || !bar) return -1;
    DailyChallengeMonthProgress& progress = rules->GetMonthProgress(date);
    for (int i = 0; i < DailyChallengeBar::kChestCount; ++i) {
        DailyChallengeBarMilestone* m = bar->GetBarMilestone(i);
        if (m && m->EndValue() <= progress.WonCount() && !progress.IsChestClaimed(i)) return i;
    }
    return -1;
}

void MenuDailyChallengeManager::BuyCalDateMonthlyPass() {
    if (DailyChallengeCalendar* calendar = _calendar.Get()) BuyMonthlyPass(calendar->CalDate());
}

// Buys the pass for the date's month; it does nothing when that month already has one, so it is
// not paid for twice.
void MenuDailyChallengeManager::BuyMonthlyPass(const DateTime& date) {
    GameDailyChallengeManager* rules = Rules();
    FeatureLinks::GameManager* gm = FeatureLinks::GetGameManager();
    if (!rules || !gm || rules->GetMonthProgress(date).HasPass()) return;
    // The date is captured by value, so the pass goes to the month it was bought for even if the
    // calendar has moved on before the purchase ends.
    gm->PurchaseNonLO(gm->DailyChallengePassProductId(), Delegate<void(bool)>(this, [this, date](bool ok) {
                          if (!ok) return;
                          // Switching the pass on raises PassActivatedCallback, and that redraws
                          // this page; nothing more is needed here.
                          if (GameDailyChallengeManager* r = Rules()) r->SetPass(date, true);
                      }));
}

std::string MenuDailyChallengeManager::GetPassPriceString() {
    FeatureLinks::GameManager* gm = FeatureLinks::GetGameManager();
    return gm && gm->IsPurchaseManagerInitialized() && !gm->DailyChallengePassProductId().empty() ? "$1" : "";
}

// Shows the chest's content in a balloon over its milestone. A second tap on the same milestone
// hides it; a tap on another one moves it there.
void MenuDailyChallengeManager::OnBarMilestoneClicked(DailyChallengeBarMilestone* milestone, int index) {
    GameItemsBalloonView* balloon = _rewardBalloon.Get();
    GameDailyChallengeManager* rules = Rules();
    if (!balloon || !milestone || !rules) return;
    if (balloon->IsShow() && _balloonShowIndex == index) {
        _balloonTween.Kill();
        balloon->AnimateHide();
        return;
    }
    const bool wasShown = balloon->IsShow();
    _balloonShowIndex = index;
    // Stops a pending move first, so that its callback cannot reopen the balloon for the milestone
    // tapped before.
    _balloonTween.Kill();
    _balloonTween = Sequence::Create(this);
    // A visible balloon is hidden before its items and position change, so neither is seen
    // changing.
    if (wasShown) _balloonTween.Append(balloon->AnimateHide());
    Ref<DailyChallengeBarMilestone> m(milestone);
    _balloonTween.AppendCallback(this, [this, m, index] {
        GameItemsBalloonView* b = _rewardBalloon.Get();
        DailyChallengeBarMilestone* node = m.Get();
        GameDailyChallengeManager* r = Rules();
        if (!b || !node || !r) return;
        b->UpdateItemViews(r->GetChestReward(index));
        Vec3 p = b->transform().position();
        // Only x follows the milestone; the balloon keeps its own height and depth.
        b->transform().SetPosition({node->transform().position().x, p.y, p.z});
        b->AnimateShow();
    });
}

void MenuDailyChallengeManager::ImmediateHideRewardBalloon() {
    _balloonTween.Kill();
    if (GameItemsBalloonView* b = _rewardBalloon.Get()) b->ImmediateHide();
    // No milestone has index -1, so the next tap on any of them opens the balloon.
    _balloonShowIndex = -1;
}

void MenuDailyChallengeManager::OnGameDailyChallengeManagerPassActivated(const std::vector<DateTime>&) {
    // A pass bought in the shop before the page was ever set up has no
    // calendar month to redraw (it would be year 1).
    if (!_isSetUp) return;
    // One redraw of the month on show covers any number of activated months, and the selection and
    // the win date survive it.
    NavigateCalendar(0);
}

// Rebuilds the texts this page puts together from localized formats. The play text stays as it is
// when no day is selected.
void MenuDailyChallengeManager::OnActiveLanguageChanged(SystemLanguage) {
    GameDailyChallengeManager* rules = Rules();
    UpdateLockedText(rules ? rules->UnlockLevelNumber() : 0);
    SetPlayButtonText();
    if (DailyChallengeCalendar* calendar = _calendar.Get()) calendar->UpdateMonthText();
}

void MenuDailyChallengeManager::UpdateLockedText(int32_t level) {
    if (Text* t = _lockedText.Get()) t->SetText(FeatureViewKit::Fill(_lockedTextFormatL10N.LocalizedValue(), std::to_string(level)));
}
