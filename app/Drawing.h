#pragma once
// Draws the loaded scenes into a renderer (a window's or a headless one).
namespace eng {
class Renderer;
}

namespace app {
void DrawScenes(eng::Renderer& renderer);
}
