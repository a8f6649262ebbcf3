/*
 * Breaks styled runs into lines and measures them. Layout flattens the runs into glyphs, divides
 * those into index ranges, adjusts a paragraph's ending if it leaves a lone CJK glyph, and only
 * then builds the output lines. Working on ranges lets that adjustment move a boundary without
 * rebuilding text. Measure sums up the same lines, so measured and drawn text agree, and all
 * widths and heights come from the virtual methods of the installed measure.
 */
#include "engine/ui/TextMeasure.h"

#include <algorithm>

namespace eng {

// The returned lengths add up to the size of the input, even for malformed bytes; Layout relies on
// this to slice the original text.
std::vector<std::pair<char32_t, size_t>> DecodeUtf8(std::string_view s) {
    std::vector<std::pair<char32_t, size_t>> out;
    size_t i = 0;
    while (i < s.size()) {
        auto b = static_cast<unsigned char>(s[i]);
        // The lead byte's high bits give the sequence length. A stray continuation byte matches
        // none of them and gets 0, which marks it malformed.
        size_t len = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
        char32_t cp = len == 1 ? b : len == 2 ? (b & 0x1f) : len == 3 ? (b & 0x0f) : (b & 0x07);
        bool ok = len > 0 && i + len <= s.size();
        for (size_t k = 1; ok && k < len; ++k) {
            auto c = static_cast<unsigned char>(s[i + k]);
            if ((c >> 6) != 2) ok = false;
            // Each continuation byte adds six bits: C3 A9 starts as 3 and becomes (3 << 6) | 0x29
            // = 0xE9.
            cp = (cp << 6) | (c & 0x3f);
        }
        if (!ok) {
            // Only one byte is consumed, so a valid character right after a broken sequence is
            // still decoded.
            out.push_back({0xFFFD, 1});
            ++i;
            continue;
        }
        out.push_back({cp, len});
        i += len;
    }
    return out;
}

bool TextMeasure::IsCjk(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x2FA1F);
}

bool TextMeasure::IsClosingPunctuation(char32_t c) {
    static const char32_t kSet[] = {U'，', U'。', U'！', U'？', U'、', U'；', U'：', U'）', U'」', U'』', U'】',
                                    U'》', U'〉', U'…', U'～', U'·', U',', U'.', U'!', U'?', U';', U':', U')',
                                    U']', U'}', U'%', U'~'};
    return std::find(std::begin(kSet), std::end(kSet), c) != std::end(kSet);
}

bool TextMeasure::IsOpeningPunctuation(char32_t c) {
    static const char32_t kSet[] = {U'（', U'「', U'『', U'【', U'《', U'〈', U'(', U'[', U'{'};
    return std::find(std::begin(kSet), std::end(kSet), c) != std::end(kSet);
}

float TextMeasure::GlyphWidth(char32_t c, float size, bool /*bold*/) const {
    // Line breaks take part in layout as glyphs but must add no width.
    if (c == '\n' || c == '\r') return 0;
    return IsCjk(c) ? size : size * 0.55f;
}

namespace {
struct Glyph {
    char32_t cp;
    size_t run;
    // A view into the run's text, so the runs passed to Layout must outlive the glyphs.
    std::string_view bytes;
    float width;
    float lineHeight;
};

// U+3000 also passes IsCjk, so it is estimated at full width yet still dropped at line ends.
bool IsSpace(char32_t c) { return c == ' ' || c == '\t' || c == 0x3000; }
} // namespace

