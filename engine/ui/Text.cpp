/*
 * Turns the string and its style into runs, which the current TextMeasure lays out for drawing and
 * for the preferred sizes. Nothing is cached here, so each query parses and measures again.
 */
#include "engine/ui/Text.h"

#include <cmath>

namespace eng {

void Text::SetText(std::string s) {
    if (s == text_) return;
    text_ = std::move(s);
    SetLayoutDirty();
}

void Text::SetFontSize(float s) {
    s = std::isfinite(s) && s > 0 ? s : 1.f;
    if (s == fontSize_) return;
    fontSize_ = s;
    SetLayoutDirty();
}

std::vector<TextRun> Text::Runs() const {
    std::vector<TextRun> runs;
    if (richText_) {
        runs = ParseRichText(text_, color());
    } else if (!text_.empty()) {
        TextRun r;
        r.text = text_;
        r.color = color();
        runs.push_back(std::move(r));
    }
    for (auto& r : runs) {
        // The whole-text flags only add to a run's own style; they cannot switch a tag's effect
        // off.
        r.strikethrough = r.strikethrough || strikethrough_;
        r.bold = r.bold || bold_;
    }
    return runs;
}

float Text::WrapWidth() const {
    // Layout takes 0 as no wrapping, so an empty rectangle passes a tiny width and still wraps.
    return horizontalOverflow_ == HorizontalWrap::Wrap ? std::max(rectTransform().rect().width, 1e-3f) : 0.f;
}

std::vector<TextLine> Text::Lines() const { return TextMeasure::Current().Layout(Runs(), fontSize_, WrapWidth()); }

float Text::preferredWidth() const { return TextMeasure::Current().Measure(Runs(), fontSize_, 0).x; }

float Text::preferredHeight() const { return TextMeasure::Current().Measure(Runs(), fontSize_, WrapWidth()).y; }

} // namespace eng
