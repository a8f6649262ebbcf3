#pragma once
// The daily challenge's month bar: a fill whose width counts the month's
// wins across its chest milestones, and the crown that a won day flies to.
// The page gives a milestone tap its button feedback.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Multicast.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/RectTransform.h"
#include "features/daily_challenge/DailyChallengeBarMilestone.h"

class DailyChallengeBar : public eng::Component {
public:
    // The chests a month has; a bar with fewer milestones is a content error.
    static constexpr int kChestCount = 3;

    // Scene values.
    eng::Ref<eng::RectTransform> _crownRectTransform;
    float _crownScaleUpValue = 1.25f;
    float _crownScaleUpDuration = 0.2f;
    float _crownScaleNormalDuration = 0.1f;
    eng::Ref<eng::RectTransform> _barRectTransform;
    std::vector<eng::Ref<DailyChallengeBarMilestone>> _milestones;
    float _barAnimDuration = 0.2f;
    float _entranceBarDuration = 0.3f;

    eng::Multicast<DailyChallengeBarMilestone*, int> MilestoneClickedCallback;

    eng::RectTransform* CrownRectTransform() const { return _crownRectTransform.Get(); }
    bool HasEnoughMilestones() const;
    void Initialize();
    float GetBarWidth(int32_t value) const;
    void UpdateViewImmediate(int32_t value, const std::vector<bool>& claimed);
    eng::Sequence AnimateBarEntrance(int32_t value, const std::vector<bool>& claimed);
    eng::Tween AnimateBarTo(int32_t value);
    eng::Sequence AnimateCrownHighlight();
    DailyChallengeBarMilestone* GetBarMilestone(int index) const;
    float BarWidth() const;

protected:
    void OnDestroy() override { _barTween.Kill(); }

private:
    void SetWidth(float width);
    void UpdateNodes(int32_t value);

    eng::Tween _barTween;
};
