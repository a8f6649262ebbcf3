/*
 * Runs the piggy bank's cycle: coins go in, a rewarded video breaks a full bank, and a refresh
 * starts or stops banks. The bank itself lives in the personal-data store and is fetched anew for
 * each operation, while this component holds just the settings. Additions go through
 * SetPiggyBankValue, which saves and then raises ValueChangedCallback. A break runs in two halves,
 * TryBreak before the video and OnBreakVideoCompleted after it, and both test the bank's state.
 */
#include "features/piggy_bank/GamePiggyBankManager.h"

#include <algorithm>

#include "core/DateTimeExtension.h"
#include "core/GameItemExtension.h"
#include "engine/core/Log.h"
#include "features/FeatureLinks.h"
#include "features/piggy_bank/PiggyBankPersonalData.h"
#include "level/GameMainLevelManager.h"
#include "services/PersonalDataManager.h"

using Vessant::PersonalDataManagement::PersonalDataManager;

void GamePiggyBankManager::Values::Read(eng::JsonReader& r) {
    r.Read("IsFeatureActive", IsFeatureActive);
    r.Read("MinLevelReq", MinLevelReq);
    r.Read("TargetValue", TargetValue);
    r.Read("RewardValue", RewardValue);
    r.Read("BreakIAPProductId", BreakIAPProductId);
}

// The target goes through its setter, so a value below 1 in the template leaves the earlier target
// in place while the other settings still apply.
void GamePiggyBankManager::ApplyValues(const Values& values) {
    isFeatureActive_ = values.IsFeatureActive;
    minLevelReq_ = values.MinLevelReq;
    SetTargetValue(values.TargetValue);
    rewardValue_ = values.RewardValue;
    breakIAPProductId_ = values.BreakIAPProductId;
}

void GamePiggyBankManager::SetMainLevelManager(GameMainLevelManager* manager) { _mainLevelManager = manager; }

int32_t GamePiggyBankManager::MainLevelNumber() { return FeatureLinks::MainLevelNumber(_mainLevelManager); }

void GamePiggyBankManager::ApplyFixedSettings() {
    SetFeatureActive(true);
    SetMinLevelReq(FixedMinLevelReq);
    SetBreakProductId(FixedBreakProductId);
    SetTargetValue(FixedTargetValue);
    SetRewardValue(FixedRewardValue);
}

void GamePiggyBankManager::SetTargetValue(int32_t value) {
    if (value < 1) {
        eng::Log::Error("[GamePiggyBankManager] a target of " + std::to_string(value) + " is refused; it stays " +
                        std::to_string(targetValue_));
        return;
    }
    targetValue_ = value;
}

PiggyBankData& GamePiggyBankManager::GetPiggyBankData() {
    return PersonalDataManager::Instance().GetPersonalData<PiggyBankPersonalData>().PiggyBankData();
}

// Reads the store directly because GetPiggyBankData is not const. A full bank still counts as
// running until it is claimed.
bool GamePiggyBankManager::IsCycleRunning() const {
    const PiggyBankData& data = PersonalDataManager::Instance().GetPersonalData<PiggyBankPersonalData>().PiggyBankData();
    return data.IsStarted() && !data.IsClaimed();
}

void GamePiggyBankManager::SavePiggyBank() { PersonalDataManager::Instance().SavePersonalData<PiggyBankPersonalData>(); }

// Passes the wanted state, the target and the clock to the bank's RefreshCycle and acts on its
// answer. A new target alone notifies listeners but is not saved here and returns false; a started
// or stopped bank is saved first, then announced, and returns true.
bool GamePiggyBankManager::RefreshPiggyBankData() {
    PiggyBankData& data = GetPiggyBankData();
    // The level bound is inclusive: with a minimum of 1, main level 1 already runs the bank.
    const bool running = isFeatureActive_ && MainLevelNumber() >= minLevelReq_;
    const int32_t now = DateTimeExtension::ToEpoch(DateTimeExtension::GetGameNow());
    switch (data.RefreshCycle(running, targetValue_, targetValue_, now)) {
    case FeatureCycleData::Refresh::None:
        return false;
    case FeatureCycleData::Refresh::Retargeted:
        RefreshChangedCallback.Invoke(data);
        return false;
    case FeatureCycleData::Refresh::Started:
    case FeatureCycleData::Refresh::Stopped:
        SavePiggyBank();
        RefreshChangedCallback.Invoke(GetPiggyBankData());
        return true;
    }
    return false;
}

