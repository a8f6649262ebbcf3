/*
 * Works out whether a tap at an element's centre would work, and if not, why. Inspect gathers
 * visibility, the topmost hit and interactability separately, then reports the first failing
 * reason. Tap queues input only when that reason is empty, so the problem text doubles as the
 * success flag.
 */
#include "engine/ui/UiLocator.h"

#include "engine/core/Screen.h"
#include "engine/input/InputSource.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Selectable.h"

namespace eng {

namespace {
// The alpha threshold treats nearly transparent graphics as not drawn.
bool Drawn(const Graphic& g) { return g.isActiveAndEnabled() && g.EffectiveColor().a > 0.001f; }

bool AnyGraphicDrawn(GameObject& go) {
    bool any = false;
    go.Walk(
        [&](GameObject& g) {
            for (auto* gr : g.GetComponents<Graphic>()) any = any || Drawn(*gr);
        },
        false);
    return any;
}

bool IsInside(const GameObject& inner, const GameObject& outer) {
    for (const GameObject* g = &inner; g; g = g->parent())
        if (g == &outer) return true;
    return false;
}
} // namespace

std::optional<Rect> UiLocator::ScreenRect(const GameObject& go) {
    auto* rt = go.transformAs<RectTransform>();
    if (!rt || !Canvas::Of(go)) return std::nullopt;
    return RectTransformUtility::ScreenRect(*rt);
}

UiElementReport UiLocator::Inspect(GameObject& go) {
    UiElementReport r;
    auto rect = ScreenRect(go);
    // Checked before the canvas, so an inactive object is reported as such; these early returns
    // leave all the flags false.
    if (!go.activeInHierarchy()) {
        r.problem = "is inactive";
        return r;
    }
    if (!rect) {
        r.problem = go.transformAs<RectTransform>() ? "is not on an enabled canvas" : "is not an interface element";
        return r;
    }
    r.onCanvas = true;
    r.screenRect = *rect;
    Vec2 c = r.center();

    Rect screen{0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
    // Only the centre has to be on screen: a box from x = -40 with width 100 has its centre at 10
    // and passes.
    bool onScreen = r.screenRect.width > 0 && r.screenRect.height > 0 && screen.Contains(c);
    bool inMasks = true;
    // Starts at the parent, so a mask on the element itself is not consulted. One enabled mask
    // that excludes the centre is enough to hide it.
    for (GameObject* g = go.parent(); g && inMasks; g = g->parent())
        for (auto* m : g->GetComponents<Mask>())
            if (m->isActiveAndEnabled() && !m->ContainsScreenPoint(c)) inMasks = false;
    bool drawn = CanvasGroup::EffectiveAlpha(go) > 0.001f && AnyGraphicDrawn(go);
    r.visible = onScreen && inMasks && drawn;

    auto hits = EventSystem::Current().RaycastAll(c);
    GameObject* top = hits.empty() ? nullptr : hits.front().gameObject.Get();
    // A hit on a descendant counts, such as a label inside a button.
    r.reachable = top && IsInside(*top, go);
    if (top && !r.reachable) r.coveredBy = top;

    r.interactable = CanvasGroup::AllowsInteraction(go) && CanvasGroup::AllowsRaycasts(go);
    // Every selectable on the object must agree; with none, the canvas groups alone decide.
    for (auto* s : go.GetComponents<Selectable>()) r.interactable = r.interactable && s->IsInteractable();

    // The order matters, since a hidden element usually fails the later tests too and the first
    // cause is the useful one.
    if (!drawn)
        r.problem = "is hidden (transparent or nothing drawn)";
    else if (!onScreen)
        r.problem = "is off screen";
    else if (!inMasks)
        r.problem = "is hidden (clipped by a mask)";
    else if (!r.interactable)
        r.problem = "is not interactable";
    else if (r.coveredBy)
        r.problem = "is covered by " + r.coveredBy->Path();
    else if (!r.reachable)
        r.problem = "takes no touches at its centre";
    return r;
}

UiElementReport UiLocator::Tap(std::string_view path) {
    GameObject* go = GameObject::Find(path);
    if (!go) {
        UiElementReport r;
        r.problem = "was not found (or is inactive)";
        return r;
    }
    UiElementReport r = Inspect(*go);
    // Uses the same centre that Inspect tested, so the tap lands on the point that was checked.
    if (r.tappable()) Engine::Current().GetService<InputSource>().Tap(r.center());
    return r;
}

} // namespace eng
