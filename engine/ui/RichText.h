#pragma once
// The rich-text subset of interface texts: <color=#RRGGBB> (or #RRGGBBAA, or
// a common colour name), <size=N%>, <b>, <u> and <s>, nested and closed by
// </color>, </size>, </b>, </u>, </s>. Anything else, including an unknown
// tag, an unclosed '<' or a closing tag with nothing open, stays literal.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace eng {

struct TextRun {
    std::string text;
    Color color;
    float sizeScale = 1;
    bool bold = false;
    bool underline = false;
    bool strikethrough = false;

    bool SameStyle(const TextRun& o) const {
        return color == o.color && sizeScale == o.sizeScale && bold == o.bold && underline == o.underline &&
               strikethrough == o.strikethrough;
    }
    bool operator==(const TextRun& o) const { return text == o.text && SameStyle(o); }
};

// Runs in order; neighbours of the same style are merged and empty runs dropped.
std::vector<TextRun> ParseRichText(std::string_view source, Color baseColor);
// The text without its tags.
std::string StripRichText(std::string_view source);

} // namespace eng
