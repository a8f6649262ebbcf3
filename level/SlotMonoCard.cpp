/*
 * Turns a slot state into the look of a person card, either at once through the SetState methods
 * or over time through a sequence. InternalSetStateTo picks the instant look and
 * InternalAnimateChangeState the sequence; the flip calls SetStateOpened at its middle, so both
 * ways share one definition of the opened look. SetSlotCardDataVars has to come before opening for
 * the record's opened name and portrait to appear, since SetStateOpened reads the stored copies.
 */
#include "level/SlotMonoCard.h"

#include "core/TransformExtension.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"

namespace {

void SetScale(eng::Component* c, float s) {
    if (c) c->transform().SetLocalScale(eng::Vec3{s, s, s});
}

void Show(eng::Component* c, bool active) {
    if (c) c->gameObject().SetActive(active);
}

} // namespace

void SlotMonoCard::SetPersonName(const std::string& name) {
    if (eng::Text* t = _personNameText.Get()) t->SetText(name);
}

std::string SlotMonoCard::GetPersonName() const {
    eng::Text* t = _personNameText.Get();
    return t ? t->text() : std::string();
}

void SlotMonoCard::SetJailActive(bool active) { Show(_jailRectTransform.Get(), active); }

void SlotMonoCard::SetJailBarImagesEnabled(bool enabled) {
    for (const auto& bar : _jailBarImages)
        if (eng::Image* i = bar.Get()) i->SetEnabled(enabled);
}

// Only the closed portrait reaches the screen here. Both fixed names are just stored, and the name
// plate keeps its text until SetPersonName is called.
void SlotMonoCard::SetSlotCardDataVars(const SlotCardData& data) {
    SetSlotId(data.Id());
    SetDataString(data.DataString());
    _fixedClosedName = data.FixedClosedName();
    _fixedOpenedName = data.FixedOpenedName();
    // A null closed model leaves the current portrait in place, while the opened model below is
    // replaced even by null. With null stored, SetStateOpened keeps whatever portrait is shown.
    if (data.ClosedPortraitModel())
        if (Portrait* p = _personPortrait.Get()) p->ApplyModel(data.ClosedPortraitModel());
    _openedPortraitModel = data.OpenedPortraitModel();
}

// The portrait is read back from the view, so the record carries the one shown at the time of the
// call. Without a portrait part that field stays null.
SlotCardData SlotMonoCard::ToData() const {
    std::shared_ptr<PortraitModel> shown;
    if (Portrait* p = _personPortrait.Get()) shown = p->ToPortraitModel();
    return SlotCardData(SlotId(), DataString(), _fixedClosedName, _fixedOpenedName, shown, _openedPortraitModel);
}

// Falls back to the slot's own transform, so callers get a usable pointer even when the template
// sets no spawn point.
eng::Transform* SlotMonoCard::GetTopSpawnRef() {
    eng::RectTransform* r = _topSpawnRef.Get();
    return r ? static_cast<eng::Transform*>(r) : &transform();
}

eng::Transform* SlotMonoCard::GetClueSpawnRef() {
    eng::RectTransform* r = _clueSpawnRef.Get();
    return r ? static_cast<eng::Transform*>(r) : &transform();
}

eng::Vec2 SlotMonoCard::GetSlotSize() const {
    eng::RectTransform* r = _cardRectTransform.Get();
    return r ? r->size() : SlotMono::GetSlotSize();
}

void SlotMonoCard::SetGridLabel(const std::string& label) {
    if (eng::Text* t = _gridLabelText.Get()) t->SetText(label);
}

std::string SlotMonoCard::GetGridLabel() const {
    eng::Text* t = _gridLabelText.Get();
    return t ? t->text() : std::string();
}

void SlotMonoCard::SetClueText(const std::string& text) {
    if (eng::Text* t = _clueText.Get()) t->SetText(text);
}

// Copies the rect of a reference object onto a live part. The Def and Open references act as two
// stored poses, and the state methods switch between them. If either side is missing the part
// stays where it is.
void SlotMonoCard::Layout(eng::RectTransform* target, const eng::Ref<eng::RectTransform>& reference) {
    if (target && reference) TransformExtension::CopyRectProperties(*target, *reference.Get(), true);
}

// The stamp is tinted here too, even while its scale is 0, so it has the right color when
// AnimateCleared grows it.
void SlotMonoCard::SetBorderColor(eng::Color color) {
    for (eng::Image* i : {_cardImage.Get(), _personNameBoxImage.Get(), _clueBoxImage.Get(), _clueClearBoxImage.Get(),
                          _gridLabelImage.Get()})
        if (i) i->SetColor(color);
}

