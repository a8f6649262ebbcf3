/*
 * Shows the stars earned towards a story as a fill and a text, skipping whichever widget is not
 * set.
 */
#include "features/story/StoryProgressBar.h"

#include <algorithm>
#include <cstdint>
#include <string>

void StoryProgressBar::SetProgress(int baseValue, int fromValue, int toValue) {
    // In 64 bits: star totals near the limits must not wrap.
    const int64_t have = std::max<int64_t>(int64_t{fromValue} - baseValue, 0);
    // At least 1, so the division below cannot meet zero. Base 10, from 25 and to 20 show "15 /
    // 10" with a full bar.
    const int64_t need = std::max<int64_t>(int64_t{toValue} - baseValue, 1);
    if (eng::Slider* s = _slider.Get())
        s->SetValue(std::clamp(static_cast<float>(static_cast<double>(have) / static_cast<double>(need)), 0.f, 1.f));
    if (eng::Text* t = _progressText.Get()) t->SetText(std::to_string(have) + " / " + std::to_string(need));
}
