/*
 * Translates between the widgets and the level logic. Initialize turns button clicks into steps of
 * -1 and 1 and a finished edit into a parsed number, while the setters write texts the other way.
 * No level number is kept here, and a widget that isn't set is skipped.
 */
#include "game/debug/TestCluesViewManager.h"

#include <charconv>

#include "core/L10NString.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace QORTest {

void TestCluesViewManager::Initialize() {
    if (_prevButton) _prevButton->onClick.Add(this, [this] { NavCallback.Invoke(-1); });
    if (_nextButton) _nextButton->onClick.Add(this, [this] { NavCallback.Invoke(1); });
    if (_levelNumberInput)
        _levelNumberInput->onEndEdit.Add(this, [this](const std::string& t) { OnLevelNumberInputChanged(t); });
    if (FocusSlotView) {
        // The view may have been built inactive, so its object is turned on first and the hiding
        // is left to the view itself.
        FocusSlotView->gameObject().SetActive(true);
        FocusSlotView->ImmediateHide();
    }
    if (FullLoadingView) FullLoadingView->gameObject().SetActive(true);
}

void TestCluesViewManager::OnLevelNumberInputChanged(const std::string& text) {
    int value = 0;
    const char* begin = text.data();
    const char* end = text.data() + text.size();
    // std::from_chars accepts no leading plus, so one is skipped: "+12" gives 12, while a lone "+"
    // leaves nothing to parse and is rejected.
    if (begin != end && *begin == '+') ++begin;
    auto [ptr, ec] = std::from_chars(begin, end, value);
    // The whole text has to be a number that fits an int: "12a" stops at the a, and "99999999999"
    // is out of range. Zero and negative numbers pass; TestCluesManager raises them to 1.
    if (text.empty() || ec != std::errc() || ptr != end) {
        eng::Log::Error("ERROR: level number input not recognized!");
        return;
    }
    LevelNumberChangedCallback.Invoke(value);
}

void TestCluesViewManager::SetLevelNumberInput(int value, bool alsoNotify) {
    if (!_levelNumberInput) return;
    if (alsoNotify)
        _levelNumberInput->SetText(std::to_string(value));
    else
        _levelNumberInput->SetTextWithoutNotify(std::to_string(value));
}

void TestCluesViewManager::SetLevelNameText(const std::string& text) {
    if (_levelNameText) _levelNameText->SetText(text);
}

std::string TestCluesViewManager::InfoText(const Level& level) {
    std::string intro = level.IntroL10NString().LocalizedValue();
    // Each part falls back on its own: an empty intro shows as "-", and an empty toggle text takes
    // the general good or bad wording even when the other one is set.
    if (intro.empty()) intro = "-";
    std::string good = level.InnocentToggleL10N.LocalizedValue();
    if (good.empty()) good = L10NString{"LevelInfo/Toggle/level_toggle.good", "Good"}.LocalizedValue();
    std::string bad = level.CriminalToggleL10N.LocalizedValue();
    if (bad.empty()) bad = L10NString{"LevelInfo/Toggle/level_toggle.bad", "Bad"}.LocalizedValue();
    return "Intro: " + intro + "\nToggles: " + good + "/" + bad;
}

void TestCluesViewManager::SetLevelInfoText(const Level& level) {
    if (_levelInfoText) _levelInfoText->SetText(InfoText(level));
}

} // namespace QORTest