// Undoes the layout, clue box, emoji and border changes of SetStateOpened, but leaves the name
// text and portrait model as they are.
void SlotMonoCard::SetStateClosed() {
    // Also removes a press scale (0.95) that was still in effect.
    SetScale(_cardRectTransform.Get(), 1);
    Layout(_innerCardImage ? &_innerCardImage->rectTransform() : nullptr, _innerCardDefRef);
    Layout(_personPortraitRT.Get(), _personPortraitDefRef);
    Layout(_personNameRT.Get(), _personNameDefRef);
    Show(_clueBoxImage.Get(), false);
    if (_clueContentGO) _clueContentGO->SetActive(false);
    if (eng::Image* e = _emojiLabelImage.Get()) e->SetEnabled(false);
    SetBorderColor(_closedCardColor);
}

// Strips the card down to a faint inner frame with an icon. Turning off the raycast target stops
// the card image from receiving pointer hits.
void SlotMonoCard::SetStateEmpty() {
    if (eng::Image* c = _cardImage.Get()) c->SetRaycastTarget(false);
    if (eng::Image* inner = _innerCardImage.Get()) inner->SetColor(_emptyInnerCardColor);
    Show(_emptyIcon.Get(), true);
    Show(_gridLabelImage.Get(), false);
    Show(_personNameRT.Get(), false);
    if (Portrait* p = _personPortrait.Get())
        if (PortraitPart* body = p->GetPart(PortraitPartType::FullBody)) Show(body, false);
}

void SlotMonoCard::SetStateOpened() {
    SetScale(_cardRectTransform.Get(), 1);
    Layout(_innerCardImage ? &_innerCardImage->rectTransform() : nullptr, _innerCardOpenRef);
    // A model without part models counts as no opened portrait, so the closed one stays on the
    // card.
    if (_openedPortraitModel && _openedPortraitModel->HasPartModels())
        if (Portrait* p = _personPortrait.Get()) p->ApplyModel(_openedPortraitModel);
    Layout(_personPortraitRT.Get(), _personPortraitOpenRef);
    Show(_clueBoxImage.Get(), true);
    if (_clueContentGO) _clueContentGO->SetActive(true);
    if (eng::Text* t = _clueText.Get()) t->SetColor(_defTextColor);
    // The stamp is hidden by scale, not by deactivating it, because AnimateCleared grows it from 0
    // to 1.
    SetScale(_clueClearBoxImage.Get(), 0);
    Layout(_personNameRT.Get(), _personNameOpenRef);
    // An empty opened name means no change of name at opening.
    if (!_fixedOpenedName.empty()) SetPersonName(_fixedOpenedName);
    if (eng::Image* e = _emojiLabelImage.Get()) e->SetEnabled(true);
    SetBorderColor(_openedBorderColor);
    if (eng::Image* e = _emojiLabelImage.Get()) e->SetSprite(_emojiSprite);
}

void SlotMonoCard::SetStateCleared() {
    // Must come first: the opened look resets the clue color and shrinks the stamp to 0, which
    // would wipe out the two changes below.
    SetStateOpened();
    if (eng::Text* t = _clueText.Get()) t->SetColor(_clearedTextColor);
    SetScale(_clueClearBoxImage.Get(), 1);
}

void SlotMonoCard::InternalSetStateTo(::SlotState state) {
    switch (state) {
    case ::SlotState::Closed: SetStateClosed(); break;
    case ::SlotState::Empty: SetStateEmpty(); break;
    case ::SlotState::Opened: SetStateOpened(); break;
    case ::SlotState::Cleared: SetStateCleared(); break;
    // A state without a look of its own, such as ClosedMarked, leaves the card unchanged.
    default: break;
    }
}

// Only the target state matters for the two custom sequences. AnimateCleared changes just the clue
// color and the stamp, so it relies on the card already having its opened look.
eng::Sequence SlotMonoCard::InternalAnimateChangeState(::SlotState from, ::SlotState to) {
    if (to == ::SlotState::Opened) return AnimateOpen([this] { SetStateOpened(); });
    if (to == ::SlotState::Cleared) return AnimateCleared();
    return SlotMono::InternalAnimateChangeState(from, to);
}

eng::Sequence SlotMonoCard::AnimateOpen(std::function<void()> flipAction) {
    eng::Sequence seq = eng::Sequence::Create(this);
    eng::RectTransform* card = _cardRectTransform.Get();
    if (!card) {
        // With no card to turn there is no flip, but the action still runs, so the state's look is
        // applied.
        seq.AppendCallback(this, std::move(flipAction));
        return seq;
    }
    // With the defaults the flip takes 0.15 + 0.18 = 0.33 seconds. The two relative moves, -1.1
    // and then +1.1, cancel out, so the card lands where it started.
    const float t1 = _openRotate1Duration, t2 = _openRotate2Duration, s = _openScale;
    seq.Append(eng::tween::Rotate(card, eng::Vec3{0, 90, 0}, t1).SetEase(eng::Ease::InSine))
        .Join(eng::tween::MoveX(card, -_openXDistance, t1).SetRelative().SetEase(eng::Ease::InSine))
        .Join(eng::tween::Scale(card, s, t1).SetEase(eng::Ease::InSine))
        .AppendCallback(this, [this, s, action = std::move(flipAction)] {
            if (eng::RectTransform* c = _cardRectTransform.Get()) {
                c->SetLocalScale(eng::Vec3{s, s, s});
                // At 90 degrees the card is edge-on, so jumping to -90 is not seen. The second
                // half then turns from -90 to 0 and the new face comes up unmirrored.
                c->SetEulerAngles(eng::Vec3{0, -90, 0});
            }
            if (action) action();
        })
        .Append(eng::tween::Rotate(card, eng::Vec3{0, 0, 0}, t2).SetEase(eng::Ease::OutSine))
        .Join(eng::tween::MoveX(card, _openXDistance, t2).SetRelative().SetEase(eng::Ease::OutSine))
        .Join(eng::tween::Scale(card, 1.f, t2).SetEase(eng::Ease::OutBack, 2.f));
    return seq;
}

