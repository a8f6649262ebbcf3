#include "town/BuildingModel.h"

#include "engine/core/GameObject.h"

eng::Transform* BuildingModel::ModelTransform() const {
    if (eng::Transform* t = _modelTransform.Get()) return t;
    return &transform();
}

void BuildingModel::SetModelActive(bool value) { ModelTransform()->gameObject().SetActive(value); }

bool BuildingModel::IsModelActive() const { return ModelTransform()->gameObject().activeSelf(); }

void BuildingModel::SetUpgradeIconEnabled(bool value) {
    if (BuildingUpgradeIcon* icon = _upgradeIcon.Get()) icon->SetIconEnabled(value);
}

void BuildingUpgradeIcon::SetIconEnabled(bool value) { gameObject().SetActive(value); }

bool BuildingUpgradeIcon::IsIconEnabled() const { return gameObject().activeSelf(); }
