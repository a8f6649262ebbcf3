#pragma once
// Covers the scene with the full-screen loading view, then fades it out and
// turns on a fixed list of objects as the fade starts.
#include <vector>

#include "engine/core/GameObject.h"
#include "game/BaseGameInitHandler.h"
#include "ui_kit/FullLoadingView.h"

class FullLoadingGameInitHandler : public BaseGameInitHandler {
public:
    eng::Ref<FullLoadingView> fullLoadingView;
    std::vector<eng::Ref<eng::GameObject>> gos;

    void OnPreInit() override;
    void HandleInitialized() override;

    // Shared with the gameplay handler: activate the view's object and show it at once.
    static void CoverWith(FullLoadingView* view);
    // Start the view's hide; `reveal` runs as it starts (at once without a view).
    static void RevealWith(FullLoadingView* view, eng::Component* owner, std::function<void()> reveal);
};
