/*
 * Builds the table of options the console draws and implements the functions behind them. List
 * ties each category and name to plain function pointers; when one is called it looks up the
 * GameManager, one of its managers, the live-ops service or a DebugTools target at that moment, so
 * no result is kept between calls. When the lookup finds nothing, getters give zero, false or the
 * UI view type, and setters do nothing. Numbers cross the console as floats, and ToInt rounds them
 * where a manager takes integers.
 */
#include "game/debug/DebugConsoleOptions.h"

#include <cmath>
#include <string>

#include "core/GameConstants.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "features/daily_challenge/GameDailyChallengeManager.h"
#include "features/energy/GameEnergyManager.h"
#include "game/BalancyManager.h"
#include "game/GameManager.h"
#include "game/debug/TestCluesInitHandler.h"
#include "level/GameMainLevelManager.h"
#include "level/Level.h"
#include "liveops/DebugService.h"
#include "liveops/LiveOpsSystem.h"
#include "services/GameInventoryManager.h"
#include "services/debug/DebugTools.h"
#include "town/GameTownManager.h"

namespace {

GameManager* GM() { return GameManager::Instance(); }

// Follows a member pointer to one of GameManager's references and does both null checks in one
// place: null comes back when there is no GameManager and also when its reference is empty. T is
// deduced from the member, so Held(&GameManager::EnergyManager) gives a pointer of that manager's
// own type.
template <class T>
T* Held(eng::Ref<T> GameManager::*member) {
    GameManager* gm = GM();
    return gm ? (gm->*member).Get() : nullptr;
}

// Turns a std::exception thrown by the lookup into null, so that callers test a pointer instead of
// each needing a try block.
DebugService* LiveOpsDebug() {
    try {
        return LiveOpsSystem::Get<DebugService>();
    } catch (const std::exception&) {
        return nullptr;
    }
}

// Rounds to the nearest integer with halves away from zero: 2.5 gives 3 and -2.5 gives -3. The
// clamp to two billion either way comes before the conversion, because converting a value outside
// the integer's range has no dependable result; 5e9 therefore gives 2000000000, which still fits
// in int32_t.
int32_t ToInt(float v) {
    // Must come before the clamp: fmin and fmax ignore a NaN argument and return the other one, so
    // NaN would turn into two billion instead of 0.
    if (!std::isfinite(v)) return 0;
    return static_cast<int32_t>(std::lround(std::fmax(std::fmin(v, 2.0e9f), -2.0e9f)));
}

// Zero stands both for an empty stock and for a missing inventory manager.
float Amount(GameItemType type) {
    auto* inv = Held(&GameManager::InventoryManager);
    return inv ? static_cast<float>(inv->GetItemQuantity(type)) : 0;
}

// The amount goes through ToInt, so 12.6 reaches SetItem as 13.
void SetAmount(GameItemType type, float amount) {
    if (auto* inv = Held(&GameManager::InventoryManager)) inv->SetItem(type, ToInt(amount));
}

// An empty display makes DebugOption::Label fall back to the name. A different display changes
// just the shown text; the name remains what rows are looked up by.
DebugOption Action(const char* category, const char* name, void (*fn)(), const char* display = "") {
    DebugOption o;
    o.category = category;
    o.name = name;
    o.displayName = display;
    o.kind = DebugOption::Kind::Action;
    o.action = fn;
    return o;
}

// The display name stays empty, so the row shows its name. Getter and setter are separate, so a
// value the setter rounds is shown as stored once the console reads it again.
DebugOption Number(const char* category, const char* name, float (*get)(), void (*set)(float)) {
    DebugOption o;
    o.category = category;
    o.name = name;
    o.kind = DebugOption::Kind::Number;
    o.getNumber = get;
    o.setNumber = set;
    return o;
}

DebugOption Switch(const char* category, const char* name, bool (*get)(), void (*set)(bool)) {
    DebugOption o;
    o.category = category;
    o.name = name;
    o.kind = DebugOption::Kind::Switch;
    o.getSwitch = get;
    o.setSwitch = set;
    return o;
}

// Gives the filler rows a real function to call, so their action pointer is not null.
void Nothing() {}

} // namespace

