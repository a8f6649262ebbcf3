/*
 * Builds a level's field from one text record per slot and then answers for its play: opening,
 * life, witnesses, progress, win and loss. Data runs in a fixed order: FillSlotsData hands the
 * records to the slots, SetupSlots places them on the grid, fills gaps with holes and links
 * answers, and Initialize counts the slots opened at the start, which progress and saving are
 * measured from. Addons hear of events and may refuse moves only once InitializeAddon has run.
 * Throughout, a slot index holds the row in x and the column in y.
 */
#include "level/Level.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <limits>
#include <set>

#include "core/ABTestManager.h"
#include "core/GameConstants.h"
#include "core/StringUtil.h"
#include "core/Utf8.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "level/BaseLevelAddon.h"
#include "level/LevelValues.h"
#include "level/SlotPrefabs.h"

namespace {

// A record as a log line shows it: one line, cut short.
std::string RecordForLog(const std::string& text) {
    // A line break grows into three characters and the length is tested after each append, so a
    // cut text holds 90 to 92 bytes before the dots.
    std::string out;
    for (char c : text) {
        if (c == '\r') continue;
        out += c == '\n' ? std::string(" | ") : std::string(1, c);
        if (out.size() >= 90) {
            out += "...";
            break;
        }
    }
    return out;
}

std::string Replace(std::string s, char from, char to) {
    std::replace(s.begin(), s.end(), from, to);
    return s;
}

} // namespace

// Row-by-row table from grid index to slot, so that setup and answer lookups need not search the
// slot list for each cell. It keeps plain pointers and is meant to live only as long as the call
// that builds it.
struct Level::GridLookup {
    int32_t maxRow = -1;
    int32_t maxCol = -1;
    std::vector<SlotMono*> cells;  // the first slot at each index, holes included

    // Bounds are the highest indexes, not counts: 4 and 3 make 5 x 4 = 20 cells, and -1 makes
    // none. Slots outside the bounds are left out, and of two slots on one index the earlier in
    // the list stays.
    GridLookup(const std::vector<eng::Ref<SlotMono>>& slots, int32_t rows, int32_t cols) : maxRow(rows), maxCol(cols) {
        cells.assign(static_cast<size_t>(std::max(maxRow + 1, 0)) * static_cast<size_t>(std::max(maxCol + 1, 0)),
                     nullptr);
        for (const auto& ref : slots)
            if (SlotMono* s = ref.Get())
                if (SlotMono** cell = At(s->SlotIndex().x, s->SlotIndex().y); cell && !*cell) *cell = s;
    }
    // With maxCol 3, row 2 and column 1 give 2 * 4 + 1 = 9. SIZE_MAX marks an index off the grid,
    // which At and Get turn into null.
    size_t Offset(int32_t r, int32_t c) const {
        if (r < 0 || c < 0 || r > maxRow || c > maxCol) return SIZE_MAX;
        return static_cast<size_t>(r) * static_cast<size_t>(maxCol + 1) + static_cast<size_t>(c);
    }
    SlotMono** At(int32_t r, int32_t c) {
        size_t at = Offset(r, c);
        return at == SIZE_MAX ? nullptr : &cells[at];
    }
    SlotMono* Get(int32_t r, int32_t c) const {
        size_t at = Offset(r, c);
        return at == SIZE_MAX ? nullptr : cells[at];
    }
};

// ---- building ----

std::vector<SlotMono*> Level::Slots() const {
    // References that no longer resolve are dropped here, so callers get no null pointers, and the
    // result may be shorter than _slots.
    std::vector<SlotMono*> out;
    out.reserve(_slots.size());
    for (const auto& s : _slots)
        if (SlotMono* p = s.Get()) out.push_back(p);
    return out;
}

void Level::ApplyValues(const LevelValues& v) {
    LevelIcon = eng::Sprite{v.LevelIcon, {}, {}, 100};
    LevelTitleL10N = v.LevelTitleL10N;
    _slotDistance = v._slotDistance;
    _slotsDataString = v._slotsDataString;
    _life = v._life;
    _introL10NString = v._introL10NString;
    _isShowCriminalCount = v._isShowCriminalCount;
    _levelDifficulty = v._levelDifficulty;
    InnocentToggleL10N = v.InnocentToggleL10N;
    InnocentToggleSprite = eng::Sprite{v.InnocentToggleSprite, {}, {}, 100};
    _innocentOverrideBGTint = v._innocentOverrideBGTint;
    CriminalToggleL10N = v.CriminalToggleL10N;
    CriminalToggleSprite = eng::Sprite{v.CriminalToggleSprite, {}, {}, 100};
    _criminalOverrideBGTint = v._criminalOverrideBGTint;
    SlotRewardWeight = v.SlotRewardWeight;
    WitnessLimitCount = v.WitnessLimitCount;
    _levelL10NKeySuffix = v._levelL10NKeySuffix;
}

