#pragma once
// The daily challenge's page of the main menu: the month calendar, the bar
// of the month's wins with its three chests, the play button of the selected
// day with its price (free, coins or a rewarded video) and the month-pass
// button. It asks the rules for everything it shows, takes the payment,
// switches play into the daily-challenge mode for the day and asks the menu
// to start play. Back from a won day it plays the win: the day turns into a
// crown that flies to the bar, the bar grows, and a chest whose milestone
// was reached opens in the reward popup.
//
// A calendar with fewer cells than a month needs, or a bar with fewer than
// three milestones, is a content error: logged once, and the page shows
// neither its calendar nor its locked text.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/DateTime.h"
#include "core/GameItem.h"
#include "core/IAnalyticsExtraDataProvider.h"
#include "core/L10NString.h"
#include "core/SystemLanguage.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Multicast.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui_kit/IMainMenuContent.h"

class AudioManager;
class DailyChallengeBar;
class DailyChallengeBarMilestone;
class DailyChallengeCalendar;
class DailyChallengeCalItem;
class DailyChallengeReminderPopup;
class DailyChallengeUnlockedPopup;
class GameDailyChallengeManager;
class GameItemsBalloonView;
class RewardPopup;
class SpawnExplodeSpawner;

class MenuDailyChallengeManager : public eng::Component, public IMainMenuContent {
public:
    static constexpr const char* KeyPlayDate = "PlayDate";

    // Scene values.
    eng::Ref<eng::GameObject> _menuGO;
    std::vector<eng::Ref<eng::GameObject>> _menuExtraGOs;
    std::vector<eng::Ref<eng::GameObject>> _menuDisabledGOs;
    eng::Ref<eng::GameObject> _lockedContentGO, _unlockedContentGO;
    eng::Ref<eng::Text> _lockedText;
    L10NString _lockedTextFormatL10N{"UI/daily_challenges.locked", "Reach level {0} to unlock Daily Challenges"};
    eng::Ref<DailyChallengeBar> _bar;
    eng::Ref<GameItemsBalloonView> _rewardBalloon;
    eng::Ref<DailyChallengeCalendar> _calendar;
    eng::Ref<eng::RectTransform> _buttonParentTransform;
    eng::Ref<eng::Button> _buyPassButton;
    eng::Ref<eng::Text> _passPriceText;
    eng::Ref<eng::Button> _playButton, _playAdsButton, _playCoinButton;
    eng::Ref<eng::Text> _playCoinCostText;
    std::vector<eng::Ref<eng::Text>> _playButtonTexts;
    L10NString _playButtonFormatL10N{"UI/general.play_name", "PLAY {0}"};
    eng::Ref<SpawnExplodeSpawner> _crownExploder;
    eng::Ref<RewardPopup> _rewardPopup;
    eng::Ref<DailyChallengeUnlockedPopup> _unlockedPopup;
    eng::Ref<DailyChallengeReminderPopup> _reminderPopup;
    eng::Ref<AudioManager> _audioManager;

    // The menu starts play; the page switcher opens the shop popup page.
    eng::Multicast<> RequestPlayCallback;
    eng::Multicast<> ShopPopupRequestedCallback;

    // ---- the page ----
    MainMenuContentType ContentType() const override { return MainMenuContentType::DailyChallenge; }
    bool IsContentActive() const override;
    void SetContentActive(bool value) override;

    void Initialize();
    // False once the content was found broken: the page shows nothing of the feature.
    bool IsContentValid() const { return _contentValid; }

    void NavigateCalendar(int monthAdd);
    eng::Sequence AnimateSetupContent(const DateTime& calDate, std::optional<DateTime> playDate,
                                      std::optional<DateTime> winDate);
    void RefreshPlayButtons();
    void SetPlayButtonText();
    void SetPlayButtonText(const std::string& text);
    // Only a playable cell is taken: a locked day, a won day and a blank cell are refused.
    void SelectCalendarItem(DailyChallengeCalItem* cell);
    void CheckRequestPlayCurrentPlayDate();
    void CheckRequestPlayToday();
    void CheckRequestPlay(const DateTime& date);
    void RequestPlay(const DateTime& date, const GameItem& cost);
    void FillAddiMissionData(AddiData& addiData, const AddiData& extraData);
    int GetChestClaimableIndex(const DateTime& date);
    void BuyCalDateMonthlyPass();
    void BuyMonthlyPass(const DateTime& date);
    std::string GetPassPriceString();
    void OnBarMilestoneClicked(DailyChallengeBarMilestone* milestone, int index);
    void ImmediateHideRewardBalloon();
    void OnGameDailyChallengeManagerPassActivated(const std::vector<DateTime>& dates);
    void OnActiveLanguageChanged(SystemLanguage language);
    void UpdateLockedText(int32_t level);

    const std::optional<DateTime>& PlayDate() const { return _playDate; }
    int BalloonShowIndex() const { return _balloonShowIndex; }

protected:
    void OnDestroy() override;

private:
    GameDailyChallengeManager* Rules() const;
    void Feedback() const;
    void ShowPlayButton(eng::Button* button, bool show);

    std::optional<DateTime> _playDate;
    eng::Sequence _setupContentTween;
    eng::Sequence _balloonTween;
    int _balloonShowIndex = -1;
    bool _contentValid = true;
    // The calendar was set up once: a pass granted before that redraws nothing.
    bool _isSetUp = false;
    eng::Ref<GameDailyChallengeManager> _rules;
    eng::Connection _passConnection;
    eng::Connection _languageConnection;
};