// Builds a new vector on each call. The order of the entries is the order of the result, since
// nothing is sorted here, so a new option belongs next to the others of its category.
std::vector<DebugOption> DebugConsoleOptions::List() {
    using O = DebugConsoleOptions;
    // ButtonOf, FieldOf and ValueTextOf of the console take a name without a category, so names
    // have to be unique across the whole list, not just within one category.
    std::vector<DebugOption> list = {
        Action("Balancy", "Reset", &O::Reset),
        Number("Balancy", "CheatHourOffset", &O::CheatHourOffset, &O::SetCheatHourOffset),
        Action("Balancy", "LogBalancyUserID", &O::LogBalancyUserID, "LogUserID"),
        Action("Balancy", "LogBalancyActiveExperiment", &O::LogBalancyActiveExperiment, "LogActiveExperiment"),
        Action("DailyChallenge", "UnlockAllDailyChallenges", &O::UnlockAllDailyChallenges),
        Action("DailyChallenge", "ResetUnlockPopupShownFlag", &O::ResetUnlockPopupShownFlag),
        Switch("Energy", "IsEnergyActive", &O::IsEnergyActive, &O::SetIsEnergyActive),
        Action("Energy", "AddEnergy", &O::AddEnergy),
        Action("Energy", "ReduceEnergy", &O::ReduceEnergy),
        Action("Energy", "Add1MinuteRefillCooldown", &O::Add1MinuteRefillCooldown),
        Action("Energy", "Reduce1MinuteRefillCooldown", &O::Reduce1MinuteRefillCooldown),
        Action("Gameplay", "WinCurrentLevel", &O::WinCurrentLevel),
        Action("Gameplay", "LoseCurrentLevel", &O::LoseCurrentLevel),
        Switch("Gameplay", "IsWinWhenCriminalsFound", &O::IsWinWhenCriminalsFound, &O::SetIsWinWhenCriminalsFound),
        Number("Inventory", "Coin", &O::Coin, &O::SetCoin),
        Number("Inventory", "Hammer", &O::Hammer, &O::SetHammer),
        Number("Inventory", "Hint", &O::Hint, &O::SetHint),
        Number("Main Levels", "LevelNumber", &O::LevelNumber, &O::SetLevelNumber),
        Number("Main Levels", "ReturnMenuMinLevel", &O::ReturnMenuMinLevel, &O::SetReturnMenuMinLevel),
        Action("Scenes", "GoToMenu", &O::GoToMenu),
        Action("Scenes", "GoToGameplay", &O::GoToGameplay),
        Action("Scenes", "TestMainClues", &O::TestMainClues),
        Action("Scenes", "TestDailyChallengeClues", &O::TestDailyChallengeClues),
        Action("Scenes", "TestStoryClues", &O::TestStoryClues),
        Number("Town (ONLY WORKS IN MENU)", "TownStar", &O::TownStar, &O::SetTownStar),
        Action("Town (ONLY WORKS IN MENU)", "UnlockAllTowns", &O::UnlockAllTowns),
        Switch("Witness", "WitnessActiveFlag", &O::WitnessActiveFlag, &O::SetWitnessActiveFlag),
    };
    // Filled in by hand, as the helpers above cover the other three kinds but not a choice.
    DebugOption witnessType;
    witnessType.category = "Witness";
    witnessType.name = "WitnessViewType";
    witnessType.kind = DebugOption::Kind::Choice;
    // Each label carries the enumerator's integer, which SetWitnessViewType casts back. The
    // leading :: is needed because inside this class the plain name WitnessViewType means the
    // static method, not the enum.
    witnessType.choices = {{"UI", static_cast<int>(::WitnessViewType::UI)}, {"Card", static_cast<int>(::WitnessViewType::Card)}};
    witnessType.getChoice = &O::WitnessViewType;
    witnessType.setChoice = &O::SetWitnessViewType;
    // Appended right after the table, whose last entry is also in "Witness", and before the
    // fillers, so the category stays in one piece.
    list.push_back(witnessType);
    static const char* const kFillers[] = {"DummyFiller1", "DummyFiller2", "DummyFiller3", "DummyFiller4",
                                           "DummyFiller5", "DummyFiller6", "DummyFiller7", "DummyFiller8"};
    for (const char* f : kFillers) list.push_back(Action("ZZZ-Dummy", f, &Nothing));
    return list;
}

void DebugConsoleOptions::Reset() {
    if (auto* b = Held(&GameManager::BalancyManager)) b->ResetProfile();
}

