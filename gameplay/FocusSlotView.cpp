/*
 * Shows an enlarged picture of a held card and takes it away again. AnimateShow builds a copy over
 * the real card's screen place and tweens it to one of two resting places; Update starts the hide
 * once no finger is down. The hide tweens the copy back, destroys it and runs the caller's onHide
 * action. The action is handed over once per show, and each way of hiding ends by taking it out
 * and running it.
 */
#include "gameplay/FocusSlotView.h"

#include "core/GameConstants.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/input/Input.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "gameplay/PlainSlotLook.h"
#include "level/SlotMonoCard.h"
#include "level/SlotMonoCardBomb.h"
#include "level/SlotPrefabs.h"

using namespace eng;

namespace {

// A look-alike of the held slot: the same template, record, portrait, names,
// labels, clue and state. It is only a picture: nobody knows it as a slot of
// the level, and it takes no taps.
SlotMono* CopySlot(SlotMono& ref, GameObject& parent) {
    auto* refCard = dynamic_cast<SlotMonoCard*>(&ref);
    // The bomb test comes inside the card branch because a bomb card passes the SlotMonoCard cast
    // too; testing for a plain card first would give it the wrong template.
    std::string_view prefabName = !refCard                                ? SlotPrefabs::Default
                                  : dynamic_cast<SlotMonoCardBomb*>(&ref) ? SlotPrefabs::CardBomb
                                                                          : SlotPrefabs::Card;
    const Prefab* prefab = SlotPrefabs::Find(prefabName);
    if (!prefab) return nullptr;
    GameObject* go = Instantiate(*prefab, &parent, ref.gameObject().name());
    auto* copy = go ? go->GetComponent<SlotMono>() : nullptr;
    if (!copy) return nullptr;
    copy->SetSlotId(ref.SlotId());
    copy->SetSlotIndex(ref.SlotIndex());
    copy->SetIsCriminal(ref.IsCriminal());
    copy->SetRawL10NString(ref.RawL10NString());
    copy->SetGridLabel(ref.GetGridLabel());
    // Card data is copied only when both sides are cards, so a template without the card component
    // still yields a bare copy.
    if (auto* card = dynamic_cast<SlotMonoCard*>(copy); card && refCard) {
        card->SetSlotCardDataVars(refCard->ToData());
        card->SetOpenedBorderColor(refCard->OpenedBorderColor());
        if (Image* e = refCard->EmojiLabelImage()) card->SetEmojiSprite(e->sprite());
        card->SetPersonName(refCard->GetPersonName());
        if (Text* t = refCard->ClueTextComponent()) card->SetClueText(t->text());
        if (RectTransform* jail = refCard->JailRectTransform()) card->SetJailActive(jail->gameObject().activeSelf());
        const auto& bars = refCard->JailBarImages();
        // The first bar stands for them all; with no bars, or an empty first one, they are
        // switched off.
        card->SetJailBarImagesEnabled(!bars.empty() && bars.front() && bars.front()->enabled());
    }
    // The state is set last, after the data it is drawn from is in place.
    copy->SetStateOnly(ref.SlotState());
    copy->InternalSetStateTo(ref.SlotState());
    if (!refCard) PlainSlotLook::AddTo(*copy);
    // Includes inactive graphics, so a part that is switched on later takes no taps either.
    for (Graphic* g : go->GetComponentsInChildren<Graphic>(true)) g->SetRaycastTarget(false);
    return copy;
}

} // namespace

bool FocusSlotView::IsTouchExist() { return Input::touchCount() > 0; }

void FocusSlotView::SetInput(bool on) {
    if (CanvasGroup* g = _canvasGroup.Get()) {
        g->SetBlocksRaycasts(on);
        g->SetInteractable(on);
    }
}

float FocusSlotView::OnScreenScale() const {
    // One world pixel of the level at the camera's size, in this canvas's
    // units: 9.6 / size on the reference canvas, whatever the phone's shape.
    const Camera* cam = _camera.Get();
    // Falls back to size 10 without a usable camera. The scale goes down as the size goes up: 0.96
    // at size 10, 0.48 at size 20.
    const float ortho = cam && cam->orthographicSize > 0 ? cam->orthographicSize : 10.f;
    RectTransform* canvas = _viewportTransformer ? _viewportTransformer->_canvasRectTransform.Get() : nullptr;
    const float height = canvas && canvas->rect().height > 0 ? canvas->rect().height : GameConstants::DefCanvasSize.y;
    return GameConstants::DefCanvasHeightMult * (height / GameConstants::DefCanvasSize.y) / ortho;
}

Vec2 FocusSlotView::ScreenPlaceOf(SlotMono& slot) const {
    return _viewportTransformer ? _viewportTransformer->GetViewportPos(slot.transform().position()) : Vec2{};
}

void FocusSlotView::DestroyCopy() {
    if (SlotMono* copy = _showSlotMono.Get()) {
        // Switched off first, so the copy is out of sight at once whenever the destruction itself
        // takes place.
        copy->gameObject().SetActive(false);
        Destroy(&copy->gameObject());
    }
    _showSlotMono = nullptr;
}

