#pragma once
// Shows the offer banner of one placement among a screen's banner holders.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "ui_kit/KitLinks.h"

class BannerOfferActivator : public eng::Component {
public:
    // Components implementing IOfferBannerHolder.
    std::vector<eng::Ref<eng::Component>> _bannerHolders;

    // Every holder of exactly this placement on, every other one off.
    void ActivateBanner(const std::string& placement);
};
