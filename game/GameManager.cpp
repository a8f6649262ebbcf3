/*
 * Wires the game's managers to one another and then passes work between them and the layers above.
 * Awake decides which instance lives and publishes it through the links. Start then attaches
 * handlers and initialises the managers in a fixed order, because later steps rely on earlier
 * ones. Readiness comes out of CheckReady, which is reached both from the bridge's callback and
 * from the end of Start. From then on remote configuration and the economy records are pushed into
 * the feature managers, while adverts, rewards and purchases pass through here. Held managers may
 * be absent, so a reference is tested before a call goes through it.
 */
#include "game/GameManager.h"

#include <algorithm>
#include <cctype>

#include "core/AnalyticManager.h"
#include "core/BaseHapticManager.h"
#include "core/BaseL10NManager.h"
#include "core/BaseRemoteConfigManager.h"
#include "core/Culture.h"
#include "core/DateTimeExtension.h"
#include "core/GameConstants.h"
#include "core/GameIAPManager.h"
#include "core/L10NString.h"
#include "core/StoreReviewManager.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/StateBoard.h"
#include "engine/tween/TweenManager.h"
#include "features/daily_challenge/GameDailyChallengeManager.h"
#include "features/energy/GameEnergyManager.h"
#include "features/hot_case/GameHotCaseManager.h"
#include "features/piggy_bank/GamePiggyBankManager.h"
#include "features/spin/GameSpinManager.h"
#include "features/story/GameStoryManager.h"
#include "features/streak/GamePerfectStreakManager.h"
#include "game/BalancyManager.h"
#include "game/GameManagerLinks.h"
#include "game/LiveOpsManagerLinks.h"
#include "gameplay/GameplayLinks.h"
#include "level/GameMainLevelManager.h"
#include "liveops/BalancyService.h"
#include "liveops/InventoryService.h"
#include "liveops/LiveOpsSystem.h"
#include "liveops/NoAdsService.h"
#include "liveops/OfferPopupService.h"
#include "liveops/PurchaseService.h"
#include "liveops/RemoteShop.h"
#include "liveops/RemoteShopService.h"
#include "liveops/RewardInfo.h"
#include "liveops/RewardService.h"
#include "liveops/TimeUtils.h"
#include "main_menu/MainMenuLinks.h"
#include "town/TownLinks.h"
#include "platform_sdk/BR.h"
#include "services/AudioManager.h"
#include "services/BannerAdManager.h"
#include "services/GameInventoryManager.h"
#include "services/GameItemView.h"
#include "services/IntAdManager.h"
#include "services/IntCooldownExtender.h"
#include "services/PersonalDataManager.h"
#include "services/RVAdManager.h"
#include "town/GameTownManager.h"
#include "ui_kit/FullLoadingView.h"
#include "ui_kit/KitLinks.h"
#include "ui_kit/PurchaseSuccessPopup.h"
#include "ui_kit/TipPopup.h"

using Vessant::PersonalDataManagement::PersonalDataManager;

namespace {

constexpr const char* kTag = "[GameManager] ";

// The economy records the game reads from the live-operations configuration.
struct WitnessRecord {
    CoinRVPayOption AskPayOption;
    void Read(eng::JsonReader& r) { r.Read("AskPayOption", AskPayOption); }
};
// One record carries the replay prices of two modes. UpdateEconomy splits it: the Story_ fields go
// to the story manager and the DChallenge_ fields to the daily challenge manager. Until a read
// changes them, both modes cost an advert and no coins.
struct LevelReplayCostRecord {
    GameItemType Story_ReplayCostType = GameItemType::Ads;
    int32_t Story_ReplayCoinCost = 0;
    GameItemType DChallenge_ReplayCostType = GameItemType::Ads;
    int32_t DChallenge_ReplayCoinCost = 0;
    void Read(eng::JsonReader& r) {
        r.Read("Story_ReplayCostType", Story_ReplayCostType);
        r.Read("Story_ReplayCoinCost", Story_ReplayCoinCost);
        r.Read("DChallenge_ReplayCostType", DChallenge_ReplayCostType);
        r.Read("DChallenge_ReplayCoinCost", DChallenge_ReplayCoinCost);
    }
};
// UpdateEconomy passes HammerCosts to the town manager's SetBirthCosts and copies PersonPayOption
// into the option of the same name there.
struct TownRecord {
    std::vector<int32_t> HammerCosts;
    CoinRVPayOption PersonPayOption;
    void Read(eng::JsonReader& r) {
        r.Read("HammerCosts", HammerCosts);
        r.Read("PersonPayOption", PersonPayOption);
    }
};
struct EnergyRecord {
    CoinRVPayOption RefillPayOption;
    void Read(eng::JsonReader& r) { r.Read("RefillPayOption", RefillPayOption); }
};

// Reads the named economy record; false (logged) when the configuration has none.
template <class T>
bool ReadEconomyRecord(BalancyService& service, const char* name, T& out) {
    // A null result leaves out untouched, so callers apply the record only when this function
    // returns true. Otherwise they would overwrite a manager's working values with the record's
    // defaults.
    const eng::Json* record = service.Client().GetCatalogue().FindSettings(name);
    if (!record) {
        eng::Log::Error(std::string(kTag) + "the configuration has no \"" + name + "\"; its values stay");
        return false;
    }
    eng::JsonReader reader(*record, std::string("configuration:") + name);
    out.Read(reader);
    return true;
}

// Null covers both a live-operations system that is not up yet and a lookup that finds nothing.
// Start looks each service up once to attach its handlers and does not retry, so the system has to
// be initialised before Start for that wiring to happen.
template <class T>
T* FindService() {
    return LiveOpsSystem::IsInitialized() ? LiveOpsSystem::Find<T>() : nullptr;
}

// Tests for "not Release" rather than for a particular development value, so an environment added
// later counts as development until it is handled here.
bool IsDevelopmentBuild() { return Brelith::BR::Env() != Brelith::BR::RuntimeEnv::Release; }

} // namespace

