/*
 * Keeps the signatures of the typed analytics events in one macro table, so that code which needs
 * a method for each event can generate it instead of repeating the list. The user passes in a
 * macro of three arguments, and the table applies it to each row. AnalyticManager does this to
 * build methods that loop over its clients and call the method of the same name on each client
 * that resolves. A changed row therefore changes the manager's method and the call it makes
 * together, and the client type must offer a matching method or the manager stops compiling.
 */
#pragma once
// The typed analytics events, in slot order: X(name, (parameters), (argument names)).
// Initialize, IsInitialized and TrackAdRevenue (which the manager does not forward) are declared by hand.
#include <optional>
#include <string>
#include <vector>

#include "core/DateTime.h"
#include "core/GameItem.h"
#include "core/GameplayMode.h"
#include "core/IAnalyticsExtraDataProvider.h"

// Declaring the name is enough here because PickBuildingModel passes the model by pointer. Code
// that reads the model's fields has to include its full definition itself.
class BuildingModelConfig;

using AnlText = const std::string&;
using AnlItems = const GameItemList&;

// Both lists keep their own parentheses, since bare commas would split them into extra macro
// arguments. In AnalyticManager the IAPFail row becomes a method taking (productId, addiData) that
// calls client->IAPFail(productId, addiData). Argument names must repeat the parameters in order:
// swapping two of the same type, such as uiName and uiAction, still compiles and sends wrong data.
// AnlText, AnlItems and AddiData arrive as references, so a client that keeps them past the call
// must copy them. An empty optional score differs from a score of 0. A // comment inside the table
// would swallow the rows after it, because backslashes join the lines first.
#define CASETOWN_ANALYTICS_EVENTS(X)                                                                                  \
    X(TrackABTest, (AnlText experimentName, AnlText experimentCohort), (experimentName, experimentCohort))                   \
    X(LevelStart, (GameplayMode mode, AnlText levelName, int attemptNum, const AddiData& addiData),                      \
      (mode, levelName, attemptNum, addiData))                                                                        \
    X(LevelStep, (GameplayMode mode, AnlText levelName, int attemptNum, std::optional<int> score, const AddiData& addiData), \
      (mode, levelName, attemptNum, score, addiData))                                                                 \
    X(LevelComplete,                                                                                                  \
      (GameplayMode mode, AnlText levelName, int attemptNum, AnlItems rewards, std::optional<int> score,                     \
       const AddiData& addiData),                                                                                     \
      (mode, levelName, attemptNum, rewards, score, addiData))                                                        \
    X(LevelFail, (GameplayMode mode, AnlText levelName, int attemptNum, std::optional<int> score, const AddiData& addiData), \
      (mode, levelName, attemptNum, score, addiData))                                                                 \
    X(LevelAbandoned,                                                                                                 \
      (GameplayMode mode, AnlText levelName, int attemptNum, std::optional<int> score, const AddiData& addiData),         \
      (mode, levelName, attemptNum, score, addiData))                                                                 \
    X(DoubleLevelReward, (GameplayMode mode, AnlText levelName, int attemptNum, const AddiData& addiData),               \
      (mode, levelName, attemptNum, addiData))                                                                        \
    X(UseBooster, (GameplayMode mode, AnlText levelName, int attemptNum, GameItemPtr booster, const AddiData& addiData), \
      (mode, levelName, attemptNum, booster, addiData))                                                               \
    X(BuyBooster,                                                                                                     \
      (GameplayMode mode, AnlText levelName, int attemptNum, GameItemPtr booster, GameItemPtr buyCost,                   \
       const AddiData& addiData),                                                                                     \
      (mode, levelName, attemptNum, booster, buyCost, addiData))                                                      \
    X(UseRevive, (GameplayMode mode, AnlText levelName, int attemptNum, GameItemPtr cost, const AddiData& addiData),     \
      (mode, levelName, attemptNum, cost, addiData))                                                                  \
    X(ShowWitness, (GameplayMode mode, AnlText levelName, int attemptNum, const AddiData& addiData),                     \
      (mode, levelName, attemptNum, addiData))                                                                        \
    X(UseWitness, (GameplayMode mode, AnlText levelName, int attemptNum, GameItemPtr itemCost, const AddiData& addiData), \
      (mode, levelName, attemptNum, itemCost, addiData))                                                              \
    X(LevelWrongAnswer,                                                                                               \
      (GameplayMode mode, AnlText levelName, const std::vector<std::string>& slotIds, const AddiData& addiData),         \
      (mode, levelName, slotIds, addiData))                                                                           \
    X(StartTown, (AnlText townId, int townNumber, const AddiData& addiData), (townId, townNumber, addiData))              \
    X(ProgressTown,                                                                                                   \
      (AnlText townId, int townNumber, int builtCount, std::optional<bool> isTutorial, const AddiData& addiData),        \
      (townId, townNumber, builtCount, isTutorial, addiData))                                                         \
    X(CompleteTown, (AnlText townId, int townNumber, int builtCount, const AddiData& addiData),                          \
      (townId, townNumber, builtCount, addiData))                                                                     \
    X(AddTownPerson, (AnlText townId, int townNumber, int personNumber, AnlItems itemsCost, const AddiData& addiData),      \
      (townId, townNumber, personNumber, itemsCost, addiData))                                                        \
    X(PickBuildingModel,                                                                                              \
      (AnlText townId, int townNumber, AnlText buildingId, const BuildingModelConfig* model, GameItemPtr itemCost,           \
       const AddiData& addiData),                                                                                     \
      (townId, townNumber, buildingId, model, itemCost, addiData))                                                    \
    X(ProgressTownTutorial, (int stepNumber, const AddiData& addiData), (stepNumber, addiData))                      \
    X(PayPlayStory, (GameItemPtr costItem, const AddiData& addiData), (costItem, addiData))                          \
    X(EnterStoryMenu, (const AddiData& addiData), (addiData))                                                        \
    X(UnlockLevelStories, (const std::vector<int>& storyNums, const AddiData& addiData), (storyNums, addiData))      \
    X(TrackCompleteStoryCount, (int count, const AddiData& addiData), (count, addiData))                             \
    X(PayPlayDailyChallenge, (GameItemPtr costItem, const AddiData& addiData), (costItem, addiData))                 \
    X(ClaimDailyChallengeChest, (DateTime date, int chestIndex, AnlItems rewards, const AddiData& addiData),            \
      (date, chestIndex, rewards, addiData))                                                                          \
    X(TrackCompleteDailyChallengeCount, (int count, const AddiData& addiData), (count, addiData))                    \
    X(RefillEnergy, (int refillFrom, int refillTo, GameItemPtr itemCost, const AddiData& addiData),                  \
      (refillFrom, refillTo, itemCost, addiData))                                                                     \
    X(UseEnergy, (GameplayMode mode, AnlText levelNum, int attemptNum, int toValue, const AddiData& addiData),           \
      (mode, levelNum, attemptNum, toValue, addiData))                                                                \
    X(QuitWithDepletedEnergy, (const AddiData& addiData), (addiData))                                                \
    X(WatchInt, (AnlText placement, const AddiData& addiData), (placement, addiData))                                    \
    X(TrackIntWatchCount, (int watchCount, const AddiData& addiData), (watchCount, addiData))                        \
    X(WatchRV, (AnlText placement, const AddiData& addiData), (placement, addiData))                                     \
    X(ReceiveRVReward, (AnlText placement, AnlItems rewards, const AddiData& addiData), (placement, rewards, addiData))      \
    X(TrackRVWatchCount, (int watchCount, const AddiData& addiData), (watchCount, addiData))                         \
    X(IAPInitialize, (const AddiData& addiData), (addiData))                                                         \
    X(IAPInitializeSuccess, (const AddiData& addiData), (addiData))                                                  \
    X(IAPInitializeFail, (AnlText reason, const AddiData& addiData), (reason, addiData))                                 \
    X(IAPPurchase,                                                                                                    \
      (AnlText purchaseName, AnlText productId, AnlText itemCurrency, float itemPrice, AnlText transactionId,                        \
       const AddiData& addiData),                                                                                     \
      (purchaseName, productId, itemCurrency, itemPrice, transactionId, addiData))                                    \
    X(IAPFail, (AnlText productId, const AddiData& addiData), (productId, addiData))                                     \
    X(UIInteract, (AnlText uiName, AnlText uiAction, AnlText uiType, AnlText uiLocation, const AddiData& addiData),                  \
      (uiName, uiAction, uiType, uiLocation, addiData))
