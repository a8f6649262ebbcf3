#pragma once
// Text measured with the real font, so the interface model lays out exactly
// what the renderer draws. Without a font it keeps the built-in estimate.
#include <memory>

#include "engine/render/FontLibrary.h"
#include "engine/ui/TextMeasure.h"

namespace eng {

class FontMeasure : public TextMeasure {
public:
    explicit FontMeasure(std::shared_ptr<FontLibrary> fonts) : fonts_(std::move(fonts)) {}
    float GlyphWidth(char32_t codepoint, float size, bool bold) const override;
    float LineHeight(float size) const override;
    FontLibrary& Fonts() const { return *fonts_; }

private:
    std::shared_ptr<FontLibrary> fonts_;
};

} // namespace eng
