/*
 * Builds an on-screen panel of debug options that survives scene loads, and carries the user's
 * presses and typed numbers to those options. Install creates the object tree once, hidden and
 * without rows; Show then builds the rows afresh from the option list. Each row keeps a copy of
 * its option, and its callbacks come back to Press or Edit with the row's index. Both end in a
 * Refresh, which reads the values again through the options' getters, so the console holds no
 * values of its own.
 */
#include "game/debug/DebugConsole.h"

#include <charconv>
#include <cmath>
#include <map>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "game/debug/DebugConsoleOptions.h"
#include "services/debug/DebugTools.h"
#include "ui_kit/KitArt.h"
#include "ui_kit/KitTemplates.h"
#include "ui_kit/SafeArea.h"

using namespace eng;

namespace {

constexpr const char* kObjectName = "DebugConsole";

// Gives the shortest text that reads back as the same float, so 0.1f shows as "0.1". to_chars
// writes no terminating zero, hence the string is cut at res.ptr.
std::string NumberText(float v) {
    char buf[32];
    auto res = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, res.ptr);
}

// A caller that has to change the caption later takes the text through labelOut.
Button* FlatButton(GameObject* parent, const std::string& name, const std::string& label, Vec2 pos, Vec2 size,
                   Color face, Text** labelOut = nullptr) {
    GameObject* go = KitTemplates::TopLeft(name, parent, pos, size);
    KitTemplates::Sliced(go, KitArt::Rounded(), face);
    auto* button = go->AddComponent<Button>();
    Text* t = KitTemplates::Label(KitTemplates::Stretched("Label", go), label, KitArt::kLabelSize, KitArt::kLight);
    t->SetRaycastTarget(false);
    if (labelOut) *labelOut = t;
    return button;
}

} // namespace

// The object must match by name and also carry the component; a root that only shares the name is
// passed over.
DebugConsole* DebugConsole::Find() {
    for (GameObject* go : Engine::Current().DontDestroyScene().GetRootGameObjects())
        if (go->name() == kObjectName)
            if (auto* c = go->GetComponent<DebugConsole>()) return c;
    return nullptr;
}

// Returns null outside debug builds and the existing console on repeated calls, so callers must
// check the result but may call it again freely.
DebugConsole* DebugConsole::Install() {
    if (!DebugTools::IsDebugBuild()) return nullptr;
    if (DebugConsole* c = Find()) return c;
    GameObject* root = GameObject::Create<RectTransform>(kObjectName);
    root->AddComponent<Canvas>()->SetSortingOrder(kSortingOrder);
    root->AddComponent<CanvasScaler>();
    root->AddComponent<GraphicRaycaster>();
    DontDestroyOnLoad(root);

    // Opened before the component is added: Awake hooks _cornerButton, which is assigned only
    // further down.
    Engine::BuildScope scope(Engine::Current());
    auto* console = root->AddComponent<DebugConsole>();
    // Everything stays inside the safe area, clear of notches and the home bar.
    GameObject* safe = KitTemplates::Stretched(kSafeAreaName, root);
    safe->AddComponent<SafeArea>()->AdjustCanvasScaler = false;

    // The panel leaves the bottom strip to the corner button, which stays
    // reachable to close it.
    GameObject* panel = KitTemplates::Stretched("Panel", safe);
    // The offset and the size work together to give uneven margins. With kPanelBottom at 100, the
    // centre moves up 40 and the height shrinks by 120, leaving 100 free below and 20 above; each
    // side keeps 20.
    panel->transformAs<RectTransform>()->Set({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, kPanelBottom / 2 - 10},
                                             {-40, -kPanelBottom - 20});
    panel->AddComponent<Image>()->SetColor(KitArt::kBackground.WithAlpha(0.95f));
    KitTemplates::Label(KitTemplates::TopLeft("Title", panel, {30, 20}, {600, 80}), "Debug", KitArt::kTitleSize,
                        KitArt::kGold, true, TextAnchor::MiddleLeft);
    Button* close = FlatButton(panel, "Close", "Close", {0, 20}, {200, 80}, KitArt::kSteelDark);
    // FlatButton places from the top left; this pins the button to the top right instead, so it
    // follows the panel's edge at any width.
    close->rectTransform().Set({1, 1}, {1, 1}, {1, 1}, {-30, -20}, {200, 80});
    close->onClick.Add(console, [console] { console->Hide(); });

    // The corner button: bottom left, where no scene puts anything a player
    // uses (the gameplay bar's toggle and the clue scene's buttons start
    // further in).
    GameObject* corner = GameObject::Create<RectTransform>("Button", safe);
    corner->transformAs<RectTransform>()->Set({0, 0}, {0, 0}, {0, 0}, {kCornerInset, kCornerInset}, kCornerSize);
    KitTemplates::Sliced(corner, KitArt::Rounded(), KitArt::kRed.WithAlpha(0.8f));
    console->_cornerButton = corner->AddComponent<Button>();
    KitTemplates::Label(KitTemplates::Stretched("Label", corner), "DBG", KitArt::kLabelSize, KitArt::kLight)
        ->SetRaycastTarget(false);

    GameObject* viewport = GameObject::Create<RectTransform>("Viewport", panel);
    // Leaves 130 free at the top, below the title that ends at 100, and 10 at the bottom.
    viewport->transformAs<RectTransform>()->Set({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, -60}, {-40, -140});
    viewport->AddComponent<Image>()->SetColor(Color::Clear());
    viewport->AddComponent<Mask>();
    GameObject* content = GameObject::Create<RectTransform>("Content", viewport);
    // Anchored and pivoted at the top, so the height set by Rebuild extends downwards from the
    // first row.
    content->transformAs<RectTransform>()->Set({0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 0});
    auto* scroll = panel->AddComponent<ScrollRect>();
    scroll->SetViewport(viewport->transformAs<RectTransform>());
    scroll->SetContent(content->transformAs<RectTransform>());
    scroll->SetHorizontal(false);
    scroll->SetVertical(true);
    console->_panel = panel;
    console->_content = content->transformAs<RectTransform>();
    panel->SetActive(false);
    return console;
}

