/*
 * Draws the energy state and animates the counter. A coroutine started on enable polls the game
 * manager and hands its energy to ShowEnergy, which takes one clock reading and picks the
 * unlimited, refilling or full look. Duration texts pass through UpdateDuration, which also
 * records the shown seconds as the starting point of the next count. The fades share one tween
 * handle and the counts another, so starting one kills its predecessor.
 */
#include "features/energy/EnergyCurrencyView.h"

#include <algorithm>
#include <climits>

#include "core/IntExtension.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "features/FeatureLinks.h"
#include "features/energy/GameEnergyManager.h"

using namespace eng;

void EnergyCurrencyView::Read(JsonReader& r) {
    r.Read("_isAutoManage", _isAutoManage);
    r.Read("_twitchScale", _twitchScale);
    r.Read("_twitchDuration", _twitchDuration);
    r.Read("_showDuration", _showDuration);
    r.Read("_hideDuration", _hideDuration);
    r.Read("_defValueDuration", _defValueDuration);
}

void EnergyCurrencyView::Start() {
    if (Button* b = _button.Get()) b->onClick += Delegate<void()>::Method(this, &EnergyCurrencyView::OnButtonClicked);
}

void EnergyCurrencyView::OnEnable() {
    if (_isAutoManage) _tickCoroutine = StartRoutine(Refresh());
}

void EnergyCurrencyView::OnDisable() { StopRoutine(_tickCoroutine); }

// The count's step callback captures this view, so a running count must not outlive it.
void EnergyCurrencyView::OnDestroy() {
    _showHideTween.Kill();
    _valueTween.Kill();
}

Routine EnergyCurrencyView::Refresh() {
    while (true) {
        // The game manager may come later than the menu (or go): look again
        // every 0.1 s while there is none, and read it afresh at every tick.
        FeatureLinks::GameManager* game = FeatureLinks::GetGameManager();
        if (!game) {
            co_await WaitForSeconds(0.1f);
            continue;
        }
        // Without an energy manager the last drawn values stay, and the next look comes a full
        // second later.
        if (GameEnergyManager* energy = game->GetEnergyManager()) ShowEnergy(*energy);
        co_await WaitForSeconds(1.f);
    }
}

void EnergyCurrencyView::ShowEnergy(GameEnergyManager& energy) {
    const EnergyData& data = energy.EnergyData;
    const int64_t now = EnergyData::Now();
    // The window is tested first because it replaces the number and the full mark alike; the
    // duration text then counts down the window instead of the refill.
    if (data.IsEternal(now)) {
        SetEternalViewActive(true);
        SetFullTextActive(false);
        UpdateDuration(data.GetEternalSecondsRemaining(now));
        return;
    }
    SetEternalViewActive(false);
    // Recalc only computes, so drawing never changes the stored state. With 2 of 5 energy, a start
    // of 1000, an interval of 180 and now at 1400, it gives 4 and 1360, and 140 seconds remain.
    auto [held, start] = data.Recalc(now);
    SetQty(held);
    const int64_t remaining = data.GetRefillSecondsRemaining(held, start, now);
    // Only a negative value means full; 0 is a refill due now and still shows as a duration.
    SetFullTextActive(remaining < 0);
    if (remaining >= 0) UpdateDuration(remaining);
}

void EnergyCurrencyView::SetQty(int32_t qty) {
    if (Text* t = _qtyText.Get()) t->SetText(std::to_string(qty));
}

void EnergyCurrencyView::SetEternalViewActive(bool active) {
    if (Image* i = _infinityIcon.Get()) i->gameObject().SetActive(active);
    if (Text* t = _qtyText.Get()) t->gameObject().SetActive(!active);
}

void EnergyCurrencyView::SetFullTextActive(bool active) {
    if (Text* t = _fullText.Get()) t->gameObject().SetActive(active);
    if (Text* t = _durationText.Get()) t->gameObject().SetActive(!active);
}

void EnergyCurrencyView::UpdateDuration(int64_t seconds) {
    _currentValue = seconds;
    if (Text* t = _durationText.Get()) t->SetText(IntExtension::FormatTime(seconds));
}

void EnergyCurrencyView::ImmediateDuration(int64_t seconds) {
    _valueTween.Kill();
    UpdateDuration(seconds);
}

Tween EnergyCurrencyView::AnimateDuration(int64_t seconds, std::optional<float> duration) {
    // Killed before the new start value is read: each step has updated _currentValue, so a count
    // interrupted at 40 goes on from 40.
    _valueTween.Kill();
    // The count runs in whole numbers of the 32-bit range.
    auto whole = [](int64_t v) { return static_cast<int>(std::clamp<int64_t>(v, INT_MIN, INT_MAX)); };
    _valueTween = tween::Count(this, whole(_currentValue), whole(seconds), duration.value_or(_defValueDuration),
                               [this](int v) { UpdateDuration(v); });
    return _valueTween;
}

Sequence EnergyCurrencyView::AnimateShow() {
    _showHideTween.Kill();
    _showHideTween = Sequence::Create(this);
    _showHideTween.Append(tween::Fade(_canvasGroup.Get(), 1, _showDuration).SetEase(Ease::Linear));
    return _showHideTween;
}

Sequence EnergyCurrencyView::AnimateHide() {
    _showHideTween.Kill();
    _showHideTween = Sequence::Create(this);
    _showHideTween.Append(tween::Fade(_canvasGroup.Get(), 0, _hideDuration).SetEase(Ease::Linear));
    return _showHideTween;
}

void EnergyCurrencyView::ImmediateShow() {
    // A fade still running would overwrite the alpha set here on its next step.
    _showHideTween.Kill();
    if (CanvasGroup* g = _canvasGroup.Get()) g->SetAlpha(1);
}

void EnergyCurrencyView::ImmediateHide() {
    _showHideTween.Kill();
    if (CanvasGroup* g = _canvasGroup.Get()) g->SetAlpha(0);
}

// Grows the icon and brings it back to scale 1, taking twice _twitchDuration (0.2 s by default).
// Without an icon the returned sequence is empty.
Sequence EnergyCurrencyView::AnimateTwitch() {
    RectTransform* icon = _iconRectTransform.Get();
    if (!icon) return {};
    Sequence s = Sequence::Create(this);
    s.Append(tween::Scale(icon, _twitchScale, _twitchDuration).SetEase(Ease::InSine));
    s.Append(tween::Scale(icon, 1.f, _twitchDuration).SetEase(Ease::InSine));
    return s;
}
