/*
 * Shows a group offer's store items as a two-column ladder and plays the step forward after a
 * purchase. Setup builds the slots, gives each ladder index a fixed position and puts arrows
 * between visible neighbours. A purchase takes the front slot away, renumbers the rest and
 * animates them to the positions of their new indices; the slot that reaches index 0 unlocks when
 * its move has ended. The order of the slot list is therefore the order on the ladder.
 */
#include "liveops/COPopup.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/RectTransform.h"
#include "liveops/BalancyService.h"
#include "liveops/LiveOpsSystem.h"
#include "liveops/OfferPopupService.h"
#include "liveops/OfferService.h"
#include "liveops/PurchaseService.h"
#include "liveops/SlotParts.h"

// Gives the middle of the cell, with x from the container's centre line and y from its top edge.
// With w = h = 100, sx = sy = 20 and t = 10, the columns lie at x = -60 and 60, and row 1 at y =
// -10 - 120 - 50 = -180.
eng::Vec2 COLadder::GridPosition(int g) const {
    return {(w + sx) * static_cast<float>(g % 2) + w / 2 - (2 * w + sx) / 2,
            -t - (h + sy) * static_cast<float>(g / 2) - h / 2};
}

// Index 5 is the right cell of row 2, so one more column step leads outside the grid: with width
// 100 and spacing 20, x goes from 60 to 180.
eng::Vec2 COLadder::AppearPosition() const {
    const eng::Vec2 last = GridPosition(5);
    return {last.x + w + sx, last.y};
}

eng::Vec2 COLadder::CellPosition(int i) const {
    if (i > 5) return AppearPosition();
    // XOR with 1 swaps the columns of an odd row: place 2 becomes cell 3 on the right and place 3
    // becomes cell 2 on the left, so the path goes straight down between rows.
    if ((i / 2) % 2 == 1) return GridPosition(i ^ 1);
    return GridPosition(i);
}

float COLadder::ArrowAngle(int index) {
    const int d = index % 4;
    return d % 2 == 1 ? 270.f : static_cast<float>(d) * 90.f;
}

void COGridLayout::Awake() {
    // A layout group left enabled would arrange the children itself, against the positions and
    // animations set here.
    if (eng::GridLayoutGroup* grid = _gridLayout.Get()) grid->SetEnabled(false);
}

COLadder COGridLayout::Ladder() const {
    COLadder l;
    if (const eng::GridLayoutGroup* grid = _gridLayout.Get()) {
        l.w = grid->cellSize().x;
        l.h = grid->cellSize().y;
        l.sx = grid->spacing().x;
        l.sy = grid->spacing().y;
        l.t = static_cast<float>(grid->padding().top);
    }
    return l;
}

// The same odd-row swap as in CellPosition, but with no limit at 5. Applying it twice gives the
// first value back, so it converts both ways.
int COGridLayout::GetLadderGridIndex(int g) const { return (g / 2) % 2 == 1 ? g ^ 1 : g; }

void COGridLayout::ResizeContent(eng::GameObject* object) const {
    if (auto* rt = object ? object->transformAs<eng::RectTransform>() : nullptr) {
        const COLadder l = Ladder();
        rt->SetSizeDelta({l.w, l.h});
    }
}

