#pragma once
// A short sideways shake (a refused tap): each distance swings out, across
// and back over its duration, and the target ends where it began.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Json.h"
#include "engine/tween/Sequence.h"

class HorizontalPosShaker : public eng::Component {
public:
    eng::Ref<eng::Transform> _targetTransform;
    std::vector<float> _durations{0.06f, 0.05f, 0.04f};
    std::vector<float> _distances{12, 9, 5};
    void Read(eng::JsonReader& r) {
        r.Read("_durations", _durations);
        r.Read("_distances", _distances);
    }

    // Finishes a running shake first, so a new one starts from the rest position.
    eng::Sequence AnimateShake();

protected:
    void OnDestroy() override { _shakeTween.Kill(); }

private:
    eng::Sequence _shakeTween;
};