std::vector<TextLine> TextMeasure::Layout(const std::vector<TextRun>& runs, float fontSize, float wrapWidth) const {
    std::vector<Glyph> glyphs;
    for (size_t r = 0; r < runs.size(); ++r) {
        std::string_view text = runs[r].text;
        float size = fontSize * runs[r].sizeScale;
        size_t at = 0;
        for (auto [cp, len] : DecodeUtf8(text)) {
            glyphs.push_back({cp, r, text.substr(at, len), GlyphWidth(cp, size, runs[r].bold), LineHeight(size)});
            at += len;
        }
    }
    // Whether a line may end after glyph i (and the next start at i + 1).
    auto breakAfter = [&](size_t i) {
        if (i + 1 >= glyphs.size()) return true;
        char32_t a = glyphs[i].cp, b = glyphs[i + 1].cp;
        // Tested before the rule below, so punctuation overrides the breaks that spaces and CJK
        // glyphs would allow.
        if (IsClosingPunctuation(b) || IsOpeningPunctuation(a)) return false;
        return IsSpace(a) || IsCjk(a) || IsCjk(b);
    };

    std::vector<TextLine> lines;
    float emptyHeight = LineHeight(fontSize * (runs.empty() ? 1.f : runs.front().sizeScale));
    auto emit = [&](size_t begin, size_t end) {
        TextLine line;
        size_t last = end;
        while (last > begin && IsSpace(glyphs[last - 1].cp)) --last;
        for (size_t i = begin; i < end; ++i) {
            const Glyph& g = glyphs[i];
            line.height = std::max(line.height, g.lineHeight);
            if (i >= last) continue;  // trailing spaces are neither drawn nor measured
            line.width += g.width;
            // A non-empty line.runs means an earlier glyph of this line was added, so i - 1 is a
            // valid index. Neighbours from the same run are joined into one piece.
            if (!line.runs.empty() && glyphs[i - 1].run == g.run) {
                line.runs.back().text += g.bytes;
            } else {
                TextRun piece = runs[g.run];
                piece.text = std::string(g.bytes);
                line.runs.push_back(std::move(piece));
            }
        }
        // A blank line has no glyph of its own to set its height. It takes that of the glyph
        // before it, usually the line feed, or that of the first run at the very start.
        if (line.height == 0) line.height = begin > 0 ? glyphs[begin - 1].lineHeight : emptyHeight;
        lines.push_back(std::move(line));
    };

    // The lines as glyph ranges first; `wrap` marks a line that ends where
    // the text wrapped (not at a line feed or the end).
    struct Range {
        size_t begin, end;
        bool wrap;
    };
    std::vector<Range> ranges;
    size_t start = 0;
    float width = 0;
    bool wrapped = false;  // the line began at a wrap, so leading spaces go
    // The last glyph on the current line after which a break is allowed; SIZE_MAX means there is
    // none yet.
    size_t lastBreak = SIZE_MAX;
    for (size_t i = 0; i < glyphs.size(); ++i) {
        const Glyph& g = glyphs[i];
        if (g.cp == '\n') {
            ranges.push_back({start, i, false});
            start = i + 1;
            width = 0;
            wrapped = false;
            lastBreak = SIZE_MAX;
            continue;
        }
        if (wrapped && i == start && IsSpace(g.cp)) {
            start = i + 1;
            continue;
        }
        bool hangs = lastBreak == SIZE_MAX && IsClosingPunctuation(g.cp);
        // i > start keeps at least one glyph on a line, so a very narrow width cannot stall the
        // loop. Spaces may pass the edge because trailing ones are not measured, and the small
        // tolerance absorbs rounding.
        if (wrapWidth > 0 && i > start && !IsSpace(g.cp) && !hangs && width + g.width > wrapWidth + 1e-3f) {
            // At size 10 and width 20, "ab cd" reaches 16.5 after the space; c would make 22, so
            // the cut falls after the space and c starts the next line. With no break available
            // the cut falls before glyph i.
            size_t cut = lastBreak != SIZE_MAX ? lastBreak + 1 : i;
            ranges.push_back({start, cut, true});
            start = cut;
            while (start < i && IsSpace(glyphs[start].cp)) ++start;
            width = 0;
            // Glyphs between the cut and i move down to the new line, so its width and last break
            // are worked out again from them.
            for (size_t k = start; k < i; ++k) width += glyphs[k].width;
            wrapped = true;
            lastBreak = SIZE_MAX;
            for (size_t k = start; k < i; ++k)
                if (breakAfter(k)) lastBreak = k;
        }
        width += g.width;
        if (breakAfter(i)) lastBreak = i;
    }
    // Text ending in a line feed gets a final empty line, and empty text gets one line. The
    // ranges.empty() test comes first, so back() is not called without glyphs.
    if (start < glyphs.size() || ranges.empty() || glyphs.back().cp == '\n') ranges.push_back({start, glyphs.size(), false});

    // A paragraph's last line holding one lone CJK glyph (closing
    // punctuation aside) takes the glyph before it along, when the line
    // above keeps two and the pair still fits: "罪 / 犯。" reads as a word.
    auto firstAfterSpaces = [&](size_t i, size_t end) {
        while (i < end && IsSpace(glyphs[i].cp)) ++i;
        return i;
    };
    auto spanWidth = [&](size_t begin, size_t end) {
        while (end > begin && IsSpace(glyphs[end - 1].cp)) --end;
        float w = 0;
        for (size_t k = begin; k < end; ++k) w += glyphs[k].width;
        return w;
    };
    for (size_t r = 1; wrapWidth > 0 && r < ranges.size(); ++r) {
        Range& above = ranges[r - 1];
        Range& last = ranges[r];
        // Only a line reached by wrapping and ending its paragraph qualifies; a single glyph after
        // a line feed stays alone.
        if (!above.wrap || last.wrap) continue;
        size_t lone = SIZE_MAX;
        int count = 0;
        for (size_t k = last.begin; k < last.end; ++k) {
            char32_t c = glyphs[k].cp;
            if (IsSpace(c) || IsClosingPunctuation(c)) continue;
            lone = k;
            ++count;
        }
        if (count != 1 || !IsCjk(glyphs[lone].cp)) continue;
        // The latest break in the line above that leaves it two glyphs.
        for (size_t k = above.end - 1; k-- > above.begin;) {
            // A break with nothing but spaces after it would move no glyph down, so the search
            // goes further back.
            size_t begin = firstAfterSpaces(k + 1, last.end);
            if (!breakAfter(k) || begin >= last.begin) continue;
            size_t kept = 0;
            for (size_t j = above.begin; j <= k; ++j) kept += IsSpace(glyphs[j].cp) ? 0 : 1;
            if (kept < 2) break;
            // Four CJK glyphs of width 10 in a width of 30 first split 3 and 1. The break after
            // the second keeps two above and the pair needs 20, so they become 2 and 2. Three
            // glyphs in a width of 20 stay 2 and 1.
            if (spanWidth(begin, last.end) <= wrapWidth + 1e-3f) {
                above.end = k + 1;
                last.begin = begin;
            }
            break;
        }
    }
    for (const Range& range : ranges) emit(range.begin, range.end);
    return lines;
}

Vec2 TextMeasure::Measure(const std::vector<TextRun>& runs, float fontSize, float wrapWidth) const {
    // Layout would return one line with a height even here, but text without runs should take no
    // space.
    if (runs.empty()) return {0, 0};
    Vec2 size;
    for (auto& line : Layout(runs, fontSize, wrapWidth)) {
        size.x = std::max(size.x, line.width);
        size.y += line.height;
    }
    return size;
}

namespace {
std::shared_ptr<const TextMeasure>& Slot() {
    static std::shared_ptr<const TextMeasure> m = std::make_shared<TextMeasure>();
    return m;
}
} // namespace

// The reference may dangle after the next Install, so fetch it anew instead of keeping it.
const TextMeasure& TextMeasure::Current() { return *Slot(); }
void TextMeasure::Install(std::shared_ptr<const TextMeasure> measure) {
    Slot() = measure ? std::move(measure) : std::make_shared<TextMeasure>();
}

} // namespace eng
