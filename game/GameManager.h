#pragma once
// The persistent central component: one instance for the process, on the
// object built from the game manager template (core/GameManagerTemplate.h),
// kept across scene loads. It holds the feature managers (components of its
// object), wires them once in a fixed order when it starts, becomes ready
// once the live-operations bridge has initialised, and offers the shared
// entry points: adverts with their gates, button feedback, the sound and
// haptic switches, the gameplay mode and pending result, reward grants, the
// live-operations economy and deleting all progress. A second instance stays
// inert and goes, with its template. It installs itself into the links the
// other layers read it through.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/DateTime.h"
#include "core/GameItem.h"
#include "core/GameplayMode.h"
#include "core/IAnalyticsExtraDataProvider.h"
#include "core/LevelCompleteStatus.h"
#include "core/LiveOpsAdapters.h"
#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/Json.h"
#include "engine/core/Multicast.h"
#include "features/FeatureLinks.h"
#include "liveops/GameLinks.h"
#include "services/ManagerLinks.h"

class AnalyticManager;
class AudioManager;
class BalancyManager;
class BannerAdManager;
class BaseHapticManager;
class BaseL10NManager;
class BaseRemoteConfigManager;
class FullLoadingView;
class GameDailyChallengeManager;
class GameEnergyManager;
class GameHotCaseManager;
class GameIAPManager;
class GameInventoryManager;
class GameMainLevelManager;
class GamePerfectStreakManager;
class GamePiggyBankManager;
class GameSpinManager;
class GameStoryManager;
class GameTownManager;
class IntAdManager;
class IntCooldownExtender;
class NoAdsService;
class NoAdsServiceLink;
class OfferPopupServiceLink;
class PurchaseSuccessPopup;
class RVAdManager;
class RemoteShopService;
class StoreReviewManager;
class TipPopup;
struct RewardInfo;

