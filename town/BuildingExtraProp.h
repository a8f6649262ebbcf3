#pragma once
// A decoration shown once every building of its list is built (a prop with
// no list is always fulfilled). Shown or hidden by its object's activity.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"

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
    // Its own scale, which it grows to when shown.
    eng::Vec3 RestScale() const { return _restScale; }
    void SetRestScale(eng::Vec3 scale) { _restScale = scale; }
    // Shown, growing from nothing to its own scale over `duration`.
    eng::Tween AnimateShow(float duration);

private:
    std::vector<eng::Ref<Building>> _buildings;
    eng::Vec3 _restScale{1, 1, 1};
};
