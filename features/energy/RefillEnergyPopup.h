#pragma once
// The refill popup: one life icon per energy, the time to the next refill and
// the two ways to buy energy back (coins for one, a rewarded video for all),
// or a full mark. It works on its own copy of the energy state, given by the
// menu before it shows and advanced by its own recalculations once a second
// while shown; it never changes the manager's. After a purchase the menu
// hands it the new state through AnimateRefill, which lights up the icons
// gained one after the other.
#include <optional>
#include <vector>

#include "core/CoinRVPayOption.h"
#include "core/GameItemType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Multicast.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "features/energy/EnergyData.h"
#include "features/energy/LifeIcon.h"
#include "ui_kit/Popup.h"

class AudioManager;

class RefillEnergyPopup : public Popup {
public:
    eng::Ref<eng::GameObject> _refillTitleText;
    eng::Ref<eng::GameObject> _depletedTitleText;
    std::vector<eng::Ref<LifeIcon>> _lifeIcons;
    eng::Ref<eng::GameObject> _refillGroupGO;
    eng::Ref<eng::Text> _refillDurationText;
    eng::Ref<eng::Button> _actionCoinButton;
    eng::Ref<eng::Text> _coinQtyText;
    eng::Ref<eng::Text> _coinPriceText;
    eng::Ref<eng::Button> _actionAdButton;
    eng::Ref<eng::GameObject> _fullGroupGO;
    eng::Ref<eng::Button> _closeButton;
    eng::Ref<::AudioManager> _audioManager;

    // Coin (1001) or Ads (2002).
    eng::Multicast<GameItemType> ActionCallback;
    eng::Multicast<> CloseCallback;

    // Keeps a copy of the state and the prices; the depleted title is chosen
    // here, once, from the copy's energy.
    void SetupView(const EnergyData& snapshot, const CoinRVPayOption& payOption);

    eng::Sequence AnimateShow(Action onHide = {}) override;
    void ImmediateShow(Action onHide = {}) override;
    eng::Sequence AnimateHide() override;
    void ImmediateHide() override;

    void UpdateView();
    void UpdateLifeIcons(int32_t value);
    // Lights the icons from the copy's energy (its refills applied) up to
    // `target`'s, the first at once and icon i 0.2 s x i later; then the copy
    // becomes `target` and the refresh goes on. Only icons of the row are
    // animated: an energy already at the row's end lights none.
    eng::Sequence AnimateRefill(const EnergyData& target);

    void SetTitleActive(bool depleted);
    void SetButtonInteractable(bool interactable);

    bool IsDepleted() const { return _isDepleted; }
    const std::optional<EnergyData>& Snapshot() const { return _energyData; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void HandlePreShow();
    void HandlePreHide();
    void StartTick();

    bool _isDepleted = false;
    std::optional<EnergyData> _energyData;
    CoinRVPayOption _payOption;
    eng::Sequence _tickTween;
    eng::Sequence _refillTween;
};
