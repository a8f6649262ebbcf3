#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/RichText.h"
#include "engine/ui/TextMeasure.h"

using namespace eng;

namespace {

const Color kBase{0.2f, 0.3f, 0.4f, 1};
const Color kRed = Color::Hex(0xFF0000);

TextRun MakeRun(std::string text, Color color = kBase, float scale = 1, bool bold = false, bool underline = false,
            bool strike = false) {
    return TextRun{std::move(text), color, scale, bold, underline, strike};
}

std::string Describe(const std::vector<TextRun>& runs) {
    std::string s;
    for (auto& r : runs)
        s += "[" + r.text + " c=" + std::to_string(r.color.r) + "," + std::to_string(r.color.g) + "," +
             std::to_string(r.color.b) + "," + std::to_string(r.color.a) + " s=" + std::to_string(r.sizeScale) +
             (r.bold ? " b" : "") + (r.underline ? " u" : "") + (r.strikethrough ? " s" : "") + "]";
    return s;
}

TEST(RichText, ParsesTheSupportedTagsIntoRuns) {
    struct Case {
        const char* source;
        std::vector<TextRun> runs;
    };
    const std::vector<Case> cases = {
        {"plain", {MakeRun("plain")}},
        {"", {}},
        {"a<color=#FF0000>b</color>c", {MakeRun("a"), MakeRun("b", kRed), MakeRun("c")}},
        {"<color=#00ff0080>g</color>", {MakeRun("g", Color::Hex(0x00FF0080, true))}},
        {"<color=yellow>左上角</color>", {MakeRun("左上角", Color::Hex(0xFFFF00))}},
        {"<color=\"#FF0000\">q</color>", {MakeRun("q", kRed)}},
        {"<b>x<u>y</u></b>z", {MakeRun("x", kBase, 1, true), MakeRun("y", kBase, 1, true, true), MakeRun("z")}},
        {"<size=50%>s</size>", {MakeRun("s", kBase, 0.5f)}},
        {"<size=50%><size=50%>t</size></size>", {MakeRun("t", kBase, 0.25f)}},
        {"<s>gone</s>", {MakeRun("gone", kBase, 1, false, false, true)}},
        {"<color=#FF0000><u>{0}</u></color> levels", {MakeRun("{0}", kRed, 1, false, true), MakeRun(" levels")}},
        {"<b>unclosed", {MakeRun("unclosed", kBase, 1, true)}},
        {"<b></b>", {}},
        {"<B>caps</B>", {MakeRun("caps", kBase, 1, true)}},
        // Not ours: kept as written.
        {"a < b", {MakeRun("a < b")}},
        {"<i>x</i>", {MakeRun("<i>x</i>")}},
        {"x</b>", {MakeRun("x</b>")}},
        {"<color=#XYZ>q</color>", {MakeRun("<color=#XYZ>q</color>")}},
        {"<size=12>n</size>", {MakeRun("<size=12>n</size>")}},
        {"<size=-5%>n", {MakeRun("<size=-5%>n")}},
        {"<b", {MakeRun("<b")}},
        {"<<b>x</b>", {MakeRun("<"), MakeRun("x", kBase, 1, true)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        auto runs = ParseRichText(c.source, kBase);
        EXPECT_EQ(runs, c.runs) << Describe(runs);
    }
    EXPECT_EQ(StripRichText("a<color=#FF0000>b</color><i>c</i>"), "ab<i>c</i>");
}

std::vector<std::string> LineTexts(const std::vector<TextLine>& lines) {
    std::vector<std::string> out;
    for (auto& l : lines) {
        std::string s;
        for (auto& r : l.runs) s += r.text;
        out.push_back(s);
    }
    return out;
}

TEST(TextMeasureTest, WrapsAtSpacesAroundCjkAndInsideLongWords) {
    // At size 10 a Latin glyph is 5.5 wide and a CJK glyph 10.
    struct Case {
        const char* text;
        float wrap;
        std::vector<std::string> lines;
    };
    const std::vector<Case> cases = {
        {"hello world", 40, {"hello", "world"}},
        {"abc def ghi", 40, {"abc def", "ghi"}},
        {"abc    def", 30, {"abc", "def"}},
        {"abcdefghij", 20, {"abc", "def", "ghi", "j"}},
        {"一二三四五", 25, {"一二", "三四", "五"}},
        // Closing punctuation never starts a line: it takes its neighbour along, or hangs.
        {"你好，世界", 20, {"你", "好，", "世界"}},
        {"（你）好", 20, {"（你）", "好"}},
        {"ab一二三", 25, {"ab一", "二三"}},
        {"a\nb", 100, {"a", "b"}},
        {"a\n", 100, {"a", ""}},
        {"hello world", 0, {"hello world"}},
        {"", 10, {""}},
    };
    TextMeasure measure;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(LineTexts(measure.Layout({MakeRun(c.text)}, 10, c.wrap)), c.lines);
    }
}

TEST(TextMeasureTest, LastLineNeverHoldsOneCjkGlyphAlone) {
    // The line above gives up its last glyph to a lone one, closing
    // punctuation not counted, when it keeps two and the pair fits.
    struct Case {
        const char* text;
        float wrap;
        std::vector<std::string> lines;
    };
    const std::vector<Case> cases = {
        {"我身边没有罪犯。", 60, {"我身边没有", "罪犯。"}},
        {"一二三四，", 35, {"一二", "三四，"}},
        {"ab一二", 25, {"ab", "一二"}},
        // Each paragraph's last line.
        {"一二三四\n五六七八", 30, {"一二", "三四", "五六", "七八"}},
        // A line feed is the writer's own break.
        {"一二三四五六\n七", 60, {"一二三四五六", "七"}},
        // The line above would be left with one glyph.
        {"一二三四五", 25, {"一二", "三四", "五"}},
        {"一二三", 20, {"一二", "三"}},
        // The pair with its punctuation would not fit the line.
        {"一二三四，，，", 35, {"一二三", "四，，，"}},
        // Latin words are not CJK glyphs: a short last word stays.
        {"abc def g", 40, {"abc def", "g"}},
    };
    TextMeasure measure;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(LineTexts(measure.Layout({MakeRun(c.text)}, 10, c.wrap)), c.lines);
    }
}

TEST(TextMeasureTest, MeasuresRunsWithTheirSizes) {
    TextMeasure measure;
    Vec2 size = measure.Measure({MakeRun("ab"), MakeRun("cd", kRed, 2)}, 10, 0);
    EXPECT_NEAR(size.x, 2 * 5.5f + 2 * 11, 1e-4f);
    EXPECT_NEAR(size.y, 24, 1e-4f);
    // Trailing spaces at a wrap are not counted.
    auto lines = measure.Layout({MakeRun("ab cd")}, 10, 20);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NEAR(lines[0].width, 11, 1e-4f);
    EXPECT_NEAR(measure.Measure({MakeRun("ab cd")}, 10, 20).y, 24, 1e-4f);
    // Styles survive a wrap inside a run and across runs.
    lines = measure.Layout(ParseRichText("ab <color=#FF0000>cd ef</color>", kBase), 10, 20);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[1].runs, std::vector<TextRun>{MakeRun("cd", kRed)});
    // Malformed UTF-8 measures as replacement glyphs, without reading past the end.
    EXPECT_NEAR(measure.Measure({MakeRun("a\xE4\xB8")}, 10, 0).x, 3 * 5.5f, 1e-4f);
}

} // namespace
