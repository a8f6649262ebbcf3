#pragma once
// Base of interface components. They belong on interface objects, made with
// a RectTransform they keep for life (GameObject::Create<RectTransform>, or a
// template whose root is made so); AddComponent refuses them elsewhere.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace eng {

class UiBehaviour : public Component {
public:
    using RequiredTransform = RectTransform;
    RectTransform& rectTransform() const { return static_cast<RectTransform&>(transform()); }
    bool IsActive() const { return isActiveAndEnabled(); }
};

} // namespace eng
