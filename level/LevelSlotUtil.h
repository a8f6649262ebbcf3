#pragma once
// Slot records: the "key: value" lines that define one grid cell. The parser
// never fails (it logs and skips bad lines); the record reader that level
// set-up uses is strict and says what is wrong. Answer lists resolve to grid
// cells here, and a level record text (every record of a level in one text)
// is cut into records here.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A cell of the grid: x is the row index, y the column index, both from 0.
struct GridIndex {
    int32_t x = 0;
    int32_t y = 0;
    constexpr bool operator==(const GridIndex&) const = default;
};

class LevelSlotUtil {
public:
    static constexpr std::string_view DataKeyId = "id";
    static constexpr std::string_view DataKeyIsOpened = "isOpened";
    static constexpr std::string_view DataKeyIsCriminal = "isCriminal";
    static constexpr std::string_view DataKeyText = "text";
    static constexpr std::string_view DataKeyPromptText = "promptText";
    static constexpr std::string_view DataKeyAnswer = "answer";
    static constexpr std::string_view DataKeyNote = "note";

    // The largest row or column index a record may name: set-up fills every
    // hole of the grid, so an id such as S0-2000000000 must not get that far.
    static constexpr int32_t MaxGridIndex = 63;

    using DataMap = std::map<std::string, std::string>;

    // One record text to its fields. Bad lines are logged as errors and
    // skipped; a new map on every call.
    static DataMap ParseSlotDataMap(std::string_view dataString);

    // True or False in any letter case, blanks around allowed; nullopt otherwise.
    static std::optional<bool> ParseBool(std::string_view text);

    // A record as level set-up reads it.
    struct SlotRecord {
        std::string id;
        GridIndex index;
        bool isOpened = false;
        bool isCriminal = false;
        std::string text;
        std::optional<std::string> answer;  // the "answer" value, when the key is there
    };
    // nullopt, with `error` saying why, for a record that set-up cannot use: no
    // id, an id without '-' or without a number in either half, an index past
    // MaxGridIndex, a flag that is not True or False, or a malformed answer.
    static std::optional<SlotRecord> ReadSlotRecord(std::string_view dataString, std::string& error);

    // The indexes one part of an answer piece names ("*", "a..b" or a single
    // number; letters before the digits are ignored). A range keeps its first
    // index but is clipped past `maxIndex`, as indexes beyond the grid name no
    // slot anyway. nullopt (with `error`) for a range missing a side.
    static std::optional<std::vector<int32_t>> GetRowColIndexes(std::string_view part, int32_t maxIndex,
                                                                std::string& error);
    // The cells an answer list names, in order: pieces in list order, rows
    // outer. Cells outside 0..max and repeats are left out (they would be
    // skipped when mapped to slots). nullopt (with `error`) for a piece
    // without '-' or a range missing a side.
    static std::optional<std::vector<GridIndex>> GetAnswerCells(std::string_view answer, int32_t maxRowIndex,
                                                                int32_t maxColIndex, std::string& error);

    // Cuts a level record text into records, each "id: ..." in text order. A
    // record starts at a line whose first characters, after blanks and
    // quotes, are "id:", so a clue that says "said:" or quotes a word stays
    // whole; the quote that opened a record is dropped with its closing one.
    // Text before the first record is ignored with a warning.
    static std::vector<std::string> SplitLevelRecords(std::string_view text);

    // "S{row}-{col}".
    static std::string SlotName(GridIndex index);
};
