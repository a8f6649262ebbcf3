#pragma once
// Shows what a purchase brought, flies its coins and hammers into the
// popup's counters and then offers OK. Item views are made as needed from
// the template and kept for later showings.
#include <vector>

#include "core/GameItem.h"
#include "engine/core/Template.h"
#include "engine/ui/Button.h"
#include "services/AudioManager.h"
#include "services/GameItemView.h"
#include "ui_kit/CurrencyView.h"
#include "ui_kit/Popup.h"
#include "ui_kit/RewardTokenCount.h"
#include "ui_kit/SpawnExplodeSpawner.h"

class PurchaseSuccessPopup : public Popup {
public:
    // A template whose root carries a GameItemView; without a builder the
    // standard item view is made.
    eng::Prefab _itemViewPrefab;
    eng::Ref<eng::RectTransform> _itemParentTransform;
    eng::Ref<CurrencyView> CoinView;
    eng::Ref<SpawnExplodeSpawner> _coinExploder;
    eng::Ref<CurrencyView> HammerView;
    eng::Ref<SpawnExplodeSpawner> _hammerExploder;
    eng::Ref<AudioManager> _audioManager;
    eng::Ref<eng::Button> _okButton;

    eng::Multicast<> ButtonClickedCallback;

    void SetData(GameItemList inventories, GameItemList rewards);
    eng::Sequence AnimateShow(Action onHide = {}) override;
    void ImmediateShow(Action onHide = {}) override;
    void OnButtonClicked();

    const std::vector<eng::Ref<GameItemView>>& ItemViews() const { return _itemViews; }

protected:
    void Start() override;
    void OnPopupPreshow() override;

private:
    GameItemView* MakeItemView();
    GameItemView* ViewOf(GameItemType type) const;
    void ShowCounters();

    GameItemList _initInventories;
    GameItemList _rewards;
    std::vector<eng::Ref<GameItemView>> _itemViews;
};