class GameManager : public eng::Component,
                    public IRewardAdapter,
                    public IGameManager,
                    public ManagerLinks::GameManager,
                    public FeatureLinks::GameManager {
public:
    static constexpr const char* PrefKeyAudioToggle = "PrefKey_AudioToggle";
    static constexpr const char* PrefKeyHapticToggle = "PrefKey_HapticToggle";
    static constexpr const char* TemplateName = "GameManager";

    // The live instance; null before the first wakes and once it is gone.
    static GameManager* Instance() { return instance_.Get(); }

    // The template's own values (assets/templates/GameManager.json).
    struct Values {
        bool IsWinWhenCriminalsFound = false;
        int32_t _debugDayAdd = 0;
        std::string PlatformToken;
        void Read(eng::JsonReader& r) {
            r.Read("IsWinWhenCriminalsFound", IsWinWhenCriminalsFound);
            r.Read("_debugDayAdd", _debugDayAdd);
            r.Read("PlatformToken", PlatformToken);
        }
    };
    void ApplyValues(const Values& values);

    // ---- held managers: set by the template; any may be missing ----
    eng::Ref<GameInventoryManager> InventoryManager;
    eng::Ref<GameMainLevelManager> MainLevelManager;
    eng::Ref<GameDailyChallengeManager> DailyChallengeManager;
    eng::Ref<GameHotCaseManager> HotCaseManager;
    eng::Ref<GameStoryManager> StoryManager;
    eng::Ref<GameTownManager> TownManager;
    eng::Ref<GameEnergyManager> EnergyManager;
    eng::Ref<GamePerfectStreakManager> PerfectStreakManager;
    eng::Ref<GamePiggyBankManager> PiggyBankManagerRef;
    eng::Ref<GameSpinManager> SpinManager;
    eng::Ref<BaseHapticManager> HapticManager;
    eng::Ref<::AudioManager> AudioManagerRef;
    eng::Ref<::AnalyticManager> AnalyticManagerRef;
    eng::Ref<::RVAdManager> RVAdManagerRef;
    eng::Ref<::IntAdManager> IntAdManagerRef;
    eng::Ref<IntCooldownExtender> _intCooldownExtender;
    eng::Ref<::BannerAdManager> BannerAdManagerRef;
    std::string PlatformToken;
    eng::Ref<GameIAPManager> IAPManager;
    eng::Ref<BaseRemoteConfigManager> RemoteConfigManager;
    eng::Ref<StoreReviewManager> StoreReviewManagerRef;
    eng::Ref<::BalancyManager> BalancyManager;
    eng::Ref<BaseL10NManager> L10NManager;
    eng::Ref<FullLoadingView> _purchaseLoadingView;
    eng::Ref<PurchaseSuccessPopup> _purchaseSuccessPopup;
    eng::Ref<TipPopup> _tipPopup;

    // ---- readiness ----
    bool IsReady() const { return isReady_; }
    eng::Multicast<> ReadyCallback;
    void CheckReady();
    void OnTavixCoreInitialized();
    // The steps of the start wiring in the order they ran (for the boot's
    // dump and the wiring test).
    const std::vector<std::string>& StartSteps() const { return startSteps_; }

    // ---- sound, haptics, feedback ----
    void SetSoundEnabled(bool on, bool autoSave);
    bool IsSoundEnabled() const;
    void SetHapticEnabled(bool on, bool autoSave);
    bool IsHapticEnabled() const;
    void TriggerButtonFeedback();
    void TriggerButtonFeedbackNoAudio();
    void TriggerButtonFeedbackNoHaptic();

    // ---- gameplay modes and results ----
    ::GameplayMode GameplayMode() const { return _gameplayMode; }
    void SwitchGameplayToMain();
    void SwitchGameplayToDailyChallenge(const DateTime& playDate) override;
    void SwitchGameplayToStory(const std::string& storyId);
    void SwitchGameplayToHotCase(const std::string& levelId);
    LevelCompleteStatus PendingGameplayCompleteStatus = LevelCompleteStatus::None;
    void SetPendingGameplayCompleteStatus(LevelCompleteStatus status) { PendingGameplayCompleteStatus = status; }
    bool IsWinWhenCriminalsFound = false;
    void SetIsWinWhenCriminalsFound(bool value) { IsWinWhenCriminalsFound = value; }

    // ---- rewards ----
    void ProcessGameItems(const GameItemList& items) override;
    void GrantReward(const RewardInfo& reward) override;
    void ShowPurchaseSuccessPopup(GameItemList items);

    // ---- adverts ----
    bool TryShowRV(const std::string& placement, eng::Delegate<void()> rewardAction, const GameItemList& rewardItems,
                   const AddiData& extraData);
    bool TryShowInterstitial(const std::string& placement, bool checkCooldown, eng::Delegate<void()> closeAction);
    // (no-ads time active, time left).
    std::pair<bool, TimeSpan> GetNoAdsDurationState() const;
    bool TryShowBanner();
    bool TryShowBanner(const std::string& placement);
    void HideBanner();

    // ---- remote configuration ----
    void TryFetchRemoteConfigs();
    void OnRemoteConfigUpdated();

    // ---- other ----
    int32_t DebugDayAdd() const;
    void SetDebugDayAdd(int32_t days) { _debugDayAdd = days; }
    void AddDebugDayAdd(int32_t days) { _debugDayAdd += days; }
    // Forgets the player: the live-operations profile, every stored entry, the
    // records in memory and the cloud copy, then quits.
    void DeleteAllPlayerProgress();

    // ---- what the other layers read through their links ----
    GamePiggyBankManager* PiggyBankManager() override;
    GameEnergyManager* GetEnergyManager() override;
    GameSpinManager* GetSpinManager() override;
    GamePerfectStreakManager* GetPerfectStreakManager() override;
    bool IsPurchaseManagerInitialized() override;
    bool TryShowRV(const std::string& placement, eng::Delegate<void()> rewardAction) override;
    ::AudioManager* GetAudioManager() override { return AudioManagerRef.Get(); }
    ::IntAdManager* GetIntAdManager() override { return IntAdManagerRef.Get(); }
    ::BannerAdManager* GetBannerAdManager() override { return BannerAdManagerRef.Get(); }
    ::RVAdManager* GetRVAdManager() override { return RVAdManagerRef.Get(); }
    int GetMainLevelNumber() const override;
    bool DailyChallengeCanPurchase() const override;
    bool TryShowRVWithData(const std::string& placement, eng::Delegate<void()> rewardAction,
                           const AddiData& extraData) override;
    GameDailyChallengeManager* GetDailyChallengeManager() override;
    void IncrementDailyChallengeRV() override;
    std::string DailyChallengePassProductId() override;
    void PurchaseNonLO(const std::string& productId, eng::Delegate<void(bool)> done) override;
    DateTime AdminTime() override;
    void ButtonFeedback() override { TriggerButtonFeedback(); }
    BaseL10NManager* GetL10NManager() override { return L10NManager.Get(); }

    // The economy update, the month-pass flag update and the profile level
    // update; public for the wiring's handlers and tests.
    void UpdateEconomy();
    void UpdateMonthPassFlag();
    void UpdateProfileLevel();

    GameManager();
    ~GameManager() override;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void Step(const char* name) { startSteps_.emplace_back(name); }
    void OnRVShow(::RVAdManager*);
    void OnRVEnd(::RVAdManager*);
    void OnRemoteShopStatusChanged();
    void OnPurchaseStart(const std::string&);
    void OnPurchaseSuccess(const std::string&);
    void OnPurchaseFailure(const std::string&, const std::string&);
    void PublishReadiness() const;

    static inline eng::Ref<GameManager> instance_;
    bool inert_ = false;
    bool isReady_ = false;
    ::GameplayMode _gameplayMode = ::GameplayMode::Undefined;
    int32_t _debugDayAdd = 0;
    // The live-operations services live for the process; they are looked up
    // by type when needed rather than kept.
    eng::Ref<eng::Object> remoteShopHost_;
    std::unique_ptr<NoAdsServiceLink> noAdsLink_;
    std::unique_ptr<OfferPopupServiceLink> offerPopupLink_;
    std::vector<std::string> startSteps_;
};
