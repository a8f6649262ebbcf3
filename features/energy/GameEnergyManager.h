#pragma once
// Energy: up to MaxEnergy held, one back every RefillInterval seconds while
// below the maximum, none used and none refilled during an unlimited window.
// Main levels need one to start and use one when they end (the gameplay
// controller's rule). The state is recomputed from the clock at every read
// and saved at every change as the "Energy" record. A component of the game
// manager; its values are the template "GameEnergyManager".
#include <cstdint>
#include <utility>

#include "core/CoinRVPayOption.h"
#include "core/GameItem.h"
#include "engine/core/Component.h"
#include "engine/core/Json.h"
#include "features/energy/EnergyData.h"

class GameEnergyManager : public eng::Component {
public:
    static constexpr const char* TemplateName = "GameEnergyManager";

    struct Values {
        bool IsSystemActive = true;
        CoinRVPayOption RefillPayOption;
        int32_t MaxEnergy = EnergyData::DefaultMaxEnergy;
        int32_t RefillInterval = EnergyData::DefaultRefillInterval;
        void Read(eng::JsonReader& r);
    };
    // A maximum below 1 or an interval below 1 s is refused (logged) and the
    // default stays.
    void ApplyValues(const Values& values);

    bool IsSystemActive = true;
    CoinRVPayOption RefillPayOption;
    ::EnergyData EnergyData;

    bool SetIsSystemActive(bool value) { return IsSystemActive = value; }

    // Loads the "Energy" record: a stored one sets the state, else the state
    // starts full and is saved.
    void Initialize();
    // True when energy is off or unlimited, else whether one is held now.
    bool IsPlayEnergyEnough();
    // Energy is on and not unlimited.
    bool IsFailWillUseEnergy();
    // (used, left). Takes min(held, usage) once the refills are applied;
    // using from full starts the refill interval now. Saved once, when
    // something was used. Off or unlimited: (0, held), nothing saved.
    std::pair<int32_t, int32_t> UseEnergy(int32_t usage);
    // (old, new): the refills applied, then held + value clamped, saved.
    std::pair<int32_t, int32_t> AddCurrEnergy(int32_t value);
    // (old, new): value clamped to [0, MaxEnergy], saved.
    std::pair<int32_t, int32_t> SetCurrEnergy(int32_t value);
    // (missing energy, its coin price) once the refills are applied.
    std::pair<int32_t, int32_t> GetCoinRefillCountAndCost();
    int32_t GetCoinPerEnergy() const { return RefillPayOption.CoinCost(); }
    // The missing energy once the refills are applied.
    int32_t GetLeftCount();
    // Opens or lengthens the unlimited window; the refill countdown stands
    // still for its length. Saved.
    void AddEternalDuration(int32_t seconds);
    // Copies the state into the record and saves it.
    void SaveCurrentValues();
    // Energy is never granted as an item.
    void ProcessGameItems(const GameItemList&) {}

private:
    // Applies the refills due now and returns now.
    int64_t ApplyRefills();
};
