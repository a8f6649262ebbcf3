/*
 * Runs play of a level from setup to its outcome. Start wires input, views, the witness and the
 * losing rule of the A/B group; StartLevel creates and dresses the level and plays its intro. Slot
 * clicks pass through HandleOpenSlot to AnimateOpenSlot, which changes the level's data and
 * decides the outcome at once, while effects and completion wait in the returned sequence.
 * IsAnimatingOpenSlot and _isWinDecided keep clicks and timers from interfering in between. The
 * limits and rewards of a level come from GameMainLevelManager, and PublishState mirrors the
 * result to the state board.
 */
#include "gameplay/GameplayManager.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "core/ABTestManager.h"
#include "core/BaseHapticManager.h"
#include "core/DateTimeExtension.h"
#include "core/GameConstants.h"
#include "core/IntExtension.h"
#include "core/L10NString.h"
#include "core/StringExtension.h"
#include "core/StringUtil.h"
#include "engine/core/AssetLoads.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/StateBoard.h"
#include "engine/scene/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "features/energy/EnergyUsePrompt.h"
#include "gameplay/CountDownManager.h"
#include "gameplay/FocusSlotView.h"
#include "gameplay/GameplayCameraManager.h"
#include "gameplay/GameplayInputManager.h"
#include "gameplay/GameplayLinks.h"
#include "gameplay/GameplayViewManager.h"
#include "gameplay/HealthManager.h"
#include "gameplay/HintButton.h"
#include "gameplay/LevelArranger.h"
#include "gameplay/LevelEndLinks.h"
#include "gameplay/LevelEndSeams.h"
#include "gameplay/RetryLevelData.h"
#include "gameplay/TutorialLevel4.h"
#include "gameplay/WinResultView.h"
#include "level/GameMainLevelManager.h"
#include "level/Level.h"
#include "level/LevelManager.h"
#include "level/WitnessCard.h"
#include "platform_sdk/Analytics.h"
#include "services/AudioManager.h"
#include "services/BannerRectHandler.h"
#include "services/GameInventoryManager.h"
#include "ui_kit/CurrencyTweener.h"
#include "ui_kit/CurrencyView.h"
#include "ui_kit/FullLoadingView.h"
#include "ui_kit/HorizontalSizeBarView.h"
#include "ui_kit/KitLinks.h"
#include "ui_kit/RectTranslateYView.h"
#include "ui_kit/ScaleFadeSpawnEffect.h"
#include "ui_kit/SpawnExplodeSpawner.h"
#include "ui_kit/WrongSpawnEffect.h"

using eng::Sequence;
namespace tw = eng::tween;

// An unknown group name is logged and leaves AbGroup at its default; the remaining fields are
// still read.
void SpecialLevelConfig::Read(eng::JsonReader& r) {
    std::string group;
    if (r.Read("AbGroup", group)) {
        if (auto g = ParseAbGroup(group)) AbGroup = *g;
        else eng::Log::Warning("[GameplayManager] " + r.Context() + ": \"" + group + "\" names no A/B group");
    }
    r.Read("EnableSpecialLevel", EnableSpecialLevel);
    r.Read("StartLevelNumber", StartLevelNumber);
    r.Read("SpecialLevelInterval", SpecialLevelInterval);
}

void GameplayManager::Read(eng::JsonReader& r) {
    r.Read("_enableSpecialLevel", _enableSpecialLevel);
    r.Read("_startLevelNumber", _startLevelNumber);
    r.Read("_specialLevelInterval", _specialLevelInterval);
    r.Read("_enableSpecialLevelABTest", _enableSpecialLevelABTest);
    r.Read("_abSpecialLevelOverrides", _abSpecialLevelOverrides);
    r.Read("_camPanExtra", _camPanExtra);
    r.Read("_isUseEnergy", _isUseEnergy);
}

// ---- small helpers ----

LevelManager* GameplayManager::GetLevelManager() const { return _levelManager.Get(); }

// Null until a level has been created, so callers test the result.
Level* GameplayManager::CurrentLevel() const {
    LevelManager* lm = _levelManager.Get();
    return lm ? lm->CurrentLevel.Get() : nullptr;
}

// Asks the game manager first and otherwise searches the scene. The found manager is cached, and
// the search repeats while the cached reference is empty.
GameMainLevelManager* GameplayManager::MainLevelManager() const {
    if (auto* gm = GameplayLinks::GameManager())
        if (auto* m = gm->MainLevelManager()) return m;
    if (!mainLevelManager_) mainLevelManager_ = eng::FindObjectOfType<GameMainLevelManager>(true);
    return mainLevelManager_.Get();
}

// Without an A/B manager the group is A, which plays by chances with neither health nor countdown.
AbGroup GameplayManager::FirstGroup() const {
    ABTestManager* ab = ABTestManager::Instance();
    return ab ? ab->AbGroup() : AbGroup::A;
}

AbGroup GameplayManager::SecondGroup() const {
    ABTestManager* ab = ABTestManager::Instance();
    return ab ? ab->AbGroup1() : AbGroup::A;
}

void GameplayManager::PlaySound(AudioClipType type) { AudioManagerExtension::PlayWithGlobalFallback(_audioManager.Get(), type); }

namespace {
// The two group sets overlap: E and F have both the countdown and two chances, D has the countdown
// alone, and C has two chances without a countdown.
bool IsCountdownGroup(AbGroup g) { return g == AbGroup::D || g == AbGroup::E || g == AbGroup::F; }
bool IsTwoChanceGroup(AbGroup g) { return g == AbGroup::C || g == AbGroup::E || g == AbGroup::F; }
// The level carries the rule notice that starts the health itself.
bool HasRuleNotice(Level* level) {
    for (BaseLevelAddon* a : level->LevelAddons())
        if (dynamic_cast<TutorialLevel4*>(a)) return true;
    return false;
}
BaseHapticManager* Haptics() {
    auto* gm = GameplayLinks::GameManager();
    return gm ? gm->HapticManager() : nullptr;
}
void Feedback() {
    if (auto* gm = GameplayLinks::GameManager()) gm->TriggerButtonFeedback();
}
// Replaces the first {0} alone. "Level {0}" with 12 gives "Level 12", and a format without the
// placeholder comes back unchanged.
std::string FormatNumber(std::string format, int32_t n) {
    auto at = format.find("{0}");
    if (at != std::string::npos) format.replace(at, 3, std::to_string(n));
    return format;
}
// The name reaches the mission data in snake case, so renaming one here changes reported values.
std::string GameplayModeName(GameplayMode m) {
    switch (m) {
    case GameplayMode::Undefined: return "Undefined";
    case GameplayMode::Main: return "Main";
    case GameplayMode::DailyChallenge: return "DailyChallenge";
    case GameplayMode::Story: return "Story";
    case GameplayMode::HotCase: return "HotCase";
    }
    return "Undefined";
}
std::string LevelDifficultyName(LevelDifficulty d) {
    switch (d) {
    case LevelDifficulty::None: return "None";
    case LevelDifficulty::Easy: return "Easy";
    case LevelDifficulty::EasyStory: return "EasyStory";
    case LevelDifficulty::Normal: return "Normal";
    case LevelDifficulty::SemiHard: return "SemiHard";
    case LevelDifficulty::Hard: return "Hard";
    case LevelDifficulty::DailyChallenge: return "DailyChallenge";
    case LevelDifficulty::Story: return "Story";
    }
    return "None";
}
// These names are published as slot states on the state board, so whatever reads the board depends
// on their spelling.
const char* StateName(SlotState s) {
    switch (s) {
    case SlotState::None: return "None";
    case SlotState::Empty: return "Empty";
    case SlotState::Closed: return "Closed";
    case SlotState::ClosedMarked: return "ClosedMarked";
    case SlotState::Opened: return "Opened";
    case SlotState::Cleared: return "Cleared";
    }
    return "None";
}
} // namespace

// The first item of a type is stored whole and later ones add just their amount: two hints of 1
// leave a single entry of 2.
void GameplayManager::AddSpentItem(const GameItem& item) {
    auto it = SpentItemMap.find(item.ItemType);
    if (it == SpentItemMap.end()) SpentItemMap.emplace(item.ItemType, item);
    else it->second.IntValue += item.IntValue;
}

