/*
 * Pins down the text format of a card's record, from splitting a level's text into records,
 * through parsing the fields, to resolving answer lists into grid cells. Two readers are held
 * apart: a lenient one that logs problems and keeps what it can, and a strict one that returns no
 * record and names the first problem in an error string. Most tests are tables of input and exact
 * expected output, including the wording of messages, so changing a message means changing its
 * row. DataString closes the loop by writing a record that must read back the same.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "level/DataString.h"
#include "level/LevelSlotUtil.h"

namespace {

using Map = LevelSlotUtil::DataMap;

// Keeps only error-level messages, in the order logged. Tests compare the whole list, so an extra
// or reordered error fails as much as a missing one.
std::vector<std::string> Errors(const eng::LogCapture& log) {
    std::vector<std::string> out;
    for (const auto& r : log.Records())
        if (r.level == eng::LogLevel::Error) out.push_back(r.message);
    return out;
}

TEST(SlotRecordTest, ParserFieldsAndLogs) {
    struct Case {
        std::string text;
        Map fields;
        std::vector<std::string> errors;
    };
    // Each line is split at its first colon, so "at 10:30: said" keeps its later colons. Field
    // names are case-sensitive, and a repeated field keeps its first value. The split happens
    // before the "~" check: "~ old: value" is skipped silently, while "~ old" without a colon is
    // an error. "No data found!" is also logged when every field was unknown. Quotes at the ends
    // of the text are all stripped, which takes the closing quote of "hi" along with the outer
    // one.
    const std::vector<Case> cases = {
        {"", {}, {"No data found!"}},
        {"\" \"\" \"", {}, {"No data found!"}},
        {"  id :  S1-2  \ntext:  two  words ", {{"id", "S1-2"}, {"text", "two  words"}}, {}},
        {"text: at 10:30: said", {{"text", "at 10:30: said"}}, {}},
        {"id: S0-0\r\nisOpened: TRUE\r\n", {{"id", "S0-0"}, {"isOpened", "TRUE"}}, {}},
        {"\"id: S0-0\ntext: he said \"hi\"\"", {{"id", "S0-0"}, {"text", "he said \"hi"}}, {}},
        {"ID: S0-0\nisopened: True", {}, {"Unknown field found: ID", "Unknown field found: isopened", "No data found!"}},
        {"~ old: value\nid: S0-0", {{"id", "S0-0"}}, {}},
        {"~ old\nid: S0-0", {{"id", "S0-0"}}, {"Line split error found: ~ old"}},
        {"id: S0-0\n   \nnote: n", {{"id", "S0-0"}, {"note", "n"}}, {"Line split error found:    "}},
        {"text: first\ntext: second", {{"text", "first"}}, {"Duplicate key found: text"}},
        {"promptText: p\nanswer: N1-1, 0-2\nnote:",
         {{"promptText", "p"}, {"answer", "N1-1, 0-2"}, {"note", ""}},
         {}},
        {"text: line one\nline two", {{"text", "line one"}}, {"Line split error found: line two"}},
        {"text: a\nsecond: b", {{"text", "a"}}, {"Unknown field found: second"}},
    };
    for (const auto& c : cases) {
        eng::LogCapture log;
        EXPECT_EQ(LevelSlotUtil::ParseSlotDataMap(c.text), c.fields) << c.text;
        EXPECT_EQ(Errors(log), c.errors) << c.text;
    }
}

TEST(SlotRecordTest, StrictReaderNamesWhatIsWrong) {
    struct Case {
        std::string text;
        std::string error;  // empty: read
    };
    // Letters before the digits are ignored, so R2-C3 reads as well as S2-3. The index limit of 63
    // is checked here, before a huge number can be used to size a grid. Flags accept any letter
    // case of true and false and nothing else.
    const std::vector<Case> cases = {
        {"id: S2-3\nisOpened: true\nisCriminal: False\ntext: x\nanswer: N2-3", ""},
        {"id: R2-C3", ""},
        {"text: no id", "no \"id\" field"},
        {"id: S12", "id \"S12\" has no '-'"},
        {"id: Sx-2", "id \"Sx-2\" has no row number"},
        {"id: S2-", "id \"S2-\" has no column number"},
        {"id: S0-2000000000", "id \"S0-2000000000\" is past the largest grid index, 63"},
        {"id: S0-0\nisOpened: yes", "\"isOpened\" is \"yes\", not True or False"},
        {"id: S0-0\nisCriminal: 1", "\"isCriminal\" is \"1\", not True or False"},
        {"id: S0-0\nanswer: 0-1, 12", "answer piece \"12\" has no '-'"},
        {"id: S0-0\nanswer: ..2-0", "range \"..2\" needs a number on both sides of \"..\""},
        {"id: S0-0\nanswer: 0-1..", "range \"1..\" needs a number on both sides of \"..\""},
    };
    for (const auto& c : cases) {
        std::string error;
        auto record = LevelSlotUtil::ReadSlotRecord(c.text, error);
        // A record comes back exactly when the error is empty; both halves are checked so neither
        // can drift from the other.
        EXPECT_EQ(record.has_value(), c.error.empty()) << c.text;
        EXPECT_EQ(error, c.error) << c.text;
    }
    std::string error;
    // The answer is stored as text and not resolved, since "*" needs the grid's size, which a
    // single record does not know.
    auto record = LevelSlotUtil::ReadSlotRecord("id: S01-2\nisCriminal: TRUE\nanswer: 0-*", error);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->id, "S01-2");  // the id text stays as written
    EXPECT_EQ(record->index, (GridIndex{1, 2}));
    EXPECT_TRUE(record->isCriminal);
    EXPECT_FALSE(record->isOpened);
    EXPECT_EQ(record->answer, "0-*");
}

// Flattens a result into one string so that a table row can hold either cells or an error. maxRow
// and maxCol are the largest indexes, not counts: 2 and 2 mean a 3 by 3 grid. Cells are joined in
// the order returned, so the rows below check order too.
std::string Cells(const std::string& answer, int32_t maxRow, int32_t maxCol) {
    std::string error;
    auto cells = LevelSlotUtil::GetAnswerCells(answer, maxRow, maxCol, error);
    if (!cells) return "error: " + error;
    std::string out;
    for (auto c : *cells) out += (out.empty() ? "" : " ") + LevelSlotUtil::SlotName(c);
    return out;
}

TEST(SlotRecordTest, AnswerListsResolveToCells) {
    struct Case {
        std::string answer;
        int32_t maxRow, maxCol;
        std::string cells;
    };
    // Pieces are resolved in the order written, rows before columns within a piece, and a cell
    // named twice appears once. N means the neighbors around a cell without the cell itself: N0-0
    // on the 3 by 3 grid gives three cells, N1-1 gives eight. Cells outside the grid are dropped
    // without an error, while a piece without "-" fails the whole list.
    const std::vector<Case> cases = {
        {"N1-1", 2, 2, "S0-0 S0-1 S0-2 S1-0 S1-2 S2-0 S2-1 S2-2"},
        {"0-*", 2, 2, "S0-0 S0-1 S0-2"},
        {"*-2", 2, 2, "S0-2 S1-2 S2-2"},
        {"0..1-0..1, 2-2", 2, 2, "S0-0 S0-1 S1-0 S1-1 S2-2"},
        {"N0-0", 2, 2, "S0-1 S1-0 S1-1"},
        {"S0-0, s0-0", 2, 2, "S0-0"},
        {"R2-C1, n2-2", 2, 2, "S2-1 S1-1 S1-2"},  // letters before the digits are ignored
        {" 1-1 ,, 0-0 ", 2, 2, "S1-1 S0-0"},
        {"N0-0", 0, 0, ""},
        {"0..9-0", 2, 2, "S0-0 S1-0 S2-0"},
        {"2..1-0", 2, 2, ""},                       // a backwards range names nothing
        {"N3-1", 2, 2, "S2-0 S2-1 S2-2"},            // a cell just past the edge still has neighbours inside
        {"N3..9-1", 2, 2, "S2-0 S2-1 S2-2"},         // ...and so does a range that starts there
        {"N5-1", 2, 2, ""},
        {"N2..1-0", 2, 2, ""},                      // a neighbourhood of no cell
        {"x-0, 0-y", 2, 2, ""},                      // no digits: index -1, no slot
        {"1...2-0", 2, 2, "S1-0 S2-0"},
        {"1-2-3", 2, 2, "S1-2"},                     // a third part is ignored
        {"*-*", -1, -1, ""},
        {"N*-*", 1, 1, "S0-1 S1-0 S1-1"},
        {"0-1, 1", 2, 2, "error: answer piece \"1\" has no '-'"},
    };
    for (const auto& c : cases) EXPECT_EQ(Cells(c.answer, c.maxRow, c.maxCol), c.cells) << c.answer;
}

TEST(SlotRecordTest, RangesAreClippedToTheGridBeforeTheyGrow) {
    // Two billion indexes would be 8 GB; the clipped list holds the grid's.
    std::string error;
    // The second argument is the largest valid index, so the range is cut to 0, 1, 2 before any
    // list is built.
    auto rows = LevelSlotUtil::GetRowColIndexes("0..2000000000", 2, error);
    ASSERT_TRUE(rows);
    EXPECT_EQ(*rows, (std::vector<int32_t>{0, 1, 2}));
    auto past = LevelSlotUtil::GetRowColIndexes("7..2000000000", 2, error);
    ASSERT_TRUE(past);
    EXPECT_EQ(*past, (std::vector<int32_t>{7}));  // the first index stays: it places neighbourhoods
    // The largest 32-bit value as both start and end: a loop that steps past the end before
    // comparing would overflow here.
    auto top = LevelSlotUtil::GetRowColIndexes("2147483647..2147483647", 2, error);
    ASSERT_TRUE(top);
    EXPECT_EQ(*top, (std::vector<int32_t>{2147483647}));
    // The first piece gives column 1 of rows 0 to 2. The second asks for neighbors of a row at the
    // 32-bit limit, where adding 1 would overflow; it must contribute no cell.
    EXPECT_EQ(Cells("0..2000000000-1, N2147483647-0", 2, 2), "S0-1 S1-1 S2-1");
}

TEST(SlotRecordTest, BooleansReadInAnyCase) {
    EXPECT_EQ(LevelSlotUtil::ParseBool(" True "), true);
    EXPECT_EQ(LevelSlotUtil::ParseBool("tRUE"), true);
    EXPECT_EQ(LevelSlotUtil::ParseBool("FALSE"), false);
    // Unreadable text gives no value rather than false, so a caller can tell a typo from a real
    // "False" and choose between an error and a default.
    EXPECT_EQ(LevelSlotUtil::ParseBool("yes"), std::nullopt);
    EXPECT_EQ(LevelSlotUtil::ParseBool(""), std::nullopt);
}

TEST(SlotRecordTest, LevelRecordsKeepClueWordsWhole) {
    struct Case {
        std::string text;
        std::vector<std::string> records;
        bool warned;
    };
    // A record starts only at a line that begins with "id:", after spaces and quotes. Its first
    // line is rewritten as "id: " plus the value, while later lines keep their indentation and
    // line breaks. Outer quotes go only as a pair, so the inner quotes of "no" survive. An "id:"
    // with no value produces no record.
    const std::vector<Case> cases = {
        {"id: S0-0\ntext: a\nid: S0-1\ntext: b", {"id: S0-0\ntext: a", "id: S0-1\ntext: b"}, false},
        {"\"id: S0-0\ntext: a\"\n\"id: S0-1\ntext: b\"\n", {"id: S0-0\ntext: a", "id: S0-1\ntext: b"}, false},
        // "said:" holds "id:", and a quoted word holds quotes: both stay in the clue.
        {"id: S0-0\ntext: {S0-1} said: \"I saw it\"\nid: S0-1\ntext: ok",
         {"id: S0-0\ntext: {S0-1} said: \"I saw it\"", "id: S0-1\ntext: ok"},
         false},
        {"\"id: S0-0\ntext: he said \"no\"\"", {"id: S0-0\ntext: he said \"no\""}, false},
        {"  id:S1-1\r\n  isOpened: True\r\n", {"id: S1-1\r\n  isOpened: True"}, false},
        {"header line\nid: S0-0", {"id: S0-0"}, true},
        {"\n \"\n", {}, false},
        {"id:\nid: S0-0", {"id: S0-0"}, false},
        {"no records at all", {}, true},
    };
    for (const auto& c : cases) {
        eng::LogCapture log;
        EXPECT_EQ(LevelSlotUtil::SplitLevelRecords(c.text), c.records) << c.text;
        // The warning is expected once or not at all; leading text made up only of blanks and
        // quotes does not count as ignored content.
        EXPECT_EQ(log.Count("[LevelSlotUtil] text before the first \"id:\" line is ignored") == 1, c.warned) << c.text;
    }
}

TEST(SlotRecordTest, DataStringWritesAndReadsBack) {
    DataString d("ignored", "id: S1-1\nisCriminal: true\ntext: x\nanswer: N1-1, 0-2");
    EXPECT_EQ(d.Id(), "S1-1");
    EXPECT_FALSE(d.IsOpened());
    EXPECT_TRUE(d.IsCriminal());
    ASSERT_TRUE(d.answer);
    EXPECT_EQ(*d.answer, (std::vector<std::string>{"N1-1", "0-2"}));
    // Flags are written in one spelling, so "true" comes back as "True", and a flag that was not
    // set is left out.
    EXPECT_EQ(d.GetString(), "id: S1-1\nisCriminal: True\ntext: x\nanswer: N1-1, 0-2");
    auto map = LevelSlotUtil::ParseSlotDataMap(d.GetString());
    EXPECT_EQ(map, (Map{{"id", "S1-1"}, {"isCriminal", "True"}, {"text", "x"}, {"answer", "N1-1, 0-2"}}));

    DataString full;
    full.id = "S0-0";
    full.isOpened = true;
    full.text = "t";
    full.promptText = "p";
    full.note = "n";
    // Each field line ends with a newline, but the answer, written last, has none; compare the
    // expected text above.
    EXPECT_EQ(full.GetString(), "id: S0-0\nisOpened: True\ntext: t\npromptText: p\nnote: n\n");
    // Items are joined with a comma and a space and split on the same pair. That is why "b,c"
    // stays one item and the empty item in the middle survives the round trip.
    full.answer = std::vector<std::string>{"a", "", "b,c"};
    DataString back("", full.GetString());
    EXPECT_EQ(back.GetString(), full.GetString());
    EXPECT_EQ(*back.answer, *full.answer);

    // Lenient: a bad flag reads false; an empty answer keeps the old list.
    DataString lenient("", "id: S0-0\nisOpened: maybe\nanswer: x-1");
    EXPECT_FALSE(lenient.isOpened);
    lenient.FillData("answer:");
    ASSERT_TRUE(lenient.answer);
    EXPECT_EQ(*lenient.answer, (std::vector<std::string>{"x-1"}));
    // No answer field leaves the optional empty, which differs from a list that holds nothing.
    EXPECT_FALSE(DataString("", "id: S0-0").answer);
    EXPECT_EQ(DataString().GetString(), "");
}

} // namespace
