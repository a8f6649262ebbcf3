#pragma once
// The daily challenge's month calendar: a Sunday-first grid of day cells with
// leading blanks, each day locked, unlocked or won, the month's name and the
// buttons to the month before and after. It reports taps; the page decides.
#include <cstdint>
#include <set>
#include <vector>

#include "core/DateTime.h"
#include "engine/core/Component.h"
#include "engine/core/Multicast.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "features/daily_challenge/DailyChallengeCalItem.h"

class DailyChallengeCalendar : public eng::Component {
public:
    // The cells a month needs at most: six leading blanks and 31 days.
    static constexpr int kMinCells = 37;

    // Scene values.
    eng::Ref<eng::Text> _monthText;
    eng::Ref<eng::Button> _prevButton, _nextButton;
    std::vector<eng::Ref<DailyChallengeCalItem>> DateItems;
    std::vector<eng::Ref<eng::RectTransform>> _resetRebuildTransforms;

    eng::Multicast<> PrevClickedCallback, NextClickedCallback;

    // Enough cells for any month; a calendar with fewer is a content error.
    bool HasEnoughCells() const;
    void Initialize();
    // The month's cells: blanks before its first weekday, then its days, won
    // ones Won, days after the game clock's today Locked unless the month has a
    // pass, the others Unlocked; the rest hidden. The selection is cleared.
    void Setup(int32_t month, int32_t year, const std::set<int32_t>& wonDays, bool hasPass);
    void UpdateMonthText();
    // First day of the shown month at 00:00 (month and year at least 1).
    DateTime CalDate() const;
    DailyChallengeCalItem* GetDateItem(int32_t day) const;
    // The same among active cells only.
    DailyChallengeCalItem* GetItem(int32_t day) const;
    DailyChallengeCalItem* SelectedDateItem() const { return _selected.Get(); }
    void SelectDateItem(int32_t day) { SelectDateItem(GetItem(day)); }
    void SelectDateItem(DailyChallengeCalItem* cell);
    void SetPrevButtonActive(bool value);
    void SetNextButtonActive(bool value);

private:
    int32_t _month = 0, _year = 0;
    eng::Ref<DailyChallengeCalItem> _selected;
};
