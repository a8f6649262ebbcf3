/*
 * Rounds the requested size to whole pixels and asks the font library, falling back to the base
 * class estimate when there is no font.
 */
#include "engine/render/FontMeasure.h"

namespace eng {

float FontMeasure::GlyphWidth(char32_t c, float size, bool bold) const {
    // Line breaks are left to the base class, not looked up as glyphs.
    if (c == '\n' || c == '\r' || !fonts_->available()) return TextMeasure::GlyphWidth(c, size, bold);
    float adv = fonts_->Advance(c, FontLibrary::PixelSize(size), bold);
    return adv < 0 ? TextMeasure::GlyphWidth(c, size, bold) : adv;
}

float FontMeasure::LineHeight(float size) const {
    if (!fonts_->available()) return TextMeasure::LineHeight(size);
    return fonts_->LineSkip(FontLibrary::PixelSize(size));
}

} // namespace eng
