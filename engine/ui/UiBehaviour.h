#pragma once
// Base of interface components: gives the object a rect transform (swapping
// a plain transform for one on first use).
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace eng {

class UiBehaviour : public Component {
public:
    RectTransform& rectTransform() const { return gameObject().ReplaceTransform<RectTransform>(); }
    bool IsActive() const { return isActiveAndEnabled(); }

protected:
    void Awake() override { rectTransform(); }
};

} // namespace eng
