#pragma once
// An on-screen finger that follows the pointer: pressed while the primary
// button is held, lifted on release. Space switches it on and off.
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/scene/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

class FingerCursor : public eng::Component {
public:
    eng::Ref<eng::Camera> _camera;
    eng::Ref<eng::RectTransform> _rectTransform;
    eng::Ref<eng::Image> _image;
    std::optional<eng::Sprite> _fingerUpSprite;
    std::optional<eng::Sprite> _fingerDownSprite;
    bool _isCursorEnabled = false;

protected:
    void Start() override;
    void Update() override;
};
