/*
 * Clears the renderer to one fixed colour and draws nothing else.
 */
#include "app/Drawing.h"

#include "engine/render/Renderer.h"

namespace app {

void DrawScenes(eng::Renderer& renderer) { renderer.Clear(eng::Color::Hex(0x232a3a)); }

} // namespace app
