/*
 * Awake connects the field and the buttons to their handlers. Typing fills either the number or
 * the name, and the skip click parses the field again, hands the result to the main-level manager
 * and reloads the active scene.
 */
#include "game/debug/SkipLevel.h"

#include <algorithm>
#include <charconv>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "game/GameManager.h"
#include "level/GameMainLevelManager.h"
#include "services/PersonalDataManager.h"

// Outer spaces and tabs are trimmed, and a leading plus is skipped because from_chars does not
// accept one. " +42 " gives 42, "0" gives 1, "12345" gives 9999, and "12a" gives none.
std::optional<int32_t> SkipLevel::ParseLevelNumber(const std::string& text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return std::nullopt;
    const auto last = text.find_last_not_of(" \t");
    const char* begin = text.data() + first;
    const char* end = text.data() + last + 1;
    if (*begin == '+') ++begin;
    int64_t value = 0;
    auto [ptr, ec] = std::from_chars(begin, end, value);
    // Tested before the range error: on overflow from_chars still moves ptr past all the digits,
    // so a huge number followed by letters counts as a name.
    if (ptr != end) return std::nullopt;
    if (ec == std::errc::result_out_of_range) {
        // All digits, just too long: the nearest end of the range.
        return *begin == '-' ? kMinLevel : kMaxLevel;
    }
    // A lone "+" ends up here: nothing is left to parse, so ptr equals end, but ec reports invalid
    // input.
    if (ec != std::errc()) return std::nullopt;
    return static_cast<int32_t>(std::clamp<int64_t>(value, kMinLevel, kMaxLevel));
}

void SkipLevel::Awake() {
    if (_input) _input->onValueChanged.Add(this, [this](const std::string& t) { OnValueChange(t); });
    if (_skipButton) _skipButton->onClick.Add(this, [this] { OnSkipButtonClick(); });
    if (_clearDataButton) _clearDataButton->onClick.Add(this, [this] { OnDataClear(); });
}

void SkipLevel::OnValueChange(const std::string& text) {
    if (!GameManager::Instance()) return;
    // The whole text decides: a number, or else a name, never both.
    if (auto n = ParseLevelNumber(text)) {
        _levelNumber = *n;
        _levelName.clear();
    } else {
        // Zero can mean "no number" because parsed numbers are at least 1; the skip click tests
        // for greater than zero.
        _levelNumber = 0;
        _levelName = text;
    }
}

void SkipLevel::OnSkipButtonClick() {
    GameManager* gm = GameManager::Instance();
    if (!gm) return;
    if (_input) OnValueChange(_input->text());
    GameMainLevelManager* levels = gm->MainLevelManager.Get();
    if (!levels) {
        eng::Log::Error("[SkipLevel] no main-level manager; nothing skipped");
        return;
    }
    if (_levelNumber > 0) {
        levels->SetLevelNumber(_levelNumber);
        _levelNumber = 0;
    } else if (!_levelName.empty()) {
        levels->LevelName = _levelName;
    } else {
        eng::Log::Warning("[SkipLevel] no level number or name typed; nothing skipped");
        return;
    }
    eng::Scene* active = eng::SceneManager::GetActiveScene();
    if (active) eng::SceneManager::LoadScene(active->name());
}

void SkipLevel::OnDataClear() { Vessant::PersonalDataManagement::PersonalDataManager::Instance().DeleteAllPersonalData(); }
