/*
 * Awake walks the list and passes over references that are empty.
 */
#include "core/AssetLoaderStarter.h"

void AssetLoaderStarter::Awake() {
    for (auto& loader : _assetLoaders)
        if (loader) loader->PreLoad();
}
