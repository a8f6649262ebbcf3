/*
 * Runs the revive popup's look and passes its clicks out through ActionCallback and
 * CancelCallback; what a revive costs or grants comes in from outside. One life row is shared with
 * the game display: showing places it at _gameLifeRef and flies it to _popupLifeRef, and
 * AnimateReturnLife flies it back. The preshow hook locks the buttons and shrinks Cancel to
 * nothing, and either way of showing must undo both, at once or as the last parts of its sequence.
 */
#include "gameplay/ReviveView.h"

#include "core/GameConstants.h"
#include "core/IntExtension.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "gameplay/GameplayHudViews.h"
#include "gameplay/GameplayText.h"
#include "platform_sdk/ROVudedEvuvudera.h"

using namespace eng;

void ReviveView::Start() {
    Popup::Start();
    if (Button* b = _actionCoinButton.Get()) b->onClick += Delegate<void()>::Method(this, &ReviveView::OnCoinButtonClicked);
    if (Button* b = _actionAdButton.Get()) b->onClick += Delegate<void()>::Method(this, &ReviveView::OnAdButtonClicked);
    if (Button* b = _cancelButton.Get()) b->onClick += Delegate<void()>::Method(this, &ReviveView::OnCancelButtonClicked);
}

std::string ReviveView::ChancesText(int value) const {
    return GameplayText::Format(_buttonChanceL10NString.LocalizedValue(), {std::to_string(value)});
}

// The labels are written even for a button that is switched off here, so they already fit the
// option if it is switched on later.
void ReviveView::UpdatePayButtons(const CoinRVPayOption& payOption) {
    if (Button* b = _actionCoinButton.Get()) b->gameObject().SetActive(payOption.IsCoinActive());
    SetButtonCoinLifeText(payOption.CoinRewardQty());
    SetButtonCoinCostText(payOption.CoinCost());
    if (Button* b = _actionAdButton.Get()) b->gameObject().SetActive(payOption.IsRVActive());
    SetButtonAdLifeText(payOption.RVRewardQty());
}

void ReviveView::SetButtonCoinLifeText(int value) { SetButtonCoinLifeText(ChancesText(value)); }
void ReviveView::SetButtonCoinLifeText(const std::string& text) {
    if (Text* t = _buttonCoinLifeText.Get()) t->SetText(text);
}
void ReviveView::SetButtonAdLifeText(int value) { SetButtonAdLifeText(ChancesText(value)); }
void ReviveView::SetButtonAdLifeText(const std::string& text) {
    if (Text* t = _buttonAdLifeText.Get()) t->SetText(text);
}
void ReviveView::SetButtonCoinCostText(int value) {
    if (Text* t = _buttonCoinCostText.Get()) t->SetText(IntExtension::FormatNumber(value));
}

void ReviveView::SetButtonInteractable(bool value) {
    for (Button* b : {_actionAdButton.Get(), _actionCoinButton.Get(), _cancelButton.Get()})
        if (b) b->SetInteractable(value);
}

// The row is not reparented; it only takes on the reference's position and local scale.
void ReviveView::PlaceLifeRow(const RectTransform* at) {
    CanvasGroup* row = _lifeCanvasGroup.Get();
    if (!row || !at) return;
    row->transform().SetPosition(at->position());
    row->transform().SetLocalScale(at->localScale());
}

// With no row or no target the sequence comes back empty, so a caller can append it unchecked. The
// target is read once, when the sequence is built, so this suits a reference that stays still.
Sequence ReviveView::MoveLifeRow(const RectTransform* to, float duration) {
    Sequence s = Sequence::Create(this);
    CanvasGroup* row = _lifeCanvasGroup.Get();
    if (!row || !to) return s;
    s.Append(tween::Move(&row->transform(), to->position(), duration));
    s.Join(tween::Scale(&row->transform(), to->localScale(), duration));
    return s;
}

void ReviveView::OnPopupPreshow() {
    if (HorizontalImagesView* chances = _chancesView.Get()) chances->SetValue(GameConstants::ChanceCount);
    // While the popup's own groups fade, the row keeps its own alpha and stays visible;
    // OnPopupPrehide turns this off again so that it goes with the popup.
    if (CanvasGroup* g = _lifeCanvasGroup.Get()) g->SetIgnoreParentGroups(true);
    if (ScaleTweener* pulse = _lifeScaleTweener.Get()) pulse->StartTween();
    if (Button* b = _cancelButton.Get()) b->transform().SetLocalScale({0, 0, 0});
    SetButtonInteractable(false);
    AudioManagerExtension::PlayWithGlobalFallback(_audioManager.Get(), AudioClipType::ViewShow);
}