void Level::SetSlots(const std::vector<SlotMono*>& slots) { _slots.assign(slots.begin(), slots.end()); }

void Level::SetLevelAddons(const std::vector<BaseLevelAddon*>& addons) {
    _levelAddons.assign(addons.begin(), addons.end());
}

std::vector<BaseLevelAddon*> Level::LevelAddons() const {
    std::vector<BaseLevelAddon*> out;
    for (const auto& a : _levelAddons)
        if (BaseLevelAddon* p = a.Get()) out.push_back(p);
    return out;
}

// Returns false whatever the error, so that setup can log and leave in one statement.
bool Level::FailSetup(int recordNumber, const SlotMono& slot, const std::string& error) const {
    eng::Log::Error("[Level] \"" + gameObject().name() + "\": slot record " + std::to_string(recordNumber) + " (" +
                    RecordForLog(slot.DataString()) + "): " + error);
    return false;
}

// With -1 for both bounds the grid is only as large as the records themselves ask for.
bool Level::SetupSlots() { return SetupSlotsFrom(-1, -1); }

// Works in passes: read all records, place their slots, fill the holes, then link answers. A bad
// record or a doubled cell returns false during the first pass, before any slot has been changed.
bool Level::SetupSlotsFrom(int32_t maxRow, int32_t maxCol) {
    // Held to the grid sizes a record can name: a slip never builds a field of holes.
    maxRow = std::clamp(maxRow, -1, LevelSlotUtil::MaxGridIndex);
    maxCol = std::clamp(maxCol, -1, LevelSlotUtil::MaxGridIndex);
    struct Placed {
        SlotMono* slot;
        LevelSlotUtil::SlotRecord record;
    };
    std::vector<Placed> placed;
    // Cell to the number and id of the record that took it first, so a clash can name both sides:
    // if records 2 and 5 share a cell, the error for 5 points back to 2.
    std::map<std::pair<int32_t, int32_t>, std::pair<int, std::string>> taken;
    int number = 0;
    for (const auto& ref : _slots) {
        SlotMono* slot = ref.Get();
        if (!slot || slot->IsEmptySlot()) continue;
        // Counts from 1 over non-empty slots only, the same order in which FillSlotsData hands out
        // records, so the number in an error also finds the record in the level's data text.
        ++number;
        std::string error;
        auto record = LevelSlotUtil::ReadSlotRecord(slot->DataString(), error);
        if (!record) return FailSetup(number, *slot, error);
        auto [at, fresh] = taken.try_emplace({record->index.x, record->index.y}, number, record->id);
        if (!fresh)
            return FailSetup(number, *slot,
                             "id \"" + record->id + "\" names the cell of slot record " +
                                 std::to_string(at->second.first) + " (id \"" + at->second.second + "\")");
        // The bounds passed in are a minimum: with maxRow 3, a record on row 5 raises it to 5,
        // while one on row 2 leaves it at 3.
        maxRow = std::max(maxRow, record->index.x);
        maxCol = std::max(maxCol, record->index.y);
        placed.push_back({slot, std::move(*record)});
    }

    // The object name is part of each text key, so renaming the level's object changes the keys
    // its clues are looked up by.
    const std::string keyPrefix =
        "Levels/" + StringUtil::ToSnakeCase(gameObject().name()) + _levelL10NKeySuffix + ".";
    for (auto& [slot, record] : placed) {
        slot->SetSlotId(record.id);
        slot->SetSlotIndex(record.index);
        // Columns move along x and rows along y. With a slot distance of (100, -120), row 2 and
        // column 3 land at (300, -240).
        slot->SetAnchorPos(_slotDistance.x * static_cast<float>(record.index.y),
                           _slotDistance.y * static_cast<float>(record.index.x));
        slot->gameObject().SetName(LevelSlotUtil::SlotName(record.index));
        slot->SetStateOnly(record.isOpened ? SlotState::Opened : SlotState::Closed);
        slot->SetIsCriminal(record.isCriminal);
        slot->SetRawL10NString(L10NString(keyPrefix + StringUtil::ToSnakeCase(record.id), record.text));
    }

    // Has to come after the loop above, because the table reads each slot's index, and before the
    // hole pass, which treats a null cell as a gap.
    GridLookup grid(_slots, maxRow, maxCol);
    const eng::Prefab* fallback = SlotPrefabs::Find(SlotPrefabs::Default);
    // The level's own slot template counts only when it has a build function; otherwise the
    // default template makes the holes.
    const eng::Prefab& prefab = _slotPrefab.build ? _slotPrefab : *fallback;
    std::vector<SlotMono*> made;
    for (int32_t r = 0; r <= maxRow; ++r) {
        for (int32_t c = 0; c <= maxCol; ++c) {
            SlotMono** cell = grid.At(r, c);
            if (!*cell) {
                eng::GameObject* go = eng::Instantiate(prefab, &gameObject(), "Slot");
                SlotMono* hole = go->GetComponent<SlotMono>();
                // A template without a slot component cannot fill a gap, so the object just made
                // is removed and setup stops.
                if (!hole) {
                    eng::DestroyImmediate(go);
                    eng::Log::Error("[Level] \"" + gameObject().name() + "\": the slot template \"" + prefab.name +
                                    "\" makes no slot");
                    return false;
                }
                hole->SetState(SlotState::Empty);
                made.push_back(hole);
                *cell = hole;
            }
            SlotMono* s = *cell;
            // Cells taken by a record are finished. Holes, whether just made or already in the
            // list, get their name, id and position from the cell, so a hole can be found by id as
            // well.
            if (!s->IsEmptySlot()) continue;
            GridIndex index{r, c};
            s->gameObject().SetName("EMPTY-" + LevelSlotUtil::SlotName(index));
            s->SetSlotId(LevelSlotUtil::SlotName(index));
            s->SetSlotIndex(index);
            s->SetAnchorPos(_slotDistance.x * static_cast<float>(c), _slotDistance.y * static_cast<float>(r));
        }
    }
    for (SlotMono* m : made) _slots.emplace_back(m);

    // Answers come last because one may name any cell on the grid, including slots whose records
    // stand later in the list.
    for (auto& [slot, record] : placed) {
        std::vector<SlotMono*> answers;
        if (record.answer) answers = ResolveAnswer(*record.answer, grid);
        // A slot is always among its own answers. One with no answer, or with an answer that
        // cannot be read, therefore ends up with just itself.
        if (std::find(answers.begin(), answers.end(), slot) == answers.end()) answers.push_back(slot);
        slot->SetAnswerSlots(answers);
    }
    return true;
}

