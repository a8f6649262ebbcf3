/*
 * Acts on a transform's children or on whole interface rectangles: clearing child objects, forcing
 * layouts, and moving one rectangle to another's placement at once or over time. Both destroy
 * methods walk the same reversed snapshot of child handles. The two animation methods build their
 * tweens into one sequence created on the target rectangle and return it to the caller.
 */
#include "core/TransformExtension.h"

#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"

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
    // Children go while this loop runs, so an index into the live child list could shift; the
    // snapshot's does not.
    for (auto& child : ChildrenLastFirst(node))
        if (child) eng::DestroyImmediate(child.Get());
}

void TransformExtension::ForceRebuildLayouts(const std::vector<eng::RectTransform*>& rects) {
    for (eng::RectTransform* r : rects)
        if (r) eng::LayoutRebuilder::ForceRebuildLayoutImmediate(*r);
}

eng::Sequence TransformExtension::AnimateRectProperties(eng::RectTransform& rect, const eng::RectTransform& other,
                                                     float duration, bool overrideSize) {
    eng::Sequence seq = eng::Sequence::Create(&rect);
    seq.Append(eng::tween::AnchorPos(&rect, other.anchoredPosition(), duration));
    // Join sets a tween beside the appended one instead of after it, so the sequence lasts
    // `duration`, not a multiple of it.
    if (overrideSize) seq.Join(eng::tween::SizeDelta(&rect, other.sizeDelta(), duration));
    seq.Join(eng::tween::Scale(&rect, other.localScale(), duration));
    return seq;
}

eng::Sequence TransformExtension::AnimateBottomBoundary(eng::RectTransform& rect, float bottom, float duration) {
    eng::Sequence seq = eng::Sequence::Create(&rect);
    // With a centred pivot and bottom = 100, the height becomes the parent's less 100 and the
    // centre rises by 50: the bottom edge moves up 50 + 50 = 100 and the top edge 50 - 50 = 0.
    seq.Append(eng::tween::SizeDelta(&rect, {rect.sizeDelta().x, -bottom}, duration));
    seq.Join(eng::tween::AnchorPos(&rect, {rect.anchoredPosition().x, bottom * 0.5f}, duration));
    return seq;
}

void TransformExtension::CopyRectProperties(eng::RectTransform& rect, const eng::RectTransform& other, bool overrideSize) {
    rect.SetAnchoredPosition(other.anchoredPosition());
    if (overrideSize) rect.SetSizeDelta(other.sizeDelta());
    rect.SetLocalScale(other.localScale());
}
