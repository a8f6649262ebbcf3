#pragma once
// Transform and interface-rectangle helpers.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/RectTransform.h"

class TransformExtension {
public:
    // Every child's object, last child first, destroyed at the end of the frame.
    static void DestroyAllChilds(eng::Transform& node);
    // The same, destroyed at once.
    static void DestroyImmediateAllChilds(eng::Transform& node);
    // Immediate layout rebuild of each rectangle in order; null entries skipped.
    static void ForceRebuildLayouts(const std::vector<eng::RectTransform*>& rects);
    // Anchored position, the size only when overrideSize, and the local scale.
    static void CopyRectProperties(eng::RectTransform& rect, const eng::RectTransform& other, bool overrideSize);
    // The same properties animated together over `duration` with the default ease.
    static eng::Sequence AnimateRectProperties(eng::RectTransform& rect, const eng::RectTransform& other, float duration,
                                               bool overrideSize);
    // For a rectangle stretched over its parent's height: lifts its bottom edge
    // by `bottom` canvas units and keeps its top edge.
    static eng::Sequence AnimateBottomBoundary(eng::RectTransform& rect, float bottom, float duration);

    // The first T on the node or its ancestors, looking at no more than
    // maxTraverseCount nodes (the node itself first); null when none.
    template <class T>
    static T* GetInParentRecursive(const eng::Transform& node, int maxTraverseCount) {
        const eng::GameObject* g = &node.gameObject();
        for (int seen = 0; g && seen < maxTraverseCount; ++seen, g = g->parent())
            if (T* t = g->GetComponent<T>()) return t;
        return nullptr;
    }
};