int32_t GameplayManager::SpentAmount(GameItemType type) const {
    auto it = SpentItemMap.find(type);
    return it == SpentItemMap.end() ? 0 : it->second.IntValue;
}

void GameplayManager::SetInput(bool on) {
    if (auto* in = _inputManager.Get()) in->SetInputEnabled(on);
}

// ---- the start hook ----

void GameplayManager::Start() {
#if CASETOWN_DEBUG_TOOLS
    DebugTools::Gameplay().Set(this);
#endif
    // The connection is kept so that OnDestroy can cut it; the handler captures this and must not
    // be called afterwards.
    if (auto* inv = KitLinks::InventoryManager())
        itemChanged_ = inv->ItemChangedCallback.Add(this, [this](const GameItem& item) { OnItemChanged(item); });
    GameplayViewManager* views = ViewManager.Get();
    if (views) {
        views->Initialize();
        if (auto* coin = views->CoinView.Get()) coin->ButtonClickedCallback.Add(this, [this] { ShowShop(); });
        if (auto* p = views->SettingPopup.Get()) {
            // Saving is registered ahead of quitting because it reads the current level, which
            // must still be there.
            p->QuitLevelCallback.Add(this, [this] { CheckToSaveLevelProgress(CurrentLevel()); });
            p->QuitLevelCallback.Add(this, [this] { OnQuitLevel("back_to_menu"); });
        }
        if (auto* t = views->ToggleView.Get()) {
            t->ToggleClickedCallback.Add(this, [this](bool) { ResetBoosterButtonHighlight(); });
            t->ToggleClickedCallback.Add(this, [this](bool open) { OnToggleClickedCallback(open); });
        }
    }
    if (auto* in = _inputManager.Get()) {
        // Presses, clicks, holds, pans and zooms each drop the booster highlight, and that handler
        // is registered ahead of the one that acts on the gesture.
        in->SlotPressActiveCallback.Add(this, [this](SlotMono*) { ResetBoosterButtonHighlight(); });
        in->SlotPressActiveCallback.Add(this, [this](SlotMono* s) { OnInputManagerSlotPressActive(s); });
        in->SlotPressAbortCallback.Add(this, [this](SlotMono* s) { OnInputManagerSlotPressAbort(s); });
        in->ClickSlotCallback.Add(this, [this](SlotMono*) { ResetBoosterButtonHighlight(); });
        in->ClickSlotCallback.Add(this, [this](SlotMono* s) { OnInputManagerClickSlot(s); });
        in->HoldSlotCallback.Add(this, [this](SlotMono*) { ResetBoosterButtonHighlight(); });
        in->HoldSlotCallback.Add(this, [this](SlotMono* s) { ShowZoomFocusView(s); });
        in->RecloseSlotCallback.Add(this, [this](SlotMono* s) { RecloseSlot(s); });
        in->PanCallback.Add(this, [this](eng::Vec2) { ResetBoosterButtonHighlight(); });
        in->PanCallback.Add(this, [this](eng::Vec2 d) {
            if (auto* cam = _camManager.Get()) cam->Pan(d);
        });
        in->ZoomCallback.Add(this, [this](float) { ResetBoosterButtonHighlight(); });
        in->ZoomCallback.Add(this, [this](float d) { OnInputManagerZoom(d); });
    }
    if (auto* w = _witnessManager.Get()) {
        w->WitnessClickedCallback.Add(this, [] { Feedback(); });
        w->WitnessClickedCallback.Add(this, [this] { ProcessWitnessClicked(); });
        // The witness manager is given its level manager before Initialize, so the setup can
        // already rely on it.
        w->SetMainLevelManager(MainLevelManager());
        w->Initialize();
    }
    AbGroup g = FirstGroup();
    // Health is wired for group B alone. In the other groups its callbacks stay unconnected, so it
    // cannot end a level or open a revive view here.
    if (g == AbGroup::B) {
        if (auto* h = healthManager.Get()) {
            h->SetGamePlayManager(this);
            h->OnRVShow.Add(this, [this](GameItemType t) { OnReviveViewAction(t); });
            h->OnClose.Add(this, [this] { OnReviveViewCancel(); });
            // Running out reports through the same guarded method as the countdown, so it cannot
            // end a level that is already decided.
            h->CheckLoseCallback.Add(this, [this] { CompleteLevelByFailTimer(); });
        }
    }
    if (IsCountdownGroup(g)) {
        if (auto* c = countDownManager.Get()) {
            c->SetGamePlayManager(this);
            c->OnRVShow.Add(this, [this](GameItemType t) { OnReviveViewAction(t); });
            c->OnCoinShow.Add(this, [this](GameItemType t) { OnReviveViewAction(t); });
            c->OnClose.Add(this, [this] { OnReviveViewCancel(); });
            c->CheckLoseCallback.Add(this, [this] { CompleteLevelByFailTimer(); });
        }
    }
    WireLevelEndViews();
    if (auto* b = _bannerRectHandler.Get()) b->Initialize();
    // Must come before StartLevel: it sets the attempt count to 0, and StartLevel then works out
    // the real count for the level.
    ResetGameplayData();
    StartLevel();
    // The extra downloads wait three seconds so that they do not compete with the level's start.
    eng::Engine::Current().PostAfter(3.0, this, [this] { DownloadAssets(); });
}

void GameplayManager::OnDestroy() {
    itemChanged_.Disconnect();
#if CASETOWN_DEBUG_TOOLS
    DebugTools::Gameplay().Clear(this);
#endif
}

// Quitting the application keeps an unfinished level; CheckToSaveLevelProgress itself copes with a
// missing or won level.
void GameplayManager::OnApplicationQuit() { CheckToSaveLevelProgress(CurrentLevel()); }

void GameplayManager::ResetGameplayData() {
    LevelAttemptCount = 0;
    StartLevelDateTime = DateTimeExtension::GetGameNow();
    SpentItemMap.clear();
}

void GameplayManager::DownloadAssets() { StartRoutine(DownloadAssetsRoutine()); }

// Sizes are queried one after another, but the downloads are started without being awaited. A
// label with nothing to fetch is skipped, and a cancelled size query ends the whole run.
eng::Routine GameplayManager::DownloadAssetsRoutine() {
    for (const char* label : {"AssetLoader(Material)", "AssetLoader(Mesh)", "Towns", "AssetLoader(Sprite)"}) {
        eng::Task<int64_t> size = eng::AssetLoads::Current().GetDownloadSizeAsync(label);
        co_await size;
        if (size.IsCanceled()) {
            eng::Log::Warning(std::string("[GameplayManager] no download size for ") + label + "; no more downloads");
            co_return;
        }
        if (size.Result() > 0) eng::AssetLoads::Current().DownloadDependenciesAsync(label);
    }
}

bool GameplayManager::IsSpecialLevel() const {
    // Second group B opts out before any setting is read, so neither the template values nor an
    // override can bring special levels back.
    if (SecondGroup() == AbGroup::B) return false;
    bool enabled = _enableSpecialLevel;
    int32_t s = _startLevelNumber, i = _specialLevelInterval;
    if (_enableSpecialLevelABTest) {
        AbGroup g1 = SecondGroup();
        // The first override for the group replaces all three values together. Without a match the
        // template's own values stay.
        for (const auto& o : _abSpecialLevelOverrides) {
            if (o.AbGroup != g1) continue;
            enabled = o.EnableSpecialLevel;
            s = o.StartLevelNumber;
            i = o.SpecialLevelInterval;
            break;
        }
    }
    GameMainLevelManager* main = MainLevelManager();
    // The live level number is preferred; _levelNumber stands in when there is no level manager.
    int32_t n = main ? main->LevelNumber() : _levelNumber;
    if (!enabled || n < s) return false;
    // An interval of 0 marks the start level alone, and -1 (or any step of
    // one) every level from it; no remainder is taken by zero.
    if (i == 0) return n == s;
    if (i == 1 || i == -1) return true;
    // Counts in steps from the start level. With start 12 and interval 5 the remainder is 2, so
    // levels 12, 17 and 22 match while 15 does not.
    return n % i == s % i;
}

// ---- the level's start ----

