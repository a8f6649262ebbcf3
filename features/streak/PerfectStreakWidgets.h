#pragma once
// The streak ladder's pieces: a node (a milestone's streak count, lit once
// reached, with a balloon of its reward) and the line that climbs from one
// milestone to the next, as tall as the wins between them.
#include <cstdint>
#include <optional>
#include <vector>

#include "core/GameItem.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBehaviour.h"
#include "services/GameItemView.h"

class PerfectStreakNode : public eng::UiBehaviour {
public:
    eng::Ref<eng::Image> _image;
    std::optional<eng::Sprite> _activeSprite;
    std::optional<eng::Sprite> _inactiveSprite;
    eng::Ref<eng::Text> _countText;
    eng::Ref<eng::GameObject> _rewardBalloon;
    std::vector<eng::Ref<GameItemView>> _rewardViews;

    void SetupNode(int32_t count, bool active, bool rewardActive);
    // The balloon's items (the first views' worth); the views left over hide.
    void SetRewards(const GameItemList& items);
};

class PerfectStreakLine : public eng::UiBehaviour {
public:
    eng::Ref<eng::Slider> _slider;
    float _perValueHeight = 40;

    // Range min..max, the line's height for the wins between them, filled to min.
    void SetupLine(int32_t min, int32_t max);
};
