#pragma once
// The options the debug console lists, by category. They reach into the
// feature managers directly and bypass every rule of play; properties read
// and write the live value, actions run at once.
#include <vector>

#include "game/debug/DebugOption.h"

class Level;

class DebugConsoleOptions {
public:
    // In category order, then in the order below within each category.
    static std::vector<DebugOption> List();

    // "Balancy"
    static void Reset();
    static float CheatHourOffset();
    static void SetCheatHourOffset(float hours);
    static void LogBalancyUserID();
    static void LogBalancyActiveExperiment();
    // "DailyChallenge"
    static void UnlockAllDailyChallenges();
    static void ResetUnlockPopupShownFlag();
    // "Energy"
    static bool IsEnergyActive();
    static void SetIsEnergyActive(bool on);
    static void AddEnergy();
    static void ReduceEnergy();
    static void Add1MinuteRefillCooldown();
    static void Reduce1MinuteRefillCooldown();
    // "Gameplay"
    static void WinCurrentLevel();
    static void LoseCurrentLevel();
    static bool IsWinWhenCriminalsFound();
    static void SetIsWinWhenCriminalsFound(bool on);
    // "Inventory"
    static float Coin();
    static void SetCoin(float amount);
    static float Hammer();
    static void SetHammer(float amount);
    static float Hint();
    static void SetHint(float amount);
    // "Main Levels"
    static float LevelNumber();
    static void SetLevelNumber(float number);
    static float ReturnMenuMinLevel();
    static void SetReturnMenuMinLevel(float level);
    // "Scenes"
    static void GoToMenu();
    static void GoToGameplay();
    static void TestMainClues();
    static void TestDailyChallengeClues();
    static void TestStoryClues();
    // "Town (ONLY WORKS IN MENU)"
    static float TownStar();
    static void SetTownStar(float stars);
    static void UnlockAllTowns();
    // "Witness"
    static bool WitnessActiveFlag();
    static void SetWitnessActiveFlag(bool on);
    static int WitnessViewType();
    static void SetWitnessViewType(int type);

private:
    static void GoToScene(const char* sceneName);
    // The current level of the scene's gameplay manager; logs when there is none.
    static Level* GetGameplayLevel();
};