void GameplayManager::StartLevel() {
    if (auto* gm = GameplayLinks::GameManager()) gm->TryShowBanner();
    GameMainLevelManager* main = MainLevelManager();
    // Without a main level manager play begins at level 1.
    _levelNumber = main ? main->LevelNumber() : 1;
    // This method also runs again within the same scene, so the flags of the previous level are
    // cleared before any early return.
    _isWinDecided = false;
    _levelEnd.Reset();
    _doubleGranted = false;
    LevelManager* lm = _levelManager.Get();
    if (!lm) {
        eng::Log::Error("[GameplayManager] no level manager; nothing to play");
        return;
    }
    Level* level = nullptr;
    if (IsSpecialLevel()) {
        std::string name;
        level = lm->CreateRandomLevel(name);
        Brelith::Analytics::LogEvent("高难关卡数据", name, 0);
    }
    // Reached for ordinary levels and also when no random level could be created, so a special
    // level falls back to the numbered one.
    if (!level) level = lm->CreateLevel(_levelNumber);
    if (!level) {
        OnLevelMissing(_levelNumber);
        return;
    }
    level->Initialize();
    if (auto* gm = GameplayLinks::GameManager()) level->SetIsWinWhenCriminalsFound(gm->IsWinWhenCriminalsFound());
    // Progress is restored before CompletedCallback is attached, so a completion raised while
    // loading would not reach this class. The end of the intro checks a restored level for win or
    // loss instead.
    bool isProgressLoaded = level->TryLoadLevelProgress("");
    level->CompletedCallback.Add(this, [this](bool isWin) { OnLevelCompleted(isWin); });
    for (SlotMono* s : level->Slots()) {
        s->HighlightCriminalCallback.Add(this, [this](SlotMono* slot) { OnSlotHighlightCriminal(slot); });
        // The lookup under a finger finds slots by this tag.
        s->gameObject().SetTag(std::string(GameConstants::TagSlot));
    }
    SetLevelWinReward(level, false);
    SetLevelSlotRewardWeight(level);
    SetLevelWitness(level);
    level->InitializeAddon(this);
    // Has to wait until the level exists, because the saved attempt counts only when its level
    // name matches.
    LevelAttemptCount = GetUpdatedLevelAttemptCount();

    eng::Vec2 size = level->GetLevelSize(), centre = level->GetLevelCenterPos();
    GameplayCameraManager* camManager = _camManager.Get();
    eng::Camera* cam = camManager ? camManager->Camera() : nullptr;
    if (cam) {
        // The level opens in the intro framing, 1.5 wider than the arranger asks for, and the
        // intro then moves the camera to the play framing. Without an intro arranger the play
        // arranger serves both.
        LevelArranger* intro = _introLevelArranger.Get() ? _introLevelArranger.Get() : _levelArranger.Get();
        if (intro) {
            float o = intro->GetOrthoSize(size) + 1.5f;
            cam->orthographicSize = o;
            eng::Vec3 p = cam->transform().position();
            cam->transform().SetPosition({centre.x, intro->GetCenterTranslateY(o) - centre.y, p.z});
        }
        // The pan limits are computed for the play framing, as input stays off until the camera
        // has arrived there.
        if (auto* play = _levelArranger.Get()) UpdateCameraPanBoundary(level, play->GetOrthoSize(size));
    }

    // A level's own title wins; an empty one gives the numbered text.
    std::string levelText = level->LevelTitleL10N.LocalizedValue();
    if (levelText.empty()) levelText = GetLevelText();
    LogLevelStartEvent(levelText);

    GameplayViewManager* views = ViewManager.Get();
    AbGroup g = FirstGroup();
    if (views) {
        if (auto* t = views->LevelText.Get()) t->SetText(levelText);
        if (auto* coin = views->CoinView.Get()) coin->ImmediateShow();
        if (g == AbGroup::B) {
            if (auto* c = views->ChancesView.Get()) c->gameObject().SetActive(false);
            if (auto* h = views->HealthBarView.Get()) h->SetActive(_levelNumber > 3);
            if (auto* hm = healthManager.Get()) {
                // Levels 1 to 3 hide the health bar and set both loss rates to zero, so neither
                // time nor wrong calls cost health there.
                if (_levelNumber <= 3) {
                    hm->minusPerSecond = 0;
                    hm->minusPerWrong = 0;
                }
                // Level 4's rule notice starts the health. A level 4 without it (a remote
                // order, a special level, another mode's level) starts here.
                if (LevelEndRules::LevelStartInitsHealth(_levelNumber, HasRuleNotice(level)))
                    hm->InitValue(level->Difficulty());
            }
        } else {
            if (auto* h = views->HealthBarView.Get()) h->SetActive(false);
            if (auto* c = views->ChancesView.Get()) {
                // Groups with two chances hide the third mark, which has index 2.
                if (IsTwoChanceGroup(g))
                    if (auto* third = c->GetImage(2)) third->gameObject().SetActive(false);
                c->gameObject().SetActive(true);
                c->ImmediateShow();
                // Taken from the level's life instead of a fixed start value, so restored progress
                // shows the chances already used.
                c->SetValue(IntExtension::LifeToChances(level->Life()));
            }
        }
    }
    // Separate from the branch above because the countdown groups show their chances as well.
    if (IsCountdownGroup(g))
        if (auto* c = countDownManager.Get()) c->InitValue(level->Difficulty());

    // Levels begin in the innocent mode; the background tint and the toggle focus below are set to
    // match it.
    _isOpenMode = true;
    if (views) {
        if (auto* bg = views->Background.Get()) {
            eng::Color inn = level->InnocentOverrideBGTint(), cri = level->CriminalOverrideBGTint();
            // An alpha of 0.001 or less means the level has no override. Passing none restores the
            // default and so removes the previous level's tint.
            bg->SetInnocentBGColor(inn.a > 0.001f ? std::optional<eng::Color>(inn) : std::nullopt);
            bg->SetCriminalBGColor(cri.a > 0.001f ? std::optional<eng::Color>(cri) : std::nullopt);
            bg->ImmediateTint(std::optional<bool>(true));
        }
        if (auto* b = views->SettingButton.Get()) b->SetInteractable(true);
    }
    // The data is refreshed before the button reads it, or the button would show the values of the
    // previous level.
    if (ILevelEndGameManager* features = LevelEndLinks::GameManager()) features->RefreshPiggyBankData();
    if (WinResultView* win = WinView())
        if (PiggyBankButton* piggy = win->PiggyBankButton.Get()) piggy->UpdateViewByCurrentData();
    if (ILevelEndGameManager* features = LevelEndLinks::GameManager()) features->RefreshSpinData();
    if (views) {
        if (auto* t = views->ToggleView.Get()) {
            t->SetFocus(true);
            t->transform().SetLocalScale({1, 1, 1});
            t->SetOpenSprite(level->InnocentToggleSprite.path.empty() ? std::nullopt
                                                                       : std::optional<eng::Sprite>(level->InnocentToggleSprite));
            t->SetCaptureSprite(level->CriminalToggleSprite.path.empty() ? std::nullopt
                                                                          : std::optional<eng::Sprite>(level->CriminalToggleSprite));
            t->SetOpenText(level->InnocentToggleL10N.LocalizedValue());
            t->SetCaptureText(level->CriminalToggleL10N.LocalizedValue());
            t->ImmediateShow();
        }
        if (HintButton* h = HintButtonView()) h->gameObject().SetActive(true);
        ResetLevelEndViews(level);
        if (auto* top = views->TopBackground.Get()) top->ChangeTheme(level->Difficulty());
        if (auto* o = views->EnergyUsePrompt.Get()) o->ImmediateHide();
        if (auto* c = views->CriminalBarView.Get())
            c->SetIconSprite(level->CriminalToggleSprite.path.empty() ? std::nullopt
                                                                       : std::optional<eng::Sprite>(level->CriminalToggleSprite));
    }
    UpdateCriminalCountText();
    if (auto* w = _witnessManager.Get()) w->ImmediateHideWitness();
    if (views) {
        views->SetCriminalObjectiveGOs(!level->IsWinWhenCriminalsFound());
        // The loading view covers the rest of the setup; AnimateLevelIntro fades it out as its
        // first step.
        if (auto* l = views->FullLoadingView.Get()) l->ImmediateShow();
        if (auto* b = views->SettingButton.Get()) b->gameObject().SetActive(true);
        if (auto* p = views->SettingPopup.Get()) {
            p->SetQuitLevelButtonInteractable(CanGoToMenu());
            p->ImmediateHide();
        }
    }
    // Stays off until the last callback of the intro, so no card can be opened while the level is
    // still being presented.
    SetInput(false);
    if (views) {
        // The groups and banners start hidden because the intro animates the ones it needs into
        // view.
        if (auto* t = views->TopGroupView.Get()) t->ImmediateHide();
        if (auto* b = views->BotGroupView.Get()) b->ImmediateHide();
        if (auto* i = views->IntroBarView.Get()) i->ImmediateHide();
        if (auto* i = views->HardIntroBarView.Get()) i->ImmediateHide();
        if (auto* f = views->FocusSlotView.Get()) f->ImmediateHide();
    }
    ResetBoosterButtonHighlight();
    // Restored progress already holds its opened cards. For a fresh level this must run before the
    // intro, which animates the slots it finds open.
    if (!isProgressLoaded) OpenMoreSlotsOnRetry();
    AnimateLevelIntro(isProgressLoaded);
    PublishState();
}

