#pragma once
// The group offer's popup: the group's store items as a ladder that is
// bought in order, two columns, left to right on one row and right to left
// on the next, with arrows between neighbours. Only the first slot can be
// bought; buying it makes it go, the others move one step along and the new
// first one unlocks. The catalog of this game makes no group offers, so
// nothing opens it yet.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Template.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "liveops/BuyButton.h"
#include "liveops/OfferPopupViews.h"
#include "liveops/TimerView.h"

namespace COConstants {
inline constexpr int MAX_SLOTS = 6;
}

// The ladder's places in a container, from its cell size, spacing and top margin.
struct COLadder {
    float w = 100, h = 100, sx = 0, sy = 0, t = 0;
    // Two columns centred on the container, rows going down.
    eng::Vec2 GridPosition(int gridIndex) const;
    // Positions 0 to 5 run: row 0 left, right; row 1 right, left; row 2 left, right.
    // Beyond 5: the appear position.
    eng::Vec2 CellPosition(int index) const;
    // Right of the last place, where new slots come from.
    eng::Vec2 AppearPosition() const;
    // The arrow between places i and i + 1 points along the ladder: right, down, left, down.
    static float ArrowAngle(int index);
};

class COGridLayout : public eng::Component {
public:
    eng::Ref<eng::GridLayoutGroup> _gridLayout;
    COLadder Ladder() const;
    eng::Vec2 CalculateCellPosition(int index) const { return Ladder().CellPosition(index); }
    eng::Vec2 GetAppearPosition() const { return Ladder().AppearPosition(); }
    int GetLadderGridIndex(int gridIndex) const;
    eng::Vec2 GetGridPosition(int gridIndex) const { return Ladder().GridPosition(gridIndex); }
    void ResizeContent(eng::GameObject* object) const;

protected:
    // The grid's values are read; it places nothing itself.
    void Awake() override;
};

class COPopupSlotArrow : public eng::Component {
public:
    static constexpr float DisappearTime = 0.35f, DisappearDelay = 1, DelayPerIndex = 0.25f;
    eng::Ref<eng::Image> _arrowImage;
    int Index() const { return _index; }
    void Init(int index, const COData& offer);
    void SetPosition(eng::Vec2 p);
    void Disappear();

private:
    int _index = 0;
};

class COPopupSlotView : public eng::Component {
public:
    static constexpr float MoveTime = 0.35f, MoveDelay = 1, MoveDelayPerSlot = 0.25f;
    static constexpr float ButtonShrinkTime = 0.2f, MarkGrowTime = 0.2f, SlotShrinkTime = 0.2f, SlotShrinkDelay = 1;

    eng::Ref<eng::Image> _background;
    eng::Ref<BuyButton> _buyButton;
    eng::Ref<eng::GameObject> _lockIcon;
    eng::Ref<eng::GameObject> _completedImage;
    eng::Prefab _rewardViewPrefab;
    eng::Ref<eng::GameObject> _rewardContainer;

    void Init(std::shared_ptr<const COData> offer, const std::string& storeItemId, int gridIndex);
    void Refresh();
    void Disappear(eng::Delegate<void()> completion);
    void MoveToPosition(eng::Vec2 p, bool isNewSlot, eng::Delegate<void()> completion);
    void SetPosition(eng::Vec2 p);

    int GridIndex() const { return _gridIndex; }
    void SetGridIndex(int g) { _gridIndex = g; }
    bool IsUnlocked() const { return _isUnlocked; }
    bool IsNewSlot() const { return _isNewSlot; }
    eng::Vec2 TargetPosition() const { return _targetPosition; }
    BuyButton* GetBuyButton() const { return _buyButton.Get(); }

private:
    void ApplyLook();

    std::shared_ptr<const COData> _coData;
    std::string _storeItem;
    eng::Vec2 _targetPosition{};
    int _gridIndex = 0;
    bool _isUnlocked = false;
    bool _isNewSlot = false;
};

class COPopup : public BaseOfferPopup {
public:
    eng::Ref<eng::Image> _popupBackground, _headerBackground, _headerImage;
    eng::Ref<eng::Text> _headerTitle, _description, _counter;
    eng::Ref<TimerView> _timerView;
    eng::Prefab _slotViewPrefab;  // a COPopupSlotView template
    eng::Ref<COGridLayout> _gridLayout;
    eng::Prefab _slotArrowPrefab;  // a COPopupSlotArrow template

    void Init(std::shared_ptr<OfferData> offerData, OfferService* offerService,
              OfferPopupService* offerPopupService) override;

    const std::vector<eng::Ref<COPopupSlotView>>& Slots() const { return _slots; }
    const std::vector<eng::Ref<COPopupSlotArrow>>& Arrows() const { return _arrows; }
    const std::vector<eng::Vec2>& SlotPositions() const { return _slotPositions; }
    // Advances the ladder by one, as after a purchase.
    void OnStoreItemPurchased();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetupGridItems();
    void UpdateCounter();

    std::vector<eng::Ref<COPopupSlotView>> _slots;
    std::vector<eng::Ref<COPopupSlotArrow>> _arrows;
    std::vector<eng::Vec2> _slotPositions;
    std::shared_ptr<const COData> _coData;
    int bought_ = 0;
    eng::Connection purchased_;
};
