#include "core/TransformExtension.h"

#include "engine/core/Object.h"
#include "engine/ui/LayoutRebuilder.h"

namespace {

// Handles first: destroying one child may take others with it.
std::vector<eng::Ref<eng::GameObject>> ChildrenLastFirst(eng::Transform& node) {
    eng::GameObject& owner = node.gameObject();
    std::vector<eng::Ref<eng::GameObject>> out;
    for (int i = owner.childCount() - 1; i >= 0; --i) out.emplace_back(owner.GetChild(i));
    return out;
}

} // namespace

void TransformExtension::DestroyAllChilds(eng::Transform& node) {
    for (auto& child : ChildrenLastFirst(node))
        if (child) eng::Destroy(child.Get());
}

void TransformExtension::DestroyImmediateAllChilds(eng::Transform& node) {
    for (auto& child : ChildrenLastFirst(node))
        if (child) eng::DestroyImmediate(child.Get());
}

void TransformExtension::ForceRebuildLayouts(const std::vector<eng::RectTransform*>& rects) {
    for (eng::RectTransform* r : rects)
        if (r) eng::LayoutRebuilder::ForceRebuildLayoutImmediate(*r);
}

void TransformExtension::CopyRectProperties(eng::RectTransform& rect, const eng::RectTransform& other, bool overrideSize) {
    rect.SetAnchoredPosition(other.anchoredPosition());
    if (overrideSize) rect.SetSizeDelta(other.sizeDelta());
    rect.SetLocalScale(other.localScale());
}