// The text parameter is unused; the event carries the level number.
void GameplayManager::LogLevelStartEvent(const std::string&) {
    Brelith::Analytics::LogEvent("关卡数据", eng::Json{{"step", _levelNumber}}, 0);
}

// Shows a notice, then either skips ahead to a playable level or returns to the menu.
void GameplayManager::OnLevelMissing(int32_t levelNumber) {
    eng::Log::Error("[GameplayManager] main level " + std::to_string(levelNumber) + " has no playable template");
    GameplayViewManager* views = ViewManager.Get();
    if (views) views->ShowNotice(L10NString("UI/general.level_missing", "关卡暂不可用").LocalizedValue());
    GameMainLevelManager* main = MainLevelManager();
    auto* gm = GameplayLinks::GameManager();
    // Below the menu level the game never returns to the menu: the next level
    // that exists is played instead; a bounded look-ahead, so a broken list ends.
    if (main && !main->CanGoToMenu(levelNumber) && ++missingNoticeCount_ < 8) {
        // If level 7 is missing, 8 to 57 are tried in turn, and the search stops once the level
        // before the candidate may return to the menu. The counter allows seven such skips in the
        // life of this object.
        for (int32_t n = levelNumber + 1; n <= levelNumber + 50 && !main->CanGoToMenu(n - 1); ++n) {
            if (!main->GetLevelPrefab(n)) continue;
            // Stored before the restart, because StartLevel reads the number back from the level
            // manager.
            main->SetLevelNumber(n);
            eng::Engine::Current().PostAfter(1.5, this, [this] { StartLevel(); });
            return;
        }
    }
    // The game manager is looked up again when the delay ends, since the one found now may be gone
    // by then.
    if (gm) eng::Engine::Current().PostAfter(1.5, this, [] {
        if (auto* g = GameplayLinks::GameManager()) g->ReturnToMenu();
    });
}

void GameplayManager::SetLevelWitness(Level* level) {
    // A negative limit means the level left the choice open. A limit of zero or more set by the
    // level itself is kept.
    if (!level || level->WitnessLimitCount >= 0) return;
    GameMainLevelManager* main = MainLevelManager();
    if (!main || !main->WitnessActiveFlag || _levelNumber < main->WitnessMinLevel) {
        level->SetWitnessLimitCount(0);
        return;
    }
    // Where witnesses are active, the allowance follows from the size of the level's goal.
    level->SetWitnessLimitCount(main->GetWitnessCount(level->GetMaxProgressCount()));
}

void GameplayManager::UpdateCameraPanBoundary(Level* level, float orthoSize) {
    GameplayCameraManager* camManager = _camManager.Get();
    LevelArranger* arr = _levelArranger.Get();
    if (!level || !camManager || !arr || !camManager->Camera()) return;
    eng::Vec2 w = arr->GetWorldSize(orthoSize);
    eng::Vec2 size = level->GetLevelSize(), centre = level->GetLevelCenterPos();
    eng::Vec3 c{centre.x, arr->GetCenterTranslateY(orthoSize) - centre.y, camManager->Camera()->transform().position().z};
    // Half of what does not fit on screen, plus a margin. A level 10 wide in a view 6 wide may pan
    // 2 to each side plus _camPanExtra; a level that fits keeps the margin alone.
    float hx = std::max(size.x - w.x, 0.f) * 0.5f + _camPanExtra;
    float hy = std::max(size.y - w.y, 0.f) * 0.5f + _camPanExtra;
    camManager->SetPanLevelBoundary(c + eng::Vec3{-hx, hy, 0}, c + eng::Vec3{hx, -hy, 0});
}

// Builds the whole intro in one go. Appended steps follow each other and joined ones run beside
// the step before them; anything that depends on the state at play time sits in a callback.
Sequence GameplayManager::AnimateLevelIntro(bool isProgressLoaded) {
    Level* level = CurrentLevel();
    Sequence s = Sequence::Create(this);
    if (!level) return s;
    GameplayViewManager* views = ViewManager.Get();
    level->OnLevelIntroStart();
    if (views) {
        // The bar is filled without animation, so restored progress is in place before the loading
        // view lifts.
        if (auto* bar = views->LevelBarView.Get()) bar->ImmediateFill(level->GetProgressPct());
        views->UpdateLevelBarText(level->GetCurrProgressCount(), level->GetMaxProgressCount());
    }
    if (views)
        if (auto* l = views->FullLoadingView.Get()) s.Append(l->AnimateHide());
    IntroBarView* banner = nullptr;
    std::string introText = level->IntroL10NString().LocalizedValue();
    // A hard level shows its own banner even when it has an intro text; that text is then not
    // used.
    if (views && level->Difficulty() == LevelDifficulty::Hard) banner = views->HardIntroBarView.Get();
    else if (views && !introText.empty()) {
        banner = views->IntroBarView.Get();
        if (banner) banner->SetText(introText);
    }
    if (banner) {
        // Joined to the fade of the loading view, then held for a second. Without a banner a pause
        // of half a second takes its place.
        s.Join(banner->AnimateShow(0.4f));
        s.AppendInterval(1);
    } else {
        s.AppendInterval(0.5f);
    }
    GameplayCameraManager* camManager = _camManager.Get();
    LevelArranger* arr = _levelArranger.Get();
    if (camManager && camManager->Camera() && arr) {
        eng::Camera* cam = camManager->Camera();
        float o = arr->GetOrthoSize(level->GetLevelSize());
        eng::Vec2 c = level->GetLevelCenterPos();
        // Zoom, move and the banner's exit share 0.6 seconds, so they finish together.
        s.Append(tw::OrthoSize(cam, o, 0.6f));
        s.Join(tw::Move(&cam->transform(), {c.x, arr->GetCenterTranslateY(o) - c.y, cam->transform().position().z}, 0.6f));
        if (banner) s.Join(banner->AnimateHide(0.6f));
    } else if (banner) {
        // Without a camera move to join, the banner still needs a step of its own to disappear.
        s.Append(banner->AnimateHide(0.6f));
    }
    if (views) {
        if (auto* t = views->TopGroupView.Get()) s.Append(t->AnimateShow(0.4f));
        if (auto* b = views->BotGroupView.Get()) s.Join(b->AnimateShow(0.4f));
    }
    if (IsWitnessUI() && level->CanShowMoreWitness())
        if (WitnessManager* w = _witnessManager.Get()) {
            // The portrait is set when the sequence gets here, whereas the shown count is raised
            // while the sequence is being built.
            s.AppendCallback(this, [this] {
                if (WitnessManager* wm = _witnessManager.Get()) wm->UpdateWitnessPortrait(CurrentLevel());
            });
            s.Append(w->AnimateShowWitness());
            level->AddWitnessShown(1);
        }
    // Cards that start open in a fresh level are played through AnimateOpenSlot, 0.2 seconds
    // apart: the first after 0.2, the second after 0.4. Restored cards are not replayed.
    if (!isProgressLoaded) {
        int k = 0;
        for (SlotMono* slot : level->Slots()) {
            if (!slot->IsOpened()) continue;
            ++k;
            s.Join(AnimateOpenSlot(slot, true).SetDelay(0.2f * static_cast<float>(k)));
        }
    }
    s.AppendCallback(this, [this, isProgressLoaded] {
        Level* l = CurrentLevel();
        SetInput(true);
        // The hint's idle wait starts with play.
        if (HintButton* hint = HintButtonView()) hint->SetEnabled(true);
        if (!l) return;
        l->OnLevelIntroEnd();
        // Restored progress may already be won or lost, and no opening will come to notice it, so
        // the check is made here.
        if (isProgressLoaded && !l->IsCompleted()) {
            if (l->CheckWin()) l->CompleteLevel(true);
            else if (l->CheckLose()) l->CompleteLevel(false);
        }
        PublishState();
    });
    return s;
}

