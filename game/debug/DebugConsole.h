#pragma once
// The debug console: a panel over everything that lists the options of
// DebugConsoleOptions by category, under their display names, as number
// fields, switches, choices and action buttons. F1 or the corner button
// ("DebugConsole/Safe/Button", bottom left inside the safe area) opens and
// closes it; the values are read again each time it opens and after every
// change. It lives on the keep-alive scene, one per engine, so once
// installed it is there in every scene; loading a scene closes it.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/debug/DebugOption.h"

class DebugConsole : public eng::Component {
public:
    static constexpr eng::Key kToggleKey = eng::Key::F1;
    static constexpr int kSortingOrder = 32000;
    static constexpr float kRowHeight = 96;
    static constexpr const char* kSafeAreaName = "Safe";
    static constexpr eng::Vec2 kCornerSize{110, 64};
    static constexpr float kCornerInset = 10;
    // The panel's bottom edge, above the corner button.
    static constexpr float kPanelBottom = kCornerInset * 2 + kCornerSize.y;

    // Makes the console once for the current engine (debug builds only);
    // null outside debug builds.
    static DebugConsole* Install();
    static DebugConsole* Find();

    bool IsShown() const;
    void Show();
    void Hide();
    void Toggle() { IsShown() ? Hide() : Show(); }

    // The shown rows' controls by option name (tests and the automation
    // driver press them like a finger would).
    eng::Button* ButtonOf(const std::string& optionName) const;
    eng::InputField* FieldOf(const std::string& optionName) const;
    // The text shown for an option's value ("500", "ON", "Card").
    std::string ValueTextOf(const std::string& optionName) const;

    eng::Ref<eng::GameObject> _panel;
    eng::Ref<eng::RectTransform> _content;
    eng::Ref<eng::Button> _cornerButton;

protected:
    void Awake() override;
    void Update() override;

private:
    struct Row {
        DebugOption option;
        eng::Ref<eng::Button> button;
        eng::Ref<eng::InputField> field;
        eng::Ref<eng::Text> value;
    };
    void Rebuild();
    void Refresh();
    void Press(size_t row);
    void Edit(size_t row, const std::string& text);
    std::string ValueText(const DebugOption& o) const;
    const Row* RowOf(const std::string& optionName) const;

    std::vector<Row> rows_;
};
