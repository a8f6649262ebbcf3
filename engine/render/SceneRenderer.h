#pragma once
// Draws every loaded scene (the keep-alive one too) into a renderer, in the
// engine's order: each enabled camera by depth with the solid meshes and the
// world-space canvases it sees, then the screen-space canvases by sorting
// order (camera-mode ones below overlays), each canvas in hierarchy order. A
// nested canvas that overrides sorting is drawn as a canvas of its own.
//
// What to draw is kept between frames: each canvas's list of elements (with
// their graphics, masks, shadows and canvas groups found once) and the
// meshes, built again only when the engine notes a change of the hierarchy
// (Engine::HierarchyRevision); the tint, alpha and saturation the canvas
// groups give each element only when it notes a change of their looks
// (Engine::LookRevision). A frame then walks those lists, with each element's
// place worked out from its parent's, and asks nothing of the objects but
// their current values.
//
// It draws only when asked: a window calls DrawFrame every frame, headless
// runs only for a screenshot. The renderer's font measure is installed for
// the interface model on first use, so layout measures and breaks lines
// exactly as they are drawn.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace eng {

class Renderer;

class SceneRenderer {
public:
    // Used when no camera is enabled.
    static constexpr Color kBackground{0.137f, 0.165f, 0.227f, 1};
    // Mesh faces are shaded as lit from above, front-left.
    static constexpr Vec3 kTowardsLight{-0.35f, 0.8f, -0.5f};

    SceneRenderer();
    // Installs the renderer's font measure at once, before the first frame.
    explicit SceneRenderer(Renderer& renderer);
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    void DrawFrame(Renderer& renderer);

    // Objects whose graphics the last frame painted, in painting order.
    const std::vector<Ref<GameObject>>& drawn() const { return drawn_; }
    // How often the lists of what to draw were built (the first frame's included).
    uint64_t ListsBuilt() const { return listsBuilt_; }

private:
    struct Lists;
    void Use(Renderer& renderer);

    const Renderer* measured_ = nullptr;
    std::vector<Ref<GameObject>> drawn_;
    std::unique_ptr<Lists> lists_;
    uint64_t listsBuilt_ = 0;
};

} // namespace eng