// Must run before SetupSlots, which reads the text stored here. An empty data string leaves the
// slots' own records in place.
void Level::FillSlotsData() {
    if (_slotsDataString.empty()) return;
    std::vector<std::string> records = GetSlotsDataString();
    std::vector<SlotMono*> slots = GetNonEmptySlots();
    // Records and slots are paired purely by position, so a differing count would shift clues onto
    // the wrong slots. In that case nothing is written and the log lists the numbered records.
    if (records.size() == slots.size()) {
        for (size_t i = 0; i < records.size(); ++i) slots[i]->SetDataString(records[i]);
        return;
    }
    std::string listing;
    for (size_t i = 0; i < records.size(); ++i)
        listing += std::to_string(i + 1) + "----------------------------\n" + records[i] + "\n";
    eng::Log::Error("Mismatch count! data count is " + std::to_string(records.size()) + ", slot count is " +
                    std::to_string(slots.size()) + ", Data:\n" + listing);
}

std::vector<std::string> Level::GetSlotsDataString() const { return LevelSlotUtil::SplitLevelRecords(_slotsDataString); }

// Keeps the order of the named cells but drops holes, cells off the grid and repeats. An
// unreadable answer is only a warning and gives an empty list, so one bad answer does not stop the
// level.
std::vector<SlotMono*> Level::ResolveAnswer(std::string_view answer, const GridLookup& grid) const {
    std::string error;
    auto cells = LevelSlotUtil::GetAnswerCells(answer, grid.maxRow, grid.maxCol, error);
    if (!cells) {
        eng::Log::Warning("[Level] \"" + gameObject().name() + "\": answer \"" + std::string(answer) +
                          "\" names nothing: " + error);
        return {};
    }
    std::vector<SlotMono*> out;
    for (GridIndex cell : *cells) {
        SlotMono* s = grid.Get(cell.x, cell.y);
        if (!s || s->IsEmptySlot() || std::find(out.begin(), out.end(), s) != out.end()) continue;
        out.push_back(s);
    }
    return out;
}

