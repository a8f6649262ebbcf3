/*
 * Stores what is to be drawn; a NaN or infinite size rejects the whole SetShape call, so the shape
 * and size only change together.
 */
#include "engine/scene/MeshRenderer.h"

#include <cmath>

#include "engine/core/Log.h"

namespace eng {

void MeshRenderer::SetShape(Shape shape, Vec3 size) {
    if (!std::isfinite(size.x) || !std::isfinite(size.y) || !std::isfinite(size.z)) {
        Log::Warning("[MeshRenderer] shape size is not finite; keeping the old one");
        return;
    }
    shape_ = shape;
    size_ = size;
}

void MeshRenderer::SetMesh(Mesh mesh) {
    mesh_ = std::move(mesh);
    shape_ = Shape::Custom;
}

} // namespace eng
