#pragma once
// The boot scene's loading animation: the title drops in and settles, the
// progress bar creeps towards nine tenths while the game loads, and once
// "isComplete" is set the closing part fills the bar, fades the screen and
// raises "LoadingComplete" at its end (the hand-over). The animator keeps the
// states and the event; this component draws them.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/scene/Animator.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class BootLoadingAnimation : public eng::Component {
public:
    static constexpr const char* CompleteEvent = "LoadingComplete";
    static constexpr float IntroLength = 0.6f;
    static constexpr float LoopLength = 1.2f;
    static constexpr float OutroLength = 0.5f;

    static eng::AnimatorController Controller();
    // The animation's object ("BootCanvas/LoadingAnimation") under `canvas`,
    // with its animator, event receiver and this component.
    static BootLoadingAnimation* Build(eng::GameObject* canvas);

    eng::Ref<eng::Animator> animator;
    eng::Ref<eng::CanvasGroup> group;
    eng::Ref<eng::RectTransform> title;
    eng::Ref<eng::Image> barFill;
    eng::Ref<eng::Text> status;

    // What the bar shows now, 0 to 1.
    float Progress() const { return progress_; }

protected:
    void LateUpdate() override;

private:
    float progress_ = 0;
    float loading_ = 0;  // seconds in the loading loop
    int dots_ = 0;
};
