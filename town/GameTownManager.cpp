/*
 * Takes over the town settings, tells listeners about changes of the star total and looks up birth
 * costs. ApplyValues replaces the settings as a whole but leaves the star total alone.
 */
#include "town/GameTownManager.h"

#include "core/ListExtension.h"
#include "engine/core/Log.h"
#include "town/Town.h"

void GameTownManager::Values::Read(eng::JsonReader& r) {
    r.Read("IsBuildUsingStep", IsBuildUsingStep);
    r.Read("PersonPayOption", PersonPayOption);
    r.Read("BuildingPayOption", BuildingPayOption);
    r.Read("ReshuffleCoinPrice", ReshuffleCoinPrice);
    r.Read("BirthCosts", BirthCosts);
}

void GameTownManager::ApplyValues(const Values& v) {
    _isBuildUsingStep = v.IsBuildUsingStep;
    PersonPayOption = v.PersonPayOption;
    BuildingPayOption = v.BuildingPayOption;
    ReshuffleCoinPrice = v.ReshuffleCoinPrice;
    _birthCosts = v.BirthCosts;
}

void GameTownManager::SetTotalTownRating(int32_t value) {
    const int32_t old = _totalTownRating;
    _totalTownRating = value;
    TotalTownRatingChangedCallback.Invoke(old, value);
}

void GameTownManager::AddTotalTownRating(int32_t delta) {
    // A zero change raises no callback, unlike SetTotalTownRating with an unchanged value.
    if (delta == 0) return;
    const int32_t old = _totalTownRating;
    _totalTownRating += delta;
    TotalTownRatingChangedCallback.Invoke(old, _totalTownRating);
}

int32_t GameTownManager::GetBirthCost(const Town* town) const {
    if (!town) {
        eng::Log::Error("GameTownManager: birth costs, town is null!");
        // The literal 0 selects the int32_t overload, an exact match, and not this pointer one, so
        // the call does not recurse.
        return GetBirthCost(0);
    }
    return GetBirthCost(town->BirthCount());
}

int32_t GameTownManager::GetBirthCost(int32_t birthCount) const {
    // Checked before the lookup, whose result is dereferenced below.
    if (_birthCosts.empty()) {
        eng::Log::Error("GameTownManager: birth costs are not filled!");
        return 1;
    }
    // With costs 5, 8 and 10, a count of 1 gives 8 and a count of 7 gives 10.
    return *ListExtension::SafeGetByIndex(_birthCosts, birthCount);
}