// The constructor and destructor are defined here because the header only forward-declares the two
// link classes held by unique_ptr. Deleting them needs the complete types.
GameManager::GameManager() = default;
GameManager::~GameManager() = default;

// These are starting values. OnRemoteConfigUpdated uses IsWinWhenCriminalsFound as its fallback
// and may replace it later, so applying the template again after an update would undo the remote
// value.
void GameManager::ApplyValues(const Values& values) {
    IsWinWhenCriminalsFound = values.IsWinWhenCriminalsFound;
    _debugDayAdd = values._debugDayAdd;
    PlatformToken = values.PlatformToken;
}

// ---- lifecycle ----

void GameManager::Awake() {
    // Once an earlier instance is gone the reference reads null, so a new manager can take over.
    // For a duplicate, inert_ is set before anything else because Start and OnDestroy test it and
    // must do nothing for an object on its way out.
    if (GameManager* current = instance_.Get(); current && current != this) {
        // The whole duplicate goes, asleep: the feature managers of its
        // template would otherwise wake and take the links over from the live ones.
        inert_ = true;
        gameObject().SetActive(false);
        eng::Destroy(&gameObject());
        return;
    }
    // Set before the links are installed, since the lookups below resolve through Instance() and
    // would find nothing until this is assigned.
    instance_ = eng::Ref<GameManager>(this);
    eng::DontDestroyOnLoad(&gameObject());

    // The same object is handed out under different base classes: ManagerLinks::GameManager and
    // FeatureLinks::GameManager here, and IGameManager for the live-operations layer below. Each
    // layer therefore sees only the calls its own interface declares.
    ManagerLinks::SetGameManager(this);
    FeatureLinks::SetGameManager(this);
    GameplayLinks::SetRunningGameManager(&RunningGameplayGameManager);
    MainMenuLinks::SetRunningGameManager(&RunningMainMenuGameManager);
    TownLinks::SetRunningGameManager(&RunningTownGameManager);
    LiveOpsGameLinks::SetGameManager(InterfaceRef<IGameManager>(this));
    // The lookups go through Instance, so they follow whichever manager is live.
    GameItemView::SetInventoryLookup([] {
        GameManager* g = Instance();
        return g ? g->InventoryManager.Get() : nullptr;
    });
    L10NString::SetManagerLookup([] {
        GameManager* g = Instance();
        return g ? g->L10NManager.Get() : nullptr;
    });
    // The offset is 0 without a live manager, and DebugDayAdd also returns 0 in a Release
    // environment, so a stored debug offset cannot shift dates there.
    DateTimeExtension::SetDebugDayAddSource([] {
        GameManager* g = Instance();
        return g ? g->DebugDayAdd() : 0;
    });
    ManagerLinks::SetFormatTime([](int64_t seconds) { return TimeUtils::FormatTime(seconds); });
    // The kit receives the item store here so that it is already linked before Start runs. Start
    // sets the link again once the store has been initialised.
    if (GameInventoryManager* inventory = InventoryManager.Get()) KitLinks::SetInventoryManager(inventory);
    // Puts the first entry on the board: not ready, gameplay mode Undefined.
    PublishReadiness();
}

void GameManager::OnDestroy() {
    // A duplicate must not remove the board entry, because the entry belongs to the live manager.
    if (inert_ || instance_.Get() != this) return;
    eng::StateBoard::Remove("GameManager");
}

// The entry is written whole, with both values each time, so CheckReady and the four mode switches
// all call this after changing their own half.
void GameManager::PublishReadiness() const {
    eng::StateBoard::Set(this, "GameManager", eng::Json{{"IsReady", isReady_},
                                                        {"GameplayMode", static_cast<int32_t>(_gameplayMode)}});
}

