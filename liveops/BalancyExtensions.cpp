/*
 * Finds a configured picture by id through the bridge; LoadAndSetSprite is LoadSprite with a
 * callback that fills an Image.
 */
#include "liveops/BalancyExtensions.h"

#include "engine/core/GameObject.h"
#include "liveops/BalancyService.h"
#include "liveops/LiveOpsSystem.h"

namespace BalancyExtensions {

void LoadAndSetSprite(const std::string& vaviObjectId, eng::Image* image) {
    BalancyService* bridge = LiveOpsSystem::Find<BalancyService>();
    if (!bridge || !image || !bridge->SpriteConfigs()) return;
    // The picture arrives later, so the callback keeps a Ref and gives up once the image is gone.
    eng::Ref<eng::Image> target(image);
    LoadSprite(*bridge, vaviObjectId, eng::Delegate<void(const eng::Sprite&)>(image, [target](const eng::Sprite& sprite) {
                   eng::Image* img = target.Get();
                   if (!img) return;
                   img->gameObject().SetActive(true);
                   img->SetSprite(sprite);
               }));
}

// Without sprite configurations onLoaded is dropped and never run.
void LoadSprite(BalancyService& balancyManager, const std::string& id, eng::Delegate<void(const eng::Sprite&)> onLoaded) {
    if (const auto& configs = balancyManager.SpriteConfigs()) configs->LoadSprite(id, std::move(onLoaded));
}

} // namespace BalancyExtensions