// Builds a fresh table on each call, so slots need their indexes from setup first. The upper limit
// keeps a large argument from allocating a huge table.
std::vector<SlotMono*> Level::GetAnswerSlots(std::string_view answer, int32_t maxRowIndex, int32_t maxColIndex) const {
    maxRowIndex = std::min(maxRowIndex, LevelSlotUtil::MaxGridIndex);
    maxColIndex = std::min(maxColIndex, LevelSlotUtil::MaxGridIndex);
    return ResolveAnswer(answer, GridLookup(_slots, maxRowIndex, maxColIndex));
}

// Splits a piece at its first dash into rows and columns and ignores whatever follows a second
// dash: "1-a-x" is read as "1" for rows and "A" for columns. Without a dash both lists are empty.
std::pair<std::vector<int32_t>, std::vector<int32_t>> Level::GetRowColIndexes(std::string_view piece,
                                                                              int32_t maxRowIndex,
                                                                              int32_t maxColIndex) const {
    std::string upper(piece);
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    size_t dash = upper.find('-');
    if (dash == std::string::npos) return {};
    std::string_view rest = std::string_view(upper).substr(dash + 1);
    rest = rest.substr(0, rest.find('-'));
    return {GetRowColIndexes(std::string_view(upper).substr(0, dash), maxRowIndex), GetRowColIndexes(rest, maxColIndex)};
}

// The reason for a failure is dropped here: to the caller, a part that cannot be read looks the
// same as one naming no index.
std::vector<int32_t> Level::GetRowColIndexes(std::string_view part, int32_t maxIndex) const {
    std::string error;
    return LevelSlotUtil::GetRowColIndexes(part, std::min(maxIndex, LevelSlotUtil::MaxGridIndex), error)
        .value_or(std::vector<int32_t>{});
}

// Column letter, then row number counted from 1: row 2, column 1 gives "B3". The sum is made in 64
// bits so that no index can overflow it, and a value that is no valid character becomes U+FFFD.
std::string Level::GetSlotGridLabel(const SlotMono& slot) {
    auto character = [](int64_t codePoint) {
        bool valid = codePoint >= 0 && codePoint <= 0x10FFFF && !(codePoint >= 0xD800 && codePoint <= 0xDFFF);
        std::string out;
        utf8::Append(out, valid ? static_cast<char32_t>(codePoint) : U'\uFFFD');
        return out;
    };
    return character(int64_t{'A'} + slot.SlotIndex().y) + character(int64_t{'1'} + slot.SlotIndex().x);
}

void Level::InitializeAddon(eng::Ref<GameplayManager> gpManager) {
    // Set before the loop, so that an event raised while one addon is being started already
    // reaches the addons.
    addonsStarted_ = true;
    // Walks a copy of the list, since an addon may change the level's addons from inside the call.
    for (const auto& ref : std::vector<eng::Ref<BaseLevelAddon>>(_levelAddons))
        if (BaseLevelAddon* a = ref.Get()) a->OnGameplayAndLevelCreated(gpManager, this);
}

void Level::MultiplyWinReward(int32_t factor) {
    for (const auto& item : WinReward)
        if (item) item->Multiply(factor);
}

// ---- queries ----

std::vector<SlotMono*> Level::Filter(bool (*keep)(const SlotMono&)) const {
    // The test is a plain function pointer, so it cannot capture anything; the queries below that
    // compare with an argument loop over Slots() themselves.
    std::vector<SlotMono*> out;
    for (const auto& ref : _slots)
        if (SlotMono* s = ref.Get(); s && keep(*s)) out.push_back(s);
    return out;
}

