#pragma once
// A chest that flies into the popup from the screen below, opens on a tap and
// shows its rewards; Collect flies the coins and hammers into the popup's
// counters and closes it. Collect answers once per showing: a second tap
// while the tokens fly does nothing. Rewards beyond the authored item views
// are logged and not shown.
#include <vector>

#include "core/GameItem.h"
#include "engine/core/Multicast.h"
#include "engine/scene/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "services/AudioManager.h"
#include "services/GameItemView.h"
#include "ui_kit/CurrencyView.h"
#include "ui_kit/Popup.h"
#include "ui_kit/RewardTokenCount.h"
#include "ui_kit/SpawnExplodeSpawner.h"

class RewardPopup : public Popup {
public:
    static constexpr const char* AnimParamIsOpen = "IsOpen";
    static constexpr const char* AnimNameIdle = "Idle";

    eng::Ref<eng::CanvasGroup> _unopenedCanvasGroup;
    eng::Ref<eng::Animator> _chestAnimator;
    eng::Ref<eng::Button> _chestButton;
    eng::Ref<eng::RectTransform> _chestRectTransform;
    eng::Ref<eng::RectTransform> _chestRefTransform;
    eng::Ref<eng::GameObject> _openChestParticleGO;
    eng::Ref<eng::CanvasGroup> _openedCanvasGroup;
    eng::Ref<eng::RectTransform> _itemViewsParent;
    std::vector<eng::Ref<GameItemView>> _itemViews;
    eng::Ref<eng::Button> _collectButton;
    eng::Ref<CurrencyView> CoinView;
    eng::Ref<SpawnExplodeSpawner> _coinExploder;
    eng::Ref<CurrencyView> HammerView;
    eng::Ref<SpawnExplodeSpawner> _hammerExploder;
    eng::Ref<AudioManager> _audioManager;  // may be none: the game manager's plays

    eng::Multicast<> CollectClickedCallback;

    // Before the show: the chest starts over `refChestImage` on the screen
    // below, the counters show the holdings before the reward.
    void SetData(const eng::Image& refChestImage, GameItemList inventories, GameItemList rewards);

    eng::Sequence AnimateShow(Action onHide = {}) override;
    void ImmediateShow(Action onHide = {}) override;

    void OnChestButtonClicked();
    void OnCollectButtonClicked();

protected:
    void Start() override;
    void OnPopupPreshow() override;

private:
    GameItemView* ViewOf(GameItemType type) const;
    void SetCountersActive(bool coins, bool hammers);

    GameItemList _inventories;
    GameItemList _rewards;
    bool _collected = false;
};
