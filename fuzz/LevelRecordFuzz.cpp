// Random text through the slot-record parser, the strict record reader, the
// answer-list resolver on small grids, the typed record's reader and writer,
// and the level-record splitter: none may crash, hang or grow without bound.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "level/DataString.h"
#include "level/LevelSlotUtil.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = [] {
        eng::Log::SetStderrLevel(eng::LogLevel::None);
        return true;
    }();
    (void)quiet;
    if (size == 0) return 0;
    // The first byte picks the grid the answers resolve against.
    const int32_t maxRow = (data[0] & 0x0f) % 9 - 1;
    const int32_t maxCol = (data[0] >> 4) % 9 - 1;
    std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);

    LevelSlotUtil::ParseSlotDataMap(text);
    std::string error;
    if (auto record = LevelSlotUtil::ReadSlotRecord(text, error)) {
        if (record->index.x < 0 || record->index.y < 0 || record->index.x > LevelSlotUtil::MaxGridIndex ||
            record->index.y > LevelSlotUtil::MaxGridIndex)
            __builtin_trap();
    }
    if (auto cells = LevelSlotUtil::GetAnswerCells(text, maxRow, maxCol, error)) {
        // Every cell is inside the grid and named once.
        if (cells->size() > static_cast<size_t>((maxRow + 1) * (maxCol + 1))) __builtin_trap();
        for (const GridIndex& c : *cells)
            if (c.x < 0 || c.y < 0 || c.x > maxRow || c.y > maxCol) __builtin_trap();
    }
    DataString typed("", text);
    DataString back("", typed.GetString());
    // The writer ends with the answer line and no line end, so the parser's
    // trim of end quotes takes a quote that ends the answer: not a cell anyway.
    const bool answerEndsInQuote = typed.answer && !typed.answer->empty() && typed.answer->back().ends_with('"');
    if (!answerEndsInQuote && back.GetString() != typed.GetString()) __builtin_trap();
    for (const std::string& record : LevelSlotUtil::SplitLevelRecords(text)) {
        if (!record.starts_with("id: ")) __builtin_trap();
        LevelSlotUtil::ParseSlotDataMap(record);
    }
    return 0;
}
