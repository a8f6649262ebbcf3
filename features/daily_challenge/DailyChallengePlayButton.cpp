/*
 * Runs the show and hide of one button through a single tween handle, _tween. AnimateShow,
 * ImmediateShow, AnimateHide and ImmediateHide all kill it first, so the latest request wins over
 * a scale still in motion. Clicks pass on to ClickedCallback, and the button takes them from the
 * start of a show to the start of a hide.
 */
#include "features/daily_challenge/DailyChallengePlayButton.h"

#include "engine/tween/Tweens.h"

using namespace eng;

void DailyChallengePlayButton::Awake() {
    if (Button* b = _button.Get()) b->onClick.Add(this, [this] { ClickedCallback.Invoke(); });
}

void DailyChallengePlayButton::SetAdsGOActive(bool value) {
    if (GameObject* go = _adsGO.Get()) go->SetActive(value);
}

void DailyChallengePlayButton::SetButtonText(const std::string& text) {
    if (Text* t = _buttonText.Get()) t->SetText(text);
}

Tween DailyChallengePlayButton::AnimateShow() {
    _tween.Kill();
    gameObject().SetActive(true);
    if (Button* b = _button.Get()) b->SetInteractable(true);
    _tween = tween::Scale(&transform(), 1.f, 0.35f);
    return _tween;
}

void DailyChallengePlayButton::ImmediateShow() {
    _tween.Kill();
    gameObject().SetActive(true);
    if (Button* b = _button.Get()) b->SetInteractable(true);
    transform().SetLocalScale({1, 1, 1});
}

Tween DailyChallengePlayButton::AnimateHide() {
    _tween.Kill();
    if (Button* b = _button.Get()) b->SetInteractable(false);
    // The object stays active until the shrink ends, or the animation would not be seen.
    _tween = tween::Scale(&transform(), 0.f, 0.2f).SetEase(Ease::Linear).OnComplete(this, [this] {
        gameObject().SetActive(false);
    });
    return _tween;
}

void DailyChallengePlayButton::ImmediateHide() {
    _tween.Kill();
    if (Button* b = _button.Get()) b->SetInteractable(false);
    // AnimateShow names no start scale, so the 0 left here is what it grows from.
    transform().SetLocalScale({0, 0, 1});
    gameObject().SetActive(false);
}
