#pragma once
// The interface's per-engine state: the enabled canvases and the layout roots
// waiting for a rebuild. Its late-stage system (order 0, before drawing) fits
// root canvases to the screen, then rebuilds pending layouts.
#include <vector>

#include "engine/core/Engine.h"

namespace eng {

class Canvas;
class RectTransform;

class UiSystem final : public EngineService {
public:
    explicit UiSystem(Engine& engine);
    ~UiSystem() override;

    void AddCanvas(Canvas* canvas);
    void RemoveCanvas(Canvas* canvas);
    // Enabled canvases, in the order they were enabled.
    std::vector<Canvas*> Canvases() const;
    // Fits every root canvas to the current screen and scaler settings.
    void UpdateCanvases();

    void QueueLayout(RectTransform* root);
    void RebuildLayouts();
    bool rebuilding = false;

    static UiSystem& Current() { return Engine::Current().GetService<UiSystem>(); }

private:
    Engine& engine_;
    std::vector<Ref<Canvas>> canvases_;
    std::vector<Ref<RectTransform>> pending_;
};

} // namespace eng