float DebugConsoleOptions::CheatHourOffset() {
    auto* d = LiveOpsDebug();
    return d ? d->CheatHoursOffset() : 0;
}

// The hours are passed on as a float without ToInt, so 1.5 stays an hour and a half.
void DebugConsoleOptions::SetCheatHourOffset(float hours) {
    if (auto* d = LiveOpsDebug()) d->SetCheatHoursOffset(hours);
}

// Without a live-ops service the line says "Not initialized", so a press still leaves a trace in
// the log.
void DebugConsoleOptions::LogBalancyUserID() {
    auto* d = LiveOpsDebug();
    eng::Log::Info("BALANCY USER ID: " + (d ? d->GetUserID() : std::string("Not initialized")));
}

void DebugConsoleOptions::LogBalancyActiveExperiment() {
    auto* d = LiveOpsDebug();
    eng::Log::Info("BALANCY ACTIVE EXPERIMENTS: " + (d ? d->GetActiveExperiments() : std::string("Not initialized")));
}

void DebugConsoleOptions::UnlockAllDailyChallenges() {
    if (auto* dc = Held(&GameManager::DailyChallengeManager)) dc->SetAllPasses(true);
}

void DebugConsoleOptions::ResetUnlockPopupShownFlag() {
    if (auto* dc = Held(&GameManager::DailyChallengeManager)) dc->SetUnlockPopupShown(false);
}

bool DebugConsoleOptions::IsEnergyActive() {
    auto* e = Held(&GameManager::EnergyManager);
    return e && e->IsSystemActive;
}

// Goes through the manager's setter, although the getter reads the member directly, so the manager
// handles the change itself.
void DebugConsoleOptions::SetIsEnergyActive(bool on) {
    if (auto* e = Held(&GameManager::EnergyManager)) e->SetIsSystemActive(on);
}

void DebugConsoleOptions::AddEnergy() {
    if (auto* e = Held(&GameManager::EnergyManager)) e->AddCurrEnergy(1);
}

void DebugConsoleOptions::ReduceEnergy() {
    if (auto* e = Held(&GameManager::EnergyManager)) e->UseEnergy(1);
}

// Moves the start of the refill instead of a remaining time: 60 seconds later at the start means a
// wait that ends a minute later.
void DebugConsoleOptions::Add1MinuteRefillCooldown() {
    if (auto* e = Held(&GameManager::EnergyManager)) {
        e->EnergyData.AddRefillStartEpoch(60);
        // AddRefillStartEpoch is called on the data object, not on the manager, so the manager has
        // to be told to save afterwards.
        e->SaveCurrentValues();
    }
}

// The same shift the other way: the start moves 60 seconds into the past, so one more minute of
// the wait counts as over.
void DebugConsoleOptions::Reduce1MinuteRefillCooldown() {
    if (auto* e = Held(&GameManager::EnergyManager)) {
        e->EnergyData.AddRefillStartEpoch(-60);
        e->SaveCurrentValues();
    }
}

// Null has two causes: no gameplay target, which is logged here, and a target without a current
// level, which is not. Callers therefore test the pointer and add no message of their own.
Level* DebugConsoleOptions::GetGameplayLevel() {
    DebugTools::GameplayTarget* gameplay = DebugTools::Gameplay().Get();
    if (!gameplay) {
        eng::Log::Error("GameplayManager not found! ensure you are in gameplay");
        return nullptr;
    }
    return gameplay->CurrentLevel();
}

// CompleteLevel takes the outcome, true for a win and false for a loss, so this and
// LoseCurrentLevel end the level by the same path.
void DebugConsoleOptions::WinCurrentLevel() {
    if (Level* level = GetGameplayLevel()) level->CompleteLevel(true);
}

void DebugConsoleOptions::LoseCurrentLevel() {
    if (Level* level = GetGameplayLevel()) level->CompleteLevel(false);
}

bool DebugConsoleOptions::IsWinWhenCriminalsFound() {
    GameManager* gm = GM();
    return gm && gm->IsWinWhenCriminalsFound;
}

void DebugConsoleOptions::SetIsWinWhenCriminalsFound(bool on) {
    if (GameManager* gm = GM()) gm->SetIsWinWhenCriminalsFound(on);
}