void GameManager::Start() {
    // Below, Step notes a name before the work it stands for. StartSteps() therefore lists a step
    // even when its manager or service is absent, and shows the order reached rather than what
    // succeeded.
    if (inert_) return;
    // 1. frame rate and tween capacity
    Step("FrameRate");
    eng::Engine::Current().targetFrameRate = 60;
    if (eng::TweenManager* tweens = eng::TweenManager::Current()) tweens->SetCapacity(400, 100);

    // 2. sound and haptic switches, as stored
    Step("SoundAndHaptics");
    // The default of 1 turns sound on when nothing is stored yet, and only a stored 1 counts as
    // on. Saving is skipped because this merely applies what was just read.
    SetSoundEnabled(eng::Prefs::GetInt(PrefKeyAudioToggle, 1) == 1, false);
    SetHapticEnabled(eng::Prefs::GetInt(PrefKeyHapticToggle, 1) == 1, false);

    // 3. item store and main-level progression
    Step("Inventory");
    if (GameInventoryManager* inventory = InventoryManager.Get()) {
        inventory->Initialize();
        KitLinks::SetInventoryManager(inventory);
    }
    Step("MainLevel");
    if (GameMainLevelManager* main = MainLevelManager.Get()) main->Initialize();

    // 4. daily challenge (its pass activations update the profile's month flag) and energy
    Step("DailyChallenge");
    if (GameDailyChallengeManager* daily = DailyChallengeManager.Get()) {
        // Added before Initialize so that a pass activation raised inside that call still reaches
        // the profile flag.
        daily->PassActivatedCallback.Add(this, [this](const std::vector<DateTime>&) { UpdateMonthPassFlag(); });
        daily->Initialize();
    }
    Step("Energy");
    if (GameEnergyManager* energy = EnergyManager.Get()) energy->Initialize();

    // 5. rewarded-video show and end; the cooldown extender
    Step("RewardedVideo");
    // Both callbacks are static members of RVAdManager, so they also report shows that were not
    // started through TryShowRV.
    RVAdManager::GlobalShowCallback += eng::Delegate<void(RVAdManager*)>::Method(this, &GameManager::OnRVShow);
    RVAdManager::GlobalEndCallback += eng::Delegate<void(RVAdManager*)>::Method(this, &GameManager::OnRVEnd);
    if (IntCooldownExtender* extender = _intCooldownExtender.Get()) extender->Initialize();

    // 6. perfect streak
    Step("PerfectStreak");
    if (GamePerfectStreakManager* streak = PerfectStreakManager.Get()) streak->Initialize();

    // 7. live-operations manager: language first, then readiness
    Step("Balancy");
    if (::BalancyManager* balancy = BalancyManager.Get()) {
        // Both handlers go on before Initialize, in case it completes at once. The language
        // handler is added first so that listeners of ReadyCallback, raised by CheckReady, find
        // the language already set. It fetches the manager again through the reference instead of
        // capturing the pointer, which may no longer be valid when the callback runs.
        balancy->InitializedCallback.Add(this, [this] {
            if (::BalancyManager* b = BalancyManager.Get())
                if (BaseL10NManager* l10n = L10NManager.Get()) b->SetBalancyLanguage(l10n->LanguageInUse());
        });
        balancy->InitializedCallback += eng::Delegate<void()>::Method(this, &GameManager::CheckReady);
        balancy->Initialize();
    }

    // 8. the bridge's profile and configuration events
    Step("BalancyEvents");
    if (BalancyService* service = FindService<BalancyService>()) {
        service->OnProfileLoaded.Add(this, [] {});  // the daily challenge keeps nothing in the profile to restore
        service->OnProfileLoaded += eng::Delegate<void()>::Method(this, &GameManager::UpdateMonthPassFlag);
        service->OnProfileLoaded += eng::Delegate<void()>::Method(this, &GameManager::UpdateProfileLevel);
        service->OnSmartObjectsInitialized += eng::Delegate<void()>::Method(this, &GameManager::UpdateEconomy);
        // A bridge that started before this manager raises neither again.
        if (service->IsProfileReady()) {
            UpdateMonthPassFlag();
            UpdateProfileLevel();
        }
        if (service->IsSmartObjectsReady()) UpdateEconomy();
    }

    // 9. localisation
    Step("Localisation");
    if (BaseL10NManager* l10n = L10NManager.Get()) l10n->Initialize();

    // 10. no-ads and remote-shop services
    Step("NoAdsAndShop");
    if (::NoAdsService* noAds = FindService<::NoAdsService>()) {
        // This manager owns the wrapper while ManagerLinks holds a plain pointer to it. Resetting
        // noAdsLink_ without clearing the link would leave that pointer dangling, and the same
        // holds for offerPopupLink_ below.
        noAdsLink_ = std::make_unique<NoAdsServiceLink>(noAds);
        ManagerLinks::SetNoAdsService(noAdsLink_.get());
    }
    if (::OfferPopupService* offers = FindService<::OfferPopupService>()) {
        offerPopupLink_ = std::make_unique<OfferPopupServiceLink>(offers);
        ManagerLinks::SetOfferPopupService(offerPopupLink_.get());
    }
    // Only the status change is followed here, because the shop object itself may not exist yet.
    // The handler attaches to the shop's opened and closed events once there is one.
    if (RemoteShopService* shop = FindService<RemoteShopService>())
        shop->OnRemoteShopStatusChanged +=
            eng::Delegate<void()>::Method(this, &GameManager::OnRemoteShopStatusChanged);

    // 11. inventory service over the item store
    Step("InventoryService");
    // Comes after step 3 so that the service receives a store whose Initialize has already run.
    if (InventoryService* service = FindService<InventoryService>())
        service->Initialize(InterfaceRef<IInventoryAdapter>(InventoryManager.Get()));

    // 12. purchases
    Step("PurchaseService");
    if (PurchaseService* service = FindService<PurchaseService>()) {
        // The three purchase events are static and are attached before the service is initialised,
        // so a purchase reported during that call already drives the loading view. Without a
        // PurchaseService none of them is attached.
        GameIAPManager::OnPurchaseStart += eng::Delegate<void(const std::string&)>::Method(this, &GameManager::OnPurchaseStart);
        GameIAPManager::OnPurchaseSuccess +=
            eng::Delegate<void(const std::string&)>::Method(this, &GameManager::OnPurchaseSuccess);
        GameIAPManager::OnPurchaseFailure +=
            eng::Delegate<void(const std::string&, const std::string&)>::Method(this, &GameManager::OnPurchaseFailure);
        service->Initialize(InterfaceRef<IPurchaseAdapter>(IAPManager.Get()));
    }

    // 13. rewards
    Step("RewardService");
    // This manager is itself the reward adapter: the service reaches GrantReward and
    // ProcessGameItems through that interface.
    if (RewardService* service = FindService<RewardService>()) service->Initialize(InterfaceRef<IRewardAdapter>(this));

    // 14. remote configuration
    Step("RemoteConfig");
    // Only the subscription happens here. The configuration manager is initialised in step 19, so
    // its first update finds this handler in place.
    if (BaseRemoteConfigManager* config = RemoteConfigManager.Get())
        config->ConfigsUpdatedCallback += eng::Delegate<void()>::Method(this, &GameManager::OnRemoteConfigUpdated);

    // 15. store review
    Step("StoreReview");
    if (StoreReviewManager* review = StoreReviewManagerRef.Get()) review->Initialize();

    // 16-18. the shared views, hidden
    Step("SharedPopups");
    // For all three views ImmediateHide comes last, because switching the object on could
    // otherwise leave the view on screen at launch.
    if (FullLoadingView* view = _purchaseLoadingView.Get()) {
        view->gameObject().SetActive(true);
        view->ImmediateHide();
    }
    if (PurchaseSuccessPopup* popup = _purchaseSuccessPopup.Get()) {
        popup->gameObject().SetActive(true);
        popup->ButtonClickedCallback += eng::Delegate<void()>::Method(this, &GameManager::TriggerButtonFeedback);
        popup->ImmediateHide();
    }
    if (TipPopup* tip = _tipPopup.Get()) {
        tip->gameObject().SetActive(true);
        tip->SetCloseButtonActive(false);
        tip->CloseClickedCallback += eng::Delegate<void()>::Method(this, &GameManager::TriggerButtonFeedback);
        tip->ButtonClickedCallback += eng::Delegate<void()>::Method(this, &GameManager::TriggerButtonFeedback);
        tip->ImmediateHide();
    }

    // 19. the advert and configuration managers, then readiness
    OnTavixCoreInitialized();
}

