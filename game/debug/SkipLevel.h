#pragma once
// The level-skip panel: a number skips to that main level (1 to 9999), any
// other text names the level to play; the active scene is then loaded again.
// It reads the field's whole text when the skip is confirmed, so an earlier
// keystroke never decides it. The clear button deletes all stored player data.
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"

class SkipLevel : public eng::Component {
public:
    static constexpr int32_t kMinLevel = 1;
    static constexpr int32_t kMaxLevel = 9999;

    eng::Ref<eng::InputField> _input;
    eng::Ref<eng::Button> _skipButton;
    eng::Ref<eng::Button> _clearDataButton;
    int32_t _levelNumber = 0;
    std::string _levelName;

    void OnValueChange(const std::string& text);
    void OnSkipButtonClick();
    void OnDataClear();

    // A whole decimal integer (blanks around it allowed), clamped to 1..9999; none otherwise.
    static std::optional<int32_t> ParseLevelNumber(const std::string& text);

protected:
    void Awake() override;
};
