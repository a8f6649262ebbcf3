/*
 * Collects the related updaters once at start, then refreshes them on request by toggling their
 * objects. Updaters added or moved later are not picked up unless Start runs again, and before it
 * runs a full update reaches only this object.
 */
#include "ui_kit/ContentSizeFitterUpdater.h"

#include "engine/core/GameObject.h"

void ContentSizeFitterUpdater::Start() {
    _contentSizeFitter = GetComponent<eng::ContentSizeFitter>();
    _parents.clear();
    // Walks up from this object, nearest first, and ends at the first one that is inactive in the
    // hierarchy.
    for (eng::GameObject* go = &gameObject(); go && go->activeInHierarchy(); go = go->parent())
        for (auto* u : go->GetComponents<ContentSizeFitterUpdater>()) _parents.emplace_back(u);
    _childs.clear();
    for (auto* u : gameObject().GetComponentsInChildren<ContentSizeFitterUpdater>()) _childs.emplace_back(u);
}

// Looks the fitter up on demand, so it can be asked for before Start has run.
eng::ContentSizeFitter* ContentSizeFitterUpdater::ContentSizeFitter() {
    if (!_contentSizeFitter) _contentSizeFitter = GetComponent<eng::ContentSizeFitter>();
    return _contentSizeFitter.Get();
}

// Leaves the object switched on, even if it was off before the call.
void ContentSizeFitterUpdater::UpdateContentSizeFitter() {
    gameObject().SetActive(false);
    gameObject().SetActive(true);
}

// For B inside A and holding C, the order is B, C, B, B, A: outer objects come last, once the
// inner ones have been refreshed. References to destroyed updaters are skipped.
void ContentSizeFitterUpdater::UpdateAll() {
    // Copies: switching objects may run hooks that change the lists.
    auto childs = _childs;
    auto parents = _parents;
    for (auto& u : childs)
        if (u) u->UpdateContentSizeFitter();
    UpdateContentSizeFitter();
    for (auto& u : parents)
        if (u) u->UpdateContentSizeFitter();
}