void FocusSlotView::RunOnHide() {
    // Taken out before it runs: an action that shows or hides this view again cannot be run twice,
    // and a new action it installs is not wiped afterwards.
    Delegate<void()> action = std::move(_onHide);
    _onHide = {};
    if (action) action.Run();
}

Sequence FocusSlotView::AnimateShow(SlotMono* refSlotMono, const std::string& label, Delegate<void()> onHide) {
    // A copy still up gives its card back before the next one shows.
    if (_showSlotMono || _onHide) ImmediateHide();
    // Set only after the ImmediateHide above, which would otherwise run the new action at once and
    // drop it.
    _refSlotMono = refSlotMono;
    _onHide = std::move(onHide);
    _isShow = true;
    _showHideTween.Kill(true);
    DestroyCopy();
    Sequence s = Sequence::Create(this);
    SlotMono* copy = refSlotMono ? CopySlot(*refSlotMono, gameObject()) : nullptr;
    // A label needs room under the card, so the resting place depends on whether there is one.
    RectTransform* target = (label.empty() ? _slotRefNoOccTransform : _slotRefWithOccTransform).Get();
    if (copy) {
        _showSlotMono = copy;
        copy->gameObject().SetActive(true);
        auto* rt = copy->gameObject().transformAs<RectTransform>();
        // With both anchors at the parent's centre, the anchored position is a plain offset from
        // there, for the start and for the tween's target alike.
        rt->SetAnchorMin({0.5f, 0.5f});
        rt->SetAnchorMax({0.5f, 0.5f});
        rt->SetAnchoredPosition(ScreenPlaceOf(*refSlotMono));
        const float scale = OnScreenScale();
        rt->SetLocalScale({scale, scale, 1});
        auto* group = copy->gameObject().GetComponent<CanvasGroup>();
        if (!group) group = copy->gameObject().AddComponent<CanvasGroup>();
        // The view's own group fades in from transparent; ignoring it keeps the copy fully visible
        // from the first frame, so the card seems to lift off rather than fade.
        group->SetIgnoreParentGroups(true);
        group->SetBlocksRaycasts(false);
    }
    if (Text* t = _occupationText.Get()) {
        t->SetText(label);
        t->SetColor(t->color().WithAlpha(0));
    }
    if (GameObject* plate = _occupationPlate.Get()) plate->SetActive(!label.empty());
    s.AppendCallback(this, [this] { SetInput(true); });
    s.Append(tween::Fade(_canvasGroup.Get(), 1, 0.15f).SetEase(Ease::Linear));
    if (copy && target) {
        auto* rt = copy->gameObject().transformAs<RectTransform>();
        s.Join(tween::AnchorPos(rt, target->anchoredPosition(), 0.15f));
        s.Join(tween::Scale(rt, target->localScale(), 0.15f));
    }
    // Starts 0.1 s into the fade and ends at 0.3 s, after the copy has arrived at 0.15 s.
    if (Text* t = _occupationText.Get()) s.Join(tween::Fade(t, 1, 0.2f).SetDelay(0.1f).SetEase(Ease::Linear));
    _showHideTween = s;
    return s;
}

// Shows the view without making a copy; the action waits for the next hide as usual.
void FocusSlotView::ImmediateShow(Delegate<void()> onHide) {
    _isShow = true;
    _showHideTween.Kill(true);
    _onHide = std::move(onHide);
    if (CanvasGroup* g = _canvasGroup.Get()) g->SetAlpha(1);
    SetInput(true);
}

Sequence FocusSlotView::AnimateHide() {
    // Cleared first, or Update would start a new hide on each frame without a touch.
    _isShow = false;
    _showHideTween.Kill(true);
    Sequence s = Sequence::Create(this);
    s.AppendCallback(this, [this] { SetInput(false); });
    s.Append(tween::Fade(_canvasGroup.Get(), 0, 0.15f).SetEase(Ease::Linear));
    SlotMono* copy = _showSlotMono.Get();
    SlotMono* ref = _refSlotMono.Get();
    // If the real card is gone there is no place to return to, and the copy stays put while the
    // view fades.
    if (copy && ref) {
        auto* rt = copy->gameObject().transformAs<RectTransform>();
        s.Join(tween::AnchorPos(rt, ScreenPlaceOf(*ref), 0.15f));
        s.Join(tween::Scale(rt, OnScreenScale(), 0.15f));
    }
    // On completion, so that a hide cut short by the next show still gives
    // the card back.
    s.OnComplete(this, [this] {
        DestroyCopy();
        RunOnHide();
    });
    _showHideTween = s;
    return s;
}

void FocusSlotView::ImmediateHide() {
    _isShow = false;
    // Killing with true completes the sequence, so a hide under way has already cleaned up here;
    // the calls below then find no copy and no action and do nothing more.
    _showHideTween.Kill(true);
    if (CanvasGroup* g = _canvasGroup.Get()) g->SetAlpha(0);
    SetInput(false);
    DestroyCopy();
    RunOnHide();
}

void FocusSlotView::Update() {
    if (_isShow && !IsTouchExist()) AnimateHide();
}