void DebugConsole::Awake() {
    if (_cornerButton) _cornerButton->onClick.Add(this, [this] { Toggle(); });
    // An option that loads a scene shows that scene, not the console over it.
    SceneManager::sceneLoaded().Add(this, [this](Scene*, LoadSceneMode mode) {
        // An additive load leaves the console open.
        if (mode == LoadSceneMode::Single) Hide();
    });
}

void DebugConsole::Update() {
    if (Input::GetKeyDown(kToggleKey)) Toggle();
}

bool DebugConsole::IsShown() const { return _panel && _panel->activeSelf(); }

// Rebuilding on each opening picks up options that have changed since the last one.
void DebugConsole::Show() {
    if (!_panel) return;
    _panel->SetActive(true);
    Rebuild();
}

void DebugConsole::Hide() {
    if (_panel) _panel->SetActive(false);
}

void DebugConsole::Rebuild() {
    if (!_content) return;
    // Removed at once rather than at the end of the frame, so old and new rows never share the
    // content.
    for (GameObject* c : _content->gameObject().children()) DestroyImmediate(c);
    rows_.clear();
    // Categories in name order, options in their listed order within each.
    std::map<std::string, std::vector<DebugOption>> byCategory;
    for (auto& o : DebugConsoleOptions::List()) byCategory[o.category].push_back(std::move(o));
    GameObject* content = &_content->gameObject();
    const float width = 1000;
    // Distance down from the top; each heading and each option takes one kRowHeight. Two
    // categories with three and two options end at seven row heights, which becomes the scrollable
    // height.
    float y = 0;
    for (auto& [category, options] : byCategory) {
        KitTemplates::Label(KitTemplates::TopLeft("Category " + category, content, {0, y}, {width, kRowHeight}), category,
                            KitArt::kBodySize, KitArt::kGold, true, TextAnchor::MiddleLeft);
        y += kRowHeight;
        for (auto& o : options) {
            // The callbacks hold this index, not a pointer, because rows_ may move its elements as
            // it grows. It must equal the position the row gets from push_back below.
            const size_t index = rows_.size();
            Row row{o, {}, {}, {}};
            if (o.kind == DebugOption::Kind::Action) {
                row.button = FlatButton(content, o.name, o.Label(), {20, y + 8}, {width - 40, kRowHeight - 16},
                                        KitArt::kSteel);
            } else {
                GameObject* label = KitTemplates::TopLeft(o.name + " Label", content, {20, y}, {560, kRowHeight});
                KitTemplates::Label(label, o.Label(), KitArt::kLabelSize, KitArt::kLight, false, TextAnchor::MiddleLeft);
                if (o.kind == DebugOption::Kind::Number) {
                    GameObject* go = KitTemplates::TopLeft(o.name, content, {600, y + 8}, {380, kRowHeight - 16});
                    KitTemplates::Sliced(go, KitArt::Rounded(), KitArt::kPanelLight);
                    auto* field = go->AddComponent<InputField>();
                    Text* t = KitTemplates::Label(KitTemplates::Stretched("Text", go), "", KitArt::kLabelSize,
                                                  KitArt::kLight);
                    t->SetRaycastTarget(false);
                    field->SetTextComponent(t);
                    row.field = field;
                    row.value = t;
                    field->onEndEdit.Add(this, [this, index](const std::string& text) { Edit(index, text); });
                } else {
                    // Switches and choices share this button, whose caption is the value itself;
                    // it stays empty until Refresh fills it.
                    Text* t = nullptr;
                    row.button = FlatButton(content, o.name, "", {600, y + 8}, {380, kRowHeight - 16},
                                            KitArt::kSteelDark, &t);
                    row.value = t;
                }
            }
            // Number rows have no button and report through their field instead.
            if (row.button) row.button->onClick.Add(this, [this, index] { Press(index); });
            rows_.push_back(std::move(row));
            y += kRowHeight;
        }
    }
    _content->SetSizeDelta({0, y});
    Refresh();
}