// ---- opening slots ----

void GameplayManager::OnInputManagerSlotPressActive(SlotMono* slot) {
    if (!slot) return;
    // An armed hint opens the card whatever the toggle says, so the press look ignores the mode
    // and passes true.
    slot->AnimatePressActive(IsHintArmed() ? true : _isOpenMode);
}

void GameplayManager::OnInputManagerSlotPressAbort(SlotMono* slot) {
    if (slot) slot->AnimatePressAbort();
}

// Sorts a click into refused, witness sale, opening or clue highlight. Refused clicks call
// AnimatePressAbort to take back the look given when the press began.
void GameplayManager::OnInputManagerClickSlot(SlotMono* slot) {
    if (!slot) return;
    Level* level = CurrentLevel();
    // _isWinDecided covers the time between an opening that wins and the end of its animation,
    // when the level is not yet marked completed.
    if (!level || level->IsCompleted() || _isWinDecided) {
        slot->AnimatePressAbort();
        return;
    }
    if (!slot->IsOpened()) {
        if (slot->IsEmptySlot()) {
            slot->AnimatePressAbort();
            return;
        }
        // A closed witness card sells its clue instead of being judged.
        if (auto* witness = dynamic_cast<WitnessCard*>(slot)) {
            HandleOpenWitnessCard(witness);
            return;
        }
        if (!level->IsEditMode) {
            AbGroup g = FirstGroup();
            // A card needs the level's consent and some life left. Group B also needs health and
            // the countdown groups need time, so no card opens after the loss but before the level
            // is closed. Edit mode skips these tests.
            bool refused = !level->CanSelectSlot(slot) || level->Life() <= 0;
            if (g == AbGroup::B)
                if (auto* h = healthManager.Get(); h && h->CurrentHP() <= 0) refused = true;
            if (IsCountdownGroup(g))
                if (auto* c = countDownManager.Get(); c && c->currentTime <= 0) refused = true;
            if (refused) {
                slot->AnimatePressAbort();
                return;
            }
        }
        HandleOpenSlot(slot);
        return;
    }
    level->CanSelectSlot(slot);
    slot->AnimatePressAbort();
    if (slot->SlotState() == SlotState::Cleared) return;
    // Clicking an open card points out the cards its clue names; the card itself is left out.
    HighlightAnswerSlots(slot->RawL10NString().Value, {slot});
}

void GameplayManager::HandleOpenSlot(SlotMono* slot) {
    Level* level = CurrentLevel();
    if (!slot || !level) return;
    // Holds off CompleteLevelByFailTimer while the opening is built. It is lowered at the end of
    // this method, before the animation has played.
    IsAnimatingOpenSlot = true;
    GameplayViewManager* views = ViewManager.Get();
    const eng::Prefab* correct = views ? &views->CorrectSpawnPrefab : nullptr;
    if (IsHintArmed()) {
        // The hint is disarmed before the inventory changes, since that change calls OnItemChanged
        // and refreshes the hint's payment view.
        ConsumeArmedHint();
        if (auto* inv = KitLinks::InventoryManager()) inv->AddItem(GameItemType::Hint, -1);
        AddSpentItem(GameItem(GameItemType::Hint, 1));
        // A hint counts as a correct call in either toggle mode.
        AnimateOpenSlot(slot, true, views ? &views->HintSpawnPrefab : nullptr, AudioClipType::HintUsage);
    } else if (slot->IsOpenCorrect(_isOpenMode)) {
        AnimateOpenSlot(slot, true, correct, AudioClipType::Correct);
    } else {
        std::function<void()> onError;
        HealthManager* h = FirstGroup() == AbGroup::B ? healthManager.Get() : nullptr;
        if (h) {
            // In group B a wrong call is charged to the health manager; the level's life is left
            // alone.
            h->BeginWrongCall();
            eng::Ref<HealthManager> ref(h);
            // The effect may finish after the manager is gone, so the callback holds a reference
            // it can test instead of a bare pointer.
            onError = [ref] {
                if (auto* hm = ref.Get()) hm->isPause = false;
            };
        } else {
            // Life is taken before AnimateOpenSlot is called, because the loss check and the
            // chance marks in there read the reduced value.
            level->AddLife(-1);
        }
        Sequence open =
            AnimateOpenSlot(slot, false, views ? &views->WrongSpawnPrefab : nullptr, AudioClipType::Wrong, onError);
        // The effect's end gives the display back; without an effect, the opening's end does.
        if (h) h->HoldDisplayWhile(open);
    }
    if (auto* haptic = Haptics()) haptic->HapticMedium();
    IsAnimatingOpenSlot = false;
    PublishState();
}

void GameplayManager::OpenAllSlots() {
    Level* level = CurrentLevel();
    if (!level || level->IsCompleted() || _isWinDecided) return;
    // Each opening sets its card's state as it is built, so the last one
    // built sees every card open and decides the win.
    for (SlotMono* slot : level->GetClosedSlots()) AnimateOpenSlot(slot, true);
    PublishState();
}

