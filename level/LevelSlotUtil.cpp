/*
 * Parses the text form of slot records and the small language their answers use. SplitLevelRecords
 * cuts a whole level's text into records, ParseSlotDataMap turns one record into fields, and
 * ReadSlotRecord checks those fields and yields a typed record. Answers go through GetAnswerCells,
 * which splits a list into row-column pieces and has GetRowColIndexes resolve each half against
 * the grid size. The functions share no mutable state; the strict ones return nullopt and put the
 * reason in the caller's error string.
 */
#include "level/LevelSlotUtil.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "core/StringExtension.h"
#include "engine/core/Log.h"

namespace {

constexpr std::string_view kBlanks = " \t\n\v\f\r";
// A key outside this list is logged and dropped by the parser, so a new field must be added here
// as well as in the header.
constexpr std::array<std::string_view, 7> kKeys = {
    LevelSlotUtil::DataKeyId,   LevelSlotUtil::DataKeyIsOpened,   LevelSlotUtil::DataKeyIsCriminal,
    LevelSlotUtil::DataKeyText, LevelSlotUtil::DataKeyPromptText, LevelSlotUtil::DataKeyAnswer,
    LevelSlotUtil::DataKeyNote,
};

// The result is a view into the input and must not outlive it. Text made only of trimmed
// characters gives an empty view.
std::string_view Trim(std::string_view s, std::string_view chars = kBlanks) {
    size_t b = s.find_first_not_of(chars);
    if (b == std::string_view::npos) return {};
    size_t e = s.find_last_not_of(chars);
    return s.substr(b, e - b + 1);
}

// Pieces between separators, empty ones kept.
std::vector<std::string_view> Split(std::string_view s, char sep) {
    // An empty text gives one empty piece, so the result is never empty. The pieces are views into
    // the input.
    std::vector<std::string_view> out;
    size_t start = 0;
    for (;;) {
        size_t p = s.find(sep, start);
        if (p == std::string_view::npos) {
            out.push_back(s.substr(start));
            return out;
        }
        out.push_back(s.substr(start, p - start));
        start = p + 1;
    }
}

// Lets a range be split on a single dot: "1..3" splits into "1", "" and "3", and dropping the
// empty piece leaves the two sides.
std::vector<std::string_view> SplitDropEmpty(std::string_view s, char sep) {
    auto all = Split(s, sep);
    std::erase_if(all, [](std::string_view p) { return p.empty(); });
    return all;
}

std::string Upper(std::string_view s) {
    std::string out(s);
    // The cast to unsigned char matters: toupper has undefined behaviour for negative values,
    // which bytes of non-ASCII text can be.
    for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

std::string Quoted(std::string_view s) { return "\"" + std::string(s) + "\""; }

} // namespace

LevelSlotUtil::DataMap LevelSlotUtil::ParseSlotDataMap(std::string_view dataString) {
    DataMap map;
    // Strips quotes and spaces around the record as a whole; quotes inside it, at the end of a
    // middle line for instance, stay.
    std::string_view text = Trim(dataString, "\" ");
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view piece = text.substr(start, end - start);
        // Steps past one break character. A "\r\n" pair therefore yields an empty piece, skipped
        // below, and on the last line start passes the size and ends the loop.
        start = end + 1;
        if (piece.empty()) continue;
        // Only the first colon separates, so "text: He said: no" keeps "He said: no" as its value.
        size_t colon = piece.find(':');
        if (colon == std::string_view::npos) {
            eng::Log::Error("Line split error found: " + std::string(piece));
            continue;
        }
        std::string key(Trim(piece.substr(0, colon)));
        // A leading "~" switches a line off silently; testing it first keeps such lines out of the
        // duplicate and unknown-field errors.
        if (key.starts_with("~")) continue;
        // The first value of a repeated key wins.
        if (map.contains(key)) {
            eng::Log::Error("Duplicate key found: " + key);
        } else if (std::find(kKeys.begin(), kKeys.end(), key) != kKeys.end()) {
            map.emplace(std::move(key), std::string(Trim(piece.substr(colon + 1))));
        } else {
            eng::Log::Error("Unknown field found: " + key);
        }
    }
    if (map.empty()) eng::Log::Error("No data found!");
    return map;
}

std::optional<bool> LevelSlotUtil::ParseBool(std::string_view text) {
    std::string word = Upper(Trim(text));
    if (word == "TRUE") return true;
    if (word == "FALSE") return false;
    return std::nullopt;
}

