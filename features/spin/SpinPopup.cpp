/*
 * Presents the spin wheel: progress, the turn to a given slot, and the reward flying to its
 * counter. OnPopupPreshow resets the wheel, then UpdateViewByCurrentData fills the bar, texts and
 * slots from the spin manager. The spin button only raises SpinClickedCallback; the popup neither
 * draws the winning slot nor grants the item, but is told the index through AnimateSpin and
 * AnimateReward. Everything that turns the wheel goes through SetWheelAngle, which keeps
 * _wheelAngle and derives the peg ticks from it.
 */
#include "features/spin/SpinPopup.h"

#include <algorithm>
#include <cmath>

#include "engine/tween/Tweens.h"
#include "engine/ui/LayoutRebuilder.h"
#include "features/FeatureLinks.h"
#include "features/FeatureViewKit.h"
#include "features/spin/GameSpinManager.h"
#include "services/AudioManager.h"
#include "ui_kit/CurrencyTweener.h"

using namespace eng;

namespace {

// Returns the amount of the first entry of that type, without adding up duplicates; null entries
// are skipped and an absent type counts as 0.
int32_t Holding(const GameItemList& items, GameItemType type) {
    for (const GameItemPtr& item : items)
        if (item && item->ItemType == type) return item->IntValue;
    return 0;
}

} // namespace

void SpinPopup::Read(JsonReader& r) {
    Popup::Read(r);
    r.Read("_barValueFormat", _barValueFormat);
    r.Read("_spinCycleRandomRange", _spinCycleRandomRange);
    r.Read("_spinDuration", _spinDuration);
    r.Read("_pointerShakeDuration", _pointerShakeDuration);
    r.Read("_pointerShakeRot", _pointerShakeRot);
    r.Read("_pointerShakeScale", _pointerShakeScale);
    r.Read("_descWinFormat", _descWinFormat);
    r.Read("_descSpinFormat", _descSpinFormat);
}

// One token stands for about three coins, between 3 and 15 tokens: 8 coins give 3, 30 give 10, and
// 50 give 16 cut to 15. At 9 the division itself reaches 3, so the count does not jump there.
int SpinPopup::CoinTokenCount(int32_t coins) { return coins < 9 ? 3 : std::min(coins / 3, 15); }
// One token per hammer, between 2 and 10: a single hammer still shows 2, and 25 show 10.
int SpinPopup::HammerTokenCount(int32_t hammers) { return hammers < 2 ? 2 : std::min(hammers, 10); }

void SpinPopup::Start() {
    Popup::Start();
    if (DockEdgeButton* close = _closeButton.Get())
        close->ButtonClickedCallback.Add(this, [this] {
            AnimateHide();
            CloseClickedCallback.Invoke();
        });
    if (Button* spin = _spinButton.Get()) spin->onClick.Add(this, [this] { SpinClickedCallback.Invoke(); });
}

void SpinPopup::OnDestroy() {
    _spinTween.Kill();
    _pointerTween.Kill();
    Popup::OnDestroy();
}

void SpinPopup::OnPopupPreshow() {
    Popup::OnPopupPreshow();
    // Killed before the reset, or a spin left over from the last showing would go on turning the
    // wheel away from 0. AnimateSpin aims at an absolute angle, so its full number of turns
    // depends on this start.
    _spinTween.Kill();
    SetWheelAngle(0);
    // The counters stay hidden until AnimateReward shows the one that matches the prize.
    for (CurrencyView* view : {_coinView.Get(), _hammerView.Get()})
        if (view) view->gameObject().SetActive(false);
    if (GameObject* confetti = _confettiGO.Get()) confetti->SetActive(false);
}

