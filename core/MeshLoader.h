#pragma once
// Fills mesh renderers with a mesh and materials loaded by reference. Each
// material lands at its own index whatever order the loads end in; the
// materials are given only once every one of them has arrived.
#include <vector>

#include "core/AssetLoader.h"
#include "engine/core/AssetLoads.h"
#include "engine/core/Multicast.h"
#include "engine/render/Mesh.h"
#include "engine/scene/MeshRenderer.h"

class MeshLoader : public AssetLoader {
public:
    bool IsLoaded() const override { return IsMeshLoaded && IsMaterialsLoaded; }
    void PreLoad() override;

    eng::Multicast<const eng::Mesh&> OnMeshLoaded;
    eng::Multicast<const std::vector<eng::Material>&> OnMaterialsLoaded;

    // Our engine's renderer holds its mesh, so the mesh target is a renderer
    // too; a skinned renderer takes both the mesh and the materials.
    eng::Ref<eng::MeshRenderer> _meshFilter;
    eng::Ref<eng::MeshRenderer> _meshRenderer;
    eng::Ref<eng::MeshRenderer> _skinMeshRenderer;
    eng::AssetReference _meshRef;
    std::vector<eng::AssetReference> _materialRefs;

    bool IsMeshLoaded = false;
    bool IsMaterialsLoaded = false;

    eng::AssetLoadHandle<eng::Mesh> m_MeshOperationHandle;
    std::vector<eng::AssetLoadHandle<eng::Material>> m_MaterialOperationHandles;

protected:
    void Awake() override { PreLoad(); }
    void OnDestroy() override;

private:
    void LoadMesh();
    void LoadMaterials();
    void OnLoadMeshCompleted(const eng::AssetLoadHandle<eng::Mesh>& handle);
    void OnLoadMaterialCompleted(size_t index, const eng::AssetLoadHandle<eng::Material>& handle);

    std::vector<eng::Material> materials_;
    size_t loadedMaterialCount_ = 0;
};
