/*
 * Drives the witness through slide in, clue, cleared stamp and slide out, each a sequence handed
 * back to the caller. They share one stored tween, and each kills the one before it where it
 * stands. The clue-open flag changes as soon as a method is called, while the visual resets inside
 * the sequences wait until they play.
 */
#include "gameplay/Witness.h"

#include "core/IntExtension.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "level/Portrait.h"

using namespace eng;

namespace {

void SetActive(const Ref<GameObject>& go, bool value) {
    if (GameObject* g = go.Get()) g->SetActive(value);
}

void SetScale(RectTransform* r, float s) {
    if (r) r->SetLocalScale({s, s, s});
}

} // namespace

void Witness::Start() {
    if (Button* b = _button.Get()) b->onClick += Delegate<void()>::Method(this, &Witness::OnButtonClicked);
}

void Witness::ApplyPortraitModel(const std::shared_ptr<PortraitModel>& model) {
    if (::Portrait* p = _portrait.Get()) p->ApplyModel(model);
}

void Witness::SetClueText(const std::string& text) {
    if (Text* t = _balloonText.Get()) t->SetText(text);
}

// Replaces the earlier list; an empty one means IsCompleted stays false.
void Witness::SetAnswerSlots(const std::vector<SlotMono*>& slots) { _answerSlots.assign(slots.begin(), slots.end()); }

bool Witness::IsCompleted() const {
    if (_answerSlots.empty()) return false;
    for (const Ref<SlotMono>& ref : _answerSlots) {
        SlotMono* s = ref.Get();
        if (!s) continue;  // a slot gone with its level answers nothing more
        // The test relies on the order of the SlotState values: a state numbered below
        // ClosedMarked, other than Empty, keeps the clue uncompleted. One Empty and one
        // ClosedMarked answer give true, and so does a list whose slots are all gone.
        if (s->SlotState() != SlotState::Empty &&
            static_cast<int32_t>(s->SlotState()) < static_cast<int32_t>(SlotState::ClosedMarked))
            return false;
    }
    return true;
}

Tween Witness::AnimateSlide(float toX) {
    RectTransform* rect = _rectTransform.Get() ? _rectTransform.Get() : &rectTransform();
    return tween::AnchorPosX(rect, toX, 0.3f);
}

Sequence Witness::AnimateShow() {
    _isClueOpen = false;
    _tween.Kill();
    Sequence s = Sequence::Create(this);
    s.AppendCallback(this, [this] {
        // Clears what an earlier clue left behind, balloon, stamp and grey text, before the
        // witness slides into view.
        SetScale(_balloonRectTransform.Get(), 0);
        SetScale(_balloonClearedRectTransform.Get(), 0);
        if (Text* t = _balloonText.Get()) t->SetColor(_balloonTextDefColor);
        SetPayViewEnabled(true);
    });
    s.Append(AnimateSlide(_showX));
    _tween = s;
    return s;
}

Sequence Witness::AnimateHide() {
    _isClueOpen = false;
    _tween.Kill();
    Sequence s = Sequence::Create(this);
    s.Append(AnimateSlide(_hideX));
    _tween = s;
    return s;
}

void Witness::ImmediateHide() {
    _isClueOpen = false;
    _tween.Kill();
    RectTransform* rect = _rectTransform.Get() ? _rectTransform.Get() : &rectTransform();
    // Only x moves, so the height set by the layout is kept.
    rect->SetAnchoredPosition({_hideX, rect->anchoredPosition().y});
}

Sequence Witness::AnimateClueShow() {
    _isClueOpen = true;
    _tween.Kill();
    Sequence s = Sequence::Create(this);
    s.AppendCallback(this, [this] { SetPayViewEnabled(false); });
    s.Append(tween::Scale(_balloonRectTransform.Get(), 1.f, 0.3f).SetEase(Ease::OutBack));
    _tween = s;
    return s;
}

Sequence Witness::AnimateClueCleared() {
    _isClueOpen = false;
    _tween.Kill();
    Sequence s = Sequence::Create(this);
    s.Append(tween::Scale(_balloonClearedRectTransform.Get(), 1.f, 0.35f).SetEase(Ease::OutBack));
    s.Join(tween::ColorTo(_balloonText.Get(), _balloonTextClearedColor, 0.35f).SetEase(Ease::Linear));
    // AnimateClueShow may have been killed halfway, leaving the balloon at, say, 0.6; this brings
    // it to full size after the 0.35 s stamp.
    s.Append(tween::Scale(_balloonRectTransform.Get(), 1.f, 0.2f));
    _tween = s;
    return s;
}

void Witness::SetPayViewEnabled(bool value) {
    SetActive(_adIcon, value);
    SetActive(_coinBar, value);
}

// The cost type picks which group shows. The price text is written only for a cost that isn't a
// video, so a video cost leaves the old number in the hidden group.
void Witness::SetCostView(const GameItem& cost) {
    const bool byVideo = cost.ItemType == GameItemType::Ads;
    SetActive(_coinGroup, !byVideo);
    SetActive(_adGroup, byVideo);
    if (!byVideo)
        if (Text* t = _coinCostText.Get()) t->SetText(IntExtension::FormatNumber(cost.IntValue));
}

void Witness::SetAnimatorEnabled(bool value) {
    if (Animator* a = _adIconAnimator.Get()) a->SetEnabled(value);
    if (Animator* a = _coinWitnessAnimator.Get()) a->SetEnabled(value);
}