void SpinPopup::UpdateViewByCurrentData() {
    FeatureLinks::GameManager* game = FeatureLinks::GetGameManager();
    GameSpinManager* spin = game ? game->GetSpinManager() : nullptr;
    if (!spin) return;
    const SpinProgressData& data = spin->GetProgressData();
    SetBarPct(data.GetProgressPct());
    SetBarText(data.ClampedValue(), data.TargetValue());
    if (Text* t = _descWinText.Get())
        t->SetText(FeatureViewKit::Fill(_descWinFormat, std::to_string(data.GetTargetRemaining())));
    if (Text* t = _descSpinText.Get())
        t->SetText(FeatureViewKit::Fill(_descSpinFormat, std::to_string(data.TargetValue())));
    SetFullViewActive(data.CurrentValue() >= data.TargetValue());
    const auto& slots = spin->SpinRewardData().Elements;
    // Slots and views may differ in number; the shorter list decides, and surplus views keep what
    // they showed before.
    const size_t n = std::min(slots.size(), _wheelItemViews.size());
    for (size_t i = 0; i < n; ++i)
        if (GameItemView* view = _wheelItemViews[i].Get()) {
            if (slots[i].Reward) view->UpdateView(*slots[i].Reward);
            else view->UpdateView(GameItem());
        }
    // Hidden at once first, so SetClosable's show animation starts from the hidden state, even on
    // a repeated update.
    if (DockEdgeButton* close = _closeButton.Get()) close->ImmediateHide();
    // The player can leave while wins are missing or once the cycle is claimed. At 3 of 3 wins
    // with ClaimEpoch still 0 the close button stays away, leaving the spin as the way on.
    SetClosable(data.CurrentValue() < data.TargetValue() || data.ClaimEpoch() > 0);
}

void SpinPopup::SetBarPct(float pct) {
    if (!std::isfinite(pct)) pct = 0;
    if (Slider* s = _barSlider.Get()) s->SetNormalizedValue(std::clamp(pct, 0.f, 1.f));
}

void SpinPopup::SetBarText(int32_t fromValue, int32_t toValue) {
    SetBarText(FeatureViewKit::Fill(_barValueFormat, std::to_string(fromValue), std::to_string(toValue)));
}

void SpinPopup::SetBarText(const std::string& text) {
    if (Text* t = _barText.Get()) t->SetText(text);
}

// The spin text and live button are swapped against the win text and disabled button, so only one
// of the two sets shows at a time.
void SpinPopup::SetFullViewActive(bool isFull) {
    if (Text* t = _descSpinText.Get()) t->gameObject().SetActive(isFull);
    if (Button* b = _spinButton.Get()) b->gameObject().SetActive(isFull);
    if (Text* t = _descWinText.Get()) t->gameObject().SetActive(!isFull);
    if (Button* b = _disabledSpinButton.Get()) b->gameObject().SetActive(!isFull);
}

void SpinPopup::SetSpinButtonActive(bool active) {
    if (Button* b = _spinButton.Get()) b->gameObject().SetActive(active);
}

void SpinPopup::SetClosable(bool closable) {
    DockEdgeButton* close = _closeButton.Get();
    if (!close) return;
    if (closable) close->AnimateShow();
    else close->ImmediateHide();
}

void SpinPopup::SetWheelAngle(float angle) {
    const float before = _wheelAngle;
    _wheelAngle = angle;
    // The sign is flipped: a growing _wheelAngle turns the wheel toward negative z.
    if (RectTransform* wheel = _wheelRectTransform.Get()) wheel->SetLocalEulerAngles({0, 0, -angle});
    // A peg passes the pointer each time the turn crosses PegOffset + k x 45:
    // counted from the angles, so no frame rate misses one.
    auto pegs = [](float a) { return std::floor((a - PegOffset) / SlotAngle); };
    // Going from just below PegOffset to PegOffset + 50 moves the floor from -1 to 1, which counts
    // the pegs at PegOffset and PegOffset + 45. The absolute value counts backward turns as well.
    const float passed = std::fabs(pegs(angle) - pegs(before));
    if (passed >= 1 && std::isfinite(passed)) {
        // The cap keeps the conversion to int in range after a huge jump; infinite differences
        // were already turned away above.
        _pegsPassed += static_cast<int>(std::min(passed, 1e6f));
        OnPegPassed();
    }
}