// The last step of Start. The advert managers are initialised before the configuration manager, so
// an update raised during its Initialize can set the interstitial cooldown on a manager that is
// already initialised.
void GameManager::OnTavixCoreInitialized() {
    Step("TavixCore");
    if (RVAdManager* rv = RVAdManagerRef.Get()) rv->Initialize();
    if (IntAdManager* interstitial = IntAdManagerRef.Get()) interstitial->Initialize();
    if (BannerAdManager* banner = BannerAdManagerRef.Get()) banner->Initialize();
    if (BaseRemoteConfigManager* config = RemoteConfigManager.Get()) config->Initialize();
    // Covers a bridge that finished initialising earlier, for which no further callback would
    // come.
    CheckReady();
}

// Can be called any number of times, but gets past the test at most once. Without a BalancyManager
// the game does not become ready.
void GameManager::CheckReady() {
    ::BalancyManager* balancy = BalancyManager.Get();
    if (!balancy || !balancy->IsInitialized() || isReady_) return;
    // The flag is set before the listeners run, so they already see IsReady() as true, and a
    // listener that calls CheckReady again cannot raise the callback a second time.
    isReady_ = true;
    PublishReadiness();
    ReadyCallback.Invoke();
}

// ---- sound, haptics, feedback ----

void GameManager::SetSoundEnabled(bool on, bool autoSave) {
    // The switch is the listener volume itself, so it silences all that is heard through the
    // listener, and IsSoundEnabled reads the volume back instead of the stored entry.
    eng::Engine::Current().GetService<eng::AudioSystem>().SetListenerVolume(on ? 1.f : 0.f);
    eng::Prefs::SetInt(PrefKeyAudioToggle, on ? 1 : 0);
    // With autoSave false the new value sits in the preferences but no write is forced; a caller
    // changing several settings can save once at the end.
    if (autoSave) eng::Prefs::Save();
}

bool GameManager::IsSoundEnabled() const {
    // A small threshold instead of a comparison with zero: a volume of 0.005 counts as off, 0.02
    // as on.
    return eng::Engine::Current().GetService<eng::AudioSystem>().ListenerVolume() > 0.01f;
}

void GameManager::SetHapticEnabled(bool on, bool autoSave) {
    // The choice is stored even when there is no haptic manager, although IsHapticEnabled then
    // still answers false.
    if (BaseHapticManager* haptic = HapticManager.Get()) haptic->SetHapticEnabled(on);
    eng::Prefs::SetInt(PrefKeyHapticToggle, on ? 1 : 0);
    if (autoSave) eng::Prefs::Save();
}

bool GameManager::IsHapticEnabled() const {
    BaseHapticManager* haptic = HapticManager.Get();
    return haptic && haptic->IsHapticEnabled();
}

