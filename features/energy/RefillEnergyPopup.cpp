/*
 * Presents a private copy of the energy state and passes button presses on to listeners, without
 * buying anything itself. SetupView has to come before a show, because the step before showing
 * draws from the copy and the prices. Each show or hide override runs its own step and then the
 * base's: showing draws once and starts a refresh every second, hiding stops it. AnimateRefill
 * pauses that refresh, lights the gained icons and takes over the new state when it completes.
 */
#include "features/energy/RefillEnergyPopup.h"

#include <algorithm>

#include "core/DateTimeExtension.h"
#include "core/IntExtension.h"
#include "engine/tween/Tweens.h"
#include "services/AudioManager.h"

using namespace eng;

void RefillEnergyPopup::Start() {
    Popup::Start();
    if (Button* b = _actionCoinButton.Get()) b->onClick.Add(this, [this] { ActionCallback.Invoke(GameItemType::Coin); });
    if (Button* b = _actionAdButton.Get()) b->onClick.Add(this, [this] { ActionCallback.Invoke(GameItemType::Ads); });
    if (Button* b = _closeButton.Get())
        b->onClick.Add(this, [this] {
            AnimateHide();
            CloseCallback.Invoke();
        });
}

// Both tweens have callbacks that use this popup, so they are stopped before the base tears it
// down.
void RefillEnergyPopup::OnDestroy() {
    _tickTween.Kill();
    _refillTween.Kill();
    Popup::OnDestroy();
}

void RefillEnergyPopup::SetupView(const EnergyData& snapshot, const CoinRVPayOption& payOption) {
    _energyData = snapshot;
    _payOption = payOption;
    _isDepleted = snapshot.CurrEnergy() <= 0;
}

Sequence RefillEnergyPopup::AnimateShow(Action onHide) {
    HandlePreShow();
    return Popup::AnimateShow(std::move(onHide));
}

void RefillEnergyPopup::ImmediateShow(Action onHide) {
    HandlePreShow();
    Popup::ImmediateShow(std::move(onHide));
}

Sequence RefillEnergyPopup::AnimateHide() {
    HandlePreHide();
    return Popup::AnimateHide();
}

void RefillEnergyPopup::ImmediateHide() {
    HandlePreHide();
    Popup::ImmediateHide();
}

void RefillEnergyPopup::HandlePreShow() {
    _tickTween.Kill();
    // Hiding disabled the buttons, so without this a popup shown a second time would not react to
    // presses.
    SetButtonInteractable(true);
    UpdateView();
    StartTick();
    if (Button* b = _actionCoinButton.Get()) b->gameObject().SetActive(_payOption.IsCoinActive());
    if (Button* b = _actionAdButton.Get()) b->gameObject().SetActive(_payOption.IsRVActive());
}

void RefillEnergyPopup::HandlePreHide() {
    _tickTween.Kill();
    SetButtonInteractable(false);
}

void RefillEnergyPopup::StartTick() {
    // Stopping the old tick first keeps repeated calls from leaving two running. The first refresh
    // comes after a full second, which is why HandlePreShow also draws at once.
    _tickTween.Kill();
    _tickTween = tween::DelayedCall(this, 1.f, [this] { UpdateView(); });
    _tickTween.SetLoops(-1);
}

void RefillEnergyPopup::UpdateView() {
    SetTitleActive(_isDepleted);
    // Without SetupView there is no copy yet; only the title can be set.
    if (!_energyData) return;
    EnergyData& energy = *_energyData;
    energy.RecalcThenApply();
    UpdateLifeIcons(energy.CurrEnergy());
    const bool full = energy.IsMax();
    if (GameObject* g = _refillGroupGO.Get()) g->SetActive(!full);
    if (GameObject* g = _fullGroupGO.Get()) g->SetActive(full);
    // The countdown and price are inside the group just hidden, so they need no update.
    if (full) return;
    const int64_t remaining = energy.GetRefillSecondsRemaining(energy.CurrEnergy(), energy.RefillStartEpoch());
    if (Text* t = _refillDurationText.Get())
        t->SetText(DateTimeExtension::ToPrettyShortTimeString(TimeSpan::FromSeconds(remaining)));
    // A coin purchase buys one energy.
    if (Text* t = _coinQtyText.Get()) t->SetText("+1");
    if (Text* t = _coinPriceText.Get()) t->SetText(IntExtension::FormatNumber(_payOption.CoinCost()));
}

void RefillEnergyPopup::UpdateLifeIcons(int32_t value) {
    const int count = static_cast<int>(_lifeIcons.size());
    // Keeps the count within the row: 7 energy with five icons lights five, a negative value none.
    const int lit = std::clamp(value, 0, count);
    for (int i = 0; i < count; ++i)
        if (LifeIcon* icon = _lifeIcons[static_cast<size_t>(i)].Get()) icon->UpdateView(i < lit, false);
}

Sequence RefillEnergyPopup::AnimateRefill(const EnergyData& target) {
    _tickTween.Kill();
    // Completes a running refill instead of dropping it, so that its end callback stores the
    // earlier target and the count below starts from there.
    _refillTween.Kill(true);
    int32_t from = 0;
    if (_energyData) {
        _energyData->RecalcThenApply();
        from = _energyData->CurrEnergy();
    }
    const int32_t to = target.CurrEnergy();
    // Going from 2 to 5 with five icons lights indexes 2, 3 and 4: the first without a delay, the
    // others after 0.6 s and 0.8 s. A coin purchase from 2 to 3 lights only index 2.
    const int32_t last = std::min<int32_t>(to, static_cast<int32_t>(_lifeIcons.size()));
    Sequence s = Sequence::Create(this);
    s.AppendCallback(this, [this] {
        AudioManagerExtension::PlayWithGlobalFallback(_audioManager.Get(), AudioClipType::ViewHighlight);
    });
    // The energy may have reached the row's end on its own since the last
    // refresh (a press in the second after a refill to full): then nothing
    // lights, rather than an icon past the last.
    if (from >= 0 && from < last) {
        if (LifeIcon* first = _lifeIcons[static_cast<size_t>(from)].Get()) s.Append(first->AnimateLifeActive(0.5f));
        else s.AppendInterval(0);
        // The delay follows the icon's place in the row, not in the run.
        for (int32_t i = from + 1; i < last; ++i)
            if (LifeIcon* icon = _lifeIcons[static_cast<size_t>(i)].Get())
                s.Join(icon->AnimateLifeActive(0.5f).SetDelay(0.2f * static_cast<float>(i)));
    }
    // On completion, so that finishing the animation early still lands here.
    s.OnComplete(this, [this, target] {
        _energyData = target;
        UpdateView();
        // The animation can finish after the popup was hidden, and the refresh must not start
        // again then.
        if (_isShow) StartTick();
    });
    _refillTween = s;
    return s;
}

void RefillEnergyPopup::SetTitleActive(bool depleted) {
    if (GameObject* g = _depletedTitleText.Get()) g->SetActive(depleted);
    if (GameObject* g = _refillTitleText.Get()) g->SetActive(!depleted);
}

void RefillEnergyPopup::SetButtonInteractable(bool interactable) {
    for (Button* b : {_actionCoinButton.Get(), _actionAdButton.Get(), _closeButton.Get()})
        if (b) b->SetInteractable(interactable);
}
