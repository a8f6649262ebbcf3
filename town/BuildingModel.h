#pragma once
// One look of a building: its name ("default" is shown when nothing names
// another), the stars it is worth, whether it is exclusive, and the picture
// the building choice view shows. Shown or hidden by its object's activity;
// the views draw under that object.
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

class BuildingUpgradeIcon;

class BuildingModel : public eng::Component {
public:
    static constexpr std::string_view DefaultModelName = "default";

    const std::string& ModelName() const { return _modelName; }
    void SetModelName(std::string name) { _modelName = std::move(name); }
    // The model's object; its own by default.
    eng::Transform* ModelTransform() const;
    void SetModelTransform(eng::Transform* t) { _modelTransform = t; }
    const std::string& IconSprite() const { return _iconSprite; }
    void SetIconSprite(std::string sprite) { _iconSprite = std::move(sprite); }
    bool IsExclusive() const { return _isExclusive; }
    void SetIsExclusive(bool value) { _isExclusive = value; }
    int32_t TownRating() const { return _townRating; }
    void SetTownRating(int32_t value) { _townRating = value; }
    BuildingUpgradeIcon* UpgradeIcon() const { return _upgradeIcon.Get(); }
    void SetUpgradeIcon(BuildingUpgradeIcon* icon) { _upgradeIcon = icon; }

    void SetModelActive(bool value);
    bool IsModelActive() const;
    // Nothing for a model without an icon.
    void SetUpgradeIconEnabled(bool value);

private:
    std::string _modelName;
    eng::Ref<eng::Transform> _modelTransform;
    std::string _iconSprite;
    bool _isExclusive = false;
    int32_t _townRating = 0;
    eng::Ref<BuildingUpgradeIcon> _upgradeIcon;
};

// The marker over a model that can be upgraded; switched by its object's activity.
class BuildingUpgradeIcon : public eng::Component {
public:
    void SetIconEnabled(bool value);
    bool IsIconEnabled() const;
};
