/*
 * Slides the panel by its anchored height alone, either as a tween handed to the caller or in one
 * jump. A duration given by the caller, even zero, takes the place of the template's.
 */
#include "ui_kit/RectTranslateYView.h"

#include "engine/tween/UiTweens.h"

using namespace eng;

Tween RectTranslateYView::AnimateShow(std::optional<float> overrideDuration) {
    return tween::AnchorPosY(_rectTransform.Get(), _showY, overrideDuration.value_or(_showDuration));
}

Tween RectTranslateYView::AnimateHide(std::optional<float> overrideDuration) {
    return tween::AnchorPosY(_rectTransform.Get(), _hideY, overrideDuration.value_or(_hideDuration));
}

void RectTranslateYView::SetY(float y) {
    // Writes x back unchanged.
    if (RectTransform* rt = _rectTransform.Get()) rt->SetAnchoredPosition({rt->anchoredPosition().x, y});
}
