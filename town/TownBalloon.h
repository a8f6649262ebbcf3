#pragma once
// The speech-bubble panel of the town page, over a lot or a building. The
// lot balloon lists the building's requirement slots, the people already
// placed (each with a clear button) and the build button; the building
// balloon shows the people of a standing building. It opens above or below
// its anchor point, its arrow points at the point, and its box is as wide as
// its slots need, pushed sideways to stay within the widest box's room.
//
// Slots and cards go index for index: card i shows the person in slot i. A
// slot beyond the shown count is hidden, so it can never catch a dragged
// person. Anchor points are canvas positions from the centre of the
// reference canvas (1080 x 1920).
#include <vector>

#include "engine/core/Multicast.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiBehaviour.h"
#include "town/BuildingPersonReq.h"
#include "town/TownPersonData.h"

class TownPerson;
class TownPersonSlot;

// Where the balloon's parts sit in one placement.
struct BalloonPlacementRef {
    eng::Ref<eng::RectTransform> ContainerRef;
    eng::Ref<eng::RectTransform> BoxRef;
    eng::Ref<eng::RectTransform> BoxBackgroundRef;
    eng::Ref<eng::RectTransform> ArrowRef;
};

class TownBalloon : public eng::UiBehaviour {
public:
    eng::Ref<eng::CanvasGroup> _canvasGroup;
    eng::Ref<eng::RectTransform> _rectTransform;
    eng::Ref<eng::RectTransform> _containerRectTransform;
    eng::Ref<eng::RectTransform> _boxRectTransform;
    eng::Ref<eng::RectTransform> _boxBackgroundRectTransform;
    eng::Ref<eng::RectTransform> _arrowRectTransform;
    BalloonPlacementRef _topPlacementRef;
    BalloonPlacementRef _botPlacementRef;
    float _placementPct = 0.5f;
    std::vector<float> _boxWidths;
    std::vector<eng::Ref<TownPersonSlot>> _slots;
    std::vector<eng::Ref<TownPerson>> _persons;
    float _showDuration = 0.25f;
    float _hideDuration = 0.15f;
    eng::Ref<eng::Button> _actionButton;
    eng::Ref<eng::Image> _actionButtonImage;
    eng::Sprite _buttonActiveSprite;
    eng::Sprite _buttonInactiveSprite;
    // The height the build button's row takes at the box's far side from the
    // arrow; a balloon without the button is that much shorter.
    float _buttonRowHeight = 0;

    eng::Multicast<bool> ShowStateChangedCallback;
    eng::Multicast<int> ClearSlotClickedCallback;
    eng::Multicast<> ActionCallback;

    eng::Button* ActionButton() const { return _actionButton.Get(); }
    bool IsShow() const { return _isShow; }
    // Whether the last layout opened the box below its anchor.
    bool IsTopPlacement() const { return _isTop; }

    void SetAsLotView(float x, float y, const std::vector<BuildingPersonReq>& personReqs,
                      const std::vector<TownPersonData>& personsData, bool isBuildable);
    void SetAsBuildingViewView(float x, float y, const std::vector<TownPersonData>& personsData);
    void UpdateSlotFinalView(int i, const TownPersonData& data, bool canClose);
    // The preview while a person is dragged over slot i.
    void UpdateSlotView(int i, const TownPersonData& data);
    void ClearSlotView(int i);
    // -1 for a slot not of this balloon.
    int GetSlotIndex(const TownPersonSlot* slot) const;
    TownPersonSlot* GetSlot(int i) const;
    TownPerson* GetPerson(int i) const;
    void SetButtonActive(bool value);
    void SetButtonInteractable(bool value);

    void RepositionAndResize(float x, float y, int count);

    eng::Tween AnimateShow();
    eng::Tween AnimateHide();
    void ImmediateHide();
    void SetIsShow(bool value);

protected:
    void Awake() override;
    void OnDestroy() override { _showTween.Kill(); }

private:
    // Slot and card i shown (with their place) or hidden.
    void SetPlaceActive(int i, bool value);
    void SetInput(bool value);

    bool _isShow = false;
    bool _isTop = true;
    eng::Tween _showTween;
};
