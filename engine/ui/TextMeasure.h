#pragma once
// Measures and wraps interface text. The renderer installs a measure backed
// by its fonts; until then glyph widths are estimated (a CJK glyph is as wide
// as the font size, any other about 0.55 of it; lines are 1.2 font sizes
// tall), so the model and its tests need no fonts.
//
// Wrapping: a line feed always breaks. A line may break after a space (the
// spaces at the break are dropped) and before or after a CJK character, but
// never before closing punctuation (，。！？、）」 and the like) or after
// opening punctuation. A word wider than the line breaks where it overflows
// (closing punctuation that cannot move down hangs past the edge instead);
// every line holds at least one glyph. Latin words break only when one is
// wider than the line. A paragraph's last line never holds one CJK glyph
// alone (closing punctuation aside): the line above gives up its last glyph
// when it keeps two and the pair still fits.
#include <memory>
#include <vector>

#include "engine/ui/RichText.h"

namespace eng {

struct TextLine {
    std::vector<TextRun> runs;
    float width = 0;   // trailing spaces are left out of the runs and the width
    float height = 0;
};

class TextMeasure {
public:
    virtual ~TextMeasure() = default;
    // The advance of one glyph at `size` pixels.
    virtual float GlyphWidth(char32_t codepoint, float size, bool bold) const;
    virtual float LineHeight(float size) const { return size * 1.2f; }

    // No wrapping when `wrapWidth` <= 0.
    std::vector<TextLine> Layout(const std::vector<TextRun>& runs, float fontSize, float wrapWidth) const;
    // Widest line by the sum of line heights.
    Vec2 Measure(const std::vector<TextRun>& runs, float fontSize, float wrapWidth) const;

    static const TextMeasure& Current();
    // nullptr brings back the estimate.
    static void Install(std::shared_ptr<const TextMeasure> measure);

    static bool IsCjk(char32_t c);
    static bool IsClosingPunctuation(char32_t c);
    static bool IsOpeningPunctuation(char32_t c);
};

// UTF-8 to code points; a malformed byte reads as U+FFFD.
std::vector<std::pair<char32_t, size_t>> DecodeUtf8(std::string_view s);  // code point, byte length

} // namespace eng
