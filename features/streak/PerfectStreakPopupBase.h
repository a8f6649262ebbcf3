#pragma once
// What the streak event's two popups share: the milestone ladder, built once
// at their first show (node 0 lit and without a reward, then per milestone a
// line from the previous milestone and an unlit node with its reward), and
// the event's time left, shown at once and counted down once a second while
// the popup is shown; the popup hides itself once the time has run out.
#include <cstdint>
#include <vector>

#include "engine/core/Template.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Text.h"
#include "features/streak/PerfectStreakWidgets.h"
#include "ui_kit/Popup.h"

class GamePerfectStreakManager;

class PerfectStreakPopupBase : public Popup {
public:
    eng::Ref<eng::RectTransform> _nodesParent;
    eng::Prefab _nodePrefab;
    eng::Prefab _linePrefab;
    eng::Ref<eng::Text> _timerText;

    const std::vector<eng::Ref<PerfectStreakNode>>& Nodes() const { return _nodes; }
    const std::vector<eng::Ref<PerfectStreakLine>>& Lines() const { return _lines; }
    int64_t SecondsShown() const { return _count; }

    eng::Sequence AnimateShow(Action onHide = {}) override;
    void ImmediateShow(Action onHide = {}) override;
    eng::Sequence AnimateHide() override;
    void ImmediateHide() override;

protected:
    void OnDestroy() override;
    // The game manager's streak manager; null without one.
    static GamePerfectStreakManager* Manager();
    // The preparation run by the show operations; subclasses add their own.
    virtual void PrepareView();

private:
    void BuildLadder(const GamePerfectStreakManager& manager);
    void ShowTime(int64_t seconds);
    void OnTick();

    bool _built = false;
    int64_t _count = 0;
    std::vector<eng::Ref<PerfectStreakNode>> _nodes;
    std::vector<eng::Ref<PerfectStreakLine>> _lines;
    eng::Sequence _tick;
};
