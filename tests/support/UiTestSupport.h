#pragma once
// Small builders for interface trees in tests. Positions are in canvas units
// from the canvas's lower-left corner, which are screen pixels on an unscaled
// overlay canvas.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace uitest {

inline eng::GameObject* MakeCanvas(const std::string& name, int sortingOrder = 0) {
    auto* go = eng::GameObject::Create<eng::RectTransform>(name);
    go->AddComponent<eng::Canvas>()->SetSortingOrder(sortingOrder);
    go->AddComponent<eng::GraphicRaycaster>();
    return go;
}

// A rectangle anchored at its parent's lower-left corner.
inline eng::GameObject* MakeRect(const std::string& name, eng::GameObject* parent, eng::Rect r) {
    auto* go = eng::GameObject::Create<eng::RectTransform>(name, parent);
    auto* rt = go->transformAs<eng::RectTransform>();
    rt->Set({0, 0}, {0, 0}, {0, 0}, {r.x, r.y}, {r.width, r.height});
    return go;
}

inline eng::GameObject* MakeImage(const std::string& name, eng::GameObject* parent, eng::Rect r) {
    auto* go = MakeRect(name, parent, r);
    go->AddComponent<eng::Image>();
    return go;
}

inline eng::RectTransform& RT(eng::GameObject* go) { return *go->transformAs<eng::RectTransform>(); }

} // namespace uitest
