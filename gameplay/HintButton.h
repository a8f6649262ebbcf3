#pragma once
// The hint button of the heads-up display: locked until the hint unlocks,
// idle with the hint stock (or its price when none is held), armed while the
// next tapped card is to open as a right call. With no hint held a tap buys
// one for 50 coins, or three for a rewarded video when fewer coins are held,
// and arms it. After 10 idle seconds it shines and twitches to be noticed.
#include <cstdint>
#include <string>

#include "core/GameItemType.h"
#include "engine/core/Json.h"
#include "engine/core/Multicast.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBehaviour.h"
#include "gameplay/BoosterButtonState.h"
#include "ui_kit/ButtonShine.h"
#include "ui_kit/Twitcher.h"

class HintButton : public eng::UiBehaviour {
public:
    static constexpr int32_t HintCoinPrice = 50;
    static constexpr int32_t HintCoinQty = 1;
    static constexpr int32_t HintVideoQty = 3;
    static constexpr const char* HintVideoPlacement = "提示";

    BoosterButtonState _buttonState = BoosterButtonState::None;
    eng::Ref<eng::Button> _lockedButton;
    eng::Ref<eng::Text> _lockLevelText;
    eng::Ref<eng::Button> _idleButton;
    eng::Ref<eng::Text> _currencyText;
    eng::Ref<eng::GameObject> _paymentCurrencyGO;
    eng::Ref<eng::GameObject> _paymentCoinGO;
    float _highlightWaitDuration = 10;
    eng::Ref<ButtonShine> _highlightShiner;
    eng::Ref<Twitcher> _highlightTwitcher;
    float _highlightWaitTick = 0;
    eng::Ref<eng::GameObject> _activeGO;
    eng::Ref<eng::Button> _activeButton;
    eng::Ref<eng::RectTransform> _activeBannerRectTransform;
    float _activeBannerFullWidth = 380;
    eng::Ref<eng::GameObject> coinObject;
    eng::Ref<eng::GameObject> adObject;
    eng::Ref<eng::GameObject> x2TextObject;
    void Read(eng::JsonReader& r) {
        r.Read("_highlightWaitDuration", _highlightWaitDuration);
        r.Read("_activeBannerFullWidth", _activeBannerFullWidth);
    }

    eng::Multicast<eng::Button*> ButtonClickedCallback;
    eng::Multicast<GameItemType> BuyBoosterCallback;
    eng::Multicast<BoosterButtonState, BoosterButtonState> ButtonStateChangedCallback;

    BoosterButtonState ButtonState() const { return _buttonState; }

    void SetButtonState(BoosterButtonState state, bool withCallback);
    eng::Tween AnimateButtonState(BoosterButtonState state, bool withCallback);
    void SetLockLevelText(int level);
    void SetLockLevelText(const std::string& text);
    void SetCurrencyText(int value);
    void SetCurrencyText(const std::string& text);
    void SetPaymentViewToCurrency();
    void SetPaymentViewToCoin();
    void ResetHighlight();
    void ImmediateHighlight();
    eng::Button* GetButton(BoosterButtonState state) const;

    // Purchases are for a level in play only: the gameplay manager turns them
    // off when the level completes and on at each level start. A locked
    // button never buys, whatever its template lets it take.
    void SetPurchaseAllowed(bool value) { _purchaseAllowed = value; }
    bool IsPurchaseAllowed() const;

    void OnButtonClicked(eng::Button* button);

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override { _bannerTween.Kill(); }

private:
    void ApplyState(BoosterButtonState old, BoosterButtonState state, bool animate, bool withCallback);
    void UpdatePriceObjects();
    bool IsIdle() const {
        return _buttonState == BoosterButtonState::Idle || _buttonState == BoosterButtonState::IdleHighlight;
    }
    void OnHintVideoWatched();

    eng::Tween _bannerTween;
    bool _purchaseAllowed = true;
};