std::vector<SlotMono*> Level::GetClearableSlots() const {
    return Filter([](const SlotMono& s) { return s.IsClearable(); });
}
std::vector<SlotMono*> Level::GetClearableInnocentSlots() const {
    return Filter([](const SlotMono& s) { return !s.IsCriminal() && s.IsOpened() && s.SlotState() != SlotState::Cleared; });
}
std::vector<SlotMono*> Level::GetCriminalSlots() const {
    return Filter([](const SlotMono& s) { return s.IsCriminal(); });
}
std::vector<SlotMono*> Level::GetClosedCriminalSlots() const {
    return Filter([](const SlotMono& s) { return s.IsCriminal() && s.IsClosed(); });
}
std::vector<SlotMono*> Level::GetOpenedSlots() const {
    return Filter([](const SlotMono& s) { return s.IsOpened(); });
}
std::vector<SlotMono*> Level::GetClosedSlots() const {
    return Filter([](const SlotMono& s) { return s.IsClosed(); });
}
std::vector<SlotMono*> Level::GetNonEmptySlots() const {
    return Filter([](const SlotMono& s) { return !s.IsEmptySlot(); });
}

// Holes are in the list searched, so asking for Empty returns them.
std::vector<SlotMono*> Level::GetSlotsWithState(SlotState state) const {
    std::vector<SlotMono*> out;
    for (SlotMono* s : Slots())
        if (s->SlotState() == state) out.push_back(s);
    return out;
}

std::vector<SlotMono*> Level::GetSlotsGivingReward(bool isGiveReward) const {
    std::vector<SlotMono*> out;
    for (SlotMono* s : Slots())
        if (s->IsGiveReward() == isGiveReward) out.push_back(s);
    return out;
}

SlotMono* Level::GetSlot(std::string_view id) const {
    for (SlotMono* s : Slots())
        if (s->SlotId() == id) return s;
    return nullptr;
}

SlotMono* Level::GetSlot(GridIndex index) const {
    for (SlotMono* s : Slots())
        if (s->SlotIndex() == index) return s;
    return nullptr;
}

// Orders slots by how many steps of answers separate them from an opened slot. If A starts opened,
// A's answers name B and B's name C, the result is tier 0: A, tier 1: B, tier 2: C.
std::map<int32_t, std::vector<SlotMono*>> Level::GetTieredSlots() const {
    std::vector<SlotMono*> work = GetNonEmptySlots();
    const size_t n = work.size();
    std::set<SlotMono*> waiting(work.begin(), work.end());
    std::deque<std::pair<int32_t, SlotMono*>> queue;
    for (SlotMono* s : work)
        if (s->SlotState() == SlotState::Opened) queue.emplace_back(0, s);
    std::map<int32_t, std::vector<SlotMono*>> tiers;
    while (!queue.empty()) {
        auto [tier, slot] = queue.front();
        queue.pop_front();
        // Each slot is placed once. The queue is worked first in, first out, so the first visit
        // has the lowest tier, and later visits, including a slot naming itself, end here.
        if (!waiting.erase(slot)) continue;
        tiers[tier].push_back(slot);
        std::vector<SlotMono*> answers = slot->AnswerSlots();
        // An answer list as long as the whole field tells nothing about order; following it would
        // put every waiting slot into the next tier. With 9 slots, a list of 9 is not followed.
        if (!answers.empty() && answers.size() < n)
            for (SlotMono* a : answers) queue.emplace_back(tier + 1, a);
    }
    if (!waiting.empty()) {
        // Never reached from an opened slot (or nothing is opened): one tier after the rest.
        int32_t last = tiers.empty() ? 0 : tiers.rbegin()->first + 1;
        for (SlotMono* s : work)
            if (waiting.contains(s)) tiers[last].push_back(s);
    }
    return tiers;
}

bool Level::IsLastClosedSlot(const SlotMono* slot) const {
    if (!slot || !slot->IsClosed()) return false;
    std::vector<SlotMono*> closed = GetClosedSlots();
    return closed.size() == 1 && closed.front() == slot;
}

// Asks only that nothing is closed, so a level without any closed slot passes, even one with no
// slots at all.
bool Level::IsAllSlotOpened() const { return GetClosedSlots().empty(); }

eng::Vec2 Level::GetSlotSize() const {
    std::vector<SlotMono*> slots = Slots();
    if (slots.empty()) return {0, 0};
    // The first slot stands for all of them, so the sizes built on this assume slots of equal
    // size.
    return slots.front()->GetSlotSize() / 100.f;
}

