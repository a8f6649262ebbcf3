#pragma once
// Starts a group of loaders at once, in list order, when it is created.
#include <vector>

#include "core/AssetLoader.h"
#include "engine/core/Object.h"

class AssetLoaderStarter : public eng::Component {
public:
    std::vector<eng::Ref<AssetLoader>> _assetLoaders;

protected:
    void Awake() override;
};