std::optional<LevelSlotUtil::SlotRecord> LevelSlotUtil::ReadSlotRecord(std::string_view dataString,
                                                                       std::string& error) {
    DataMap map = ParseSlotDataMap(dataString);
    SlotRecord record;
    auto id = map.find(std::string(DataKeyId));
    if (id == map.end()) {
        error = "no \"id\" field";
        return std::nullopt;
    }
    record.id = id->second;
    // Only the first two pieces are used: "S1-2" gives row 1 and column 2, and anything after a
    // second '-' has no effect on the index.
    auto halves = Split(record.id, '-');
    if (halves.size() < 2) {
        error = "id " + Quoted(record.id) + " has no '-'";
        return std::nullopt;
    }
    int32_t row = StringExtension::ExtractNumber(halves[0]);
    int32_t col = StringExtension::ExtractNumber(halves[1]);
    if (row < 0 || col < 0) {
        error = "id " + Quoted(record.id) + " has no " + (row < 0 ? "row" : "column") + " number";
        return std::nullopt;
    }
    if (row > MaxGridIndex || col > MaxGridIndex) {
        error = "id " + Quoted(record.id) + " is past the largest grid index, " + std::to_string(MaxGridIndex);
        return std::nullopt;
    }
    record.index = {row, col};
    for (auto [key, out] : {std::pair{DataKeyIsOpened, &record.isOpened}, std::pair{DataKeyIsCriminal, &record.isCriminal}}) {
        auto it = map.find(std::string(key));
        // An absent flag keeps its default, false; only a present but unreadable one rejects the
        // record.
        if (it == map.end()) continue;
        auto value = ParseBool(it->second);
        if (!value) {
            error = Quoted(key) + " is " + Quoted(it->second) + ", not True or False";
            return std::nullopt;
        }
        *out = *value;
    }
    if (auto it = map.find(std::string(DataKeyText)); it != map.end()) record.text = it->second;
    // A record without an answer is accepted here and leaves the optional empty; LevelPuzzle is
    // stricter and refuses it.
    if (auto it = map.find(std::string(DataKeyAnswer)); it != map.end()) {
        // The syntax does not depend on the grid: check it on the smallest one.
        if (!GetAnswerCells(it->second, 0, 0, error)) return std::nullopt;
        record.answer = it->second;
    }
    return record;
}

std::optional<std::vector<int32_t>> LevelSlotUtil::GetRowColIndexes(std::string_view part, int32_t maxIndex,
                                                                    std::string& error) {
    std::vector<int32_t> out;
    if (part.find('*') != std::string_view::npos) {
        // The 64-bit counter cannot overflow even when maxIndex is the largest int32_t. A negative
        // maxIndex gives an empty list.
        for (int64_t i = 0; i <= maxIndex; ++i) out.push_back(static_cast<int32_t>(i));
        return out;
    }
    if (part.find("..") != std::string_view::npos) {
        auto sides = SplitDropEmpty(part, '.');
        if (sides.size() < 2) {
            error = "range " + Quoted(part) + " needs a number on both sides of \"..\"";
            return std::nullopt;
        }
        int32_t a = StringExtension::ExtractNumber(sides[0]);
        int32_t b = StringExtension::ExtractNumber(sides[1]);
        // Past the grid nothing matches, but the first index still places a
        // neighbourhood ("N3..9-1"), so it stays.
        int32_t last = std::min(b, std::max(a, maxIndex));
        // With maxIndex 5, "3..9" gives 3, 4, 5 and "7..9" gives just 7. A reversed range such as
        // "4..2" gives nothing and is not an error.
        for (int64_t i = a; i <= last; ++i) out.push_back(static_cast<int32_t>(i));
        return out;
    }
    out.push_back(StringExtension::ExtractNumber(part));
    return out;
}

