/*
 * Keeps slot templates by name in one map that is filled with the built-in ones on first use, so
 * both Find and Register work at any point of startup.
 */
#include "level/SlotPrefabs.h"

#include <map>
#include <string>

#include "engine/ui/RectTransform.h"
#include "level/CardTemplates.h"
#include "level/SlotMono.h"

namespace {

std::map<std::string, eng::Prefab, std::less<>>& Registry() {
    // The built-ins use emplace, which keeps the first entry of a name, while Register overwrites.
    static std::map<std::string, eng::Prefab, std::less<>> registry = [] {
        eng::Prefab plain;
        plain.name = std::string(SlotPrefabs::Default);
        plain.create = &eng::GameObject::Create<eng::RectTransform>;
        plain.build = [](eng::GameObject& root) {
            root.transformAs<eng::RectTransform>()->SetSizeDelta({SlotPrefabs::DefaultSize, SlotPrefabs::DefaultSize});
            root.AddComponent<SlotMono>();
        };
        std::map<std::string, eng::Prefab, std::less<>> m;
        m.emplace(plain.name, std::move(plain));
        for (eng::Prefab p : {CardTemplates::SlotMonoCardPrefab(), CardTemplates::SlotMonoCardBombPrefab(),
                              CardTemplates::WitnessCardPrefab(), CardTemplates::WitnessCardGroupPrefab()})
            m.emplace(p.name, std::move(p));
        return m;
    }();
    return registry;
}

} // namespace

// The pointer stays valid when more templates are added, since map nodes do not move. Registering
// the same name again changes the object it points to.
const eng::Prefab* SlotPrefabs::Find(std::string_view name) {
    auto& r = Registry();
    auto it = r.find(name);
    return it == r.end() ? nullptr : &it->second;
}

void SlotPrefabs::Register(eng::Prefab prefab) {
    // Copied out first, because the prefab itself is moved in the next call.
    std::string name = prefab.name;
    Registry().insert_or_assign(std::move(name), std::move(prefab));
}