// Made of the two halves below. The NoAudio variant gives only the haptic tap and the NoHaptic
// variant only the click sound, so calling both gives each once.
void GameManager::TriggerButtonFeedback() {
    TriggerButtonFeedbackNoAudio();
    TriggerButtonFeedbackNoHaptic();
}

void GameManager::TriggerButtonFeedbackNoAudio() {
    if (BaseHapticManager* haptic = HapticManager.Get()) haptic->HapticLight();
}

void GameManager::TriggerButtonFeedbackNoHaptic() {
    if (::AudioManager* audio = AudioManagerRef.Get()) audio->Play(AudioClipType::ButtonClick, true);
}

// ---- gameplay modes ----

void GameManager::SwitchGameplayToMain() {
    _gameplayMode = GameplayMode::Main;
    PublishReadiness();
}

// The mode switches even if the daily challenge manager is absent. The date being played is kept
// in that manager, not here.
void GameManager::SwitchGameplayToDailyChallenge(const DateTime& playDate) {
    _gameplayMode = GameplayMode::DailyChallenge;
    if (GameDailyChallengeManager* daily = DailyChallengeManager.Get()) {
        daily->SetPlayDate(playDate);
        // Clears the win date left by an earlier play, so that it is not taken for a result of the
        // date now starting.
        daily->SetWinDate(std::nullopt);
    }
    PublishReadiness();
}

// As with the hot case switch below, the identifier goes to the feature's own manager and this
// class keeps only the mode.
void GameManager::SwitchGameplayToStory(const std::string& storyId) {
    _gameplayMode = GameplayMode::Story;
    if (GameStoryManager* story = StoryManager.Get()) story->SetPlayStoryId(storyId);
    PublishReadiness();
}

void GameManager::SwitchGameplayToHotCase(const std::string& levelId) {
    _gameplayMode = GameplayMode::HotCase;
    if (GameHotCaseManager* hotCase = HotCaseManager.Get()) hotCase->CurrentLevelId = levelId;
    PublishReadiness();
}

// ---- rewards ----

void GameManager::ProcessGameItems(const GameItemList& items) {
    if (GameInventoryManager* inventory = InventoryManager.Get()) inventory->ProcessGameItems(items);
    if (GamePiggyBankManager* piggy = PiggyBankManagerRef.Get()) {
        // The inventory receives the whole list, while the piggy bank takes its amount from the
        // first PiggyBankCoin entry. The predicate passes over null entries.
        auto it = std::find_if(items.begin(), items.end(),
                               [](const GameItemPtr& i) { return i && i->ItemType == GameItemType::PiggyBankCoin; });
        if (it != items.end()) piggy->AddPiggyBankValue((*it)->IntValue);
    }
}

