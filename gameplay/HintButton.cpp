/*
 * Drives the hint button as a state machine: SetButtonState and AnimateButtonState store the new
 * state and pass old and new to ApplyState, which switches the objects, the banner and the
 * highlight and then tells the listeners. Update counts down to the highlight while the state is
 * Idle. A click is announced first and may then buy a hint with coins or ask for a video, both of
 * which end in the Active state. The stock of hints and coins is read from the inventory manager
 * each time and not kept here.
 */
#include "gameplay/HintButton.h"

#include <algorithm>

#include "core/IntExtension.h"
#include "core/L10NString.h"
#include "engine/core/Time.h"
#include "engine/tween/UiTweens.h"
#include "gameplay/GameplayText.h"
#include "gameplay/LevelEndLinks.h"
#include "ui_kit/KitLinks.h"

using namespace eng;

namespace {

int32_t Held(GameItemType type) {
    GameInventoryManager* store = KitLinks::InventoryManager();
    return store ? store->GetItemQuantity(type) : 0;
}

void SetActive(const Ref<GameObject>& go, bool value) {
    if (GameObject* g = go.Get()) g->SetActive(value);
}

} // namespace

void HintButton::Start() {
    // All three buttons share one handler, the locked one too, so its clicks are also announced;
    // IsPurchaseAllowed is what keeps it from buying.
    for (Button* b : {_lockedButton.Get(), _idleButton.Get(), _activeButton.Get()})
        if (b) b->onClick.Add(this, [this, button = Ref<Button>(b)] { OnButtonClicked(button.Get()); });
}

void HintButton::SetButtonState(BoosterButtonState state, bool withCallback) {
    const BoosterButtonState old = _buttonState;
    _buttonState = state;
    ApplyState(old, state, false, withCallback);
    // Must follow the change of _buttonState, because IsIdle reads that field to decide whether a
    // price is shown.
    UpdatePriceObjects();
    if (state == BoosterButtonState::Idle) _highlightWaitTick = _highlightWaitDuration;
}

Tween HintButton::AnimateButtonState(BoosterButtonState state, bool withCallback) {
    const BoosterButtonState old = _buttonState;
    _buttonState = state;
    ApplyState(old, state, true, withCallback);
    // A change that neither enters nor leaves Active starts no banner tween; the caller then gets
    // whatever tween the last change left.
    return _bannerTween;
}

void HintButton::ApplyState(BoosterButtonState old, BoosterButtonState state, bool animate, bool withCallback) {
    if (Button* b = _lockedButton.Get()) b->gameObject().SetActive(state == BoosterButtonState::Locked);
    if (Button* b = _idleButton.Get())
        b->gameObject().SetActive(state == BoosterButtonState::Idle || state == BoosterButtonState::IdleHighlight);
    SetActive(_activeGO, state == BoosterButtonState::Active);

    RectTransform* banner = _activeBannerRectTransform.Get();
    const bool leaving = old == BoosterButtonState::Active && state != BoosterButtonState::Active;
    const bool entering = old != BoosterButtonState::Active && state == BoosterButtonState::Active;
    if (banner && (leaving || entering)) {
        _bannerTween.Kill();
        const float to = entering ? _activeBannerFullWidth : 0;
        if (animate) {
            // Entering grows the banner from zero to its full width, 380 by default, whatever
            // width it had before. Leaving shrinks it from its present width, so an unfinished
            // entry turns back without a jump.
            if (entering) banner->SetSizeDelta({0, banner->sizeDelta().y});
            _bannerTween = tween::SizeDeltaX(banner, to, 0.3f);
        } else {
            banner->SetSizeDelta({to, banner->sizeDelta().y});
        }
    }

    const bool highlight = state == BoosterButtonState::IdleHighlight;
    if (ButtonShine* shine = _highlightShiner.Get()) {
        if (highlight) shine->StartTween();
        else shine->StopTween();
    }
    if (Twitcher* twitch = _highlightTwitcher.Get()) {
        if (highlight) twitch->StartTween();
        else twitch->StopTween();
    }

    // Called last, so listeners find the views and _buttonState already changed. It also fires
    // when old and new state are equal.
    if (withCallback) ButtonStateChangedCallback.Invoke(old, state);
}