// Reads the live value. A missing getter gives an empty number, "OFF", or choice value 0.
std::string DebugConsole::ValueText(const DebugOption& o) const {
    switch (o.kind) {
    case DebugOption::Kind::Number: return o.getNumber ? NumberText(o.getNumber()) : "";
    case DebugOption::Kind::Switch: return o.getSwitch && o.getSwitch() ? "ON" : "OFF";
    case DebugOption::Kind::Choice: {
        const int v = o.getChoice ? o.getChoice() : 0;
        for (const auto& [label, value] : o.choices)
            if (value == v) return label;
        // A value outside the listed choices is shown as its number, so it stays visible.
        return std::to_string(v);
    }
    case DebugOption::Kind::Action: return "";
    }
    return "";
}

// Updates every row, as setting one option may change what another reports. Action rows have
// neither field nor value text and are left alone.
void DebugConsole::Refresh() {
    for (auto& row : rows_) {
        const std::string text = ValueText(row.option);
        if (row.field)
            row.field->SetTextWithoutNotify(text);
        else if (row.value)
            row.value->SetText(text);
    }
}

void DebugConsole::Press(size_t index) {
    if (index >= rows_.size()) return;
    // A copy, because the action may rebuild the rows and destroy the stored option while its
    // function is still running.
    const DebugOption o = rows_[index].option;
    switch (o.kind) {
    case DebugOption::Kind::Action:
        if (o.action) o.action();
        break;
    case DebugOption::Kind::Switch:
        if (o.getSwitch && o.setSwitch) o.setSwitch(!o.getSwitch());
        break;
    case DebugOption::Kind::Choice: {
        if (!o.getChoice || !o.setChoice || o.choices.empty()) break;
        const int v = o.getChoice();
        // Steps to the following choice and wraps round: with values 1, 2, 5, a current 2 gives 5
        // and a current 5 gives 1. An unlisted value starts at the first choice. When values
        // repeat, the last match counts, so 1, 1, 2 still moves on from 1 to 2.
        size_t next = 0;
        for (size_t i = 0; i < o.choices.size(); ++i)
            if (o.choices[i].second == v) next = (i + 1) % o.choices.size();
        o.setChoice(o.choices[next].second);
        break;
    }
    case DebugOption::Kind::Number: break;
    }
    // An action may have loaded a scene or closed the console: look again.
    if (IsAlive()) Refresh();
}

void DebugConsole::Edit(size_t index, const std::string& text) {
    if (index >= rows_.size()) return;
    const DebugOption& o = rows_[index].option;
    float v = 0;
    const char* begin = text.data();
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(begin, end, v);
    // The whole text must be one finite number: "12abc" stops before the end, "1e99" is out of
    // float range, and "inf" parses but is refused by the last test.
    if (text.empty() || ec != std::errc() || ptr != end || !std::isfinite(v)) {
        Log::Warning("[DebugConsole] " + o.name + ": \"" + text + "\" is not a number; value kept");
    } else if (o.setNumber) {
        o.setNumber(v);
    }
    // Also puts the current value back over rejected text.
    Refresh();
}

// Matches the exact name and returns the first hit. The pointer is good only until the next
// Rebuild, and before the first Show there are no rows to find.
const DebugConsole::Row* DebugConsole::RowOf(const std::string& optionName) const {
    for (const auto& r : rows_)
        if (r.option.name == optionName) return &r;
    return nullptr;
}

// Null for a number row as well as for an unknown name.
Button* DebugConsole::ButtonOf(const std::string& optionName) const {
    const Row* r = RowOf(optionName);
    return r ? r->button.Get() : nullptr;
}

// Only number rows have a field; the others give null.
InputField* DebugConsole::FieldOf(const std::string& optionName) const {
    const Row* r = RowOf(optionName);
    return r ? r->field.Get() : nullptr;
}

// Asks the option's getter rather than reading the text on screen, so it is current even without a
// Refresh. An unknown name and an action both give an empty string.
std::string DebugConsole::ValueTextOf(const std::string& optionName) const {
    const Row* r = RowOf(optionName);
    return r ? ValueText(r->option) : std::string();
}