void ReviveView::OnPopupPrehide() {
    if (ScaleTweener* pulse = _lifeScaleTweener.Get()) pulse->StopTween();
    if (CanvasGroup* g = _lifeCanvasGroup.Get()) g->SetIgnoreParentGroups(false);
    SetButtonInteractable(false);
}

Sequence ReviveView::AnimateShow(Action onHide) {
    Sequence base = Popup::AnimateShow(std::move(onHide));
    // The pulse rests during the flight, which writes the row's scale itself; the callback after
    // the flight starts it again.
    if (ScaleTweener* pulse = _lifeScaleTweener.Get()) pulse->StopTween();
    PlaceLifeRow(_gameLifeRef.Get());
    Sequence s = Sequence::Create(this);
    s.Append(base);
    // The popup reference is read as the flight starts, once the content has
    // begun to grow (it sits at the content's centre while the scale is 0).
    CanvasGroup* row = _lifeCanvasGroup.Get();
    if (row && _popupLifeRef) {
        Ref<RectTransform> target = _popupLifeRef;
        // Shared because two lambdas need the same pair: OnStart fills it with the row's place and
        // scale, and the setter reads it on each step.
        auto from = std::make_shared<std::pair<Vec3, Vec3>>();
        // Runs a plain 0 to 1 and reads the target again on each step, since the target moves with
        // the growing content. At t = 0.5 the row is halfway between its start and wherever the
        // reference is at that moment.
        Tween flight = tween::To<float>(
            this, [] { return 0.f; },
            [this, from, target](float t) {
                CanvasGroup* g = _lifeCanvasGroup.Get();
                if (!g || !target) return;
                g->transform().SetPosition(Vec3::Lerp(from->first, target->position(), t));
                g->transform().SetLocalScale(Vec3::Lerp(from->second, target->localScale(), t));
            },
            1.f, 0.4f);
        flight.OnStart(this, [this, from] {
            if (CanvasGroup* g = _lifeCanvasGroup.Get())
                *from = {g->transform().position(), g->transform().localScale()};
        });
        s.Join(flight);
    }
    // Comes after both the base show and the flight joined to it, so no button can be pressed
    // while either is running.
    s.AppendCallback(this, [this] {
        SetButtonInteractable(true);
        if (ScaleTweener* pulse = _lifeScaleTweener.Get()) pulse->StartTween();
    });
    // Cancel waits 1 s, overshoots to 1.5 in 0.3 s and settles at 1 in 0.15 s, so it is at rest
    // 1.45 s after the buttons unlock.
    s.AppendInterval(1);
    Button* cancel = _cancelButton.Get();
    Transform* ct = cancel ? &cancel->transform() : nullptr;
    s.Append(tween::Scale(ct, 1.5f, 0.3f).SetEase(Ease::OutSine));
    s.Append(tween::Scale(ct, 1.f, 0.15f).SetEase(Ease::InSine));
    _showHideTween = s;
    return s;
}

// Sets directly the end state that AnimateShow reaches in steps: row in the popup, Cancel at full
// size, buttons unlocked.
void ReviveView::ImmediateShow(Action onHide) {
    Popup::ImmediateShow(std::move(onHide));
    PlaceLifeRow(_popupLifeRef.Get());
    if (Button* b = _cancelButton.Get()) b->transform().SetLocalScale({1, 1, 1});
    SetButtonInteractable(true);
}

Sequence ReviveView::AnimateHide() { return Popup::AnimateHide(); }

void ReviveView::ImmediateHide() { Popup::ImmediateHide(); }

Sequence ReviveView::AnimateHighlightLife(int life) {
    Sequence s = Sequence::Create(this);
    s.AppendCallback(this, [this] {
        if (ScaleTweener* pulse = _lifeScaleTweener.Get()) pulse->StopTween();
        AudioManagerExtension::PlayWithGlobalFallback(_audioManager.Get(), AudioClipType::ViewHighlight);
    });
    if (HorizontalImagesView* row = _chancesView.Get())
        s.Append(row->AnimateValueChange(IntExtension::LifeToChances(life)));
    return s;
}

Sequence ReviveView::AnimateReturnLife() {
    if (ScaleTweener* pulse = _lifeScaleTweener.Get()) pulse->StopTween();
    Sequence s = Sequence::Create(this);
    // The flight and the popup's fade start together, so the row travels home while the popup
    // disappears.
    s.Append(MoveLifeRow(_gameLifeRef.Get(), 0.5f));
    s.Join(AnimateHideFade());
    return s;
}

void ReviveView::OnCancelButtonClicked() {
    // The full-screen advert goes its own way; the decline runs whatever it does.
    Brelith::ROVudedEvuvudera::Instance().ShowAd(Brelith::ROVudedEvuvudera::VideoType::FullScreen);
    CancelCallback.Invoke();
}
