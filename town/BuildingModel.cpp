/*
 * Switches a building's look and its upgrade icon on and off, and loads the meshes the look may
 * need. Visibility has no flag of its own: it is read from and written to the object that
 * ModelTransform() gives.
 */
#include "town/BuildingModel.h"

#include "core/MeshLoader.h"
#include "engine/core/GameObject.h"

eng::Transform* BuildingModel::ModelTransform() const {
    // Without a separate model transform the component's own object is used, so hiding the model
    // then switches off that whole object.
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

std::vector<MeshLoader*> BuildingModel::MeshLoaders() const {
    std::vector<MeshLoader*> out;
    for (const auto& l : _meshLoaders)
        if (MeshLoader* loader = l.Get()) out.push_back(loader);
    return out;
}

void BuildingModel::SetMeshLoaders(const std::vector<MeshLoader*>& loaders) {
    _meshLoaders.assign(loaders.begin(), loaders.end());
}

// Loads one mesh at a time, working on a copy of the list because SetMeshLoaders may replace the
// member during a wait.
eng::Task<bool> BuildingModel::LoadAsync() {
    // Each loader is looked up again after a wait: one may go meanwhile.
    const std::vector<eng::Ref<MeshLoader>> loaders = _meshLoaders;
    for (const eng::Ref<MeshLoader>& ref : loaders) {
        MeshLoader* loader = ref.Get();
        // A loader that is gone is skipped and does not count as a failure.
        if (!loader) continue;
        eng::Task<bool> load = loader->LoadAsync();
        if (!co_await load) co_return false;
    }
    co_return true;
}
