#pragma once
// One chest node of the daily challenge's month bar: the wins at which its
// bar segment starts and ends (the chest is earned at the end), the bar's
// width along the segment, its node sprite and its chest, which can be
// tapped for a preview until it is claimed.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Multicast.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

class DailyChallengeBarMilestone : public eng::Component {
public:
    // Scene values.
    eng::Ref<eng::Image> _chestImage;
    eng::Ref<eng::Image> _nodeImage;
    eng::Sprite _nodeInactiveImage, _nodeActiveImage;
    eng::Ref<eng::Button> _nodeButton;
    eng::Ref<eng::Text> _nodeText;
    int32_t _startValue = 0, _endValue = 0;
    float _startWidth = 0, _addWidth = 0;
    float _entranceDuration = 0.3f;

    eng::Multicast<DailyChallengeBarMilestone*> ClickedCallback;

    eng::Image* ChestImage() const { return _chestImage.Get(); }
    int32_t StartValue() const { return _startValue; }
    int32_t EndValue() const { return _endValue; }

    void SetNodeActiveSprite(bool active);
    // A claimed chest is hidden and its node takes no tap.
    void SetChestImageEnabled(bool enabled);
    eng::Tween AnimateEntrance();
    float GetWidth(int32_t value) const;
    bool IsInRange(int32_t value) const { return _startValue <= value && value <= _endValue; }

protected:
    void Start() override;
};
