#pragma once
// One line of a reward toast: the reward's icon and "+amount".
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui_kit/ContentSizeFitterUpdater.h"

class RewardParticleItem : public eng::Component {
public:
    eng::Ref<eng::Image> _rewardIcon;
    eng::Ref<eng::Text> _rewardCount;
    eng::Ref<ContentSizeFitterUpdater> _contentSizeFitterUpdater;

    // Icons taller than 52 are scaled down to 52, keeping their aspect.
    void Init(const std::optional<eng::Sprite>& rewardIcon, float rewardCount);
    static std::string CountText(float rewardCount);
};
