#pragma once
// A button over a lot on the interface (its icon and a notification dot).
// The town page draws its lot icons in the town itself, so nothing makes
// one; it is kept for pages that would mark lots on the interface.
#include <string>

#include "engine/core/Multicast.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiBehaviour.h"

class TownLot;

class TownLotButton : public eng::UiBehaviour {
public:
    eng::Ref<TownLot> _linkedLot;
    eng::Ref<eng::RectTransform> _rectTransform;
    eng::Ref<eng::Button> _button;
    eng::Ref<eng::Image> _iconImage;
    eng::Ref<eng::Image> _notifImage;
    eng::Tween _fadeTween;

    eng::Multicast<TownLotButton*> ClickedCallback;

    TownLot* LinkedLot() const;
    void LinkLot(TownLot* lot);
    void SeAnchoredPosition(float x, float y);
    void SetIconSprite(const eng::Sprite& sprite);
    void SetNotifEnabled(bool value);

protected:
    void Awake() override;
};
