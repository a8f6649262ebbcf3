/*
 * Copies the camera's world rotation; without a camera the icon stays unturned.
 */
#include "town/TownBillboard.h"

#include "engine/core/Transform.h"

void TownBillboard::Face() {
    eng::Camera* camera = _camera.Get() ? _camera.Get() : eng::Camera::main();
    if (camera) transform().SetRotation(camera->transform().rotation());
}
