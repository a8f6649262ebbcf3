#pragma once
// A fail screen with Home and Retry. Its buttons are wired and set at every
// level start; play itself never shows it.
#include <optional>

#include "core/AudioClipType.h"
#include "engine/core/Multicast.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiBehaviour.h"

class FailResultView : public eng::UiBehaviour {
public:
    eng::Ref<eng::CanvasGroup> _canvasGroup;
    // Played when the view shows, when set.
    std::optional<AudioClipType> _audioSource;
    eng::Ref<eng::Button> _homeButton;
    eng::Ref<eng::Button> _retryButton;
    float _showDuration = 0.35f;
    float _hideDuration = 0.35f;

    eng::Multicast<> HomeButtonCallback;
    eng::Multicast<> RetryButtonCallback;

    eng::Sequence AnimateShow();
    eng::Sequence AnimateHide();
    void ImmediateHide();
    void SetHomeButtonActive(bool value);
    void SetRetryButtonActive(bool value);
    // The home button only.
    void SetButtonInteractable(bool value);

protected:
    void Start() override;
    void OnDestroy() override { _showHideTween.Kill(); }

private:
    eng::Sequence _showHideTween;
};
