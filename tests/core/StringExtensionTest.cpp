/*
 * Drives the text helpers with tables of inputs and expected results: clue variables, numbers,
 * substrings, code points, JSON and escapes. Most rows are edge cases, since the helpers answer
 * bad input with a fallback value and not an exception. The fallback differs by helper: -1, 0, an
 * empty result or the input unchanged.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/StringExtension.h"
#include "engine/core/Log.h"

namespace {

using SE = StringExtension;

TEST(StringExtensionTest, ClueVariables) {
    struct Case {
        std::string text;
        std::vector<std::string> vars;
        std::string removed;
    };
    // Variables are listed once, in order of first appearance, but every occurrence is removed. In
    // the first row both copies of {S1-1} go, which leaves the two spaces after "sees".
    const std::vector<Case> cases = {
        {"{S1-1} sees {S1-1} and {S2-0:job}", {"{S1-1}", "{S2-0:job}"}, " sees  and "},
        {"a {x} b {y}", {"{x}", "{y}"}, "a  b "},
        {"", {}, ""},
        {"no vars", {}, "no vars"},
        {"{} empty", {}, " empty"},          // nothing inside is no variable, but is still removed
        {"{{SLOT}}", {"{{SLOT}"}, "}"},      // from a brace to the next closing one
        {"open {never", {}, "open {never"},
        {"}{a}", {"{a}"}, "}"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SE::ExtractUniqueVarWords(c.text), c.vars) << c.text;
        EXPECT_EQ(SE::RemoveVarWords(c.text), c.removed) << c.text;
    }
}

TEST(StringExtensionTest, Numbers) {
    struct Case {
        std::string text;
        int extracted, parsed;
    };
    // Extraction takes the first run of digits and ignores a sign, so " -17 " gives 17. Parsing
    // wants the whole text to be a number, apart from outer spaces, and gives 0 otherwise. The
    // lowest int parses, but its digits alone, 2147483648, are too big to extract and give -1.
    const std::vector<Case> cases = {
        {"Level_12_b3", 12, 0},
        {"no digits", -1, 0},
        {"", -1, 0},
        {"42", 42, 42},
        {" -17 ", 17, -17},
        {"+8", 8, 8},
        {"x2147483647", 2147483647, 0},
        {"x2147483648", -1, 0},  // too big for 32 bits
        {"2147483648", -1, 0},
        {"-2147483648", -1, INT32_MIN},
        {"007", 7, 7},
        {"12abc", 12, 0},
        {"+-3", 3, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SE::ExtractNumber(c.text), c.extracted) << c.text;
        EXPECT_EQ(SE::ParseInt(c.text), c.parsed) << c.text;
    }
}

TEST(StringExtensionTest, Substrings) {
    EXPECT_EQ(SE::GetSubstringAfterLastChar("a/b/c", '/'), "c");
    // Without the separator the whole text comes back, while a separator at the very end gives an
    // empty string.
    EXPECT_EQ(SE::GetSubstringAfterLastChar("abc", '/'), "abc");
    EXPECT_EQ(SE::GetSubstringAfterLastChar("abc/", '/'), "");
    EXPECT_EQ(SE::GetSubstringAfterLastChar("", '/'), "");

    struct Case {
        std::string text, open, close, between;
    };
    // An empty result can mean empty content, as in "[]", or a missing or misplaced delimiter; the
    // caller cannot tell these apart.
    const std::vector<Case> cases = {
        {"key[value]rest", "[", "]", "value"},
        {"<<a>>", "<<", ">>", "a"},
        {"[]", "[", "]", ""},
        {"no open]", "[", "]", ""},
        {"[no close", "[", "]", ""},
        {"]before[", "[", "]", ""},  // the first close comes before the first open
        {"(a)(b)", "(", ")", "a"},
    };
    for (const auto& c : cases) EXPECT_EQ(SE::GetSubstringBetween(c.text, c.open, c.close), c.between) << c.text;
}

TEST(StringExtensionTest, UnicodeFromHex) {
    struct Case {
        std::string hex, text;
    };
    // Valid hex in either case becomes UTF-8, so e9 gives two bytes and 1F600 four. Anything that
    // is not a valid code point is returned as it came.
    const std::vector<Case> cases = {
        {"41", "A"},
        {"1F600", "\xF0\x9F\x98\x80"},
        {"e9", "\xC3\xA9"},
        {"110000", "110000"},  // past the last code point
        {"D800", "D800"},      // a lone surrogate
        {"zz", "zz"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(SE::GetUnicodeString(c.hex), c.text) << c.hex;
}

TEST(StringExtensionTest, JsonTexts) {
    eng::LogCapture log;
    EXPECT_EQ(SE::ToJSONObject(R"({"level":3})")["level"], 3);
    EXPECT_EQ(SE::ToJSONArray("[1,2]").size(), 2u);
    struct Case {
        std::string text;
    };
    // The last two rows are valid JSON of the wrong kind. They too must yield an empty object, so
    // callers can look up keys without checking the type.
    for (const auto& c : std::vector<Case>{{""}, {"{broken"}, {"[1]"}, {"7"}}) {
        eng::Json j = SE::ToJSONObject(c.text);
        EXPECT_TRUE(j.is_object() && j.empty()) << c.text;
    }
    for (const auto& c : std::vector<Case>{{""}, {"[broken"}, {"{}"}}) {
        eng::Json j = SE::ToJSONArray(c.text);
        EXPECT_TRUE(j.is_array() && j.empty()) << c.text;
    }
}

TEST(StringExtensionTest, Unescape) {
    struct Case {
        std::string in, out;
        bool warns;
    };
    // The doubled backslashes are C++ quoting: "a\\nb" reaches the helper as four characters.
    // Octal 101 is 65, the letter A, and \cA keeps the low five bits of A, which is 1.
    const std::vector<Case> cases = {
        {"plain", "plain", false},
        {"a\\nb", "a\nb", false},
        {"\\t\\r\\\\", "\t\r\\", false},
        {"\\u0041\\x42", "AB", false},
        {"\\u00e9", "\xC3\xA9", false},
        {"\\101", "A", false},          // octal
        {"\\cA", "\x01", false},
        {"\\{x\\}", "{x}", false},      // a backslash before punctuation quotes it
        {"line\\qnext\\n", "line\\qnext\n", true},  // unknown letter kept, the rest still converted
        {"end\\", "end\\", true},
        {"\\u12", "\\u12", true},
    };
    for (const auto& c : cases) {
        // A capture for each row counts only that row's warnings, so rows without a bad escape are
        // also shown to stay silent.
        eng::LogCapture log;
        EXPECT_EQ(SE::Unescape(c.in), c.out) << c.in;
        EXPECT_EQ(log.Count("[StringExtension] unknown escape") > 0, c.warns) << c.in;
    }
}

} // namespace
