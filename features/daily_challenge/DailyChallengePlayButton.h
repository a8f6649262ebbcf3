#pragma once
// A play button of the daily challenge with its video marker and label,
// shown by growing in and hidden by shrinking away.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Multicast.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

class DailyChallengePlayButton : public eng::Component {
public:
    // Scene values.
    eng::Ref<eng::Button> _button;
    eng::Ref<eng::GameObject> _adsGO;
    eng::Ref<eng::Text> _buttonText;

    eng::Multicast<> ClickedCallback;

    void SetAdsGOActive(bool value);
    void SetButtonText(const std::string& text);
    eng::Tween AnimateShow();
    void ImmediateShow();
    eng::Tween AnimateHide();
    void ImmediateHide();

protected:
    void Awake() override;
    void OnDestroy() override { _tween.Kill(); }

private:
    eng::Tween _tween;
};
