#pragma once
// The streak event's progress: its milestones, the time left and the shields
// held. The first time it is shown (until the menu records the shield intro
// as seen) it opens on the intro instead: the shield large, its texts fading
// in one by one, then its button, which raises IntroClickedCallback; the
// menu then plays AnimateFinishIntro, which flies the shield to its place in
// the content and reveals the content and the close button.
#include <vector>

#include "engine/core/Multicast.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "features/streak/PerfectStreakPopupBase.h"

class PerfectStreakProgressPopup : public PerfectStreakPopupBase {
public:
    eng::Ref<eng::Button> _closeButton;
    // The shield count of the content and of the intro.
    std::vector<eng::Ref<eng::Text>> _shieldTexts;
    eng::Ref<eng::CanvasGroup> _introGroup;
    eng::Ref<eng::GameObject> _contentGO;
    eng::Ref<eng::RectTransform> _introShieldView;
    eng::Ref<eng::RectTransform> _introShieldRef;
    eng::Ref<eng::RectTransform> _contentShieldView;
    eng::Ref<eng::Button> _introButton;
    std::vector<eng::Ref<eng::CanvasGroup>> _introTexts;
    // Kept for the template; not shown.
    std::string _descFormat = "Finish <color=#FFFF00><u>{0} levels</u></color> with no mistakes for the next reward";

    eng::Multicast<> CloseClickedCallback;
    eng::Multicast<> IntroClickedCallback;

    bool IsIntroPlaying() const;
    eng::Sequence AnimateFinishIntro();

protected:
    void Start() override;
    void OnDestroy() override;
    void PrepareView() override;

private:
    void ShowShields();
    void StartIntro();
    void ShowContent();

    eng::Sequence _introTween;
};
