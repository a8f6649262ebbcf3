/*
 * Ties a decoration to the buildings it depends on. The checks only answer questions; the caller
 * decides when to switch the prop with SetPropActive or grow it in with AnimateShow.
 */
#include "town/BuildingExtraProp.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "town/Building.h"

std::vector<Building*> BuildingExtraProp::Buildings() const {
    std::vector<Building*> out;
    for (const auto& b : _buildings)
        if (Building* building = b.Get()) out.push_back(building);
    return out;
}

void BuildingExtraProp::SetBuildings(const std::vector<Building*>& buildings) {
    _buildings.assign(buildings.begin(), buildings.end());
}

bool BuildingExtraProp::IsPropActive() const { return gameObject().activeSelf(); }

bool BuildingExtraProp::IsBuildingReqsFulfilled() const {
    // Goes over the raw references rather than Buildings(), which drops the ones that are gone and
    // would let them pass as fulfilled.
    return std::all_of(_buildings.begin(), _buildings.end(), [](const eng::Ref<Building>& b) {
        Building* building = b.Get();
        return building && building->IsBuilt();
    });
}

bool BuildingExtraProp::IsAffectedByBuilding(const Building* building) const {
    // The null check matters: a reference whose building is gone also yields null and would match.
    return building && std::any_of(_buildings.begin(), _buildings.end(),
                                   [&](const eng::Ref<Building>& b) { return b.Get() == building; });
}

void BuildingExtraProp::SetPropActive(bool value) { gameObject().SetActive(value); }

eng::Tween BuildingExtraProp::AnimateShow(float duration) {
    SetPropActive(true);
    // Zeroed at once, so the prop is not seen at full size before the tween begins.
    transform().SetLocalScale(eng::Vec3{});
    return eng::tween::Scale(&transform(), _restScale, duration).SetEase(eng::Ease::OutBack);
}
