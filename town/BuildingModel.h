#pragma once
// One look of a building: its name ("default" is shown when nothing names
// another), the stars it is worth, whether it is exclusive, and the picture
// the building choice view shows. Shown or hidden by its object's activity;
// its shapes are drawn under that object. A look may also come from meshes
// loaded by reference (its mesh loaders).
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "engine/core/Transform.h"

class BuildingUpgradeIcon;
class MeshLoader;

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

    // The model object's own scale, which the build and highlight return to.
    eng::Vec3 RestScale() const { return _restScale; }
    void SetRestScale(eng::Vec3 scale) { _restScale = scale; }
    std::vector<MeshLoader*> MeshLoaders() const;
    void SetMeshLoaders(const std::vector<MeshLoader*>& loaders);

    void SetModelActive(bool value);
    bool IsModelActive() const;
    // True once every mesh loader has loaded (at once without loaders);
    // false as soon as one of them failed.
    eng::Task<bool> LoadAsync();
    // Nothing for a model without an icon.
    void SetUpgradeIconEnabled(bool value);

private:
    std::string _modelName;
    eng::Ref<eng::Transform> _modelTransform;
    std::string _iconSprite;
    bool _isExclusive = false;
    int32_t _townRating = 0;
    eng::Ref<BuildingUpgradeIcon> _upgradeIcon;
    eng::Vec3 _restScale{1, 1, 1};
    std::vector<eng::Ref<MeshLoader>> _meshLoaders;
};

// The marker over a model that can be upgraded; switched by its object's activity.
class BuildingUpgradeIcon : public eng::Component {
public:
    void SetIconEnabled(bool value);
    bool IsIconEnabled() const;
};
