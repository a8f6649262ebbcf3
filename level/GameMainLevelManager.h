#pragma once
// Main-level progression: the main-level number (the next main level to
// play, at least 1), kept in the core player record and saved at each change;
// level numbers to templates through the remote and the local level orders;
// and the tuning of main levels (menu, witnesses, double reward, adverts,
// hints, win rewards). A component of the game manager; its values are the
// template "GameMainLevelManager".
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/CoinRVPayOption.h"
#include "core/GameItem.h"
#include "engine/core/Component.h"
#include "engine/core/Json.h"
#include "level/MainLevelOrder.h"
#include "level/WitnessViewType.h"

class Level;
class LevelTemplate;

class GameMainLevelManager : public eng::Component {
public:
    static constexpr std::string_view PrefKeyLevelNumber = "PrefKey_LevelNumber";

    struct Values {
        // The level templates (file names under assets/levels/) lookups may find.
        std::vector<std::string> _levelPrefabs;
        MainLevelOrder RemoteLevelOrder;
        MainLevelOrder _localLevelOrder;
        int32_t _returnMenuMinLevel = 4;
        bool IsOpenMoreOnRetry = false;
        int32_t SlotRewardMinLevel = 5;
        int32_t SlotCoinReward = 2;
        float SlotRewardWeight = 9.5f;
        bool WitnessActiveFlag = false;
        ::WitnessViewType WitnessViewType = ::WitnessViewType::UI;
        int32_t WitnessMinLevel = 7;
        float WitnessSlotMultiplier = 8;
        int32_t WitnessMaxCount = 10;
        CoinRVPayOption WitnessAskPayOption;
        bool DoubleWinActiveFlag = true;
        int32_t DoubleWinMinLevel = 5;
        int32_t IntAdMinLevel = 5;
        int32_t HintUnlockLevel = 7;
        CoinRVPayOption HintPayOption;
        CoinRVPayOption RevivePayOption;
        int32_t ShowStoreReviewLevel = 7;
        int32_t _winHardRewardCoin = 60;
        int32_t _winNonHardRewardCoin = 20;
        std::vector<int32_t> _winRewardHammers;
        void Read(eng::JsonReader& r);
    };
    void ApplyValues(const Values& values);

    int32_t LevelNumber() const { return _levelNumber; }
    int32_t ReturnMenuMinLevel() const { return _returnMenuMinLevel; }
    const std::vector<std::string>& LevelPrefabs() const { return _levelPrefabs; }
    const MainLevelOrder& LocalLevelOrder() const { return _localLevelOrder; }

    MainLevelOrder RemoteLevelOrder;
    bool IsOpenMoreOnRetry = false;
    int32_t SlotRewardMinLevel = 5;
    int32_t SlotCoinReward = 2;
    float SlotRewardWeight = 9.5f;
    bool WitnessActiveFlag = false;
    ::WitnessViewType WitnessViewType = ::WitnessViewType::UI;
    int32_t WitnessMinLevel = 7;
    float WitnessSlotMultiplier = 8;
    int32_t WitnessMaxCount = 10;
    CoinRVPayOption WitnessAskPayOption;
    bool DoubleWinActiveFlag = true;
    int32_t DoubleWinMinLevel = 5;
    int32_t IntAdMinLevel = 5;
    int32_t HintUnlockLevel = 7;
    CoinRVPayOption HintPayOption;
    CoinRVPayOption RevivePayOption;
    int32_t ShowStoreReviewLevel = 7;
    std::string LevelName;

    // Takes the number from the core record, migrating the older stored key
    // (deleted only once the migrated number is saved), and reads the lists.
    void Initialize();
    // Below 2 becomes 1; the core record takes it and is saved.
    void SetLevelNumber(int32_t levelNumber);
    void AddLevelNumber(int32_t delta);
    // The remote orders' template for the number, else the local orders'; null when neither has one.
    std::shared_ptr<const LevelTemplate> GetLevelPrefab(int32_t levelNumber);
    // A template of the list by its exact name, loaded once (misses are remembered too).
    std::shared_ptr<const LevelTemplate> GetLevelPrefab(std::string_view levelName);
    bool CanGoToMenu() const { return CanGoToMenu(_levelNumber); }
    bool CanGoToMenu(int32_t levelNumber) const { return levelNumber >= _returnMenuMinLevel; }
    // min(WitnessMaxCount, ceil(count / WitnessSlotMultiplier)); none for a
    // multiplier of 0 or less.
    int32_t GetWitnessCount(int32_t count) const;
    // One rewarded video when the witness option pays by video or not by coins, else its coin price.
    GameItem GetWitnessCost() const;
    const CoinRVPayOption& GetBoosterPayOption(GameItemType type) const;
    // Coins (hard or not), hammers by level number, and piggy-bank coins
    // while a piggy cycle runs. An empty hammer list gives no hammers.
    GameItemList GetLevelReward(const Level* level, int32_t levelNumber, bool forceHard) const;

    void SetReturnMenuMinLevel(int32_t level) { _returnMenuMinLevel = level; }
    void SetIsOpenMoreOnRetry(bool value) { IsOpenMoreOnRetry = value; }
    void SetIntAdMinLevelNumber(int32_t level) { IntAdMinLevel = level; }
    void SetWitnessActive(bool value) { WitnessActiveFlag = value; }
    void SetWitnessViewType(::WitnessViewType type) { WitnessViewType = type; }
    void SetWitnessMinLevel(int32_t level) { WitnessMinLevel = level; }
    void SetWitnessCapPerLevel(int32_t cap) { WitnessMaxCount = cap; }
    void SetDoubleWinActive(bool value) { DoubleWinActiveFlag = value; }
    void SetDoubleWinMinLevel(int32_t level) { DoubleWinMinLevel = level; }
    void SetWinHardRewardCoin(int32_t coins) { _winHardRewardCoin = coins; }
    void SetWinNonHardRewardCoin(int32_t coins) { _winNonHardRewardCoin = coins; }
    void SetWinRewardHammers(const std::vector<int32_t>& hammers) { _winRewardHammers = hammers; }
    void SetLevelName(std::string name) { LevelName = std::move(name); }

private:
    int32_t _levelNumber = 1;
    std::vector<std::string> _levelPrefabs;
    MainLevelOrder _localLevelOrder;
    int32_t _returnMenuMinLevel = 4;
    int32_t _winHardRewardCoin = 60;
    int32_t _winNonHardRewardCoin = 20;
    std::vector<int32_t> _winRewardHammers;
    std::map<std::string, std::shared_ptr<const LevelTemplate>, std::less<>> prefabCache_;
};