// Works in two phases. While the sequence is built, the slot state, rewards and outcome are
// settled; when it plays, the player sees the flip, effects and coins. Callers may therefore
// splice, delay or ignore the returned sequence without changing the result, except that
// completion itself waits for the last callbacks.
Sequence GameplayManager::AnimateOpenSlot(SlotMono* slot, bool isCorrect, const eng::Prefab* openEffectPrefab,
                                          std::optional<AudioClipType> openClipType, std::function<void()> onError) {
    Sequence s = Sequence::Create(this);
    Level* level = CurrentLevel();
    if (!slot || !level) return s;
    // The previous value is restored at the end, so a call from HandleOpenSlot does not lower the
    // flag its caller raised.
    bool wasAnimating = IsAnimatingOpenSlot;
    IsAnimatingOpenSlot = true;
    // The callbacks run later and may outlive the card or the level, so they hold references and
    // test them.
    eng::Ref<SlotMono> slotRef(slot);
    eng::Ref<Level> levelRef(level);
    GameplayViewManager* views = ViewManager.Get();

    // Comes first because clearing, the reward and the win or loss checks below depend on the new
    // state.
    SlotState target = level->PrepareOpenSlot(slot, isCorrect);
    s.AppendCallback(this, [this] { PlaySound(AudioClipType::CardFlip); });
    s.Append(slot->AnimateChangeState(target));

    const eng::Prefab* effect = openEffectPrefab && openEffectPrefab->build ? openEffectPrefab : nullptr;
    // Copied by value, since the pointer leads into the view manager and may no longer be valid
    // when the callback runs.
    eng::Prefab effectCopy = effect ? *effect : eng::Prefab{};
    s.AppendCallback(this, [this, slotRef, levelRef, effectCopy, openClipType, isCorrect, onError] {
        SlotMono* sl = slotRef.Get();
        Level* lv = levelRef.Get();
        if (sl) AnimateSpawnEffect(effectCopy.build ? &effectCopy : nullptr, sl->GetTopSpawnRef(), onError);
        if (openClipType) PlaySound(*openClipType);
        UpdateCriminalCountText();
        // Progress is read when the callback runs, so openings that overlap all show the latest
        // count.
        if (GameplayViewManager* v = ViewManager.Get(); v && lv) {
            if (auto* bar = v->LevelBarView.Get()) bar->AnimateBarFill(lv->GetProgressPct());
            v->UpdateLevelBarText(lv->GetCurrProgressCount(), lv->GetMaxProgressCount());
        }
        if (!isCorrect) {
            if (sl) sl->AnimateOpenWrong();
            ImmediateBoosterButtonHighlight();
            if (auto* haptic = Haptics()) haptic->HapticFailure();
        }
    });
    // With an effect, AnimateSpawnEffect moves the chance marks itself. This step covers a wrong
    // call without one, so the marks are not animated twice.
    if (!isCorrect && !effect && views)
        if (auto* c = views->ChancesView.Get()) s.Append(c->AnimateValueChange(IntExtension::LifeToChances(level->Life())));

    // Once the level is over or its life is spent, no cards are cleared and no coins are paid.
    bool alive = !level->IsCompleted() && level->Life() > 0;
    if (alive) {
        Level::ClearSlots cleared = level->AnimateClearSlots(slot);
        // The short pause is added just when something was cleared, so other openings are not
        // slowed down.
        if (!cleared.slots.empty()) {
            s.AppendInterval(0.1f);
            s.Append(cleared.sequence);
        }
    }
    if (alive && slot->IsGiveReward()) {
        auto* inv = KitLinks::InventoryManager();
        if (inv) {
            // The coins are booked at once, so they count even if the animation is cut short.
            // Adding them also triggers OnItemChanged, which starts the counter; ImmediateValue
            // sets it back to the old amount so that it rises when the coins arrive.
            int32_t before = inv->GetItemQuantity(GameItemType::Coin);
            inv->AddItem(GameItemType::Coin, GetSlotCoinReward());
            int32_t after = inv->GetItemQuantity(GameItemType::Coin);
            CurrencyView* coin = views ? views->CoinView.Get() : nullptr;
            if (coin) coin->ImmediateValue(before);
            s.AppendInterval(0.4f);
            SpawnExplodeSpawner* spawner = views ? views->CardCoinExploder.Get() : nullptr;
            if (coin && spawner && slot->GetClueSpawnRef()) {
                s.Append(CurrencyTweener::AnimateCurrency(*spawner, 2, *slot->GetClueSpawnRef(), *coin, after,
                                                          _audioManager.Get(), AudioClipType::CoinSpawn,
                                                          AudioClipType::CoinCollect));
            } else if (coin) {
                s.Append(coin->AnimateValue(after));
            }
        }
    }
    s.AppendCallback(this, [levelRef, slotRef] {
        if (Level* lv = levelRef.Get()) lv->OnSlotOpenEnd(slotRef.Get());
    });

    // The outcome is decided here, now, and applied by the last callback.
    std::optional<bool> outcome;
    AbGroup g = FirstGroup();
    if (!level->IsCompleted()) {
        // Winning is tested before losing, so an opening that meets both conditions counts as a
        // win.
        if (level->CheckWin()) {
            outcome = true;
        } else if (g == AbGroup::B) {
            if (auto* h = healthManager.Get(); h && h->CheckLose()) outcome = false;
        } else if (IsCountdownGroup(g)) {
            // The countdown groups can lose in two ways, by time and by the level's own rule.
            auto* c = countDownManager.Get();
            if ((c && c->CheckLose()) || level->CheckLose()) outcome = false;
        } else if (level->CheckLose()) {
            outcome = false;
        }
    }
    if (outcome) {
        // Set while building, so further clicks and the fail timer are ignored until the sequence
        // completes the level.
        if (*outcome) _isWinDecided = true;
        bool isWin = *outcome;
        // Added after the flip, effect, clearing and coins, so the player sees them before the
        // level ends.
        s.AppendCallback(this, [levelRef, isWin] {
            if (Level* lv = levelRef.Get()) lv->CompleteLevel(isWin);
        });
    }
    // A new witness is considered only while play goes on.
    if (!outcome) s.AppendCallback(this, [this] { UpdateWitnessAfterOpening(); });
    s.AppendCallback(this, [this] { PublishState(); });
    IsAnimatingOpenSlot = wasAnimating;
    return s;
}

// Chooses the animation by the effect component found on the spawned object. onComplete is called
// on the WrongSpawnEffect path alone; without a prefab nothing is spawned and the empty sequence
// returns.
Sequence GameplayManager::AnimateSpawnEffect(const eng::Prefab* spawnPrefab, eng::Transform* refTransform,
                                             std::function<void()> onComplete) {
    Sequence s = Sequence::Create(this);
    GameplayViewManager* views = ViewManager.Get();
    if (!spawnPrefab || !spawnPrefab->build) return s;
    eng::Transform* parent = views ? views->EffectParentTransform.Get() : nullptr;
    // Spawned under the effect parent where there is one and then moved to the card's position, so
    // the effect is placed by the card and not by its parent.
    eng::GameObject* go = eng::Instantiate(*spawnPrefab, parent ? &parent->gameObject() : nullptr);
    go->SetActive(true);
    if (refTransform) go->transform().SetPosition(refTransform->position());
    if (auto* sf = go->GetComponent<ScaleFadeSpawnEffect>()) {
        sf->SetAnchorTransform(refTransform);
        return sf->AnimateSpawn();
    }
    if (auto* wrong = go->GetComponent<WrongSpawnEffect>()) {
        s.Append(wrong->AnimateSpawn());
        HorizontalImagesView* chances = views ? views->ChancesView.Get() : nullptr;
        Level* level = CurrentLevel();
        int used = level ? IntExtension::LifeToChances(level->Life()) : 0;
        if (chances) {
            // The effect flies to the mark that was just used: with two chances used that is index
            // 1. If no such mark exists it flies to the row itself.
            eng::Image* mark = chances->GetImage(used - 1);
            eng::Transform* to = mark ? &mark->transform() : &chances->transform();
            s.Append(tw::Move(&go->transform(), to->position(), 0.4f));
        }
        eng::Ref<WrongSpawnEffect> ref(wrong);
        // The effect is removed before onComplete runs, and onComplete runs even when the effect
        // is already gone.
        s.AppendCallback(this, [ref, onComplete] {
            if (auto* w = ref.Get()) w->DestroyEffect();
            if (onComplete) onComplete();
        });
        // The mark changes after the effect has landed on it.
        if (chances) s.Append(chances->AnimateValueChange(used));
        return s;
    }
    if (auto* base = go->GetComponent<BaseSpawnEffect>()) return base->AnimateSpawn();
    return s;
}

void GameplayManager::HighlightAnswerSlots(const std::vector<SlotMono*>& slots) {
    for (SlotMono* s : slots)
        if (s) s->AnimateHighlightAnswer();
}

void GameplayManager::HighlightAnswerSlots(const std::string& rawClue, const std::vector<SlotMono*>& excludeSlots) {
    Level* level = CurrentLevel();
    if (!level) return;
    std::vector<SlotMono*> found;
    for (const std::string& var : StringExtension::ExtractUniqueVarWords(rawClue)) {
        // Cuts a variable down to its slot id: the part before the colon, without braces or spaces
        // at either end. "{ a1:x}" becomes "{ a1" and then "a1"; without a colon the whole word is
        // used.
        std::string id = var.substr(0, var.find(':'));
        auto keep = [](char c) { return c != '{' && c != '}' && !std::isspace(static_cast<unsigned char>(c)); };
        size_t a = 0, b = id.size();
        while (a < b && !keep(id[a])) ++a;
        while (b > a && !keep(id[b - 1])) --b;
        SlotMono* slot = level->GetSlot(id.substr(a, b - a));
        // Unknown ids are skipped, and a card named twice is highlighted once.
        if (!slot || std::find(found.begin(), found.end(), slot) != found.end()) continue;
        if (std::find(excludeSlots.begin(), excludeSlots.end(), slot) != excludeSlots.end()) continue;
        found.push_back(slot);
    }
    HighlightAnswerSlots(found);
}

void GameplayManager::ShowZoomFocusView(SlotMono* slot) {
    if (!slot) return;
    Level* level = CurrentLevel();
    FocusSlotView* view = ViewManager ? ViewManager->FocusSlotView.Get() : nullptr;
    if (!view || !level) return;
    // The card is hidden while its enlarged view is shown. The missing-view test has to come
    // first, since the callback given to the view is what shows the card again.
    slot->gameObject().SetActive(false);
    eng::Ref<SlotMono> held = slot;
    view->AnimateShow(slot, level->GetSlotFocusedLabel(slot), eng::Delegate<void()>(this, [held] {
                          if (SlotMono* s = held.Get()) s->gameObject().SetActive(true);
                      }));
}

