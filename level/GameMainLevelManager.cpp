/*
 * Turns the player's level number into what that level needs: its template, the witness count and
 * price, and the reward for winning. The tunable values are read into a Values object and applied
 * in one go, after which Initialize settles the level number against the saved record and starts
 * the two level orders. Template lookups go through a cache that depends on the applied values, so
 * applying new ones empties it. Level numbers set here are at least 1 and are saved at once.
 */
#include "level/GameMainLevelManager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "level/Level.h"
#include "level/LevelTemplate.h"
#include "level/MainLevelLinks.h"

void GameMainLevelManager::Values::Read(eng::JsonReader& r) {
    r.Read("_levelPrefabs", _levelPrefabs);
    r.Read("RemoteLevelOrder", RemoteLevelOrder);
    r.Read("_localLevelOrder", _localLevelOrder);
    r.Read("_returnMenuMinLevel", _returnMenuMinLevel);
    r.Read("IsOpenMoreOnRetry", IsOpenMoreOnRetry);
    r.Read("SlotRewardMinLevel", SlotRewardMinLevel);
    r.Read("SlotCoinReward", SlotCoinReward);
    r.Read("SlotRewardWeight", SlotRewardWeight);
    r.Read("WitnessActiveFlag", WitnessActiveFlag);
    r.Read("WitnessViewType", WitnessViewType);
    r.Read("WitnessMinLevel", WitnessMinLevel);
    r.Read("WitnessSlotMultiplier", WitnessSlotMultiplier);
    r.Read("WitnessMaxCount", WitnessMaxCount);
    r.Read("WitnessAskPayOption", WitnessAskPayOption);
    r.Read("DoubleWinActiveFlag", DoubleWinActiveFlag);
    r.Read("DoubleWinMinLevel", DoubleWinMinLevel);
    r.Read("IntAdMinLevel", IntAdMinLevel);
    r.Read("HintUnlockLevel", HintUnlockLevel);
    r.Read("HintPayOption", HintPayOption);
    r.Read("RevivePayOption", RevivePayOption);
    r.Read("ShowStoreReviewLevel", ShowStoreReviewLevel);
    r.Read("_winHardRewardCoin", _winHardRewardCoin);
    r.Read("_winNonHardRewardCoin", _winNonHardRewardCoin);
    r.Read("_winRewardHammers", _winRewardHammers);
}

void GameMainLevelManager::ApplyValues(const Values& v) {
    _levelPrefabs = v._levelPrefabs;
    RemoteLevelOrder = v.RemoteLevelOrder;
    _localLevelOrder = v._localLevelOrder;
    _returnMenuMinLevel = v._returnMenuMinLevel;
    IsOpenMoreOnRetry = v.IsOpenMoreOnRetry;
    SlotRewardMinLevel = v.SlotRewardMinLevel;
    SlotCoinReward = v.SlotCoinReward;
    SlotRewardWeight = v.SlotRewardWeight;
    WitnessActiveFlag = v.WitnessActiveFlag;
    WitnessViewType = v.WitnessViewType;
    WitnessMinLevel = v.WitnessMinLevel;
    WitnessSlotMultiplier = v.WitnessSlotMultiplier;
    WitnessMaxCount = v.WitnessMaxCount;
    WitnessAskPayOption = v.WitnessAskPayOption;
    DoubleWinActiveFlag = v.DoubleWinActiveFlag;
    DoubleWinMinLevel = v.DoubleWinMinLevel;
    IntAdMinLevel = v.IntAdMinLevel;
    HintUnlockLevel = v.HintUnlockLevel;
    HintPayOption = v.HintPayOption;
    RevivePayOption = v.RevivePayOption;
    ShowStoreReviewLevel = v.ShowStoreReviewLevel;
    _winHardRewardCoin = v._winHardRewardCoin;
    _winNonHardRewardCoin = v._winNonHardRewardCoin;
    _winRewardHammers = v._winRewardHammers;
    // Cached results, misses included, were checked against the old template list and may not hold
    // for the new one.
    prefabCache_.clear();
}

void GameMainLevelManager::Initialize() {
    IPersonalDataLevelNumber& record = MainLevelLinks::PersonalData();
    const std::string legacyKey(PrefKeyLevelNumber);
    const bool legacy = eng::Prefs::HasKey(legacyKey);
    if (legacy) {
        int32_t stored = eng::Prefs::GetInt(legacyKey, 1);
        _levelNumber = stored < 2 ? 1 : stored;
    }
    // The higher number wins, so progress is not lost: an old key with 12 and a record with 9 give
    // 12. The field is then read back so that it matches the record.
    record.SetLevelNumber(std::max(_levelNumber, record.GetLevelNumber()));
    _levelNumber = record.GetLevelNumber();
    if (legacy) {
        // The old key goes only once the number it held is safely in the record.
        if (record.SavePersonalData()) {
            eng::Prefs::DeleteKey(legacyKey);
            eng::Prefs::Save();
        } else {
            eng::Log::Warning("[GameMainLevelManager] the migrated level number was not saved; " + legacyKey +
                              " is kept for the next start");
        }
    }
    RemoteLevelOrder.Initialize();
    _localLevelOrder.Initialize();
}