namespace {
void Place(eng::GameObject& go, eng::Vec2 p) {
    if (auto* rt = go.transformAs<eng::RectTransform>()) {
        // Both anchors sit at the top centre and the pivot in the middle, which is the origin
        // GridPosition counts from. The current size is passed back in, so the size set by
        // ResizeContent survives.
        rt->Set({0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, p, rt->sizeDelta());
    }
}
} // namespace

void COPopupSlotArrow::Init(int index, const COData& offer) {
    _index = index;
    (void)offer;
    gameObject().transform().SetLocalEulerAngles({0, 0, COLadder::ArrowAngle(index)});
}

void COPopupSlotArrow::SetPosition(eng::Vec2 p) { Place(gameObject(), p); }

void COPopupSlotArrow::Disappear() {
    // The delay grows along the ladder: arrow 4 starts after 1 + 0.25 * 4 = 2 seconds and shrinks
    // for 0.35 seconds.
    eng::tween::Scale(&gameObject().transform(), 0.f, DisappearTime)
        .SetDelay(DisappearDelay + DelayPerIndex * static_cast<float>(_index))
        .SetEase(InOutSineCurve())
        .SetLink(this)
        .OnComplete(this, [this] { gameObject().SetActive(false); });
}

void COPopupSlotView::Init(std::shared_ptr<const COData> offer, const std::string& storeItemId, int gridIndex) {
    _coData = std::move(offer);
    _storeItem = storeItemId;
    _gridIndex = gridIndex;
    _isUnlocked = gridIndex == 0;
    if (eng::GameObject* container = _rewardContainer.Get()) {
        // Counting down means that a removed child cannot shift the ones still to be visited.
        for (int i = container->childCount() - 1; i >= 0; --i) eng::Destroy(container->GetChild(i));
        BalancyService* bridge = LiveOpsSystem::Find<BalancyService>();
        const sdk::liveops::StoreItem* item = bridge ? bridge->Client().GetCatalogue().FindStoreItem(storeItemId) : nullptr;
        if (item && _rewardViewPrefab.build)
            for (const auto& entry : item->reward)
                if (eng::GameObject* go = eng::Instantiate(_rewardViewPrefab, container))
                    if (RewardView* view = go->GetComponent<RewardView>()) view->Init(entry, nullptr);
    }
    ApplyLook();
}

void COPopupSlotView::ApplyLook() {
    if (BuyButton* buy = _buyButton.Get()) buy->Init(_coData, _storeItem, "");
    if (eng::GameObject* lock = _lockIcon.Get()) lock->SetActive(!_isUnlocked);
}

// Runs when a move ends. The button state is renewed on each call, but the lock opens once, and
// only for a slot that has reached index 0.
void COPopupSlotView::Refresh() {
    BuyButton* buy = _buyButton.Get();
    if (!buy) return;
    buy->RefreshButtonState();
    if (_gridIndex == 0 && !_isUnlocked) {
        _isUnlocked = true;
        // No unlock clip: the lock goes at once.
        ApplyLook();
    }
}

// The delays put the steps in sequence: the button shrinks from 0 to 0.2 seconds, the mark grows
// from 0.2 to 0.4, and the whole slot shrinks from 1 to 1.2. The completion runs last, with the
// object already inactive.
void COPopupSlotView::Disappear(eng::Delegate<void()> completion) {
    if (BuyButton* buy = _buyButton.Get()) {
        eng::tween::Scale(&buy->gameObject().transform(), 0.f, ButtonShrinkTime).SetEase(eng::Ease::OutQuad).SetLink(buy);
    }
    if (eng::GameObject* mark = _completedImage.Get()) {
        mark->SetActive(true);
        mark->transform().SetLocalScale({0, 0, 1});
        eng::tween::Scale(&mark->transform(), 1.f, MarkGrowTime).SetDelay(ButtonShrinkTime).SetEase(eng::Ease::OutQuad).SetLink(mark);
    }
    eng::tween::Scale(&gameObject().transform(), 0.f, SlotShrinkTime)
        .SetDelay(SlotShrinkDelay)
        .SetEase(eng::Ease::InQuad)
        .SetLink(this)
        .OnComplete(this, [this, completion] {
            gameObject().SetActive(false);
            completion.Run();
        });
}

void COPopupSlotView::MoveToPosition(eng::Vec2 p, bool isNewSlot, eng::Delegate<void()> completion) {
    _isNewSlot = isNewSlot;
    // Uses the new grid index, so SetGridIndex must be called before the move. Slot 0 starts after
    // 1 second, just as the bought slot begins to shrink, and slot 5 after 2.25 seconds.
    const float delay = MoveDelay + MoveDelayPerSlot * static_cast<float>(_gridIndex);
    eng::Transform& t = gameObject().transform();
    if (isNewSlot) {
        t.SetLocalScale({0, 0, 1});
        eng::tween::Scale(&t, 1.f, MoveTime).SetDelay(delay).SetLink(this);
    }
    auto* rt = gameObject().transformAs<eng::RectTransform>();
    // With no RectTransform there is nothing to animate, but the completion must still run because
    // the unlocking hangs on it.
    if (!rt) {
        completion.Run();
        return;
    }
    eng::tween::AnchorPos(rt, p, MoveTime)
        .SetDelay(delay)
        .SetEase(InOutSineCurve())
        .SetLink(this)
        .OnComplete(this, [this, p, completion] {
            SetPosition(p);
            completion.Run();
        });
}

void COPopupSlotView::SetPosition(eng::Vec2 p) {
    _targetPosition = p;
    Place(gameObject(), p);
}

void COPopup::Init(std::shared_ptr<OfferData> offerData, OfferService* offerService, OfferPopupService* offerPopupService) {
    BaseOfferPopup::Init(offerData, offerService, offerPopupService);
    // The cast reads offerData_, so the base Init comes first. For another kind of offer the
    // result is null and nothing below is filled in.
    _coData = std::dynamic_pointer_cast<const COData>(offerData_);
    if (!_coData) return;
    if (_coData->OfferCO.PopupUI) {
        LiveOpsViews::LoadSprite(_coData->OfferCO.PopupUI->Background, _popupBackground.Get());
        LiveOpsViews::LoadSprite(_coData->OfferCO.PopupUI->HeaderBackground, _headerBackground.Get());
    }
    if (eng::Text* title = _headerTitle.Get()) title->SetText(LiveOpsViews::Localize(_coData->OfferCO.Name));
    if (eng::Text* d = _description.Get()) d->SetText(LiveOpsViews::Localize(_coData->OfferCO.ShopDescription));
    if (TimerView* timer = _timerView.Get()) timer->InitTimer(nullptr, eng::Delegate<void()>(this, [] {}));
    const int items = static_cast<int>(_coData->OfferCO.StoreItems.size());
    // Keeps the counter and the ladder's start in range: 9 purchases of 6 items count as 6.
    bought_ = std::clamp(_coData->OfferGroupInfo.purchasesCount, 0, items);
    UpdateCounter();
    SetupGridItems();
}

void COPopup::UpdateCounter() {
    if (eng::Text* c = _counter.Get())
        c->SetText(std::to_string(bought_) + "/" + std::to_string(_coData ? _coData->OfferCO.StoreItems.size() : 0));
}

void COPopup::SetupGridItems() {
    COGridLayout* grid = _gridLayout.Get();
    if (!_slotViewPrefab.build || !grid || !_coData) return;
    eng::GameObject& root = grid->gameObject();
    for (int i = root.childCount() - 1; i >= 0; --i) eng::DestroyImmediate(root.GetChild(i));
    const auto& items = _coData->OfferCO.StoreItems;
    const int count = static_cast<int>(items.size());
    // Every item bought: the ladder starts again from the first.
    const int first = bought_ >= count ? 0 : bought_;
    _slots.clear();
    _slotPositions.clear();
    // Positions past the sixth are all the appear position, where the surplus slots wait inactive
    // until a purchase brings them to index 5.
    for (int i = 0; i < count - first; ++i) _slotPositions.push_back(grid->CalculateCellPosition(i));
    // g counts from the front of the ladder, not of the item list: with 8 items and 2 bought,
    // first is 2 and slots 0 to 5 take items 2 to 7.
    for (int g = 0; g < count - first; ++g) {
        eng::GameObject* go = eng::Instantiate(_slotViewPrefab, &root);
        auto* slot = go ? go->GetComponent<COPopupSlotView>() : nullptr;
        if (!slot) continue;
        grid->ResizeContent(go);
        slot->Init(_coData, items[static_cast<size_t>(first + g)], g);
        slot->SetPosition(_slotPositions[static_cast<size_t>(g)]);
        go->SetActive(g < COConstants::MAX_SLOTS);
        _slots.emplace_back(slot);
    }
    _arrows.clear();
    if (!_slotArrowPrefab.build) return;
    const int n = std::min(static_cast<int>(_slotPositions.size()), COConstants::MAX_SLOTS);
    for (int i = 0; i + 1 < n; ++i) {
        eng::GameObject* go = eng::Instantiate(_slotArrowPrefab, &root);
        auto* arrow = go ? go->GetComponent<COPopupSlotArrow>() : nullptr;
        if (!arrow) continue;
        go->SetSiblingIndex(0);
        arrow->Init(i, *_coData);
        const eng::Vec2 a = _slotPositions[static_cast<size_t>(i)], b = _slotPositions[static_cast<size_t>(i + 1)];
        arrow->SetPosition({(a.x + b.x) / 2, (a.y + b.y) / 2});
        _arrows.emplace_back(arrow);
    }
}

void COPopup::OnEnable() {
    if (PurchaseService* purchases = LiveOpsSystem::Find<PurchaseService>())
        purchased_ = purchases->OnStoreItemPurchased.Add(this, [this](const sdk::liveops::StoreItem&) { OnStoreItemPurchased(); });
}

void COPopup::OnDisable() { purchased_.Disconnect(); }

void COPopup::OnStoreItemPurchased() {
    if (!_coData) return;
    if (!_slots.empty()) {
        COPopupSlotView* first = _slots.front().Get();
        // Erased before anything moves, so that the list positions of the remaining slots are
        // already their new grid indices.
        _slots.erase(_slots.begin());
        if (first)
            first->Disappear(eng::Delegate<void()>(this, [this] {
                // Checked only after the bought slot has shrunk, so its animation is seen before
                // the popup closes.
                OfferService* offers = offerService_.Get();
                if (offers && !offers->IsOfferActive(*offerData_))
                    if (OfferPopupService* service = offerPopupService_.Get()) service->DestroyCurrentPopup();
            }));
        for (size_t i = 0; i < _slots.size(); ++i) {
            COPopupSlotView* slot = _slots[i].Get();
            if (!slot) continue;
            const int index = static_cast<int>(i);
            slot->SetGridIndex(index);
            // This slot has been hidden until now. It must be active before its move, in which it
            // also grows from zero.
            if (index == 5) slot->gameObject().SetActive(true);
            const eng::Vec2 to = index < static_cast<int>(_slotPositions.size()) ? _slotPositions[i] : eng::Vec2{};
            slot->MoveToPosition(to, index == 5, eng::Delegate<void()>(slot, [slot] { slot->Refresh(); }));
        }
    }
    // k is the last occupied place after the step, and its arrow led to the place that is now
    // empty. Six slots become five, so k = 4 and the fifth arrow goes; eight become seven, so k =
    // 6 and all arrows stay.
    const int k = static_cast<int>(_slots.size()) - 1;
    if (k >= 0 && k <= 4 && k < static_cast<int>(_arrows.size())) {
        if (COPopupSlotArrow* arrow = _arrows[static_cast<size_t>(k)].Get()) arrow->Disappear();
        _arrows.erase(_arrows.begin() + k);
    }
    // The cap holds the counter at the item total when a ladder that was already complete has
    // started again.
    bought_ = std::min(bought_ + 1, static_cast<int>(_coData->OfferCO.StoreItems.size()));
    UpdateCounter();
}
