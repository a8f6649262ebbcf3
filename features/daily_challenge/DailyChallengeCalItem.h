#pragma once
// One day cell of the daily-challenge calendar: its day number, one view per
// state (locked, unlocked, selected, won; none for a blank cell) and the tap
// on any of its buttons. It only shows what it is told.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Multicast.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

enum class DailyChallengeCalItemState : int32_t { None = 0, Locked = 1, Unlocked = 2, Selected = 3, Won = 4 };

class DailyChallengeCalItem : public eng::Component {
public:
    // Scene values.
    std::vector<eng::Ref<eng::Button>> _dateButtons;
    std::vector<eng::Ref<eng::Text>> _dateTexts;
    eng::Ref<eng::GameObject> _dateLockedGO, _dateUnlockedGO, _dateSelectedGO, _dateWonGO;
    float _highlightScaleUpValue = 1.5f;
    float _highlightScaleUpDuration = 0.3f;
    float _highlightScaleUpIdleDuration = 0.1f;
    float _highlightScaleNormalDuration = 0.2f;

    DailyChallengeCalItemState State() const { return _state; }
    // 0 for a blank cell.
    int32_t Day() const { return _day; }
    eng::Multicast<DailyChallengeCalItemState> StateChangedCallback;
    eng::Multicast<DailyChallengeCalItem*> ClickedCallback;

    void SetDateTexts(int32_t day);
    void SetViewState(DailyChallengeCalItemState state);
    // The cell grows over its neighbours and settles back.
    eng::Sequence AnimateHighlight();
    eng::Sequence AnimateWon();

protected:
    void Awake() override;
    void OnDestroy() override { _itemTween.Kill(); }

private:
    eng::GameObject* ViewOf(DailyChallengeCalItemState state) const;

    DailyChallengeCalItemState _state = DailyChallengeCalItemState::None;
    int32_t _day = 0;
    eng::Sequence _itemTween;
    // The canvas the highlight added for itself; a canvas the cell had before stays.
    eng::Ref<eng::Canvas> _addedCanvas;
};
