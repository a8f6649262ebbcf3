/*
 * Shows a day cell by turning on the one view that belongs to its state, and passes taps on to
 * listeners with the cell itself as argument. State changes go through SetViewState, which
 * notifies listeners on each call, even when the state is the one already shown. Both animations
 * share one tween handle and complete the previous run before building their own.
 */
#include "features/daily_challenge/DailyChallengeCalItem.h"

#include <string>

#include "engine/tween/Tweens.h"

using namespace eng;

void DailyChallengeCalItem::Awake() {
    for (const auto& ref : _dateButtons)
        if (Button* b = ref.Get()) b->onClick.Add(this, [this] { ClickedCallback.Invoke(this); });
}

void DailyChallengeCalItem::SetDateTexts(int32_t day) {
    _day = day;
    for (const auto& ref : _dateTexts)
        if (Text* t = ref.Get()) t->SetText(std::to_string(day));
}

GameObject* DailyChallengeCalItem::ViewOf(DailyChallengeCalItemState state) const {
    switch (state) {
    case DailyChallengeCalItemState::Locked: return _dateLockedGO.Get();
    case DailyChallengeCalItemState::Unlocked: return _dateUnlockedGO.Get();
    case DailyChallengeCalItemState::Selected: return _dateSelectedGO.Get();
    case DailyChallengeCalItemState::Won: return _dateWonGO.Get();
    case DailyChallengeCalItemState::None: break;
    }
    // None has no view, so SetViewState(None) turns all four views off and leaves the cell blank.
    return nullptr;
}

void DailyChallengeCalItem::SetViewState(DailyChallengeCalItemState state) {
    _state = state;
    for (auto s : {DailyChallengeCalItemState::Locked, DailyChallengeCalItemState::Unlocked,
                   DailyChallengeCalItemState::Selected, DailyChallengeCalItemState::Won})
        if (GameObject* go = ViewOf(s)) go->SetActive(s == state);
    StateChangedCallback.Invoke(state);
}

Sequence DailyChallengeCalItem::AnimateHighlight() {
    _itemTween.Complete();
    Canvas* canvas = gameObject().GetComponent<Canvas>();
    if (!canvas) {
        canvas = gameObject().AddComponent<Canvas>();
        // Remembered so that the closing callback can tell this canvas from one the cell already
        // had.
        _addedCanvas = canvas;
    }
    Transform* t = &transform();
    _itemTween = Sequence::Create(this);
    // Sorting is raised as a step of the sequence, ahead of the scaling, so the enlarged cell
    // draws over its neighbours from the first frame of growth.
    _itemTween.AppendCallback(this, [this] {
        if (Canvas* c = gameObject().GetComponent<Canvas>()) {
            c->SetOverrideSorting(true);
            c->SetSortingOrder(1);
        }
    });
    _itemTween.Append(tween::Scale(t, _highlightScaleUpValue, _highlightScaleUpDuration).SetEase(Ease::OutSine));
    _itemTween.AppendInterval(_highlightScaleUpIdleDuration);
    _itemTween.Append(tween::Scale(t, 1.f, _highlightScaleNormalDuration).SetEase(Ease::InSine));
    _itemTween.AppendCallback(this, [this] {
        // Only the canvas this highlight added goes; one of the cell's own stays.
        if (Canvas* added = _addedCanvas.Get()) DestroyImmediate(added);
        _addedCanvas = {};
    });
    return _itemTween;
}

Sequence DailyChallengeCalItem::AnimateWon() {
    _itemTween.Complete();
    _itemTween = Sequence::Create(this);
    if (GameObject* won = _dateWonGO.Get()) {
        // Shrunk to half size before the view is turned on, so it does not appear at full size
        // first. The state is Won at once, not when the tween ends.
        won->transform().SetLocalScale({0.5f, 0.5f, 1});
        SetViewState(DailyChallengeCalItemState::Won);
        _itemTween.Append(tween::Scale(&won->transform(), 1.f, 0.3f));
    }
    return _itemTween;
}
