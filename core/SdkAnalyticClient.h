/*
 * Declares the typed event methods that answer BaseAnalyticClient's interface, so callers can hold
 * the base type and need not know which client receives an event. Each event method takes its
 * facts as typed arguments, ends with an AddiData reference for extra fields, and returns nothing,
 * so a caller gets no word on the outcome. The public statics at the end yield text for level
 * names, modes and item types without needing an instance.
 */
#pragma once
// Forwards the typed events to the analytics SDK.
#include "core/BaseAnalyticClient.h"

// Each method marked override must match the base signature exactly; changing a parameter type on
// one side alone stops the build instead of quietly adding an overload.
class SdkAnalyticClient : public BaseAnalyticClient {
public:
    void Initialize() override;
    bool IsInitialized() override;
    void LevelStart(GameplayMode mode, AnlText levelName, int attemptNum, const AddiData& addiData) override;
    // An empty score means none was given, which differs from a score of 0, so test has_value()
    // rather than the number. LevelComplete and LevelFail follow the same rule.
    void LevelStep(GameplayMode mode, AnlText levelName, int attemptNum, std::optional<int> score,
                   const AddiData& addiData) override;
    void LevelComplete(GameplayMode mode, AnlText levelName, int attemptNum, AnlItems rewards, std::optional<int> score,
                       const AddiData& addiData) override;
    void LevelFail(GameplayMode mode, AnlText levelName, int attemptNum, std::optional<int> score,
                   const AddiData& addiData) override;
    void DoubleLevelReward(GameplayMode mode, AnlText levelName, int attemptNum, const AddiData& addiData) override;
    void UseBooster(GameplayMode mode, AnlText levelName, int attemptNum, GameItemPtr booster,
                    const AddiData& addiData) override;
    void BuyBooster(GameplayMode mode, AnlText levelName, int attemptNum, GameItemPtr booster, GameItemPtr buyCost,
                    const AddiData& addiData) override;
    void UseRevive(GameplayMode mode, AnlText levelName, int attemptNum, GameItemPtr cost, const AddiData& addiData) override;
    void ShowWitness(GameplayMode mode, AnlText levelName, int attemptNum, const AddiData& addiData) override;
    void UseWitness(GameplayMode mode, AnlText levelName, int attemptNum, GameItemPtr itemCost,
                    const AddiData& addiData) override;
    // Carries no attempt number, unlike LevelStart and LevelFail.
    void LevelWrongAnswer(GameplayMode mode, AnlText levelName, const std::vector<std::string>& slotIds,
                          const AddiData& addiData) override;
    void StartTown(AnlText townId, int townNumber, const AddiData& addiData) override;
    // isTutorial has three states. Testing the optional itself asks whether a value was given, so
    // one holding false still counts as true in a condition.
    void ProgressTown(AnlText townId, int townNumber, int builtCount, std::optional<bool> isTutorial,
                      const AddiData& addiData) override;
    void CompleteTown(AnlText townId, int townNumber, int builtCount, const AddiData& addiData) override;
    void AddTownPerson(AnlText townId, int townNumber, int personNumber, AnlItems itemsCost,
                       const AddiData& addiData) override;
    // model is a raw pointer, so the signature admits null, unlike the addiData reference.
    void PickBuildingModel(AnlText townId, int townNumber, AnlText buildingId, const BuildingModelConfig* model,
                           GameItemPtr itemCost, const AddiData& addiData) override;
    void ProgressTownTutorial(int stepNumber, const AddiData& addiData) override;
    void PayPlayStory(GameItemPtr costItem, const AddiData& addiData) override;
    void EnterStoryMenu(const AddiData& addiData) override;
    void UnlockLevelStories(const std::vector<int>& storyNums, const AddiData& addiData) override;
    void TrackCompleteStoryCount(int count, const AddiData& addiData) override;
    void PayPlayDailyChallenge(GameItemPtr costItem, const AddiData& addiData) override;
    void ClaimDailyChallengeChest(DateTime date, int chestIndex, AnlItems rewards, const AddiData& addiData) override;
    void TrackCompleteDailyChallengeCount(int count, const AddiData& addiData) override;
    // Both amounts are plain ints, so swapped arguments still compile: a refill from 2 to 5 passes
    // 2 first.
    void RefillEnergy(int refillFrom, int refillTo, GameItemPtr itemCost, const AddiData& addiData) override;
    void UseEnergy(GameplayMode mode, AnlText levelNum, int attemptNum, int toValue, const AddiData& addiData) override;
    void QuitWithDepletedEnergy(const AddiData& addiData) override;
    void WatchInt(AnlText placement, const AddiData& addiData) override;
    void WatchRV(AnlText placement, const AddiData& addiData) override;
    void IAPInitialize(const AddiData& addiData) override;
    void IAPInitializeSuccess(const AddiData& addiData) override;
    void IAPInitializeFail(AnlText reason, const AddiData& addiData) override;
    // itemPrice is single precision: 4.99 is held as roughly 4.98999977, so exact comparison with
    // a double fails.
    void IAPPurchase(AnlText purchaseName, AnlText productId, AnlText itemCurrency, float itemPrice,
                     AnlText transactionId, const AddiData& addiData) override;
    void IAPFail(AnlText productId, const AddiData& addiData) override;

    // The store name sent with purchases: the running platform's name.
    static inline std::string RunningPlatform = "LinuxPlayer";

    // The level name as a whole number (0 when it is none), at least two digits.
    static std::string LevelNumber(const std::string& levelName);
    static std::string ModeName(GameplayMode mode);
    static std::string TypeName(GameItemType type);
};
