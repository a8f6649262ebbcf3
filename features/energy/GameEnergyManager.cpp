/*
 * Keeps the energy state in step with the clock and with the saved record. Most operations first
 * apply the refills that are due, then change the state, then save it whole. Reads apply refills
 * in memory without saving; nothing is lost, since they follow from the stored start time and are
 * worked out again after a restart. ApplyValues belongs before Initialize, because a first run
 * fills the energy to the maximum set at that moment.
 */
#include "features/energy/GameEnergyManager.h"

#include <algorithm>

#include "features/energy/EnergyPersonalData.h"
#include "services/PersonalDataManager.h"

using Vessant::PersonalDataManagement::PersonalDataManager;

void GameEnergyManager::Values::Read(eng::JsonReader& r) {
    r.Read("IsSystemActive", IsSystemActive);
    r.Read("RefillPayOption", RefillPayOption);
    r.Read("MaxEnergy", MaxEnergy);
    r.Read("RefillInterval", RefillInterval);
}

void GameEnergyManager::ApplyValues(const Values& values) {
    IsSystemActive = values.IsSystemActive;
    RefillPayOption = values.RefillPayOption;
    EnergyData.SetMaxEnergy(values.MaxEnergy);
    EnergyData.SetRefillInterval(values.RefillInterval);
}

void GameEnergyManager::Initialize() {
    PersonalDataManager& store = PersonalDataManager::Instance();
    EnergyPersonalData& record = store.GetPersonalData<EnergyPersonalData>();
    if (store.IsPersonalDataSaved<EnergyPersonalData>()) {
        EnergyData.SetFromPersonalData(record);
        return;
    }
    EnergyData.SetCurrEnergy(std::max(EnergyData.MaxEnergy(), 0));
    SaveCurrentValues();
}

int64_t GameEnergyManager::ApplyRefills() {
    // The leading :: names the type, since inside this class EnergyData is the member. Returning
    // the time lets UseEnergy work with one instant throughout.
    const int64_t now = ::EnergyData::Now();
    EnergyData.RecalcThenApply(now);
    return now;
}

bool GameEnergyManager::IsPlayEnergyEnough() {
    if (!IsSystemActive || EnergyData.IsEternal()) return true;
    ApplyRefills();
    return EnergyData.CurrEnergy() > 0;
}

bool GameEnergyManager::IsFailWillUseEnergy() { return IsSystemActive && !EnergyData.IsEternal(); }

std::pair<int32_t, int32_t> GameEnergyManager::UseEnergy(int32_t usage) {
    const int64_t now = ApplyRefills();
    if (!IsSystemActive || EnergyData.IsEternal(now)) return {0, EnergyData.CurrEnergy()};
    const int32_t old = EnergyData.CurrEnergy();
    // Holding 2 with a usage of 5 takes 2 and returns (2, 0). A negative usage gives a negative
    // amount, which skips the change and is reported as 0.
    const int32_t used = std::min(old, usage);
    if (used >= 1) {
        EnergyData.SetCurrEnergy(old - used);
        // From full no interval was running: the first refill comes a whole one after this use.
        if (old == EnergyData.MaxEnergy()) EnergyData.SetRefillStartEpoch(::EnergyData::ToStored(now));
        // One save for both changes, so a crash cannot keep the use without its new refill start.
        SaveCurrentValues();
    }
    return {std::max(used, 0), EnergyData.CurrEnergy()};
}

std::pair<int32_t, int32_t> GameEnergyManager::AddCurrEnergy(int32_t value) {
    ApplyRefills();
    // Added in 64 bits so that a large value cannot overflow before the clamp. Holding 3 of 5,
    // adding 4 gives 7, clamped to 5, and returns (3, 5).
    const int64_t target = static_cast<int64_t>(EnergyData.CurrEnergy()) + value;
    return SetCurrEnergy(static_cast<int32_t>(std::clamp<int64_t>(target, 0, EnergyData.MaxEnergy())));
}

std::pair<int32_t, int32_t> GameEnergyManager::SetCurrEnergy(int32_t value) {
    const int32_t old = EnergyData.CurrEnergy();
    EnergyData.SetCurrEnergy(value);
    SaveCurrentValues();
    // Read back instead of returning the argument, because the setter may have clamped it.
    return {old, EnergyData.CurrEnergy()};
}

std::pair<int32_t, int32_t> GameEnergyManager::GetCoinRefillCountAndCost() {
    const int32_t coinCost = std::max(0, RefillPayOption.CoinCost());
    const int32_t count = GetLeftCount();
    const int64_t cost = static_cast<int64_t>(count) * coinCost;
    // The product is formed in 64 bits and capped, so a huge price cannot wrap to a negative one.
    // Three missing at 100 coins give (3, 300).
    return {count, static_cast<int32_t>(std::min<int64_t>(cost, INT32_MAX))};
}

int32_t GameEnergyManager::GetLeftCount() {
    ApplyRefills();
    return std::max(0, EnergyData.MaxEnergy() - EnergyData.CurrEnergy());
}

void GameEnergyManager::AddEternalDuration(int32_t seconds) {
    const int64_t now = ::EnergyData::Now();
    // An open window keeps its start and only grows: with 200 s left, adding 300 leaves 500. A
    // closed one starts anew, so its old length does not count.
    if (EnergyData.IsEternal(now)) {
        EnergyData.AddEternalDuration(seconds);
    } else {
        EnergyData.SetEternalStartEpoch(::EnergyData::ToStored(now));
        EnergyData.SetEternalDuration(seconds);
    }
    // Moves the refill start by the same length: a start at 1000 becomes 1300 for 300 s.
    EnergyData.AddRefillStartEpoch(seconds);
    SaveCurrentValues();
}

void GameEnergyManager::SaveCurrentValues() {
    PersonalDataManager& store = PersonalDataManager::Instance();
    store.GetPersonalData<EnergyPersonalData>().SetFromData(EnergyData);
    store.SavePersonalData<EnergyPersonalData>();
}
