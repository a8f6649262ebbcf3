#pragma once
// A decoration shown once every building of its list is built (a prop with
// no list is always fulfilled). Shown or hidden by its object's activity.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

class Building;

class BuildingExtraProp : public eng::Component {
public:
    std::vector<Building*> Buildings() const;
    void SetBuildings(const std::vector<Building*>& buildings);

    bool IsPropActive() const;
    // Every listed building is built; a building that is gone counts as not built.
    bool IsBuildingReqsFulfilled() const;
    bool IsAffectedByBuilding(const Building* building) const;
    void SetPropActive(bool value);

private:
    std::vector<eng::Ref<Building>> _buildings;
};
