#pragma once
// The clue test scene's texts and controls: the level's name and info, the
// number field, previous and next, the loading and focus views.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Multicast.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/debug/TestCluesFocusView.h"
#include "level/Level.h"
#include "ui_kit/FullLoadingView.h"

namespace QORTest {

class TestCluesViewManager : public eng::Component {
public:
    eng::Ref<eng::Text> _levelNameText;
    eng::Ref<eng::Text> _levelInfoText;
    eng::Ref<eng::InputField> _levelNumberInput;
    eng::Ref<eng::Button> _prevButton;
    eng::Ref<eng::Button> _nextButton;
    eng::Ref<::FullLoadingView> FullLoadingView;
    eng::Ref<TestCluesFocusView> FocusSlotView;
    eng::Multicast<int> NavCallback;
    eng::Multicast<int> LevelNumberChangedCallback;

    void Initialize();
    void SetLevelNumberInput(int value, bool alsoNotify);
    void SetLevelNameText(const std::string& text);
    void SetLevelInfoText(const Level& level);
    void OnLevelNumberInputChanged(const std::string& text);

    // "Intro: ...\nToggles: good/bad".
    static std::string InfoText(const Level& level);
};

} // namespace QORTest
