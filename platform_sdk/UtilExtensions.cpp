/*
 * Helpers for the object tree: finding a descendant by name, destroying a node's children and
 * setting a layer through Walk.
 */
#include "platform_sdk/UtilExtensions.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace Brelith::UtilExtensions {

eng::Transform* TransformExtension::FindRecursive(const eng::Transform& node, std::string_view name) {
    const int n = node.childCount();
    for (int i = 0; i < n; ++i) {
        eng::Transform* child = node.GetChild(i);
        if (child && child->gameObject().name() == name) return child;
    }
    // Direct children were all checked first, but each subtree is now searched to its end:
    // A/X/name is found before B/name.
    for (int i = 0; i < n; ++i) {
        eng::Transform* child = node.GetChild(i);
        if (!child) continue;
        if (eng::Transform* found = FindRecursive(*child, name)) return found;
    }
    return nullptr;
}

void TransformExtension::DestroyChildren(const eng::Transform& node) {
    // Counting down keeps the remaining indices valid even if a destroyed child leaves the list at
    // once.
    for (int i = node.childCount() - 1; i >= 0; --i)
        if (eng::Transform* child = node.GetChild(i)) eng::Destroy(&child->gameObject());
}

void GameObjectExtension::SetLayerRecursive(eng::GameObject& object, int layer) {
    object.Walk([layer](eng::GameObject& g) { g.SetLayer(layer); });
}

} // namespace Brelith::UtilExtensions