void GamePiggyBankManager::ProcessGameItems(const GameItemList& items) {
    if (GameItemPtr coins = GameItemExtension::GetGameItem(items, GameItemType::PiggyBankCoin))
        AddPiggyBankValue(coins->IntValue);
}

// The sum is worked out on a copy, so the live bank still holds its old value when
// SetPiggyBankValue reads it. Adding to the live bank first would make listeners receive the new
// value as the old one.
void GamePiggyBankManager::AddPiggyBankValue(int32_t value) {
    PiggyBankData probe = GetPiggyBankData();
    SetPiggyBankValue(probe.AddCurrentValue(value));
}

void GamePiggyBankManager::SetPiggyBankValue(int32_t value) {
    PiggyBankData& data = GetPiggyBankData();
    // Taken before the change, since listeners get the old value along with the changed bank.
    const int32_t old = data.CurrentValue();
    data.SetCurrentValue(value);
    SavePiggyBank();
    ValueChangedCallback.Invoke(GetPiggyBankData(), old);
}

// Uses the target stored in the bank, not the targetValue_ setting, which may have changed since
// the bank was last refreshed.
GameItemList GamePiggyBankManager::GetBreakReward() {
    return {std::make_shared<GameItem>(GameItemType::Coin, GetPiggyBankData().TargetValue())};
}

// Nothing is paid or claimed here. The bank changes only in the video's completion handler, so a
// video that never completes leaves it full.
bool GamePiggyBankManager::TryBreak(eng::Delegate<void(const GameItemList&)> onBroken) {
    const PiggyBankData& data = GetPiggyBankData();
    if (!data.IsStarted() || !data.IsClaimable()) {
        eng::Log::Warning("[GamePiggyBankManager] the bank is not full or already broken: no break");
        return false;
    }
    FeatureLinks::GameManager* game = FeatureLinks::GetGameManager();
    if (!game) {
        eng::Log::Error("[GamePiggyBankManager] no game manager to show the break's video");
        return false;
    }
    // onBroken is captured by value because the completion may come after this call has returned.
    return game->TryShowRV(BreakPlacement, eng::Delegate<void()>(this, [this, onBroken] {
                               OnBreakVideoCompleted(onBroken);
                           }));
}

void GamePiggyBankManager::OnBreakVideoCompleted(eng::Delegate<void(const GameItemList&)> onBroken) {
    // A second video for the same bank (a double tap) must not pay twice.
    const PiggyBankData& data = GetPiggyBankData();
    if (!data.IsStarted() || !data.IsClaimable()) {
        eng::Log::Warning("[GamePiggyBankManager] the bank was broken already: this video pays nothing");
        return;
    }
    if (!FeatureLinks::GetGameManager()) {
        // Nothing can be granted: the bank stays full for another break.
        eng::Log::Error("[GamePiggyBankManager] no game manager to grant the break's coins; the bank stays full");
        return;
    }
    // The time is read before onBroken and the grant run, so whatever they do cannot shift the
    // claim time.
    const int32_t claimEpoch = DateTimeExtension::ToEpoch(DateTimeExtension::GetGameNow());
    // The reward is built while the broken bank is still the current one; after the refresh below,
    // the target could be that of the next bank.
    GameItemList reward = GetBreakReward();
    onBroken(reward);
    // The menu's handler may have done anything: look the game manager up again.
    if (FeatureLinks::GameManager* game = FeatureLinks::GetGameManager()) game->ProcessGameItems(reward);
    // The claim time is also the claimed flag, so it must stay above 0.
    GetPiggyBankData().SetClaimEpoch(std::max(claimEpoch, 1));
    // Must follow the claim: the refresh acts on the claimed bank, and it saves the record when it
    // reports a started or stopped one.
    RefreshPiggyBankData();
}
