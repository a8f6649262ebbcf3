/*
 * Lays a month out over the scene's cells and tracks which one is selected. Setup stores the month
 * and year, derives the first weekday and the month's length from them, and repaints every cell,
 * so it can be called again for each month shown. SelectDateItem then moves the selection between
 * cells, and taps on the month buttons are only passed on once Initialize has run.
 */
#include "features/daily_challenge/DailyChallengeCalendar.h"

#include <algorithm>

#include "core/DateTimeExtension.h"
#include "core/TransformExtension.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

using namespace eng;

bool DailyChallengeCalendar::HasEnoughCells() const {
    int n = 0;
    // Counts the references that resolve, not the list's size, so an empty slot does not pass for
    // a cell.
    for (const auto& ref : DateItems) n += ref.Get() != nullptr;
    return n >= kMinCells;
}

void DailyChallengeCalendar::Initialize() {
    if (Button* b = _prevButton.Get()) b->onClick.Add(this, [this] { PrevClickedCallback.Invoke(); });
    if (Button* b = _nextButton.Get()) b->onClick.Add(this, [this] { NextClickedCallback.Invoke(); });
}

// Month and year are 0 until Setup runs; raising them to 1 still gives a valid date.
DateTime DailyChallengeCalendar::CalDate() const { return DateTime(std::max(_year, 1), std::max(_month, 1), 1); }

void DailyChallengeCalendar::UpdateMonthText() {
    if (Text* t = _monthText.Get()) t->SetText(DateTimeExtension::GetLocalizedFullMonth(CalDate()));
}

void DailyChallengeCalendar::Setup(int32_t month, int32_t year, const std::set<int32_t>& wonDays, bool hasPass) {
    _month = month;
    _year = year;
    // The old cell needs no reset of its own, since the loop below gives every cell a new state.
    _selected = {};
    UpdateMonthText();
    // The game clock's today, the same day the page picks to play: under the
    // debug day offset the unlocked cells and the selected day agree.
    const DateTime limit = DateTimeExtension::NewMaxTime(DateTimeExtension::GetGameNow());
    const DateTime first = CalDate();
    // Blanks before day 1, with Sunday as 0. March 2025 starts on a Saturday, so lead is 6 and
    // days is 31: index 6 is day 1 and index 36 is day 31.
    const int lead = first.DayOfWeek();
    const int days = DateTime::DaysInMonth(first.Year(), first.Month());
    for (size_t i = 0; i < DateItems.size(); ++i) {
        DailyChallengeCalItem* cell = DateItems[i].Get();
        if (!cell) continue;
        const int index = static_cast<int>(i);
        // Leading blanks stay active, unlike the trailing cells, because they hold the places
        // before day 1 in the grid.
        if (index < lead) {
            cell->gameObject().SetActive(true);
            cell->SetDateTexts(0);
            cell->SetViewState(DailyChallengeCalItemState::None);
        } else if (index < lead + days) {
            const int day = index - lead + 1;
            cell->gameObject().SetActive(true);
            cell->SetDateTexts(day);
            // Won is tested first, so a won day shows as won even if it would otherwise be locked.
            if (wonDays.count(day))
                cell->SetViewState(DailyChallengeCalItemState::Won);
            else if (!hasPass && first.AddDays(day - 1) > limit)
                cell->SetViewState(DailyChallengeCalItemState::Locked);
            else
                cell->SetViewState(DailyChallengeCalItemState::Unlocked);
        } else {
            cell->SetDateTexts(0);
            cell->SetViewState(DailyChallengeCalItemState::None);
            cell->gameObject().SetActive(false);
        }
    }
    std::vector<RectTransform*> rects;
    for (const auto& r : _resetRebuildTransforms)
        if (RectTransform* rt = r.Get()) rects.push_back(rt);
    TransformExtension::ForceRebuildLayouts(rects);
}

DailyChallengeCalItem* DailyChallengeCalendar::GetDateItem(int32_t day) const {
    for (const auto& ref : DateItems)
        if (DailyChallengeCalItem* c = ref.Get(); c && c->Day() == day) return c;
    return nullptr;
}

DailyChallengeCalItem* DailyChallengeCalendar::GetItem(int32_t day) const {
    for (const auto& ref : DateItems)
        if (DailyChallengeCalItem* c = ref.Get(); c && c->gameObject().activeSelf() && c->Day() == day) return c;
    return nullptr;
}

// The old cell goes back to Unlocked only if it still shows Selected; one that turned Won in the
// meantime keeps that view. Null just clears the selection, which is also what happens when the
// day overload finds no active cell.
void DailyChallengeCalendar::SelectDateItem(DailyChallengeCalItem* cell) {
    if (DailyChallengeCalItem* old = _selected.Get();
        old && old->State() == DailyChallengeCalItemState::Selected)
        old->SetViewState(DailyChallengeCalItemState::Unlocked);
    _selected = {};
    if (cell) {
        cell->SetViewState(DailyChallengeCalItemState::Selected);
        _selected = cell;
    }
}

void DailyChallengeCalendar::SetPrevButtonActive(bool value) {
    if (Button* b = _prevButton.Get()) b->gameObject().SetActive(value);
}

void DailyChallengeCalendar::SetNextButtonActive(bool value) {
    if (Button* b = _nextButton.Get()) b->gameObject().SetActive(value);
}
