#pragma once
// How the loaders read their files under assets/: a mesh is JSON with its
// shapes ({"Shapes": [{"Mesh": "Box" or "Prism", "Center": [x, y, z],
// "Size": [x, y, z], "Color": [r, g, b, a]}]}), a material JSON with
// "Color" and "Texture", a sprite a PNG picture (its size from the header).
#include "engine/core/AssetLoads.h"

namespace AssetFormats {

eng::AssetParser MeshParser(std::string path);
eng::AssetParser MaterialParser(std::string path);
eng::AssetParser SpriteParser(std::string path);

} // namespace AssetFormats
