#pragma once
// The stars-to-next-story bar: how many of the stars a story needs beyond
// the one before it are earned, as a fill and as "have / need".
#include "engine/core/Object.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBehaviour.h"

class StoryProgressBar : public eng::UiBehaviour {
public:
    eng::Ref<eng::Slider> _slider;
    eng::Ref<eng::Text> _progressText;

    // have = max(from - base, 0), need = max(to - base, 1).
    void SetProgress(int baseValue, int fromValue, int toValue);
};
