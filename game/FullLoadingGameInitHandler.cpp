/*
 * Covers a scene with a loading view and later hides it, switching the listed objects on as the
 * hide starts; the two static helpers hold the null checks, so a handler without a view still
 * reveals its objects.
 */
#include "game/FullLoadingGameInitHandler.h"

#include "core/SceneObjectExtension.h"

void FullLoadingGameInitHandler::CoverWith(FullLoadingView* view) {
    if (!view) return;
    view->gameObject().SetActive(true);
    view->ImmediateShow();
}

void FullLoadingGameInitHandler::RevealWith(FullLoadingView* view, eng::Component* owner,
                                            std::function<void()> reveal) {
    if (!view) {
        reveal();
        return;
    }
    view->AnimateHide().OnStart(owner, std::move(reveal));
}

void FullLoadingGameInitHandler::OnPreInit() { CoverWith(fullLoadingView.Get()); }

void FullLoadingGameInitHandler::HandleInitialized() {
    RevealWith(fullLoadingView.Get(), this, [this] {
        std::vector<eng::GameObject*> objects;
        // The references are resolved when the reveal runs, not when it is handed over.
        for (auto& go : gos) objects.push_back(go.Get());
        SceneObjectExtension::SetActives(objects, true);
    });
}
