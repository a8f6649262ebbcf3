/*
 * Loads one mesh and a list of materials asynchronously and hands them to the renderers that are
 * set. PreLoad starts both loads, and each completion handler applies its result, tells the
 * listeners and then raises its own flag; IsLoaded needs both flags. A failed load logs, calls
 * MarkFailed and leaves its flag down.
 */
#include "core/MeshLoader.h"

#include "core/AssetFormats.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

void MeshLoader::PreLoad() {
    // Awake calls this too, so an earlier explicit call must not start the loads a second time.
    if (_isBeginPreload) return;
    _isBeginPreload = true;
    LoadMesh();
    LoadMaterials();
}

void MeshLoader::LoadMesh() {
    // With no mesh to load this half counts as done, or IsLoaded could never become true.
    if (!_meshRef.IsSet()) {
        IsMeshLoaded = true;
        return;
    }
    m_MeshOperationHandle = eng::AssetLoads::Current().Load<eng::Mesh>(_meshRef, AssetFormats::MeshParser(_meshRef.path));
    // A load that fails as it starts completes at once, through the same handler.
    m_MeshOperationHandle.OnCompleted(this, [this](const eng::AssetLoadHandle<eng::Mesh>& h) { OnLoadMeshCompleted(h); });
}

void MeshLoader::OnLoadMeshCompleted(const eng::AssetLoadHandle<eng::Mesh>& handle) {
    const eng::Mesh* mesh = handle.Result();
    if (!mesh) {
        eng::Log::Error("[MeshLoader] " + gameObject().name() + " Load Mesh Failed: " + handle.Error());
        MarkFailed();
        return;
    }
    if (_meshFilter) _meshFilter->SetMesh(*mesh);
    if (_skinMeshRenderer) _skinMeshRenderer->SetMesh(*mesh);
    OnMeshLoaded.Invoke(*mesh);
    IsMeshLoaded = true;
}

void MeshLoader::LoadMaterials() {
    if (_materialRefs.empty()) {
        IsMaterialsLoaded = true;
        return;
    }
    // Sized before the first load starts, because a handler may run inside OnCompleted and writes
    // to its own index.
    materials_.assign(_materialRefs.size(), eng::Material{});
    loadedMaterialCount_ = 0;
    auto& loads = eng::AssetLoads::Current();
    for (size_t i = 0; i < _materialRefs.size(); ++i) {
        auto handle = loads.Load<eng::Material>(_materialRefs[i], AssetFormats::MaterialParser(_materialRefs[i].path));
        m_MaterialOperationHandles.push_back(handle);
        handle.OnCompleted(this, [this, i](const eng::AssetLoadHandle<eng::Material>& h) { OnLoadMaterialCompleted(i, h); });
    }
}

void MeshLoader::OnLoadMaterialCompleted(size_t index, const eng::AssetLoadHandle<eng::Material>& handle) {
    const eng::Material* material = handle.Result();
    if (!material) {
        eng::Log::Error("[MeshLoader] " + gameObject().name() + " Load materials index=" + std::to_string(index) +
                        " Failed: " + handle.Error());
        MarkFailed();
        return;
    }
    materials_[index] = *material;
    // Counts arrivals, not positions: with three materials ending in the order 2, 0, 1, only the
    // third arrival goes on. One failure keeps the count below the size, so the renderers get no
    // materials at all.
    if (++loadedMaterialCount_ != materials_.size()) return;
    if (_meshRenderer) _meshRenderer->SetSharedMaterials(materials_);
    if (_skinMeshRenderer) _skinMeshRenderer->SetSharedMaterials(materials_);
    OnMaterialsLoaded.Invoke(materials_);
    IsMaterialsLoaded = true;
}

// Gives up the handles of both kinds of load, whether or not they have ended.
void MeshLoader::OnDestroy() {
    m_MeshOperationHandle.Release();
    for (auto& h : m_MaterialOperationHandles) h.Release();
}
