#pragma once
// One reward of a host-platform popup: the item's icon and "x<amount>".
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBehaviour.h"

class PlatformFeaturesRewardItem : public eng::UiBehaviour {
public:
    eng::Ref<eng::Image> _icon;
    eng::Ref<eng::Text> _amount;
    void Init(const eng::Sprite& sprite, float amount);

    static PlatformFeaturesRewardItem* Build(eng::GameObject* parent, const std::string& name);
};