// The span between the outermost slot positions plus one slot. With highest column 3, distance 120
// and slot width 1, the width is 3 * 1.2 + 1 = 4.6. The distances may be negative, hence the
// absolute values.
eng::Vec2 Level::GetLevelOnlySize() const {
    int32_t rows = 0, cols = 0;
    for (SlotMono* s : Slots()) {
        rows = std::max(rows, s->SlotIndex().x);
        cols = std::max(cols, s->SlotIndex().y);
    }
    eng::Vec2 slot = GetSlotSize();
    return {std::fabs(_slotDistance.x) * static_cast<float>(cols) / 100.f + slot.x,
            slot.y + std::fabs(_slotDistance.y) * static_cast<float>(rows) / 100.f};
}

// Half the span between the outer slot positions, counted from the first slot's position: 1.8 for
// a width of 4.6 and a slot width of 1.
eng::Vec2 Level::GetLevelOnlyCenterPos() const {
    eng::Vec2 size = GetLevelOnlySize();
    eng::Vec2 slot = GetSlotSize();
    return {(size.x - slot.x) / 2.f, (size.y - slot.y) / 2.f};
}

// ---- play ----

template <class F>
void Level::ForEachAddon(F&& fn) {
    if (!addonsStarted_) return;
    for (const auto& ref : std::vector<eng::Ref<BaseLevelAddon>>(_levelAddons))
        if (BaseLevelAddon* a = ref.Get()) fn(*a);
}

template <class F>
bool Level::AllAddonsAllow(F&& ask) {
    // Before the addons have started nobody can object, so the move is allowed.
    if (!addonsStarted_) return true;
    // Stops at the first refusal. Addons later in the list are then not asked, so they must not
    // rely on seeing every question.
    for (const auto& ref : std::vector<eng::Ref<BaseLevelAddon>>(_levelAddons))
        if (BaseLevelAddon* a = ref.Get(); a && !ask(*a)) return false;
    return true;
}

void Level::OnLevelIntroStart() {
    ForEachAddon([](BaseLevelAddon& a) { a.OnLevelIntroStart(); });
}

void Level::OnLevelIntroEnd() {
    ForEachAddon([](BaseLevelAddon& a) { a.OnLevelIntroEnd(); });
}

bool Level::CanSwitchToggle(bool isOpenMode) {
    return AllAddonsAllow([isOpenMode](BaseLevelAddon& a) { return a.CanSwitchOpenMode(isOpenMode); });
}

void Level::OnOpenModeSwitched(bool isOpenMode) {
    ForEachAddon([isOpenMode](BaseLevelAddon& a) { a.OnOpenModeSwitched(isOpenMode); });
}

bool Level::CanSelectSlot(SlotMono* slot) {
    return AllAddonsAllow([slot](BaseLevelAddon& a) { return a.CanSelectSlot(slot); });
}

// Decides the new state but does not set it; applying the returned state is left to the caller.
// Addons are told after the decision, while this method has not yet changed the slot.
SlotState Level::PrepareOpenSlot(SlotMono* slot, bool isCorrect) {
    SlotState state = InternalPrepareOpenSlot(slot, isCorrect);
    ForEachAddon([slot](BaseLevelAddon& a) { a.OnSlotOpenStart(slot); });
    return state;
}

void Level::OnSlotOpenEnd(SlotMono* slot) {
    ForEachAddon([slot](BaseLevelAddon& a) { a.OnSlotOpenEnd(slot); });
    // Runs after the addons, so listeners see whatever the addons changed in response.
    SlotOpenEndCallback.Invoke(slot);
}

int32_t Level::AddLife(int32_t value) {
    // Added in 64 bits because the 32-bit sum could overflow: 3 plus the lowest int32 becomes 0,
    // and the highest int32 plus 1 stays where it is. Listeners are called even when the value did
    // not change.
    int64_t life = std::clamp<int64_t>(int64_t{_life} + value, 0, std::numeric_limits<int32_t>::max());
    _life = static_cast<int32_t>(life);
    LifeChangedCallback.Invoke(_life);
    return _life;
}

int32_t Level::SetLife(int32_t value) {
    _life = std::max(0, value);
    LifeChangedCallback.Invoke(_life);
    return _life;
}

void Level::AddWitnessShown(int32_t count) {
    _witnessShownCount += count;
    WitnessShownCountChangedCallback.Invoke(_witnessShownCount);
}

