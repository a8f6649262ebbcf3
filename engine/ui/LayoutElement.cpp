#include "engine/ui/LayoutElement.h"

#include <climits>

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutRebuilder.h"

namespace eng {

void LayoutElement::SetDirty() {
    if (auto* rt = gameObject().transformAs<RectTransform>()) LayoutRebuilder::MarkLayoutForRebuild(*rt);
}

namespace {
template <class Getter>
float LayoutProperty(const RectTransform& rt, Getter get, float fallback) {
    float value = fallback;
    int best = INT_MIN;
    for (auto& c : rt.gameObject().components()) {
        auto* el = dynamic_cast<ILayoutElement*>(c);
        if (!el || !c->isActiveAndEnabled()) continue;
        int priority = el->layoutPriority();
        if (priority < best) continue;
        float v = get(*el);
        if (v < 0) continue;
        if (priority > best) {
            value = v;
            best = priority;
        } else if (v > value) {
            value = v;
        }
    }
    return value;
}
} // namespace

float LayoutUtility::GetMinSize(const RectTransform& rt, Axis axis) {
    return axis == Axis::Horizontal ? LayoutProperty(rt, [](const ILayoutElement& e) { return e.minWidth(); }, 0)
                                    : LayoutProperty(rt, [](const ILayoutElement& e) { return e.minHeight(); }, 0);
}

float LayoutUtility::GetPreferredSize(const RectTransform& rt, Axis axis) {
    float pref = axis == Axis::Horizontal
                     ? LayoutProperty(rt, [](const ILayoutElement& e) { return std::max(e.minWidth(), e.preferredWidth()); }, 0)
                     : LayoutProperty(rt, [](const ILayoutElement& e) { return std::max(e.minHeight(), e.preferredHeight()); }, 0);
    return std::max(pref, GetMinSize(rt, axis));
}

float LayoutUtility::GetFlexibleSize(const RectTransform& rt, Axis axis) {
    return axis == Axis::Horizontal ? LayoutProperty(rt, [](const ILayoutElement& e) { return e.flexibleWidth(); }, 0)
                                    : LayoutProperty(rt, [](const ILayoutElement& e) { return e.flexibleHeight(); }, 0);
}

bool LayoutUtility::IgnoresLayout(const RectTransform& rt) {
    for (auto* le : rt.gameObject().GetComponents<LayoutElement>())
        if (le->isActiveAndEnabled() && le->ignoreLayout()) return true;
    return false;
}

} // namespace eng
