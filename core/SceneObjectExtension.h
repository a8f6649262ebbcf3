#pragma once
// Scene-object helpers: components, layers and active flags.
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"

class SceneObjectExtension {
public:
    template <class T>
    static T* GetOrAddComponent(eng::GameObject& obj) {
        return obj.GetOrAddComponent<T>();
    }

    // Destroys the object's T (end of frame) and says whether there was one.
    template <class T>
    static bool SafeRemoveComponent(eng::GameObject& obj) {
        T* c = obj.GetComponent<T>();
        if (!c) return false;
        eng::Destroy(c);
        return true;
    }

    // The object's one-bit layer mask.
    static int GetPowerOfTwoLayer(const eng::GameObject& obj);
    static bool IsSameLayer(int mask, int layer);
    // An unknown name logs "Layer <name> does not exist." and changes nothing.
    static void SetLayerRecursively(eng::GameObject& obj, std::string_view layerName);
    // The object first, then every descendant depth first.
    static void SetLayerRecursively(eng::GameObject& obj, int layer);
    // Null entries are skipped.
    static void SetActives(const std::vector<eng::GameObject*>& objects, bool active);
    // Own flags only; parents are ignored.
    static bool AnyActiveSelf(const std::vector<eng::GameObject*>& objects);
};