void Level::SetWitnessShown(int32_t count) {
    _witnessShownCount = count;
    WitnessShownCountChangedCallback.Invoke(_witnessShownCount);
}

// A limit of 0 or below allows no witness. With limit 3 and 2 shown one more may appear, provided
// a slot is still closed. The counters themselves are not capped, so callers need to ask here
// first.
bool Level::CanShowMoreWitness() const {
    return WitnessLimitCount >= 0 && _witnessShownCount < WitnessLimitCount && !GetClosedSlots().empty();
}

// Two rules: either every criminal has been opened, with innocents left closed if need be, or no
// slot is closed any more.
bool Level::CheckWin() const {
    if (_isWinWhenCriminalsFound) {
        for (SlotMono* s : GetCriminalSlots())
            if (!s->IsOpened()) return false;
        return true;
    }
    return IsAllSlotOpened();
}

// Winning goes first: when the last needed slot is open and life is 0, the level counts as won.
bool Level::CheckLose() const { return !CheckWin() && _life <= 0; }

void Level::CompleteLevel(bool isWin) {
    // Only the first result counts. The status is set before the hook and the callback run, so a
    // further call made from inside either of them returns here.
    if (CompleteStatus != LevelCompleteStatus::None) return;
    CompleteStatus = isWin ? LevelCompleteStatus::Win : LevelCompleteStatus::Fail;
    OnLevelCompleted();
    CompletedCallback.Invoke(isWin);
}

int32_t Level::GetCurrProgressCount() const {
    if (_isWinWhenCriminalsFound) {
        int32_t found = 0;
        for (SlotMono* s : GetCriminalSlots()) found += s->IsOpened() ? 1 : 0;
        return found;
    }
    // Slots opened from the start earn nothing: with 4 opened at the start and 7 now, progress is
    // 3. This relies on Initialize having counted them.
    return std::max(0, static_cast<int32_t>(GetOpenedSlots().size()) - InitOpenedSlotCount);
}

int32_t Level::GetMaxProgressCount() const {
    if (_isWinWhenCriminalsFound) return static_cast<int32_t>(GetCriminalSlots().size());
    // At least 1, so a level that starts fully opened still gives a usable divisor. With 12 slots
    // and 4 opened at the start it is 8, and 3 opened since make 3 / 8 = 0.375.
    return std::max(1, static_cast<int32_t>(GetNonEmptySlots().size()) - InitOpenedSlotCount);
}

float Level::GetProgressPct() const {
    int32_t max = GetMaxProgressCount();
    // Only the criminals-found rule on a level without criminals has no
    // target; that level is won from the start.
    if (max <= 0) return 1.f;
    return std::clamp(static_cast<float>(GetCurrProgressCount()) / static_cast<float>(max), 0.f, 1.f);
}

eng::Tween Level::AnimateHighlightCriminals() {
    eng::Sequence seq = eng::Sequence::Create(this);
    std::vector<SlotMono*> criminals = GetCriminalSlots();
    for (size_t i = 0; i < criminals.size(); ++i) {
        eng::Tween t = criminals[i]->AnimateHighlightCriminal();
        if (i == 0) {
            seq.Append(t);
        } else {
            // Criminals light up one after another in list order: the second is delayed by 0.18,
            // the third by 0.36.
            t.SetDelay(static_cast<float>(i) * 0.18f);
            seq.Join(t);
        }
    }
    return seq;
}

void Level::StartSlotsWinAnimation() {
    for (SlotMono* s : Slots())
        if (!s->IsCriminal()) s->AnimateWin();
}

void Level::DebugOpenAllSlots() {
    for (SlotMono* s : GetNonEmptySlots()) {
        // Follows the order of PrepareOpenSlot, then sets the state at once, without an opening
        // animation. Slots that are already open go through it too.
        SlotState state = InternalPrepareOpenSlot(s, true);
        ForEachAddon([s](BaseLevelAddon& a) { a.OnSlotOpenStart(s); });
        s->SetState(state);
    }
}

bool Level::TryLoadLevelProgress(std::string_view progress) {
    if (progress.empty()) return false;
    auto json = eng::ParseJson(progress, "level progress of \"" + gameObject().name() + "\"");
    if (!json || !json->is_object()) return false;
    auto level = json->find(PrefKeySaveLevelName);
    // Progress belongs to one level by its object name. A record of another level, or one saved
    // before the object was renamed, is refused and the level stays as it is.
    if (level == json->end() || !level->is_string() || level->get<std::string>() != gameObject().name()) return false;
    return InternalLoadLevelProgress(*json);
}

