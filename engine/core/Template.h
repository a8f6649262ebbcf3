#pragma once
// Templates: a builder that makes an object tree, plus the values set on it.
// Values live in assets/templates/<Name>.json and are read into plain structs
// whose member defaults are the defaults; a missing or broken file logs one
// line and leaves them.
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Assets.h"
#include "engine/core/Engine.h"
#include "engine/core/Json.h"

namespace eng {

struct Prefab {
    std::string name;
    std::function<void(GameObject& root)> build;
    // Makes the root, whose transform type is then fixed: an interface
    // template gives &GameObject::Create<RectTransform>.
    GameObject* (*create)(std::string name, GameObject* parent) = &GameObject::Create<>;
};

// Builds the template under `parent` (a root of the active scene when null).
// Awake and OnEnable of the new components run after the builder has set them up.
GameObject* Instantiate(const Prefab& prefab, GameObject* parent = nullptr, std::string_view name = {});

template <JsonReadable T>
T LoadTemplate(std::string_view name) {
    T values{};
    std::string path = "templates/" + std::string(name) + ".json";
    auto text = Assets::ReadText(path);
    if (!text) {
        Log::Warning("[Template] " + path + " not found, defaults used");
        return values;
    }
    ReadJsonText(*text, values, path);
    return values;
}

} // namespace eng
