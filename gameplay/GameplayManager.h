#pragma once
// The controller of one level in the gameplay scene: at its start it wires
// the display, the input and the parts of the level's end, then starts the
// level from its template (win reward, witness limit, camera framing, intro)
// and turns taps into slot openings that the level judges. Every rule that
// differs between gameplay modes is a virtual policy operation; this class
// is the main mode. The outcome of a tap is fixed when its opening's sequence
// is built and applied by the sequence's callbacks.
//
// Input stays on while an opening is shown: a second tap may start its own
// opening (each slot's state is set when its opening is built), and once an
// opening that wins has been decided no closed slot takes a tap.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/AbGroup.h"
#include "core/AudioClipType.h"
#include "core/CoinRVPayOption.h"
#include "core/DateTime.h"
#include "core/GameItem.h"
#include "core/IAnalyticsExtraDataProvider.h"
#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/Json.h"
#include "engine/core/Routine.h"
#include "engine/core/Template.h"
#include "engine/tween/Sequence.h"
#include "gameplay/BoosterButtonState.h"
#include "gameplay/GameplayOpenState.h"
#include "gameplay/LevelEndRules.h"
#include "level/SlotMono.h"
#if CASETOWN_DEBUG_TOOLS
#include "services/debug/DebugTools.h"
#endif

class AudioManager;
class BoosterBuyPopup;
class FailResultView;
class HintButton;
class ReviveView;
class WinResultView;
class WitnessCard;
namespace eng {
class Button;
}
class BannerRectHandler;
class CountDownManager;
class GameMainLevelManager;
class GameplayCameraManager;
class GameplayInputManager;
class GameplayViewManager;
class HealthManager;
class Level;
class LevelArranger;
class LevelManager;
class WitnessManager;

struct SpecialLevelConfig {
    ::AbGroup AbGroup = ::AbGroup::A;
    bool EnableSpecialLevel = false;
    int32_t StartLevelNumber = 0;
    int32_t SpecialLevelInterval = 0;
    void Read(eng::JsonReader& r);
};

// In debug builds the cheats reach it as their gameplay target.
class GameplayManager : public eng::Component,
                        public IAnalyticsExtraDataProvider,
#if CASETOWN_DEBUG_TOOLS
                        public DebugTools::GameplayTarget,