void GameManager::GrantReward(const RewardInfo& reward) {
    GameInventoryManager* inventory = InventoryManager.Get();
    // Turns the reward's entries into game items. Without an inventory the list is empty, so the
    // loop is skipped and the popup is given nothing to list.
    GameItemList items = inventory ? inventory->GetGameItems(reward.Items) : GameItemList{};
    for (const GameItemPtr& item : items) {
        // Looks for the first daily challenge pass. The break at the end of the body means one
        // grant activates the pass for a single date.
        if (!item || item->ItemType != GameItemType::DailyChallengePass) continue;
        ::BalancyManager* balancy = BalancyManager.Get();
        // One date serves the label, the activation and the saved purchase. Asking for the time
        // separately for each could put them in different months if the month turned in between.
        DateTime date = balancy ? balancy->GetAdminTime() : DateTimeExtension::GetGameNow();
        std::string month = Culture::Current().AbbreviatedMonthName(date.Month());
        // The parameter is unsigned char because std::toupper is undefined for negative values,
        // which a plain char can hold for bytes of a non-English month name. In English, "Mar"
        // becomes "MAR" and is the first line of the label.
        std::transform(month.begin(), month.end(), month.begin(),
                       [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
        item->SetStringValue(month + "\n通行证");
        if (GameDailyChallengeManager* daily = DailyChallengeManager.Get()) daily->SetPass(date, true);
        if (balancy) balancy->SaveDailyChallengePassPurchase(date);
        break;
    }
    // The popup goes first because it copies the inventory's items as they stand before the grant.
    // In the reverse order it would be given totals that already include the reward.
    ShowPurchaseSuccessPopup(items);
    ProcessGameItems(items);
}

void GameManager::ShowPurchaseSuccessPopup(GameItemList items) {
    // An item with IntValue 7 gets the label "+7 days". The list is passed by value but holds
    // pointers, so the label lands on the caller's own items, and it is written even when there is
    // no popup to show it.
    for (const GameItemPtr& item : items)
        if (item && item->ItemType == GameItemType::NoAds)
            item->SetStringValue("+" + std::to_string(item->IntValue) + " days");
    PurchaseSuccessPopup* popup = _purchaseSuccessPopup.Get();
    if (!popup) return;
    GameInventoryManager* inventory = InventoryManager.Get();
    popup->SetData(inventory ? inventory->GetClonedGameItems() : GameItemList{}, std::move(items));
    popup->AnimateShow();
}

// ---- adverts ----

bool GameManager::TryShowRV(const std::string& placement, eng::Delegate<void()> rewardAction,
                            const GameItemList& rewardItems, const AddiData& extraData) {
    // True means the advert was handed over for showing, not that the reward was earned; that is
    // left to rewardAction. On false the action is dropped without being called, so the caller
    // must not wait for it.
    RVAdManager* rv = RVAdManagerRef.Get();
    if (rv && rv->IsReady()) {
        // Show takes the items themselves rather than pointers, so they are copied here and null
        // entries are left out.
        std::vector<GameItem> rewards;
        for (const GameItemPtr& item : rewardItems)
            if (item) rewards.push_back(*item);
        rv->Show(placement, rewards, std::move(rewardAction), {}, {}, extraData);
        return true;
    }
    // Asks for an advert now so that a later attempt may find one ready. The player sees the tip
    // in the meantime.
    if (rv) rv->Load();
    if (TipPopup* tip = _tipPopup.Get()) {
        tip->SetupWithTemplate(TipTemplateType::AdsUnavailable);
        tip->AnimateShow();
    }
    return false;
}

bool GameManager::TryShowRV(const std::string& placement, eng::Delegate<void()> rewardAction) {
    // Passing four arguments selects the full overload, so this does not call itself.
    return TryShowRV(placement, std::move(rewardAction), {}, {});
}

void GameManager::OnRVShow(RVAdManager*) {
    // Keeps interstitials off while a rewarded video is showing. OnRVEnd is the only place here
    // that turns them on again, so the two callbacks have to come in pairs.
    if (IntAdManager* interstitial = IntAdManagerRef.Get()) interstitial->SetEnabled(false);
}

void GameManager::OnRVEnd(RVAdManager*) {
    if (IntAdManager* interstitial = IntAdManagerRef.Get()) interstitial->SetEnabled(true);
}

bool GameManager::TryShowInterstitial(const std::string& placement, bool checkCooldown,
                                      eng::Delegate<void()> closeAction) {
    // The manager pointer is passed on without a test, null included, so what then happens to
    // closeAction is decided by the static function.
    return IntAdManager::TryShowInterstitial(IntAdManagerRef.Get(), placement, checkCooldown, std::move(closeAction));
}

std::pair<bool, TimeSpan> GameManager::GetNoAdsDurationState() const {
    ::NoAdsService* service = FindService<::NoAdsService>();
    // The time left is asked for only when the service is initialised and no-ads is active.
    // Otherwise the pair is false with an empty time span.
    if (service && service->IsInitialized() && service->IsNoAdsActive()) return {true, service->GetNoAdsTimeLeft()};
    return {false, TimeSpan()};
}

bool GameManager::TryShowBanner() {
    GameMainLevelManager* main = MainLevelManager.Get();
    return main && main->LevelNumber() > main->IntAdMinLevel;
}

bool GameManager::TryShowBanner(const std::string&) { return TryShowBanner(); }

void GameManager::HideBanner() {
    if (BannerAdManager* banner = BannerAdManagerRef.Get()) banner->Hide();
}

void GameManager::OnRemoteShopStatusChanged() {
    RemoteShopService* service = FindService<RemoteShopService>();
    RemoteShop* shop = service ? service->RemoteShop() : nullptr;
    // The status can change many times for the same shop. Remembering the shop already attached to
    // prevents a second set of handlers on it, while a different shop object still gets its own.
    if (!shop || remoteShopHost_.Get() == shop) return;
    remoteShopHost_ = eng::Ref<eng::Object>(shop);
    shop->OnShopOpened += eng::Delegate<void()>::Method(this, &GameManager::HideBanner);
    shop->OnShopClosed.Add(this, [this] { TryShowBanner(); });
}

void GameManager::OnPurchaseStart(const std::string&) {
    // The loading view opened here is closed by both outcomes, success and failure, so each
    // started purchase must end in one of the two events.
    if (FullLoadingView* view = _purchaseLoadingView.Get()) view->AnimateShow();
}

void GameManager::OnPurchaseSuccess(const std::string&) {
    if (FullLoadingView* view = _purchaseLoadingView.Get()) view->AnimateHide();
}

void GameManager::OnPurchaseFailure(const std::string&, const std::string&) {
    if (FullLoadingView* view = _purchaseLoadingView.Get()) view->AnimateHide();
    if (TipPopup* tip = _tipPopup.Get()) {
        tip->SetupWithTemplate(TipTemplateType::PurchaseFail);
        tip->AnimateShow();
    }
}

// ---- remote configuration ----

void GameManager::TryFetchRemoteConfigs() {
    BaseRemoteConfigManager* config = RemoteConfigManager.Get();
    // A request made before the configuration manager is initialised is dropped, not queued, so
    // the caller has to ask again later.
    if (config && config->IsInitialized()) config->FetchConfigs();
}

void GameManager::OnRemoteConfigUpdated() {
    BaseRemoteConfigManager* config = RemoteConfigManager.Get();
    if (!config) return;
    using C = GameConstants;
    auto key = [](std::string_view k) { return std::string(k); };
    // The pattern for most of this method: the current value is the fallback, so a key without a
    // value leaves the setting as it is. With IntAdMinLevel at 5 and no key, the setter simply
    // receives 5 again. It follows that a key that disappears keeps the last value applied rather
    // than returning to the template's.
    IsWinWhenCriminalsFound = config->GetBoolValue(key(C::ConfigWinFoundCriminals), IsWinWhenCriminalsFound);
    if (GameMainLevelManager* main = MainLevelManager.Get()) {
        // Level orders fall back to empty text and are applied only when not empty, so an absent
        // or blank entry cannot wipe the order in use. The extender's data below follows the same
        // rule.
        if (std::string order = config->GetStringValue(key(C::ConfigMainFTUELevelOrder), ""); !order.empty())
            main->RemoteLevelOrder.SetFTUELevelOrder(order);
        if (std::string order = config->GetStringValue(key(C::ConfigMainLevelOrder), ""); !order.empty())
            main->RemoteLevelOrder.SetLevelOrder(order);
        main->SetReturnMenuMinLevel(config->GetIntValue(key(C::ConfigReturnMenuMinLevel), main->ReturnMenuMinLevel()));
        main->SetIsOpenMoreOnRetry(config->GetBoolValue(key(C::ConfigOpenMoreOnRetry), main->IsOpenMoreOnRetry));
        main->SetIntAdMinLevelNumber(config->GetIntValue(key(C::ConfigIntAdMinLevel), main->IntAdMinLevel));
        main->SetWitnessActive(config->GetBoolValue(key(C::ConfigWitnessActive), main->WitnessActiveFlag));
        // The number is compared with Card and everything else becomes UI, so an unexpected value
        // from the configuration cannot turn into an enumerator that does not exist.
        int viewType = config->GetIntValue(key(C::ConfigWitnessViewType), static_cast<int>(main->WitnessViewType));
        main->SetWitnessViewType(viewType == static_cast<int>(::WitnessViewType::Card) ? ::WitnessViewType::Card
                                                                                      : ::WitnessViewType::UI);
        main->SetWitnessMinLevel(config->GetIntValue(key(C::ConfigWitnessMinLevel), main->WitnessMinLevel));
        main->SetWitnessCapPerLevel(config->GetIntValue(key(C::ConfigWitnessCapPerLevel), main->WitnessMaxCount));
        main->SetDoubleWinActive(config->GetBoolValue(key(C::ConfigDoubleWinActive), main->DoubleWinActiveFlag));
        main->SetDoubleWinMinLevel(config->GetIntValue(key(C::ConfigDoubleWinMinLevel), main->DoubleWinMinLevel));
    }
    if (IntAdManager* interstitial = IntAdManagerRef.Get())
        interstitial->SetCooldownInterval(
            config->GetFloatValue(key(C::ConfigIntAdCooldown), interstitial->CooldownInterval()));
    if (IntCooldownExtender* extender = _intCooldownExtender.Get()) {
        std::string data = config->GetStringValue(key(C::ConfigRVIntExtendData), "");
        if (!data.empty()) extender->SetRVExtendData(data);
    }
    if (GamePerfectStreakManager* streak = PerfectStreakManager.Get()) {
        streak->SetEventFlag(config->GetBoolValue(key(C::ConfigPFStreakFlag), streak->EventFlag()));
        streak->SetMinLevel(config->GetIntValue(key(C::ConfigPFStreakMinLevel), streak->MinLevel()));
        streak->SetOfferDuration(config->GetIntValue(key(C::ConfigPFStreakOfferDuration), streak->OfferDuration()));
        streak->SetActiveDuration(config->GetIntValue(key(C::ConfigPFStreakActiveDuration), streak->ActiveDuration()));
        streak->SetCooldownDuration(
            config->GetIntValue(key(C::ConfigPFStreakCooldownDuration), streak->CooldownDuration()));
    }
    if (GameTownManager* town = TownManager.Get())
        town->SetIsBuildUsingStep(config->GetBoolValue(key(C::ConfigTownBuildUsingStep), town->IsBuildUsingStep()));
    if (GameEnergyManager* energy = EnergyManager.Get()) {
        energy->SetIsSystemActive(config->GetBoolValue(key(C::ConfigEnergyIsActive), energy->IsSystemActive));
        energy->EnergyData.SetRefillInterval(
            config->GetIntValue(key(C::ConfigEnergyRefillInterval), energy->EnergyData.RefillInterval()));
    }
    // "experiment_name" and "experiment_cohort" are read by nothing in this edition.
}

// ---- live-operations economy and profile ----

void GameManager::UpdateEconomy() {
    BalancyService* service = FindService<BalancyService>();
    // Returning early loses nothing, since Start also attaches this method to the event raised
    // when the smart objects are initialised.
    if (!service || !service->IsSmartObjectsReady()) return;
    WitnessRecord witness;
    // The manager is tested before the record is read, so an absent feature causes neither a
    // lookup nor a logged error. If the record is absent, the manager keeps its present pay
    // option.
    if (GameMainLevelManager* main = MainLevelManager.Get(); main && ReadEconomyRecord(*service, "Witness", witness))
        main->WitnessAskPayOption.UpdateData(witness.AskPayOption);
    LevelReplayCostRecord replay;
    // Read before either manager is tested, because the one record serves both.
    if (ReadEconomyRecord(*service, "LevelReplayCost", replay)) {
        if (GameStoryManager* story = StoryManager.Get()) {
            story->SetReplayCostType(replay.Story_ReplayCostType);
            story->SetReplayCoinCost(replay.Story_ReplayCoinCost);
        }
        if (GameDailyChallengeManager* daily = DailyChallengeManager.Get()) {
            daily->SetReplayCostType(replay.DChallenge_ReplayCostType);
            daily->SetReplayCoinCost(replay.DChallenge_ReplayCoinCost);
        }
    }
    TownRecord townRecord;
    if (GameTownManager* town = TownManager.Get(); town && ReadEconomyRecord(*service, "Town", townRecord)) {
        town->SetBirthCosts(townRecord.HammerCosts);
        town->PersonPayOption.UpdateData(townRecord.PersonPayOption);
    }
    // The piggy bank and the spin take no record from the configuration at this point; they apply
    // settings of their own.
    if (GamePiggyBankManager* piggy = PiggyBankManagerRef.Get()) piggy->ApplyFixedSettings();
    if (GameSpinManager* spin = SpinManager.Get()) spin->ApplyFixedSettings();
    EnergyRecord energyRecord;
    if (GameEnergyManager* energy = EnergyManager.Get(); energy && ReadEconomyRecord(*service, "Energy", energyRecord))
        energy->RefillPayOption.UpdateData(energyRecord.RefillPayOption);
}

void GameManager::UpdateMonthPassFlag() {
    ::BalancyManager* balancy = BalancyManager.Get();
    GameDailyChallengeManager* daily = DailyChallengeManager.Get();
    if (!balancy || !daily) return;
    // The daily challenge is the source and the profile flag follows it. The flag is saved only
    // when the two differ: a held pass with a false flag saves true, while a second call right
    // after that writes nothing.
    bool hasPass = daily->GetMonthProgress(balancy->GetAdminTime()).HasPass();
    if (hasPass != balancy->GetCurrentMonthChallengePurchasedFlag()) balancy->SaveCurrentMonthChallengePurchasedFlag(hasPass);
}

void GameManager::UpdateProfileLevel() {
    ::BalancyManager* balancy = BalancyManager.Get();
    GameMainLevelManager* main = MainLevelManager.Get();
    if (!balancy || !main) return;
    int profileLevel = balancy->GetLevel();
    // A level of -1 is treated as no usable profile level, so nothing is written over it.
    if (profileLevel == -1) return;
    // The game's own progression wins in both directions: at main level 12, a profile at 9 or at
    // 15 is set to 12. A main level of 0 or less is not written.
    if (main->LevelNumber() > 0 && main->LevelNumber() != profileLevel) balancy->SetLevel(main->LevelNumber());
}

// ---- what the other layers read ----

GamePiggyBankManager* GameManager::PiggyBankManager() { return PiggyBankManagerRef.Get(); }
GameEnergyManager* GameManager::GetEnergyManager() { return EnergyManager.Get(); }
GameSpinManager* GameManager::GetSpinManager() { return SpinManager.Get(); }
GamePerfectStreakManager* GameManager::GetPerfectStreakManager() { return PerfectStreakManager.Get(); }
bool GameManager::IsPurchaseManagerInitialized() {
    GameIAPManager* iap = IAPManager.Get();
    return iap && iap->IsInitialized();
}

int GameManager::GetMainLevelNumber() const {
    GameMainLevelManager* main = MainLevelManager.Get();
    // Without a main-level manager callers get 1, so they still have a level number to work with.
    return main ? main->LevelNumber() : 1;
}

bool GameManager::DailyChallengeCanPurchase() const {
    GameDailyChallengeManager* daily = DailyChallengeManager.Get();
    return daily && daily->CanPurchase();
}

bool GameManager::TryShowRVWithData(const std::string& placement, eng::Delegate<void()> rewardAction,
                                    const AddiData& extraData) {
    return TryShowRV(placement, std::move(rewardAction), {}, extraData);
}

GameDailyChallengeManager* GameManager::GetDailyChallengeManager() { return DailyChallengeManager.Get(); }

void GameManager::IncrementDailyChallengeRV() {
    if (::BalancyManager* b = BalancyManager.Get()) b->IncrementDailyChallengeRV();
}

std::string GameManager::DailyChallengePassProductId() {
    ::BalancyManager* b = BalancyManager.Get();
    // An empty string tells the caller that there is no bridge to name a product.
    return b ? b->GetDailyChallengePassProductId() : std::string();
}

void GameManager::PurchaseNonLO(const std::string& productId, eng::Delegate<void(bool)> done) {
    // The callback is answered with false when there is no purchase manager, so a caller waiting
    // for the outcome is not left hanging. The move happens only in the first branch, which keeps
    // done usable in the other.
    if (GameIAPManager* iap = IAPManager.Get()) iap->PurchaseNonLO(productId, std::move(done));
    else done(false);
}

DateTime GameManager::AdminTime() {
    ::BalancyManager* b = BalancyManager.Get();
    // Uses the same choice of clock as GrantReward: the bridge's time when there is a bridge, the
    // game's own otherwise.
    return b ? b->GetAdminTime() : DateTimeExtension::GetGameNow();
}

// ---- other ----

int32_t GameManager::DebugDayAdd() const { return IsDevelopmentBuild() ? _debugDayAdd : 0; }

void GameManager::DeleteAllPlayerProgress() {
    if (::BalancyManager* balancy = BalancyManager.Get()) balancy->ResetProfile();
    PersonalDataManager::Instance().DeleteAllPersonalData();
    // Quitting comes last, after both deletions have been called. Without it the running managers
    // would play on with values they took up before the wipe.
    eng::Engine::Current().RequestQuit();
}