// Removes the object this level is a component of, so the level must not be used after the call.
void Level::DestroyLevel() { eng::DestroyImmediate(&gameObject()); }

// ---- virtual operations ----

void Level::Initialize() {
    InitOpenedSlotCount = 0;
    for (SlotMono* s : Slots()) {
        s->SetGridLabel(GetSlotGridLabel(*s));
        if (s->SlotState() == SlotState::Opened) ++InitOpenedSlotCount;
    }
}

// The base rule opens the slot whether the guess was correct or not; a derived level can choose
// another state.
SlotState Level::InternalPrepareOpenSlot(SlotMono* /*slot*/, bool /*isCorrect*/) { return SlotState::Opened; }

std::string Level::FormatClueText(const std::string& origText, const std::string& addPrefix,
                                  const std::string& addSuffix) {
    return addPrefix + origText + addSuffix;
}

Level::ClearSlots Level::AnimateClearSlots(SlotMono* excluded) {
    ClearSlots result{eng::Sequence::Create(this), {}};
    for (SlotMono* s : GetClearableSlots()) {
        if (s == excluded) continue;
        eng::Sequence t = s->AnimateChangeState(SlotState::Cleared);
        // The first slot is appended and the others joined, so that all clear together. The test
        // uses the result list rather than a loop index because the excluded slot may come first.
        if (result.slots.empty())
            result.sequence.Append(t);
        else
            result.sequence.Join(t);
        result.slots.push_back(s);
    }
    return result;
}

std::string Level::GetSlotFocusedLabel(SlotMono* /*slot*/) { return {}; }

// One line per slot that has text: level name, dot, slot id, a tab, then the text. Dashes in the
// id become underscores, and the text goes out as it is, without escaping.
std::string Level::GetLevelRawtexts() const {
    std::string out;
    const std::string level = StringUtil::ToSnakeCase(gameObject().name());
    for (SlotMono* s : Slots()) {
        if (s->RawL10NString().Value.empty()) continue;
        out += level + "." + Replace(StringUtil::ToSnakeCase(s->SlotId()), '-', '_') + "\t" + s->RawL10NString().Value +
               "\n";
    }
    return out;
}

bool Level::InternalLoadLevelProgress(const eng::Json& progress) {
    auto life = progress.find(PrefKeySaveLife);
    // A record without a life value is still accepted and leaves the current life alone; a life
    // that is not a whole number refuses the record.
    if (life == progress.end()) return true;
    if (!life->is_number_integer()) return false;
    // Unsigned numbers are cut down before the conversion, as the largest would turn negative in
    // int64. So 5000000000 loads as 2147483647 and -4 as 0. The life callback is not called on
    // loading.
    int64_t n = life->is_number_unsigned() ? static_cast<int64_t>(std::min<uint64_t>(life->get<uint64_t>(), INT32_MAX))
                                           : life->get<int64_t>();
    _life = static_cast<int32_t>(std::clamp<int64_t>(n, 0, std::numeric_limits<int32_t>::max()));
    return true;
}

// Nothing is worth saving until more slots are open than at the start.
bool Level::IsProgressSavable() const { return static_cast<int32_t>(GetOpenedSlots().size()) > InitOpenedSlotCount; }

// Writes the two keys that loading reads back, level name and life. Slot states are not part of
// this text.
std::string Level::GetLevelProgressString() const {
    eng::Json j = eng::Json::object();
    j[std::string(PrefKeySaveLevelName)] = gameObject().name();
    j[std::string(PrefKeySaveLife)] = _life;
    return eng::ToJsonText(j);
}

void Level::Awake() {
    ABTestManager* ab = ABTestManager::Instance();
    // Without a test manager the life and the chance count keep their values.
    if (!ab) return;
    switch (ab->AbGroup()) {
    case AbGroup::C:
    case AbGroup::E:
    case AbGroup::F:
        _life = 2;
        // This constant is shared beyond the level and is set along with the life so the two
        // agree. Other groups do not set it back. ApplyValues writes the life as well, so
        // whichever runs later decides it.
        GameConstants::ChanceCount = 2;
        break;
    default:
        break;
    }
}