std::optional<std::vector<GridIndex>> LevelSlotUtil::GetAnswerCells(std::string_view answer, int32_t maxRowIndex,
                                                                    int32_t maxColIndex, std::string& error) {
    std::vector<GridIndex> cells;
    // A negative maximum means a grid without cells, so the sizes are held at 0 or more.
    const int32_t rows = std::max(maxRowIndex + 1, 0), cols = std::max(maxColIndex + 1, 0);
    std::vector<bool> seen(static_cast<size_t>(rows) * static_cast<size_t>(cols));
    // Sole way into the result: it drops cells off the grid and repeats, using a flat row-major
    // table. With 4 columns, cell 2-1 is entry 2 * 4 + 1 = 9.
    auto add = [&](int64_t r, int64_t c) {
        if (r < 0 || c < 0 || r >= rows || c >= cols) return;
        size_t at = static_cast<size_t>(r) * static_cast<size_t>(cols) + static_cast<size_t>(c);
        if (seen[at]) return;
        seen[at] = true;
        cells.push_back({static_cast<int32_t>(r), static_cast<int32_t>(c)});
    };
    for (std::string_view raw : SplitDropEmpty(answer, ',')) {
        // Upper-casing lets "n3-1" work as "N3-1". The views below point into this string, so it
        // has to live for the whole iteration.
        std::string upper = Upper(raw);
        std::string_view piece = Trim(upper);
        if (piece.empty()) continue;  // ", ," is a slip, not a cell
        auto parts = Split(piece, '-');
        if (parts.size() < 2) {
            error = "answer piece " + Quoted(piece) + " has no '-'";
            return std::nullopt;
        }
        auto rowList = GetRowColIndexes(parts[0], maxRowIndex, error);
        if (!rowList) return std::nullopt;
        auto colList = GetRowColIndexes(parts[1], maxColIndex, error);
        if (!colList) return std::nullopt;
        if (piece.starts_with("N")) {
            // A neighbourhood of a part that names nothing is empty.
            if (rowList->empty() || colList->empty()) continue;
            // The centre is the first index of each half, so "N3..4-1" is centred on 3-1.
            int64_t r = rowList->front(), c = colList->front();
            // Clamped to the grid: with maxima of 2, "N0-0" gives 0-1, 1-0 and 1-1. The centre
            // itself may lie outside, so "N3-1" still gives 2-0, 2-1 and 2-2.
            int64_t r0 = std::max<int64_t>(r - 1, 0), r1 = std::min<int64_t>(r + 1, maxRowIndex);
            int64_t c0 = std::max<int64_t>(c - 1, 0), c1 = std::min<int64_t>(c + 1, maxColIndex);
            for (int64_t i = r0; i <= r1; ++i)
                for (int64_t j = c0; j <= c1; ++j)
                    if (i != r || j != c) add(i, j);
            continue;
        }
        for (int32_t i : *rowList)
            for (int32_t j : *colList) add(i, j);
    }
    return cells;
}

std::vector<std::string> LevelSlotUtil::SplitLevelRecords(std::string_view text) {
    struct Start {
        size_t line;     // where its line begins
        size_t content;  // just after "id:"
        bool quoted;
    };
    // First pass: note where records begin. The cutting waits until all starts are known, because
    // a record ends where the next one's line begins.
    std::vector<Start> starts;
    for (size_t line = 0; line <= text.size();) {
        size_t p = line;
        bool quoted = false;
        while (p < text.size() && (text[p] == ' ' || text[p] == '\t' || text[p] == '"')) quoted |= text[p++] == '"';
        if (text.substr(p, 3) == "id:") starts.push_back({line, p + 3, quoted});
        size_t end = text.find_first_of("\r\n", p);
        if (end == std::string_view::npos) break;
        line = end + 1;
    }
    size_t firstLine = starts.empty() ? text.size() : starts.front().line;
    std::string_view before = Trim(text.substr(0, firstLine), " \t\n\v\f\r\"");
    if (!before.empty()) {
        std::string shown(before.substr(0, 60));
        eng::Log::Warning("[LevelSlotUtil] text before the first \"id:\" line is ignored: " + shown +
                          (before.size() > shown.size() ? "..." : ""));
    }
    std::vector<std::string> records;
    for (size_t i = 0; i < starts.size(); ++i) {
        // Ends at the next record's line, not at its "id:", so that record's indent and opening
        // quote do not end up in this one.
        size_t end = i + 1 < starts.size() ? starts[i + 1].line : text.size();
        std::string_view body = Trim(text.substr(starts[i].content, end - starts[i].content));
        // A final quote goes only if the record opened with one; otherwise it belongs to the last
        // value and stays.
        if (starts[i].quoted && body.ends_with('"')) body = Trim(body.substr(0, body.size() - 1));
        // An "id:" with nothing after it yields no record, and no message.
        if (body.empty()) continue;
        records.push_back("id: " + std::string(body));
    }
    return records;
}

std::string LevelSlotUtil::SlotName(GridIndex index) {
    return "S" + std::to_string(index.x) + "-" + std::to_string(index.y);
}