// Closes an opened card again and brings everything derived from it back in line.
void GameplayManager::RecloseSlot(SlotMono* slot) {
    Level* level = CurrentLevel();
    if (!slot || !level || slot->IsEmptySlot() || !slot->IsOpened()) return;
    slot->SetState(SlotState::Closed);
    // Closing one card can undo the completion of others, so cleared cards that are no longer
    // complete return to the opened state.
    for (SlotMono* s : level->Slots())
        if (s->SlotState() == SlotState::Cleared && !s->IsCompleted()) s->SetState(SlotState::Opened);
    UpdateCriminalCountText();
    if (GameplayViewManager* v = ViewManager.Get()) {
        if (auto* bar = v->LevelBarView.Get()) bar->ImmediateFill(level->GetProgressPct());
        v->UpdateLevelBarText(level->GetCurrProgressCount(), level->GetMaxProgressCount());
    }
    PublishState();
}

void GameplayManager::OnToggleClickedCallback(bool isOpenMode) {
    Level* level = CurrentLevel();
    // A refused switch returns before anything changes, so the mode, toggle and background stay in
    // agreement.
    if (level && !level->CanSwitchToggle(isOpenMode)) return;
    _isOpenMode = isOpenMode;
    if (GameplayViewManager* v = ViewManager.Get()) {
        if (auto* t = v->ToggleView.Get()) t->AnimateFocus(isOpenMode);
        if (auto* bg = v->Background.Get()) bg->AnimateTint(std::optional<bool>(isOpenMode));
    }
    if (level) level->OnOpenModeSwitched(isOpenMode);
    PlaySound(AudioClipType::ButtonClick);
    if (auto* haptic = Haptics()) haptic->HapticLight();
    PublishState();
}

void GameplayManager::OnInputManagerZoom(float zoomDelta) {
    GameplayCameraManager* cam = _camManager.Get();
    if (!cam || !cam->Zoom(zoomDelta) || !cam->Camera()) return;
    // Zooming changes how much of the level is visible, so the limits are computed anew before
    // clamping. Clamping against the old limits could leave the camera outside the new ones.
    UpdateCameraPanBoundary(CurrentLevel(), cam->Camera()->orthographicSize);
    cam->ClampPositionToBoundary();
}

void GameplayManager::OnItemChanged(const GameItem& item) {
    if (item.ItemType == GameItemType::Hint) {
        UpdateHintPaymentView();
    } else if (item.ItemType == GameItemType::Coin) {
        // Other coin changes, such as purchases, reach the counter this way too; AnimateOpenSlot
        // overrides it to time its own coins.
        if (GameplayViewManager* v = ViewManager.Get())
            if (auto* coin = v->CoinView.Get()) coin->AnimateValue(item.IntValue);
    }
}

void GameplayManager::OnSlotHighlightCriminal(SlotMono*) { PlaySound(AudioClipType::CriminalHighlight); }

void GameplayManager::UpdateCriminalCountText() {
    Level* level = CurrentLevel();
    GameplayViewManager* v = ViewManager.Get();
    if (!level || !v || !v->CriminalBarView.Get()) return;
    // The number counts criminals still closed, so it falls as they are found. A level that hides
    // it passes none.
    v->CriminalBarView->SetCountText(level->IsShowCriminalCount()
                                         ? std::optional<int>(static_cast<int>(level->GetClosedCriminalSlots().size()))
                                         : std::nullopt);
}

eng::Tween GameplayManager::AnimatePanToSlot(SlotMono* slot, std::optional<float> overrideOrtho,
                                             std::optional<float> overrideDuration) {
    GameplayCameraManager* cam = _camManager.Get();
    Level* level = CurrentLevel();
    LevelArranger* arr = _levelArranger.Get();
    if (!slot || !cam || !cam->Camera() || !level || !arr) return {};
    // The override serves to compute the target position; this call does not change the zoom.
    float o = overrideOrtho.value_or(cam->Camera()->orthographicSize);
    eng::Vec2 d = level->SlotDistance();
    // The index's y is the column and drives the horizontal position: column 3 at a distance of
    // 200 lies at 3 * 200 / 100 = 6.
    eng::Vec3 to{static_cast<float>(slot->SlotIndex().y) * d.x / 100.f,
                 static_cast<float>(slot->SlotIndex().x) * d.y / 100.f + arr->GetCenterTranslateY(o),
                 cam->Camera()->transform().position().z};
    return cam->AnimatePan(to, overrideDuration);
}

void GameplayManager::CompleteLevelByFailTimer() {
    Level* level = CurrentLevel();
    // A timer may run out in the middle of an opening or after the winning card. The opening then
    // decides the outcome itself, and a decided win stands.
    if (!level || level->IsCompleted() || IsAnimatingOpenSlot || _isWinDecided) return;
    level->CompleteLevel(false);
}

// ---- policy operations ----

int32_t GameplayManager::GetUpdatedLevelAttemptCount() {
    RetryLevelData data = RetryLevelData::NewFromPref();
    Level* level = CurrentLevel();
    // A saved failure counts just for the level of the same name. After a failure on attempt 2 the
    // next start is attempt 3; any other level starts at 1.
    if (data.IsEmpty() || !level || data.LevelName() != level->gameObject().name()) return 1;
    return data.AttemptCount() + 1;
}

std::string GameplayManager::GetLevelText() {
    return FormatNumber(L10NString("UI/general.level_number", "Level {0}").LocalizedValue(), _levelNumber);
}

std::string GameplayManager::GetAnalyticLevelName() { return std::to_string(_levelNumber); }

void GameplayManager::SetLevelWinReward(Level* level, bool forceHard) {
    GameMainLevelManager* main = MainLevelManager();
    if (level && main) level->SetWinReward(main->GetLevelReward(level, _levelNumber, forceHard));
}

void GameplayManager::SetLevelSlotRewardWeight(Level* level) {
    GameMainLevelManager* main = MainLevelManager();
    if (!level) return;
    // Weight 0 is used below the minimum level and when there is no level manager.
    level->SetSlotRewardWeight(main && _levelNumber >= main->SlotRewardMinLevel ? main->SlotRewardWeight : 0);
}

bool GameplayManager::IsBoosterUnlocked(GameItemType type) {
    GameMainLevelManager* main = MainLevelManager();
    // Hint is the one booster this class knows; other types stay locked at every level.
    return type == GameItemType::Hint && main && _levelNumber >= main->HintUnlockLevel;
}

int32_t GameplayManager::GetSlotCoinReward() {
    GameMainLevelManager* main = MainLevelManager();
    return main ? main->SlotCoinReward : 0;
}

bool GameplayManager::CanGoToMenu() {
    GameMainLevelManager* main = MainLevelManager();
    return main && main->CanGoToMenu(_levelNumber);
}

bool GameplayManager::CanDoubleReward() {
    GameMainLevelManager* main = MainLevelManager();
    return main && main->DoubleWinActiveFlag && _levelNumber >= main->DoubleWinMinLevel;
}

bool GameplayManager::CanShowAd() {
    GameMainLevelManager* main = MainLevelManager();
    return main && _levelNumber >= main->IntAdMinLevel;
}

bool GameplayManager::CanShowStoreReview() {
    GameMainLevelManager* main = MainLevelManager();
    // An exact match instead of a minimum, so the request is tied to a single level and does not
    // return on later ones.
    return main && _levelNumber == main->ShowStoreReviewLevel;
}

bool GameplayManager::CanShowNoAdsOffer() {
    GameMainLevelManager* main = MainLevelManager();
    // True on the very level where CanShowAd first turns true.
    return main && main->IntAdMinLevel == _levelNumber;
}

// Helps the player after failures by opening some cards that were closed when the level was last
// lost: one on the second attempt, two on the third. Story levels of the easy kind and first
// attempts are left alone.
bool GameplayManager::OpenMoreSlotsOnRetry() {
    GameMainLevelManager* main = MainLevelManager();
    Level* level = CurrentLevel();
    if (!main || !main->IsOpenMoreOnRetry || !level || level->Difficulty() == LevelDifficulty::EasyStory ||
        LevelAttemptCount < 2)
        return false;
    RetryLevelData data = RetryLevelData::NewFromPref();
    if (data.IsEmpty() || data.LevelName() != level->gameObject().name()) return false;
    const auto& ids = data.ShuffledClosedSlotIds();
    // One closed card always stays for the player, or the intro would finish
    // the level; the cards opened for the player pay no slot coins.
    size_t closed = level->GetClosedSlots().size();
    // On attempt 4 with 5 saved ids and 3 closed cards this is min(3, 5, 2) = 2. The early return
    // for fewer than two attempts keeps the subtraction from going below one.
    size_t k = std::min({static_cast<size_t>(LevelAttemptCount - 1), ids.size(), closed > 0 ? closed - 1 : 0});
    for (size_t i = 0; i < k; ++i)
        if (SlotMono* s = level->GetSlot(ids[i]); s && s->IsClosed()) {
            // Changes the state without an animation; the intro finds the card open and plays its
            // opening then.
            s->SetStateOnly(SlotState::Opened);
            s->SetIsGiveReward(false);
        }
    return true;
}

