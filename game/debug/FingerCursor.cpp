/*
 * Each frame maps the mouse position through the camera to place the image, then picks the sprite,
 * then reads Space. A hidden image goes on following, so it is already in place when shown again.
 */
#include "game/debug/FingerCursor.h"

#include "engine/input/Input.h"

void FingerCursor::Start() {
    if (_isCursorEnabled && _image) _image->SetEnabled(true);
}

void FingerCursor::Update() {
    if (_camera && _rectTransform) {
        eng::Vec2 mouse = eng::Input::mousePosition();
        eng::Vec3 world = _camera->ScreenToWorldPoint({mouse.x, mouse.y, 0});
        _rectTransform->SetPosition(world);
        eng::Vec3 local = _rectTransform->localPosition();
        // The converted point brings a depth from the camera, so local z goes back to 0 to keep
        // the image in its parent's plane.
        _rectTransform->SetLocalPosition({local.x, local.y, 0});
    }
    if (_image) {
        if (eng::Input::GetMouseButton(0))
            _image->SetSprite(_fingerDownSprite);
        else if (eng::Input::GetMouseButtonUp(0))
            _image->SetSprite(_fingerUpSprite);
    }
    if (eng::Input::GetKeyDown(eng::Key::Space)) {
        _isCursorEnabled = !_isCursorEnabled;
        if (_image) _image->SetEnabled(_isCursorEnabled);
    }
}
