#pragma once
// The running GameManager as the floors below see it through their links when
// no stand-in is installed: level play (GameplayLinks) and the menu
// (MainMenuLinks) and the town page (TownLinks). Each reads GameManager.Instance at every call and is null
// while no game manager runs; the game manager hands them over as it wakes.
class IGameplayGameManager;
class IMainMenuGameManager;
class ITownGameManager;

IGameplayGameManager* RunningGameplayGameManager();
IMainMenuGameManager* RunningMainMenuGameManager();
ITownGameManager* RunningTownGameManager();