// Stores what the next start of this level needs: GetUpdatedLevelAttemptCount and
// OpenMoreSlotsOnRetry read it back.
void GameplayManager::HandleLevelFail() { RetryLevelData(CurrentLevel(), LevelAttemptCount).SaveToPref(); }

bool GameplayManager::IsLevelProgressSavable() {
    Level* level = CurrentLevel();
    // The first two levels are never saved, and a level may refuse as well.
    return level && _levelNumber >= 3 && level->IsProgressSavable();
}

void GameplayManager::CheckToSaveLevelProgress(Level* level) {
    // A won level is not stored, or the next start would restore a finished game. The savable test
    // looks at the current level and the text comes from the argument, so callers pass the current
    // level.
    if (!level || level->IsWin() || !IsLevelProgressSavable()) return;
    eng::Prefs::SetString(GetSaveLevelProgressPrefKey(), level->GetLevelProgressString());
}

void GameplayManager::ClearSaveLevelProgress() { eng::Prefs::DeleteKey(GetSaveLevelProgressPrefKey()); }

// ---- analytics ----

void GameplayManager::FillAddiMissionData(AddiData& addiData, AddiData&) {
    GameplayMode mode = GameplayMode::Main;
    if (auto* gm = GameplayLinks::GameManager()) mode = gm->CurrentGameplayMode();
    std::string modeName = StringUtil::ToSnakeCase(GameplayModeName(mode));
    std::string name = GetAnalyticLevelName();
    Level* level = CurrentLevel();
    AddiData m;
    m["mission_type"] = modeName;
    m["mission_name"] = modeName + "_" + name;
    m["mission_id"] = name;
    m["mission_attempt"] = LevelAttemptCount;
    // Levels outside the main mode report the mode's name as their difficulty.
    m["difficulty"] = mode == GameplayMode::Main && level ? StringUtil::ToSnakeCase(LevelDifficultyName(level->Difficulty()))
                                                          : modeName;
    addiData["mission_data"] = m;
}

// Balances are the inventory's amounts at this moment, while the spent coins come from
// SpentItemMap, which starts empty with each ResetGameplayData.
void GameplayManager::FillAddiEconomyData(AddiData& addiData) {
    auto* inv = KitLinks::InventoryManager();
    AddiData m;
    m["meta_currency_balance"] = inv ? inv->GetItemQuantity(GameItemType::Hammer) : 0;
    m["coin_balance"] = inv ? inv->GetItemQuantity(GameItemType::Coin) : 0;
    m["coin_spent"] = SpentAmount(GameItemType::Coin);
    addiData["economy_data"] = m;
}

void GameplayManager::FillAddiGameplayData(AddiData* addiData) {
    // A null target is accepted: the data then goes into the scratch object and is dropped.
    AddiData scratch;
    AddiData& out = addiData ? *addiData : scratch;
    Level* level = CurrentLevel();
    AddiData m;
    m["target_score"] = level ? level->GetMaxProgressCount() : 0;
    m["reached_score"] = level ? level->GetCurrProgressCount() : 0;
    m["hearts_count"] = level ? level->Life() : 0;
    int64_t secs = (DateTimeExtension::GetGameNow() - StartLevelDateTime).TotalSecondsWhole();
    // The clock may have been set back since the start, so a negative time is reported as 0.
    m["time_in_level"] = std::max<int64_t>(secs, 0);
    out["gameplay_data"] = m;
}

void GameplayManager::FillAddiItemsData(AddiData* addiData) {
    AddiData scratch;
    AddiData& out = addiData ? *addiData : scratch;
    Level* level = CurrentLevel();
    int total = level ? static_cast<int>(level->GetCriminalSlots().size()) : 0;
    int closed = level ? static_cast<int>(level->GetClosedCriminalSlots().size()) : 0;
    AddiData m;
    m["total_items"] = total;
    // Found criminals are those no longer closed: 5 in the level with 2 closed gives 3.
    m["collected_items"] = std::max(total - closed, 0);
    out["items_data"] = m;
}

void GameplayManager::FillAddiFailReasonData(AddiData* addiData) {
    if (addiData) (*addiData)["fail_reason"] = std::string("life_depleted");
}

void GameplayManager::FillAddiBoostersData(AddiData* addiData) {
    if (!addiData) return;
    AddiData m;
    m["hints_used"] = SpentAmount(GameItemType::Hint);
    (*addiData)["boosters_data"] = m;
}

void GameplayManager::FillAddiMonetizationData(AddiData* addiData) {
    if (!addiData) return;
    AddiData m;
    // Watched videos are counted as spent items of the Ads type.
    m["rv_watched"] = SpentAmount(GameItemType::Ads);
    (*addiData)["monetization_data"] = m;
}

// ---- the state board ----

namespace {

// Health as its display shows it (one decimal), in tenths; never negative, NaN as none.
int64_t Tenths(float value) { return value > 0 ? std::llround(std::min(value, 1e9f) * 10.f) : 0; }
// Time as the countdown shows it: whole seconds, rounded down.
int64_t WholeSeconds(float value) { return value > 0 ? static_cast<int64_t>(std::min(value, 1e9f)) : 0; }

} // namespace

// Fills in the meter of the group's own rule. Fields left at their defaults count as absent when
// negative, and PublishState then leaves out their entry.
GameplayManager::Meters GameplayManager::ReadMeters() const {
    Meters m;
    const AbGroup g = FirstGroup();
    if (const HealthManager* h = healthManager.Get(); h && g == AbGroup::B) {
        m.healthTenths = Tenths(h->CurrentHP());
        m.maxHealthTenths = Tenths(h->maxHp);
    }
    if (const CountDownManager* c = countDownManager.Get(); c && IsCountdownGroup(g)) {
        m.secondsLeft = WholeSeconds(c->currentTime);
        m.seconds = WholeSeconds(c->countDownTime);
    }
    return m;
}

void GameplayManager::LateUpdate() {
    // Health and time change without an event, so they are compared every frame, but in the
    // rounded form the player sees. Health going from 72.34 to 72.31 is 723 both times and
    // publishes nothing.
    if (ReadMeters() != publishedMeters_) PublishState();
}

void GameplayManager::PublishState() const {
    Level* level = CurrentLevel();
    eng::Json j = eng::Json::object();
    j["level"] = level ? level->gameObject().name() : "";
    j["levelNumber"] = _levelNumber;
    j["openMode"] = _isOpenMode;
    GameplayInputManager* in = _inputManager.Get();
    j["inputEnabled"] = in && in->IsInputEnabled();
    j["life"] = level ? level->Life() : 0;
    j["chancesUsed"] = level ? IntExtension::LifeToChances(level->Life()) : 0;
    // Empty while the level is running or when there is none.
    j["completed"] = !level || !level->IsCompleted() ? "" : (level->IsWin() ? "win" : "lose");
    // Must be refreshed on every publish, since LateUpdate compares against it and would otherwise
    // publish again each frame.
    publishedMeters_ = ReadMeters();
    if (publishedMeters_.healthTenths >= 0)
        j["health"] = {{"current", static_cast<double>(publishedMeters_.healthTenths) / 10},
                       {"max", static_cast<double>(publishedMeters_.maxHealthTenths) / 10}};
    if (publishedMeters_.secondsLeft >= 0)
        j["countdown"] = {{"secondsLeft", publishedMeters_.secondsLeft}, {"seconds", publishedMeters_.seconds}};
    eng::Json slots = eng::Json::array();
    // Without a level the list is published empty, so slots of an earlier level do not linger on
    // the board.
    if (level)
        for (SlotMono* s : level->Slots())
            slots.push_back({{"id", s->SlotId()}, {"path", s->gameObject().name()}, {"state", StateName(s->SlotState())}});
    j["slots"] = slots;
    eng::StateBoard::Set(this, "gameplay", j);
}
