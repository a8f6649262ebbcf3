/*
 * Moves a bar through a row of milestones and sets their nodes and chests to match. GetBarWidth
 * turns a value into a width by asking the milestones, and the update methods either set that
 * width at once or tween to it. They share _barTween and kill it first, so an earlier tween cannot
 * go on writing the width after a newer value was set.
 */
#include "features/daily_challenge/DailyChallengeBar.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"

using namespace eng;

bool DailyChallengeBar::HasEnoughMilestones() const {
    int n = 0;
    // Counts the references that still resolve, not the entries, since an entry may be empty.
    for (const auto& m : _milestones) n += m.Get() != nullptr;
    return n >= kChestCount;
}

void DailyChallengeBar::Initialize() {
    for (size_t i = 0; i < _milestones.size(); ++i)
        if (DailyChallengeBarMilestone* m = _milestones[i].Get())
            m->ClickedCallback.Add(this, [this, i](DailyChallengeBarMilestone* milestone) {
                // The index is captured by value and is the position in _milestones with empty
                // entries counted, so it fits GetBarMilestone.
                MilestoneClickedCallback.Invoke(milestone, static_cast<int>(i));
            });
}

DailyChallengeBarMilestone* DailyChallengeBar::GetBarMilestone(int index) const {
    // Callers must test for null in any case, as an entry within range can be empty too.
    if (index < 0 || index >= static_cast<int>(_milestones.size())) return nullptr;
    return _milestones[static_cast<size_t>(index)].Get();
}

float DailyChallengeBar::GetBarWidth(int32_t value) const {
    const DailyChallengeBarMilestone* first = nullptr;
    const DailyChallengeBarMilestone* last = nullptr;
    for (const auto& ref : _milestones)
        if (const DailyChallengeBarMilestone* m = ref.Get()) {
            if (!first) first = m;
            last = m;
        }
    if (!first) return 0;
    // A value at or past the last milestone's end belongs to no later range, so that milestone
    // works out the width. Last means last in the list, so the milestones have to be listed in
    // rising order.
    if (value >= last->EndValue()) return last->GetWidth(value);
    for (const auto& ref : _milestones)
        if (const DailyChallengeBarMilestone* m = ref.Get(); m && m->IsInRange(value)) return m->GetWidth(value);
    // Reached when no milestone's range holds the value, for instance one below the first range;
    // the bar then rests at its starting width.
    return first->_startWidth;
}

float DailyChallengeBar::BarWidth() const {
    const RectTransform* bar = _barRectTransform.Get();
    return bar ? bar->sizeDelta().x : 0;
}

void DailyChallengeBar::SetWidth(float width) {
    if (RectTransform* bar = _barRectTransform.Get()) bar->SetSizeDelta({width, bar->sizeDelta().y});
}

void DailyChallengeBar::UpdateNodes(int32_t value) {
    // Reaching the end exactly is enough: with an end value of 10, a value of 10 lights the node
    // and 9 does not.
    for (const auto& ref : _milestones)
        if (DailyChallengeBarMilestone* m = ref.Get()) m->SetNodeActiveSprite(value >= m->EndValue());
}

void DailyChallengeBar::UpdateViewImmediate(int32_t value, const std::vector<bool>& claimed) {
    _barTween.Kill();
    SetWidth(GetBarWidth(value));
    for (size_t i = 0; i < _milestones.size(); ++i)
        if (DailyChallengeBarMilestone* m = _milestones[i].Get()) {
            m->SetNodeActiveSprite(value >= m->EndValue());
            // A milestone without an entry in claimed counts as unclaimed. With claimed holding a
            // single true and three milestones, the first chest is hidden and the other two are
            // shown.
            m->SetChestImageEnabled(i >= claimed.size() || !claimed[i]);
        }
}

Sequence DailyChallengeBar::AnimateBarEntrance(int32_t value, const std::vector<bool>& claimed) {
    _barTween.Kill();
    UpdateViewImmediate(value, claimed);
    // Nodes and chests already show the final state; only the width goes back to that of value 0,
    // for the tween to grow from.
    SetWidth(GetBarWidth(0));
    Sequence s = Sequence::Create(this);
    if (RectTransform* bar = _barRectTransform.Get())
        s.Append(tween::SizeDeltaX(bar, GetBarWidth(value), _entranceBarDuration));
    if (DailyChallengeBarMilestone* m = GetBarMilestone(0)) s.Join(m->AnimateEntrance());
    // The first three milestones enter alongside the bar, the second with a delay of 0.2 s and the
    // third with 0.4 s.
    for (int i = 1; i <= 2; ++i)
        if (DailyChallengeBarMilestone* m = GetBarMilestone(i)) s.Join(m->AnimateEntrance().SetDelay(0.2f * i));
    _barTween = s;
    return s;
}

Tween DailyChallengeBar::AnimateBarTo(int32_t value) {
    _barTween.Kill();
    Sequence s = Sequence::Create(this);
    if (RectTransform* bar = _barRectTransform.Get())
        s.Append(tween::SizeDeltaX(bar, GetBarWidth(value), _barAnimDuration).SetEase(Ease::Linear));
    // Appended after the width tween, so nodes light once the bar has arrived. Chests are left as
    // they were, since this method is given no claimed flags.
    s.AppendCallback(this, [this, value] { UpdateNodes(value); });
    _barTween = s;
    return s;
}

// Kept out of _barTween, so a bar update does not cut the highlight short. Without a crown the
// sequence returned is empty.
Sequence DailyChallengeBar::AnimateCrownHighlight() {
    Sequence s = Sequence::Create(this);
    if (RectTransform* crown = _crownRectTransform.Get()) {
        s.Append(tween::Scale(crown, _crownScaleUpValue, _crownScaleUpDuration).SetEase(Ease::OutSine));
        // Returns to a scale of 1, not to the scale the crown had before.
        s.Append(tween::Scale(crown, 1.f, _crownScaleNormalDuration).SetEase(Ease::InSine));
    }
    return s;
}
