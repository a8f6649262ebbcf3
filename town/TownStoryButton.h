#pragma once
// The story button of the town page: the book, the stars toward the next
// story, and a dot counting the stories waiting to be played. Flying stars
// of a build aim at its star.
#include "engine/core/Multicast.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBehaviour.h"

class StoryProgressBar;

class TownStoryButton : public eng::UiBehaviour {
public:
    eng::Ref<eng::Button> _button;
    eng::Ref<eng::RectTransform> _starTransform;
    eng::Ref<StoryProgressBar> _progressBar;
    eng::Ref<eng::GameObject> _notifGO;
    eng::Ref<eng::Text> _notifText;

    eng::Multicast<> ButtonClickedCallback;

    eng::RectTransform* StarTransform() const { return _starTransform.Get(); }
    void SetViewActive(bool value);
    void SetProgressBar(int baseValue, int fromValue, int toValue);
    // The dot shows above 0, with the count.
    void SetNotif(int count);

protected:
    void Awake() override;
};
