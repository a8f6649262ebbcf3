/*
 * The queries share one walk from an object up through its enabled groups: alpha, tint and
 * saturation multiply along it, while the two gates stop at the first group that refuses.
 */
#include "engine/ui/CanvasGroup.h"

namespace eng {

namespace {
// Visits the groups governing `go`, nearest first; `fn` returns false to stop.
template <class Fn>
void ForEachGroup(const GameObject& go, Fn fn) {
    for (const GameObject* g = &go; g; g = g->parent()) {
        bool stop = false;
        for (auto* group : g->GetComponents<CanvasGroup>()) {
            if (!group->isActiveAndEnabled()) continue;
            if (!fn(*group)) return;
            // Only noted here, so the other groups on the same object still count before the walk
            // ends.
            stop = stop || group->ignoreParentGroups();
        }
        if (stop) return;
    }
}
} // namespace

float CanvasGroup::EffectiveAlpha(const GameObject& go) {
    float a = 1;
    ForEachGroup(go, [&](const CanvasGroup& g) { a *= g.alpha(); return true; });
    return a;
}

Color CanvasGroup::EffectiveTint(const GameObject& go) {
    Color c = Color::White();
    ForEachGroup(go, [&](const CanvasGroup& g) {
        const Color t = g.tint();
        // A tint alpha of 0.5 on a group with alpha 0.5 contributes 0.25.
        c = {c.r * t.r, c.g * t.g, c.b * t.b, c.a * t.a * g.alpha()};
        return true;
    });
    return c;
}

float CanvasGroup::EffectiveSaturation(const GameObject& go) {
    float s = 1;
    ForEachGroup(go, [&](const CanvasGroup& g) { s *= g.saturation(); return true; });
    return s;
}

bool CanvasGroup::AllowsInteraction(const GameObject& go) {
    bool ok = true;
    // Plain assignment is enough, as the first false ends the walk and no later group can
    // overwrite it.
    ForEachGroup(go, [&](const CanvasGroup& g) { ok = g.interactable(); return ok; });
    return ok;
}

bool CanvasGroup::AllowsRaycasts(const GameObject& go) {
    bool ok = true;
    ForEachGroup(go, [&](const CanvasGroup& g) { ok = g.blocksRaycasts(); return ok; });
    return ok;
}

} // namespace eng