eng::Sequence SlotMonoCard::AnimateCleared() {
    eng::Sequence seq = eng::Sequence::Create(this);
    if (eng::Text* t = _clueText.Get())
        seq.Append(eng::tween::ColorTo(t, _clearedTextColor, 0.5f).SetEase(eng::Ease::Linear));
    if (eng::Image* box = _clueClearBoxImage.Get())
        seq.Join(eng::tween::Scale(&box->transform(), 1.f, _clearBoxScaleDuration)
                     .SetDelay(std::max(0.5f - _clearBoxScaleDuration * 0.5f, 0.01f))
                     .SetEase(eng::Ease::OutBack, 2.f));
    return seq;
}

// Scales the inner card rect, while the highlight sequences scale the slot's own transform.
// AnimatePressAbort brings the rect back to 1.
eng::Tween SlotMonoCard::AnimatePressActive(bool /*isOpenMode*/) {
    return eng::tween::Scale(_cardRectTransform.Get(), 0.95f, 0.1f);
}

eng::Tween SlotMonoCard::AnimatePressAbort() { return eng::tween::Scale(_cardRectTransform.Get(), 1.f, 0.1f); }

eng::Tween SlotMonoCard::AnimateHighlightAnswer() {
    std::vector<eng::Ref<eng::Image>> images = _highlightAnswerImages;
    eng::Sequence seq = eng::Sequence::Create(this);
    // The starting pose is set when the sequence plays, not when it is built. The references are
    // looked up again because an image may be gone by then.
    seq.AppendCallback(this, [this, images] {
        for (const auto& ref : images)
            if (eng::Image* i = ref.Get()) {
                i->gameObject().SetActive(true);
                eng::Color c = i->color();
                // The previous highlight faded the image to alpha 0 and left its object active, so
                // full alpha has to be restored for a repeat.
                c.a = 1;
                i->SetColor(c);
            }
        transform().SetLocalScale(eng::Vec3{1.1f, 1.1f, 1.1f});
    });
    seq.AppendInterval(0.1f);
    seq.Append(eng::tween::Scale(&transform(), 1.f, 0.7f).SetEase(eng::Ease::OutBack, 2.f));
    for (const auto& ref : images)
        if (eng::Image* i = ref.Get()) seq.Join(eng::tween::Fade(i, 0.f, 0.7f).SetEase(eng::Ease::InQuad));
    return seq;
}

eng::Tween SlotMonoCard::AnimateHighlightCriminal() {
    eng::Sequence seq = eng::Sequence::Create(this);
    // The tweens started in this callback are not part of the returned sequence. They run on their
    // own beside the pulse, which lasts 3 x 0.3 = 0.9 seconds, so killing the sequence does not by
    // itself cover them.
    seq.AppendCallback(this, [this] {
        HighlightCriminalCallback.Invoke(this);
        if (eng::RectTransform* jail = _jailRectTransform.Get()) {
            jail->gameObject().SetActive(true);
            // The authored size is read before the tween starts. The jail then grows from zero
            // height to that size at constant width.
            eng::Vec2 size = jail->sizeDelta();
            eng::tween::SizeDelta(jail, size, 0.4f).From(eng::Vec2{size.x, 0});
        }
        // Takes back the cleared look, with the clue in its default color and the stamp shrunk
        // away, so the criminal's clue reads as active again.
        if (eng::Text* t = _clueText.Get()) eng::tween::ColorTo(t, _defTextColor, 0.15f).SetEase(eng::Ease::Linear);
        if (eng::Image* box = _clueClearBoxImage.Get()) eng::tween::Scale(&box->transform(), 0.f, 0.15f);
    });
    seq.Append(eng::tween::Scale(&transform(), 1.08f, 0.3f).SetEase(eng::Ease::OutSine))
        .Append(eng::tween::Scale(&transform(), 0.9f, 0.3f).SetEase(eng::Ease::InSine))
        .Append(eng::tween::Scale(&transform(), 1.f, 0.3f).SetEase(eng::Ease::OutSine));
    return seq;
}
