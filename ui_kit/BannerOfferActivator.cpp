/*
 * Compares the placement name of each live holder with the requested one; a component that is no
 * banner holder is switched off too.
 */
#include "ui_kit/BannerOfferActivator.h"

#include "engine/core/GameObject.h"

void BannerOfferActivator::ActivateBanner(const std::string& placement) {
    // Loops over a copy, since switching objects may run hooks that change the list.
    for (const eng::Ref<eng::Component>& holder : std::vector(_bannerHolders)) {
        eng::Component* c = holder.Get();
        if (!c) continue;
        auto* banner = dynamic_cast<IOfferBannerHolder*>(c);
        c->gameObject().SetActive(banner && banner->PlacementName() == placement);
    }
}
