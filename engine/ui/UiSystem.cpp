/*
 * Runs canvas fitting and layout rebuilding as one late-update callback, registered in the
 * constructor and removed by name in the destructor because it captures `this`. Canvases and
 * layout roots are each listed at most once. Both lists hold Refs that can turn empty, so entries
 * are tested before they are used.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>

#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutRebuilder.h"

namespace eng {

UiSystem::UiSystem(Engine& engine) : engine_(engine) {
    engine_.AddSystem(SystemStage::LateUpdate, 0, "ui.layout", [this] {
        UpdateCanvases();
        RebuildLayouts();
    });
}

UiSystem::~UiSystem() { engine_.RemoveSystem("ui.layout"); }

void UiSystem::AddCanvas(Canvas* canvas) {
    for (auto& c : canvases_)
        if (c.Get() == canvas) return;
    canvases_.emplace_back(canvas);
}

void UiSystem::RemoveCanvas(Canvas* canvas) {
    // Entries whose canvas is gone are swept out here too; nothing else shrinks the list.
    std::erase_if(canvases_, [&](const Ref<Canvas>& c) { return !c || c.Get() == canvas; });
}

std::vector<Canvas*> UiSystem::Canvases() const {
    std::vector<Canvas*> out;
    for (auto& c : canvases_)
        if (Canvas* p = c.Get()) out.push_back(p);
    return out;
}

void UiSystem::UpdateCanvases() {
    for (Canvas* c : Canvases()) c->FitToScreen();
}

void UiSystem::QueueLayout(RectTransform* root) {
    for (auto& p : pending_)
        if (p.Get() == root) return;
    pending_.emplace_back(root);
}

void UiSystem::RebuildLayouts() {
    if (pending_.empty() || rebuilding) return;
    // Taking the list lets roots queued during the rebuild collect in `pending_` for the next
    // pass, without touching the vector being walked.
    auto roots = std::move(pending_);
    pending_.clear();
    // Outer roots first, so an inner root sees its final size.
    auto depth = [](RectTransform* r) {
        int d = 0;
        for (GameObject* g = r->gameObject().parent(); g; g = g->parent()) ++d;
        return d;
    };
    // Must come before the sort, since `depth` dereferences every root.
    std::erase_if(roots, [](const Ref<RectTransform>& r) { return !r; });
    std::stable_sort(roots.begin(), roots.end(),
                     [&](const Ref<RectTransform>& a, const Ref<RectTransform>& b) { return depth(a) < depth(b); });
    rebuilding = true;
    // Tested again because an earlier rebuild may have destroyed a later root.
    for (auto& r : roots)
        if (RectTransform* rt = r.Get()) LayoutRebuilder::Rebuild(*rt);
    rebuilding = false;
}

} // namespace eng
