#pragma once
// A solid shape in the world, drawn by every camera whose culling mask holds
// the object's layer: a box, a gable prism or any triangles, in the object's
// local space, flat coloured or textured and shaded by a fixed light.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Mesh.h"

namespace eng {

// The look of a mesh's faces: a tint and an optional texture.
struct Material {
    std::string name;
    Color color = Color::White();
    std::string texture;
};

class MeshRenderer : public Component {
public:
    enum class Shape { Custom, Box, Prism };

    Shape shape() const { return shape_; }
    Vec3 size() const { return size_; }
    // A box centred on the object, or a prism standing on it; the triangles
    // are made when drawn.
    void SetShape(Shape shape, Vec3 size);
    const Mesh& mesh() const { return mesh_; }
    // Local-space triangles; makes the shape Custom.
    void SetMesh(Mesh mesh);

    // Multiplies the triangles' own colours (white for shapes).
    Color color = Color::White();
    // Asset path of a texture over every face; empty draws flat colours.
    std::string texture;
    // Faces darken away from the light, so a turning box reads as solid.
    bool lit = true;

    // The materials given to the renderer; the first one sets the colour
    // and texture drawn.
    const std::vector<Material>& sharedMaterials() const { return materials_; }
    void SetSharedMaterials(std::vector<Material> materials) {
        materials_ = std::move(materials);
        if (!materials_.empty()) {
            color = materials_.front().color;
            texture = materials_.front().texture;
        }
    }

private:
    Shape shape_ = Shape::Box;
    Vec3 size_{1, 1, 1};
    Mesh mesh_;
    std::vector<Material> materials_;
};

} // namespace eng