void SpinPopup::OnPegPassed() {
    // Several pegs in one frame shake the pointer and tick once.
    AnimatePointer();
    AudioManagerExtension::PlayWithGlobalFallback(_audioManager.Get(), AudioClipType::ViewHighlight);
}

Tween SpinPopup::AnimateSpin(int targetIndex) {
    _spinTween.Kill();
    Random& random = RandomSource();
    // The whole turns: the range's minimum plus a whole number of its steps.
    int turns = _spinCycleRandomRange.MinValue();
    const int step = _spinCycleRandomRange.Step();
    // A step of 0 would divide by zero, so it leaves the minimum. For 4 to 8 in steps of 2, (8 -
    // 4) / 2 + 1 counts three choices: 4, 6 and 8 turns.
    if (step > 0 && _spinCycleRandomRange.MaxValue() > turns)
        turns += step * random.Range(0, (_spinCycleRandomRange.MaxValue() - turns) / step + 1);
    const float jitter = random.Range(-MaxJitter, MaxJitter);
    // Slot 3 with 5 turns gives 3 x 45 + 5 x 360 = 1935 degrees, and the jitter then moves the
    // stop off that exact angle by up to MaxJitter.
    const float angle = static_cast<float>(targetIndex) * SlotAngle + static_cast<float>(turns) * 360 + jitter;
    // The getter supplies the start, so the turn begins wherever the wheel stands, and the setter
    // passes each frame's angle through the peg count.
    _spinTween = tween::To<float>(this, [this] { return _wheelAngle; }, [this](float a) { SetWheelAngle(a); }, angle,
                                  _spinDuration);
    // An unset curve falls back to OutQuad, which starts fast and slows toward the slot.
    if (_spinCurve.Empty()) _spinTween.SetEase(Ease::OutQuad);
    else _spinTween.SetEase(_spinCurve);
    return _spinTween;
}

Sequence SpinPopup::AnimatePointer() {
    RectTransform* pointer = _pointerRectTransform.Get();
    // Pegs can pass faster than a shake lasts, so each new one replaces the running shake instead
    // of fighting it over rotation and scale. The tilt out and the return each take
    // _pointerShakeDuration.
    _pointerTween.Kill();
    if (!pointer) return {};
    _pointerTween = Sequence::Create(this);
    _pointerTween.Append(tween::LocalRotate(pointer, {0, 0, _pointerShakeRot}, _pointerShakeDuration));
    _pointerTween.Join(tween::Scale(pointer, _pointerShakeScale, _pointerShakeDuration).SetEase(Ease::Linear));
    _pointerTween.Append(tween::LocalRotate(pointer, {0, 0, 0}, _pointerShakeDuration));
    _pointerTween.Join(tween::Scale(pointer, 1.f, _pointerShakeDuration).SetEase(Ease::Linear));
    return _pointerTween;
}