#endif
                        public IGameplayOpenState {
public:
    static constexpr std::string_view MainProgressPrefKey = "PrefKey_MainProgress";

    // ---- template values ----
    bool _enableSpecialLevel = false;
    int32_t _startLevelNumber = 0;
    int32_t _specialLevelInterval = 0;
    bool _enableSpecialLevelABTest = false;
    std::vector<SpecialLevelConfig> _abSpecialLevelOverrides;
    float _camPanExtra = 6;
    bool _isUseEnergy = true;
    void Read(eng::JsonReader& r);

    // ---- scene references ----
    eng::Ref<GameplayCameraManager> _camManager;
    eng::Ref<LevelManager> _levelManager;
    eng::Ref<LevelArranger> _introLevelArranger;
    eng::Ref<LevelArranger> _levelArranger;
    eng::Ref<LevelArranger> _resultArranger;
    eng::Ref<GameplayInputManager> _inputManager;
    eng::Ref<::WitnessManager> _witnessManager;
    eng::Ref<AudioManager> _audioManager;
    eng::Ref<BannerRectHandler> _bannerRectHandler;
    eng::Ref<GameplayViewManager> ViewManager;
    eng::Ref<HealthManager> healthManager;
    eng::Ref<CountDownManager> countDownManager;

    bool IsOpenMode() const { return _isOpenMode; }
    LevelManager* GetLevelManager() const;
    Level* CurrentLevel() const;
    int32_t LevelNumber() const { return _levelNumber; }

    int32_t LevelAttemptCount = 0;
    DateTime StartLevelDateTime;
    std::map<GameItemType, GameItem> SpentItemMap;
    void AddSpentItem(const GameItem& item);
    bool IsAnimatingOpenSlot = false;
    bool AnimatingOpenSlot() const override { return IsAnimatingOpenSlot; }

    // ---- level start ----
    // A new level in place at once, without the loading view: the per-attempt
    // data afresh, then the start (benchmarks; play goes through ResetThenStartLevel).
    void RestartLevelAtOnce() {
        ResetGameplayData();
        StartLevel();
    }
    bool IsSpecialLevel() const;
    void ResetGameplayData();
    // Fire and forget: fetches in the background what the remote labels
    // still lack; a failed query ends it.
    void DownloadAssets();
    void SetLevelWitness(Level* level);
    void UpdateCameraPanBoundary(Level* level, float orthoSize);
    void UpdateCriminalCountText();
    void ResetBoosterButtonHighlight();
    void UpdateHintPaymentView();
    virtual eng::Sequence AnimateLevelIntro(bool isProgressLoaded);

    // ---- opening slots ----
    void HandleOpenSlot(SlotMono* slot);
    // The debug cheat's "open all": every closed card opened as a right call,
    // each through a tap's opening, so the counters, the board and the win follow.
    void OpenAllSlots();
    virtual eng::Sequence AnimateOpenSlot(SlotMono* slot, bool isCorrect, const eng::Prefab* openEffectPrefab = nullptr,
                                          std::optional<AudioClipType> openClipType = std::nullopt,
                                          std::function<void()> onError = nullptr);
    eng::Sequence AnimateSpawnEffect(const eng::Prefab* spawnPrefab, eng::Transform* refTransform,
                                     std::function<void()> onComplete);
    void HighlightAnswerSlots(const std::vector<SlotMono*>& slots);
    void HighlightAnswerSlots(const std::string& rawClue, const std::vector<SlotMono*>& excludeSlots);
    void ShowZoomFocusView(SlotMono* slot);
    void RecloseSlot(SlotMono* slot);
    void OnToggleClickedCallback(bool isOpenMode);
    void OnInputManagerZoom(float zoomDelta);
    void OnItemChanged(const GameItem& item);
    void OnSlotHighlightCriminal(SlotMono* slot);
    void OnInputManagerSlotPressActive(SlotMono* slot);
    void OnInputManagerSlotPressAbort(SlotMono* slot);
    eng::Tween AnimatePanToSlot(SlotMono* slot, std::optional<float> overrideOrtho = std::nullopt,
                                std::optional<float> overrideDuration = std::nullopt);

    // A failure mode ran out. Refused while an opening is being decided and
    // once the opening that wins the level has been: a won level stays won.
    void CompleteLevelByFailTimer();
    // The opening whose last callback will win the level has been decided.
    bool IsWinDecided() const { return _isWinDecided; }

    // ---- the level's end ----
    eng::Sequence AnimateWinLevel();
    eng::Sequence AnimateWinReward();
    void ShowWinResultButtons();
    virtual void OnWinContinueClicked();
    void OnWinDoubleClicked();
    eng::Sequence AnimateShowRevive();
    void OnReviveViewAction(GameItemType itemType);
    eng::Sequence AnimateReviveAction(int32_t toLife);
    void AnimateReviveActionB();
    void AnimateReviveActionDCoin();
    void AnimateReviveActionDRv();
    void OnReviveViewCancel();
    void FailLevelWithoutResult();
    // Runs once per level start, whatever asks for it again.
    void EndLevel();
    eng::Sequence GoToMainMenu();
    eng::Sequence ResetThenStartLevel();
    eng::Sequence RetryLevel();
    eng::Sequence IncrementLevelNumberThenRestartLevel(int32_t increment);
    void TryAbandonLevel(const std::string& intPlacement);
    void OnFailRetryClicked();
    bool IsLevelEnded() const { return _levelEnd.Ended(); }

    // ---- hints, boosters, the shop ----
    void OnHintButtonClicked(eng::Button* button);
    void OnHintButttonStateChanged(BoosterButtonState oldState, BoosterButtonState currState);
    void SetupBoosterBuyPopup(GameItemType itemType);
    void TryBuyBooster(GameItemType boosterType);
    void HandleBuyBoosterSuccess(GameItemType boosterType);
    void ShowShop();

    // ---- witnesses ----
    void HandleOpenWitnessCard(WitnessCard* witnessCard);
    void OpenWitnessCard(WitnessCard* witnessCard, const GameItem& witnessCost);
    void ProcessWitnessClicked();
    void OpenWitnessUI(const GameItem& itemCost);
    // After an opening that leaves the level running: the answered witness
    // leaves and, while the level allows more, another comes.
    void UpdateWitnessAfterOpening();
    bool IsWitnessUI() const;

    // ---- saved records ----
    void CheckToSaveLevelProgress(Level* level);
    void ClearSaveLevelProgress();
    std::string GetSaveLevelProgress() const { return {}; }

    // ---- analytics ----
    void FillAddiMissionData(AddiData& addiData, AddiData& extraData) final;
    void FillAddiEconomyData(AddiData& addiData) final;

    // What a script follows: the level's name, the mode, the chances, the
    // health or the time left in the groups that play with them, and every
    // slot's id and state (never whether a closed card is a criminal).
    void PublishState() const;

protected:
    void Start() override;
    // The health and the countdown run on by themselves: the board follows them.
    void LateUpdate() override;
    void OnDestroy() override;
    void OnApplicationQuit() override;

    // ---- policy operations (the main mode) ----
    virtual void StartLevel();
    virtual int32_t GetUpdatedLevelAttemptCount();
    virtual std::string GetLevelText();
    virtual std::string GetAnalyticLevelName();
    virtual void SetLevelWinReward(Level* level, bool forceHard);
    virtual void SetLevelSlotRewardWeight(Level* level);
    virtual bool IsBoosterUnlocked(GameItemType type);
    virtual int32_t GetSlotCoinReward();
    virtual bool CanGoToMenu();
    virtual bool CanDoubleReward();
    virtual bool CanRetry() { return true; }
    virtual bool CanShowAd();
    virtual bool CanShowStoreReview();
    virtual std::string GetReviveBannerOfferPlacement() { return "level_fail"; }
    virtual std::string GetBuyBoosterBannerOfferPlacement() { return "level_buy_hint"; }
    virtual bool OpenMoreSlotsOnRetry();
    virtual void OnInputManagerClickSlot(SlotMono* slot);
    virtual bool CanShowNoAdsOffer();
    virtual void HandleLevelFail();
    virtual std::string GetSaveLevelProgressPrefKey() { return std::string(MainProgressPrefKey); }
    virtual bool IsLevelProgressSavable();
    // The analytics event of a level's start.
    virtual void LogLevelStartEvent(const std::string& levelText);
    virtual void RecordGameplayWin();
    virtual CoinRVPayOption GetRevivePayOption();
    virtual void HandleCancelRevive();
    virtual void EndLevelWin();
    virtual std::pair<GameItem, GameItem> GetBoosterBuyRewardAndCost(GameItemType itemType);

    // ---- seams of the level's end and the hint ----
    // The level reported its outcome: input stops; a win grants the reward
    // and plays the win view, a loss offers the revive a moment later.
    virtual void OnLevelCompleted(bool isWin);
    // The level number has no template: a notice, then back to the menu (or,
    // below the menu level, on to the next level that exists).
    virtual void OnLevelMissing(int32_t levelNumber);
    // Leaving the level from the settings popup.
    virtual void OnQuitLevel(const std::string& placement);
    // An armed hint makes the next opening right whatever the mode.
    virtual bool IsHintArmed() const;
    virtual void ConsumeArmedHint();
    virtual void ImmediateBoosterButtonHighlight();

    void FillAddiGameplayData(AddiData* addiData);
    void FillAddiItemsData(AddiData* addiData);
    GameMainLevelManager* MainLevelManager() const;
    AbGroup FirstGroup() const;
    AbGroup SecondGroup() const;
    void PlaySound(AudioClipType type);

    int32_t _levelNumber = 1;
    bool _isOpenMode = true;

    // The views of the level's end, null when the scene has none.
    WinResultView* WinView() const;
    ReviveView* ReviveViewOf() const;
    FailResultView* FailView() const;
    HintButton* HintButtonView() const;
    BoosterBuyPopup* BoosterPopup() const;
    int32_t MainLevelNumber() const;

private:
    void Grant(const GameItemList& items);
    bool ShowRV(const std::string& placement, eng::Delegate<void()> reward, const GameItemList& items);
    bool ShowInterstitial(const std::string& placement, bool checkCooldown, eng::Delegate<void()> closeAction);
    void OfferRevive();
    void ResumeAfterRevive();
    void ReviveByTime(float seconds, bool countCoinUse);
    eng::Sequence ShowLoading();
    void WireLevelEndViews();
    void ResetLevelEndViews(Level* level);

    LevelEndRules::EndOnce _levelEnd;
    bool _doubleGranted = false;

    void FillAddiFailReasonData(AddiData* addiData);
    void FillAddiBoostersData(AddiData* addiData);
    void FillAddiMonetizationData(AddiData* addiData);
    void SetInput(bool on);
    eng::Routine DownloadAssetsRoutine();
    void OnOpeningShown(Level* level);
    int32_t SpentAmount(GameItemType type) const;

    // The failure modes' meters as their displays show them (health in tenths,
    // time in whole seconds); -1 where the player's group has none.
    struct Meters {
        int64_t healthTenths = -1, maxHealthTenths = -1;
        int64_t secondsLeft = -1, seconds = -1;
        bool operator==(const Meters&) const = default;
    };
    Meters ReadMeters() const;
    mutable Meters publishedMeters_;

    mutable eng::Ref<GameMainLevelManager> mainLevelManager_;
    eng::Connection itemChanged_;
    eng::Ref<Level> completedHooked_;
    bool _isWinDecided = false;
    int missingNoticeCount_ = 0;
};
