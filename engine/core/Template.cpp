/*
 * Creates a prefab's root and runs its builder on it, both within one BuildScope.
 */
#include "engine/core/Template.h"

namespace eng {

GameObject* Instantiate(const Prefab& prefab, GameObject* parent, std::string_view name) {
    Engine& e = Engine::Current();
    Engine::BuildScope scope(e);
    auto create = prefab.create ? prefab.create : &GameObject::Create<>;
    GameObject* root = create(name.empty() ? prefab.name : std::string(name), parent);
    if (prefab.build) {
        try {
            prefab.build(*root);
        } catch (...) {
            // The failure stops here: the caller still gets the root, with whatever was built
            // before the throw.
            Log::Error("[Template] building \"" + prefab.name + "\" failed: " + DescribeCurrentException());
        }
    }
    return root;
}

} // namespace eng
