/*
 * Drives a counter's number, fade and icon twitch. Counting and direct setting both end in
 * UpdateValue, which stores the amount and writes the text together, so a count killed midway
 * leaves a valid number for the next one to start from. Show and hide share one stored tween and
 * the value has another, so a new animation replaces the running one of its kind. Start hooks up
 * the button and launches the routine that ties the counter to the item store.
 */
#include "ui_kit/CurrencyView.h"

#include "core/IntExtension.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "ui_kit/KitLinks.h"

using namespace eng;

void CurrencyView::Read(JsonReader& r) {
    r.Read("_twitchScale", _twitchScale);
    r.Read("_twitchDuration", _twitchDuration);
    r.Read("_showDuration", _showDuration);
    r.Read("_hideDuration", _hideDuration);
    r.Read("_defValueDuration", _defValueDuration);
    r.Read("_autoManageType", _autoManageType);
}

Sequence CurrencyView::AnimateShow() {
    _showHideTween.Kill();
    Sequence s = Sequence::Create(this);
    s.Append(tween::Fade(_canvasGroup.Get(), 1, _showDuration).SetEase(Ease::Linear));
    _showHideTween = s;
    return s;
}

Sequence CurrencyView::AnimateHide() {
    _showHideTween.Kill();
    Sequence s = Sequence::Create(this);
    s.Append(tween::Fade(_canvasGroup.Get(), 0, _hideDuration).SetEase(Ease::Linear));
    _showHideTween = s;
    return s;
}

void CurrencyView::ImmediateShow() {
    _showHideTween.Kill();
    if (CanvasGroup* g = _canvasGroup.Get()) g->SetAlpha(1);
}

void CurrencyView::ImmediateHide() {
    _showHideTween.Kill();
    if (CanvasGroup* g = _canvasGroup.Get()) g->SetAlpha(0);
}

Tween CurrencyView::AnimateValue(int32_t toValue, std::optional<float> overrideDuration) {
    _valueTween.Kill();
    float length = overrideDuration.value_or(_defValueDuration);
    _valueTween = tween::Count(this, _currentValue, toValue, length, [this](int v) { UpdateValue(v); });
    return _valueTween;
}

void CurrencyView::ImmediateValue(int32_t value) {
    // A count left running would overwrite this value on its next step.
    _valueTween.Kill();
    UpdateValue(value);
}

void CurrencyView::UpdateValue(int32_t value) {
    _currentValue = value;
    if (Text* t = _currencyText.Get()) t->SetText(IntExtension::FormatNumber(value));
}

Sequence CurrencyView::AnimateTwitch() {
    Sequence s = Sequence::Create(this);
    RectTransform* icon = _iconRectTransform.Get();
    s.Append(tween::Scale(icon, _twitchScale, _twitchDuration));
    // The second half returns to a fixed scale of 1, not to the scale the twitch began with, so
    // overlapping twitches do not leave the icon enlarged.
    s.Append(tween::Scale(icon, 1.f, _twitchDuration).SetEase(Ease::InSine));
    return s;
}

void CurrencyView::Start() {
    if (Button* b = _button.Get()) b->onClick += Delegate<void()>::Method(this, &CurrencyView::OnButtonClicked);
    StartRoutine(AutoManage(_autoManageType));
}

Routine CurrencyView::AutoManage(GameItemType type) {
    if (type == GameItemType::None) co_return;
    // The game manager may come later (a scene opened before the boot made
    // it): keep asking, without a limit, while the counter lives.
    GameInventoryManager* store = KitLinks::InventoryManager();
    while (!store) {
        co_await WaitForSeconds(0.1f);
        store = KitLinks::InventoryManager();
    }
    if (!store->GetItemDefinition(type)) co_return;
    // The stored amount appears at once, without counting up from 0. Nothing suspends the routine
    // between this read and the subscription below.
    ImmediateValue(store->GetItemQuantity(type));
    _itemChanged = store->ItemChangedCallback.Add(this, [this](const GameItem& item) { OnItemChanged(item); });
}

void CurrencyView::OnItemChanged(const GameItem& item) {
    // The store reports changes of other items through the same callback, so they are filtered out
    // here.
    if (item.ItemType == _autoManageType) AnimateValue(item.IntValue);
}

void CurrencyView::OnDestroy() {
    // The subscribed lambda holds a raw pointer to this counter, so it must not outlive it.
    _itemChanged.Disconnect();
    _showHideTween.Kill();
    _valueTween.Kill();
}