void GameMainLevelManager::SetLevelNumber(int32_t levelNumber) {
    _levelNumber = levelNumber < 2 ? 1 : levelNumber;
    IPersonalDataLevelNumber& record = MainLevelLinks::PersonalData();
    record.SetLevelNumber(_levelNumber);
    record.SavePersonalData();
}

void GameMainLevelManager::AddLevelNumber(int32_t delta) {
    // Added in 64 bits and clamped, so a large delta cannot overflow. A result below 1 is raised
    // to 1 by SetLevelNumber.
    int64_t n = static_cast<int64_t>(_levelNumber) + delta;
    SetLevelNumber(static_cast<int32_t>(std::clamp<int64_t>(n, INT32_MIN, INT32_MAX)));
}

std::shared_ptr<const LevelTemplate> GameMainLevelManager::GetLevelPrefab(int32_t levelNumber) {
    // The remote order has priority. If it yields no name, or a name without a usable template,
    // the local order decides.
    if (auto remote = GetLevelPrefab(RemoteLevelOrder.GetLevelPrefabName(levelNumber))) return remote;
    return GetLevelPrefab(_localLevelOrder.GetLevelPrefabName(levelNumber));
}

std::shared_ptr<const LevelTemplate> GameMainLevelManager::GetLevelPrefab(std::string_view levelName) {
    if (levelName.empty()) return nullptr;
    if (auto it = prefabCache_.find(levelName); it != prefabCache_.end()) return it->second;
    std::shared_ptr<const LevelTemplate> found;
    // Only names on the _levelPrefabs list are loaded, so an order cannot bring in a template
    // outside it.
    if (std::find(_levelPrefabs.begin(), _levelPrefabs.end(), levelName) != _levelPrefabs.end())
        found = LevelTemplate::Load(levelName);
    else
        eng::Log::Warning("[GameMainLevelManager] no level template named \"" + std::string(levelName) + "\"");
    // A null result is stored too, so an unknown name is looked up and warned about once until the
    // cache is cleared.
    prefabCache_.emplace(std::string(levelName), found);
    return found;
}

int32_t GameMainLevelManager::GetWitnessCount(int32_t count) const {
    // Also keeps a zero out of the division below.
    if (!(WitnessSlotMultiplier > 0)) return 0;
    // Rounds up, then caps: 10 slots with a multiplier of 4 give 2.5, so 3 witnesses, or 2 if the
    // maximum is 2. A negative maximum counts as 0, which keeps the clamp's bounds in order.
    double allowed = std::ceil(static_cast<double>(count) / static_cast<double>(WitnessSlotMultiplier));
    return static_cast<int32_t>(std::clamp(allowed, 0.0, static_cast<double>(std::max(WitnessMaxCount, 0))));
}

GameItem GameMainLevelManager::GetWitnessCost() const {
    // An ad is the price when ads are active and also when neither way of paying is. Coins are
    // asked only when they are the sole active option.
    if (WitnessAskPayOption.IsRVActive() || !WitnessAskPayOption.IsCoinActive()) return GameItem(GameItemType::Ads, 1);
    return GameItem(GameItemType::Coin, WitnessAskPayOption.CoinCost());
}

const CoinRVPayOption& GameMainLevelManager::GetBoosterPayOption(GameItemType /*type*/) const { return HintPayOption; }

GameItemList GameMainLevelManager::GetLevelReward(const Level* level, int32_t levelNumber, bool forceHard) const {
    GameItemList reward;
    // The level may be null; forceHard alone then decides between the two coin amounts.
    bool hard = forceHard || (level && level->Difficulty() == LevelDifficulty::Hard);
    reward.push_back(std::make_shared<GameItem>(GameItemType::Coin, hard ? _winHardRewardCoin : _winNonHardRewardCoin));
    int64_t k = static_cast<int64_t>(levelNumber) - _returnMenuMinLevel + 1;
    if (k >= 0 && !_winRewardHammers.empty()) {
        // From the minimum level on, each level takes the next entry, and the last one repeats
        // once the list runs out. With a minimum of 5, level 7 gives k = 3 and index 2; with only
        // two entries it stays at index 1.
        int64_t at = std::clamp<int64_t>(k - 1, 0, static_cast<int64_t>(_winRewardHammers.size()) - 1);
        reward.push_back(std::make_shared<GameItem>(GameItemType::Hammer, _winRewardHammers[static_cast<size_t>(at)]));
    }
    // Added only when a piggy bank is linked and its cycle is running, so callers can't count on a
    // fixed number of rewards. The coin entry is the one that is always there, and it comes first.
    if (IPiggyBankReward* piggy = MainLevelLinks::PiggyBank(); piggy && piggy->IsCycleRunning())
        reward.push_back(std::make_shared<GameItem>(GameItemType::PiggyBankCoin, piggy->RewardValue()));
    return reward;
}