// preInventories must hold the amounts from before the grant, because the prize is added here for
// display. With 120 coins held and a prize of 50, the counter opens at 120 and 15 tokens fly to
// bring it to 170. Only coins and hammers have a counter and a flight; other prizes, such as
// hints, shake their icon instead.
Sequence SpinPopup::AnimateReward(const GameItemList& preInventories, int rewardIndex, const GameItem& rewardItem) {
    const int32_t coins = rewardItem.ItemType == GameItemType::Coin ? rewardItem.IntValue : 0;
    const int32_t hammers = rewardItem.ItemType == GameItemType::Hammer ? rewardItem.IntValue : 0;
    const int32_t coinsBefore = Holding(preInventories, GameItemType::Coin);
    const int32_t hammersBefore = Holding(preInventories, GameItemType::Hammer);
    if (CurrencyView* view = _coinView.Get()) {
        view->ImmediateValue(coinsBefore);
        view->gameObject().SetActive(coins > 0);
    }
    if (CurrencyView* view = _hammerView.Get()) {
        view->ImmediateValue(hammersBefore);
        view->gameObject().SetActive(hammers > 0);
    }
    // Showing or hiding a counter can shift its neighbours. The layout is rebuilt now, before the
    // flights are built, so that they aim at the counters' final places.
    for (const auto& rt : _currencyRebuildTransforms)
        if (RectTransform* r = rt.Get()) LayoutRebuilder::ForceRebuildLayoutImmediate(*r);

    // An index outside the views gives no slot, hence no pulse, flight or shake; the confetti and
    // sound still play.
    GameItemView* slot = rewardIndex >= 0 && static_cast<size_t>(rewardIndex) < _wheelItemViews.size()
                             ? _wheelItemViews[static_cast<size_t>(rewardIndex)].Get()
                             : nullptr;
    Transform* icon = slot && slot->IconImage() ? &slot->IconImage()->transform() : nullptr;

    std::vector<Tween> flies;
    // All the parts are needed for a flight. If one is missing, the list stays empty and a coin
    // prize falls back to the shake, when there is an icon.
    if (coins > 0 && icon && _coinExploder && _coinView)
        flies.push_back(SpawnTweener::AnimateSpawnFly(*_coinExploder, CoinTokenCount(coins), *icon, *_coinView,
                                                      coinsBefore + coins, _audioManager.Get(),
                                                      AudioClipType::CoinSpawn, AudioClipType::CoinCollect));
    if (hammers > 0 && icon && _hammerExploder && _hammerView)
        flies.push_back(SpawnTweener::AnimateSpawnFly(*_hammerExploder, HammerTokenCount(hammers), *icon,
                                                      *_hammerView, hammersBefore + hammers, _audioManager.Get(),
                                                      AudioClipType::HammerSpawn, AudioClipType::HammerCollect));

    Sequence s = Sequence::Create(this);
    s.AppendCallback(this, [this] {
        if (GameObject* confetti = _confettiGO.Get()) confetti->SetActive(true);
    });
    s.AppendInterval(0.1f);
    s.AppendCallback(this, [this] {
        AudioManagerExtension::PlayWithGlobalFallback(_audioManager.Get(), AudioClipType::ChestOpen);
    });
    // Must equal the interval appended above: the pulse is appended and so starts at 0.1 s, while
    // the inserted tweens use absolute times and would drift from it.
    const float pulseAt = 0.1f;
    if (slot) {
        Sequence pulse = Sequence::Create(this);
        pulse.Append(tween::Scale(&slot->transform(), 1.7f, 0.35f).SetEase(Ease::OutSine));
        pulse.Append(tween::Scale(&slot->transform(), 1.f, 0.2f).SetEase(Ease::InSine));
        s.Append(pulse);
    }
    if (flies.empty()) {
        if (icon) {
            // The icon may be gone when the shake ends, so the callback holds a Ref and checks it
            // before setting the rotation back to zero.
            Ref<Transform> shaken(icon);
            s.Insert(pulseAt, tween::ShakeRotation(icon, 0.75f, {0, 0, 28}, 12, 90, true).OnComplete(this, [shaken] {
                if (Transform* t = shaken.Get()) t->SetLocalEulerAngles({0, 0, 0});
            }));
        }
    } else {
        // The prize has a single type, so the list holds one flight, starting at 0.1 + 0.5 = 0.6
        // s. That is just before the slot's pulse ends at 0.1 + 0.35 + 0.2 = 0.65 s.
        for (size_t i = 0; i < flies.size(); ++i)
            s.Insert(pulseAt + 0.5f + 0.6f * static_cast<float>(i), flies[i]);
    }
    return s;
}