// The three items share Amount and SetAmount and differ just in the item type. Each still needs
// its own pair of functions, because the plain pointers in DebugOption cannot carry the type
// along.
float DebugConsoleOptions::Coin() { return Amount(GameItemType::Coin); }
void DebugConsoleOptions::SetCoin(float amount) { SetAmount(GameItemType::Coin, amount); }
float DebugConsoleOptions::Hammer() { return Amount(GameItemType::Hammer); }
void DebugConsoleOptions::SetHammer(float amount) { SetAmount(GameItemType::Hammer, amount); }
float DebugConsoleOptions::Hint() { return Amount(GameItemType::Hint); }
void DebugConsoleOptions::SetHint(float amount) { SetAmount(GameItemType::Hint, amount); }

float DebugConsoleOptions::LevelNumber() {
    auto* m = Held(&GameManager::MainLevelManager);
    return m ? static_cast<float>(m->LevelNumber()) : 0;
}

// Sets the number without loading a scene, unlike the skip in SkipLevel; GoToGameplay is the
// separate option for entering the gameplay scene.
void DebugConsoleOptions::SetLevelNumber(float number) {
    if (auto* m = Held(&GameManager::MainLevelManager)) m->SetLevelNumber(ToInt(number));
}

float DebugConsoleOptions::ReturnMenuMinLevel() {
    auto* m = Held(&GameManager::MainLevelManager);
    return m ? static_cast<float>(m->ReturnMenuMinLevel()) : 0;
}

void DebugConsoleOptions::SetReturnMenuMinLevel(float level) {
    if (auto* m = Held(&GameManager::MainLevelManager)) m->SetReturnMenuMinLevel(ToInt(level));
}

// The name must be null-terminated: callers pass data() of a constant, and its length is lost on
// the way.
void DebugConsoleOptions::GoToScene(const char* sceneName) { eng::SceneManager::LoadScene(sceneName); }
void DebugConsoleOptions::GoToMenu() { GoToScene(GameConstants::SceneNameMainMenu.data()); }
void DebugConsoleOptions::GoToGameplay() { GoToScene(GameConstants::SceneNameGameplay.data()); }
void DebugConsoleOptions::TestMainClues() { QORTest::TestCluesInitHandler::StartTest(GameplayMode::Main); }
void DebugConsoleOptions::TestDailyChallengeClues() {
    QORTest::TestCluesInitHandler::StartTest(GameplayMode::DailyChallenge);
}
void DebugConsoleOptions::TestStoryClues() { QORTest::TestCluesInitHandler::StartTest(GameplayMode::Story); }

float DebugConsoleOptions::TownStar() {
    auto* t = Held(&GameManager::TownManager);
    return t ? static_cast<float>(t->TotalTownRating()) : 0;
}

void DebugConsoleOptions::SetTownStar(float stars) {
    if (auto* t = Held(&GameManager::TownManager)) t->SetTotalTownRating(ToInt(stars));
}

// Needs the town target from DebugTools, whereas TownStar goes through GameManager. Without that
// target an error is logged and nothing is unlocked.
void DebugConsoleOptions::UnlockAllTowns() {
    DebugTools::TownTarget* town = DebugTools::Town().Get();
    if (!town) {
        eng::Log::Error("TownManager not found! ensure you are in main menu");
        return;
    }
    town->UnlockAllTowns();
}

bool DebugConsoleOptions::WitnessActiveFlag() {
    auto* m = Held(&GameManager::MainLevelManager);
    return m && m->WitnessActiveFlag;
}

void DebugConsoleOptions::SetWitnessActiveFlag(bool on) {
    if (auto* m = Held(&GameManager::MainLevelManager)) m->SetWitnessActive(on);
}

// The fallback UI is one of the listed choices, so the row has a label to show even without a
// manager.
int DebugConsoleOptions::WitnessViewType() {
    auto* m = Held(&GameManager::MainLevelManager);
    return static_cast<int>(m ? m->WitnessViewType : ::WitnessViewType::UI);
}

// The cast accepts any integer, so the result has to pass JsonEnumValid before it reaches the
// manager. A value that fails is dropped without a message, and the view type stays as it was.
void DebugConsoleOptions::SetWitnessViewType(int type) {
    auto* m = Held(&GameManager::MainLevelManager);
    const auto t = static_cast<::WitnessViewType>(type);
    if (m && JsonEnumValid(t)) m->SetWitnessViewType(t);
}
