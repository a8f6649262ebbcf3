/*
 * Works on layers and active flags of scene objects. Layers are numbered 0 to 31, one bit each in
 * a mask; the recursive setter by name resolves the name and passes the number on.
 */
#include "core/SceneObjectExtension.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/scene/Physics.h"

int SceneObjectExtension::GetPowerOfTwoLayer(const eng::GameObject& obj) {
    int layer = obj.layer();
    // Shifting a 32-bit value by a negative amount or by 32 and more is undefined, so such layers
    // give an empty mask.
    if (layer < 0 || layer > 31) return 0;
    // Layer 3 gives 8; the unsigned 1 lets layer 31 reach the top bit.
    return static_cast<int>(1u << layer);
}

bool SceneObjectExtension::IsSameLayer(int mask, int layer) {
    if (layer < 0 || layer > 31) return false;
    return (static_cast<unsigned>(mask) & (1u << layer)) != 0;
}

void SceneObjectExtension::SetLayerRecursively(eng::GameObject& obj, std::string_view layerName) {
    // An empty name would match an unnamed layer.
    int layer = layerName.empty() ? -1 : eng::LayerMask::NameToLayer(layerName);
    if (layer < 0) {
        eng::Log::Error("Layer " + std::string(layerName) + " does not exist.");
        return;
    }
    SetLayerRecursively(obj, layer);
}

void SceneObjectExtension::SetLayerRecursively(eng::GameObject& obj, int layer) {
    obj.Walk([layer](eng::GameObject& g) { g.SetLayer(layer); }, true);
}

void SceneObjectExtension::SetActives(const std::vector<eng::GameObject*>& objects, bool active) {
    for (eng::GameObject* g : objects)
        if (g) g->SetActive(active);
}

bool SceneObjectExtension::AnyActiveSelf(const std::vector<eng::GameObject*>& objects) {
    for (eng::GameObject* g : objects)
        if (g && g->activeSelf()) return true;
    return false;
}
