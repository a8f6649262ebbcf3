/*
 * Turns milestone values into the state of a ladder piece's image, texts, slider and size. Parts
 * that are not linked are skipped, and the setters overwrite what they set, so a piece can be set
 * up again.
 */
#include "features/streak/PerfectStreakWidgets.h"

#include <algorithm>

#include "engine/ui/LayoutElement.h"

using namespace eng;

void PerfectStreakNode::SetupNode(int32_t count, bool active, bool rewardActive) {
    if (Image* image = _image.Get()) image->SetSprite(active ? _activeSprite : _inactiveSprite);
    if (Text* t = _countText.Get()) t->SetText(std::to_string(count));
    if (GameObject* balloon = _rewardBalloon.Get()) balloon->SetActive(rewardActive);
}

void PerfectStreakNode::SetRewards(const GameItemList& items) {
    for (size_t i = 0; i < _rewardViews.size(); ++i) {
        GameItemView* view = _rewardViews[i].Get();
        if (!view) continue;
        // With one item and two views the second view hides; a null entry hides its view too.
        const bool used = i < items.size() && items[i];
        view->gameObject().SetActive(used);
        if (used) view->UpdateView(*items[i]);
    }
}

void PerfectStreakLine::SetupLine(int32_t min, int32_t max) {
    // A line between equal milestones (or upside down) has no height.
    const float height = _perValueHeight * static_cast<float>(std::max(0, max - min));
    if (Slider* s = _slider.Get()) {
        s->SetMinValue(static_cast<float>(min));
        // Clamped like the height: the pair 8 and 3 gives the range 8..8.
        s->SetMaxValue(static_cast<float>(std::max(min, max)));
        s->SetValue(static_cast<float>(min));
    }
    RectTransform& rt = rectTransform();
    // Milestones 3 and 8 at 40 per win give 5 * 40 = 200; the width stays.
    rt.SetSizeDelta({rt.sizeDelta().x, height});
    if (LayoutElement* layout = gameObject().GetComponent<LayoutElement>()) layout->SetPreferredHeight(height);
}
