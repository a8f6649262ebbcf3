/*
 * Runs the win-counting cycle behind the spin wheel. Settings arrive through ApplyValues or
 * ApplyFixedSettings and hold the activity switch, level requirement, targets and slots.
 * RefreshSpinData lets the stored cycle start, stop or take a new target, while AddValue and
 * SetValue move its count. Changes to stored fields are saved before the callbacks run, so
 * listeners see a record that was already handed to the store.
 */
#include "features/spin/GameSpinManager.h"

#include <algorithm>

#include "core/DateTimeExtension.h"
#include "core/GameItemExtension.h"
#include "engine/core/Log.h"
#include "features/FeatureLinks.h"
#include "features/spin/SpinPersonalData.h"
#include "level/GameMainLevelManager.h"
#include "services/PersonalDataManager.h"

using Vessant::PersonalDataManagement::PersonalDataManager;

// The weights add up to 100, so CoinBig's 1 is one part in a hundred and each 17 is seventeen. The
// popup pairs slots with its item views by index, so the order here is also the order on the
// wheel.
const char* const GameSpinManager::FixedRewardData =
    R"([{"name":"CoinSmall","type":"Coin","qty":50,"weight":17},)"
    R"({"name":"CoinMed","type":"Coin","qty":100,"weight":7},)"
    R"({"name":"Hammer","type":"Hammer","qty":10,"weight":17},)"
    R"({"name":"CoinSmall","type":"Coin","qty":50,"weight":17},)"
    R"({"name":"Hint","type":"Hint","qty":2,"weight":17},)"
    R"({"name":"CoinMed","type":"Coin","qty":100,"weight":7},)"
    R"({"name":"CoinBig","type":"Coin","qty":400,"weight":1},)"
    R"({"name":"Hint","type":"Hint","qty":2,"weight":17}])";

void GameSpinManager::Values::Read(eng::JsonReader& r) {
    r.Read("IsFeatureActive", IsFeatureActive);
    r.Read("MinLevelReq", MinLevelReq);
    r.Read("TargetValues", TargetValues);
    r.Read("SpinRewardData", SpinRewardData);
}

void GameSpinManager::ApplyValues(const Values& values) {
    isFeatureActive_ = values.IsFeatureActive;
    minLevelReq_ = values.MinLevelReq;
    SetTargetValues(values.TargetValues);
    // The parsed array is turned back into text so that the template and SetRewardData share one
    // Deserialize path.
    spinRewardData_.Deserialize(eng::ToJsonText(values.SpinRewardData), "templates/GameSpinManager.json");
    if (spinRewardData_.Elements.empty())
        eng::Log::Error("[GameSpinManager] templates/GameSpinManager.json: the wheel has no slots");
}

void GameSpinManager::SetMainLevelManager(GameMainLevelManager* manager) { _mainLevelManager = manager; }

int32_t GameSpinManager::MainLevelNumber() { return FeatureLinks::MainLevelNumber(_mainLevelManager); }

void GameSpinManager::ApplyFixedSettings() {
    SetFeatureActive(true);
    SetMinLevelReq(FixedMinLevelReq);
    SetTargetValues(std::vector<int32_t>(FixedTargetCount, FixedTargetValue));
    SetRewardData(FixedRewardData);
}

void GameSpinManager::SetTargetValues(const std::vector<int32_t>& values) {
    if (values.empty()) {
        eng::Log::Error("[GameSpinManager] an empty target list is refused; the targets stay");
        return;
    }
    targetValues_ = values;
    // Only the copy is corrected. {5, 0, 15} logs target 2, counted from 1, and is kept as {5, 1,
    // 15}.
    for (size_t i = 0; i < targetValues_.size(); ++i)
        if (targetValues_[i] < 1) {
            eng::Log::Warning("[GameSpinManager] target " + std::to_string(i + 1) + " is " +
                              std::to_string(targetValues_[i]) + ": a cycle needs at least 1 win");
            targetValues_[i] = 1;
        }
}

void GameSpinManager::SetRewardData(const std::string& text) { spinRewardData_.Deserialize(text); }

int32_t GameSpinManager::TargetOfCycle(int64_t number) const {
    if (targetValues_.empty()) return SpinProgressData::InitialTarget;
    // With five targets, cycle 7 gives index 6, clamped to 4, the last one. Numbers of 0 or below
    // read as cycle 1.
    const int64_t at = std::clamp<int64_t>(std::max<int64_t>(number, 1) - 1, 0,
                                           static_cast<int64_t>(targetValues_.size()) - 1);
    return targetValues_[static_cast<size_t>(at)];
}

SpinProgressData& GameSpinManager::GetProgressData() {
    return PersonalDataManager::Instance().GetPersonalData<SpinPersonalData>().SpinProgressData();
}

void GameSpinManager::SaveProgress() { PersonalDataManager::Instance().SavePersonalData<SpinPersonalData>(); }

bool GameSpinManager::RefreshSpinData() {
    SpinProgressData& data = GetProgressData();
    const bool running = isFeatureActive_ && MainLevelNumber() >= minLevelReq_;
    const int32_t now = DateTimeExtension::ToEpoch(DateTimeExtension::GetGameNow());
    // Both the running cycle's target and the next one's are passed, because the refresh may keep
    // the cycle or move on. The number is widened before the + 1 so the largest int32_t does not
    // overflow.
    switch (data.RefreshCycle(running, TargetOfCycle(data.Number()), TargetOfCycle(int64_t{data.Number()} + 1), now)) {
    case FeatureCycleData::Refresh::None:
        return false;
    // Listeners must redraw, but nothing is saved: the stored text does not hold the target. The
    // result stays false because no cycle started or stopped.
    case FeatureCycleData::Refresh::Retargeted:
        RefreshChangedCallback.Invoke(data);
        return false;
    case FeatureCycleData::Refresh::Started:
    case FeatureCycleData::Refresh::Stopped:
        SaveProgress();
        RefreshChangedCallback.Invoke(GetProgressData());
        return true;
    }
    return false;
}

void GameSpinManager::AddValue(int32_t value) {
    // The sum is worked out on a copy. Adding to the live record would make SetValue read the new
    // count as the old one and report no change to its listeners.
    SpinProgressData probe = GetProgressData();
    SetValue(probe.AddCurrentValue(value));
}

void GameSpinManager::SetValue(int32_t value) {
    SpinProgressData& data = GetProgressData();
    // Read before the write, since data refers to the live record and ValueChangedCallback needs
    // the previous count.
    const int32_t old = data.CurrentValue();
    data.SetCurrentValue(value);
    SaveProgress();
    ValueChangedCallback.Invoke(GetProgressData(), old);
}

void GameSpinManager::ProcessGameItems(const GameItemList& items) {
    if (GameItemPtr coins = GameItemExtension::GetGameItem(items, GameItemType::PiggyBankCoin)) AddValue(coins->IntValue);
}

void GameSpinManager::LogSpinRewardDataContext() const {
    eng::Log::Debug("[GameSpinManager] " + spinRewardData_.Serialize());
}