void HintButton::UpdatePriceObjects() {
    const bool idle = IsIdle();
    // The stock is tested in order of preference. With a hint held no price shows; with none and
    // 50 coins the coin price shows; with none and 49 coins the video offer shows. Outside the
    // idle states all three objects are off.
    if (Held(GameItemType::Hint) > 0) {
        SetActive(coinObject, false);
        SetActive(adObject, false);
        SetActive(x2TextObject, false);
    } else if (Held(GameItemType::Coin) >= HintCoinPrice) {
        SetActive(coinObject, idle);
        SetActive(adObject, false);
        SetActive(x2TextObject, false);
    } else {
        SetActive(coinObject, false);
        SetActive(adObject, idle);
        SetActive(x2TextObject, idle);
    }
}

void HintButton::SetLockLevelText(int level) {
    // With the fallback format, level 5 reads "Lv. 5".
    SetLockLevelText(GameplayText::Format(L10NString("UI/general.level_number_short", "Lv. {0}").LocalizedValue(),
                                          {std::to_string(level)}));
}

void HintButton::SetLockLevelText(const std::string& text) {
    if (Text* t = _lockLevelText.Get()) t->SetText(text);
}

void HintButton::SetCurrencyText(int value) { SetCurrencyText(IntExtension::FormatNumber(value)); }

void HintButton::SetCurrencyText(const std::string& text) {
    if (Text* t = _currencyText.Get()) t->SetText(text);
}

void HintButton::SetPaymentViewToCurrency() {
    SetActive(_paymentCurrencyGO, true);
    SetActive(_paymentCoinGO, false);
    UpdatePriceObjects();
}

void HintButton::SetPaymentViewToCoin() {
    SetActive(_paymentCurrencyGO, false);
    UpdatePriceObjects();
}

void HintButton::Update() {
    if (_buttonState != BoosterButtonState::Idle) return;
    // The change to IdleHighlight makes the next Update return early, so the highlight starts once
    // per wait. The test precedes the subtraction, so it starts on the frame after the wait runs
    // out.
    if (_highlightWaitTick <= 0) AnimateButtonState(BoosterButtonState::IdleHighlight, true);
    _highlightWaitTick -= Time::deltaTime();
}

void HintButton::ResetHighlight() {
    // Only a highlighted button goes back to Idle; in other states just the wait is restarted, and
    // Update does not use it until the button is Idle.
    if (_buttonState == BoosterButtonState::IdleHighlight) AnimateButtonState(BoosterButtonState::Idle, true);
    _highlightWaitTick = _highlightWaitDuration;
}

// Shortens the wait but never lengthens it: 6 seconds left become 0.3, while 0.1 stays 0.1. The
// highlight itself still comes from Update.
void HintButton::ImmediateHighlight() { _highlightWaitTick = std::min(_highlightWaitTick, 0.3f); }

Button* HintButton::GetButton(BoosterButtonState state) const {
    switch (state) {
    case BoosterButtonState::Locked: return _lockedButton.Get();
    case BoosterButtonState::Idle: return _idleButton.Get();
    case BoosterButtonState::Active: return _activeButton.Get();
    default: return nullptr;
    }
}

bool HintButton::IsPurchaseAllowed() const {
    return _purchaseAllowed && _buttonState != BoosterButtonState::Locked && _buttonState != BoosterButtonState::None;
}

void HintButton::OnButtonClicked(Button* button) {
    // Listeners hear every click, even one that cannot buy, and the checks below see any state or
    // stock they have changed.
    ButtonClickedCallback.Invoke(button);
    if (!IsPurchaseAllowed()) return;
    // With a hint in stock nothing is bought, and the state stays as the listeners left it.
    if (Held(GameItemType::Hint) > 0) return;
    GameInventoryManager* store = KitLinks::InventoryManager();
    if (!store) return;
    if (store->GetItemQuantity(GameItemType::Coin) >= HintCoinPrice) {
        // Holding 70 coins, a tap leaves 20 and adds one hint. The hint is only armed here, not
        // taken from the stock.
        store->AddItem(GameItemType::Coin, -HintCoinPrice);
        store->AddItem(GameItemType::Hint, HintCoinQty);
        AnimateButtonState(BoosterButtonState::Active, true);
        return;
    }
    // Nothing is granted at this point; the hints are added in OnHintVideoWatched. Without a game
    // manager the tap ends here.
    if (ILevelEndGameManager* gm = LevelEndLinks::GameManager())
        gm->TryShowRV(HintVideoPlacement, Delegate<void()>::Method(this, &HintButton::OnHintVideoWatched), {}, {});
}

void HintButton::OnHintVideoWatched() {
    if (GameInventoryManager* store = KitLinks::InventoryManager()) store->AddItem(GameItemType::Hint, HintVideoQty);
    // The video paid for the hints; they are armed only for a level still in play.
    if (IsPurchaseAllowed()) AnimateButtonState(BoosterButtonState::Active, true);
}
