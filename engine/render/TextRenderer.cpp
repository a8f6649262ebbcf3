#include "engine/render/TextRenderer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstring>

#include "engine/render/Renderer.h"

namespace eng {
namespace {

bool IsBlank(char32_t c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == 0x3000; }

} // namespace

TextRenderer::TextRenderer(Renderer& renderer)
    : renderer_(renderer), fonts_(std::make_shared<FontLibrary>()), measure_(std::make_shared<FontMeasure>(fonts_)) {}

TextRenderer::~TextRenderer() = default;

const TextRenderer::Glyph& TextRenderer::GetGlyph(char32_t c, int pixelSize, bool bold) {
    auto key = std::make_tuple(pixelSize, bold, c);
    if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;
    if (glyphs_.size() >= kMaxGlyphs) glyphs_.clear();
    Glyph g;
    if (TTF_Font* font = fonts_->Font(pixelSize, bold)) {
        // The rendered box starts left of the pen when the glyph overhangs it.
        g.offsetX = static_cast<float>(std::min(0, fonts_->Metrics(c, pixelSize, bold).minX));
        if (SDL_Surface* s = TTF_RenderGlyph32_Blended(font, static_cast<Uint32>(c), SDL_Color{255, 255, 255, 255})) {
            if (SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0)) {
                PixelImage img(rgba->w, rgba->h);
                SDL_LockSurface(rgba);
                for (int y = 0; y < rgba->h; ++y)
                    std::memcpy(img.data() + static_cast<size_t>(y) * img.pitch(),
                                static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch,
                                img.pitch());
                SDL_UnlockSurface(rgba);
                SDL_FreeSurface(rgba);
                g.texture = renderer_.CreateTexture(img);
            }
            SDL_FreeSurface(s);
        }
    }
    return glyphs_.emplace(key, std::move(g)).first->second;
}

void TextRenderer::Draw(const std::vector<TextRun>& runs, Rect rect, float fontSize, TextAnchor alignment, bool wrap,
                        const Affine& transform, float alpha) {
    if (runs.empty() || !fonts_->available() || !(alpha > 0)) return;
    std::vector<TextLine> lines = measure_->Layout(runs, fontSize, wrap ? rect.width : 0);
    float total = 0;
    for (const TextLine& l : lines) total += l.height;
    float y = rect.y + (rect.height - total) * VerticalFractionFromTop(alignment);
    for (const TextLine& line : lines) {
        float ascent = 0;
        for (const TextRun& r : line.runs)
            ascent = std::max(ascent, fonts_->Ascent(FontLibrary::PixelSize(fontSize * r.sizeScale)));
        float baseline = y + ascent;
        float pen = rect.x + (rect.width - line.width) * HorizontalFraction(alignment);
        for (const TextRun& r : line.runs) {
            int px = FontLibrary::PixelSize(fontSize * r.sizeScale);
            float runAscent = fonts_->Ascent(px);
            Color color = r.color.WithAlpha(r.color.a * alpha);
            float runStart = pen;
            for (auto [cp, len] : DecodeUtf8(r.text)) {
                float adv = measure_->GlyphWidth(cp, static_cast<float>(px), r.bold);
                if (!IsBlank(cp)) {
                    const Glyph& g = GetGlyph(cp, px, r.bold);
                    if (g.texture) {
                        SpriteDraw s;
                        s.texture = g.texture.get();
                        s.rect = {pen + g.offsetX, baseline - runAscent, static_cast<float>(g.texture->width()),
                                  static_cast<float>(g.texture->height())};
                        s.transform = transform;
                        s.color = color;
                        renderer_.Draw(s);
                    }
                }
                pen += adv;
            }
            float thickness = std::max(1.f, std::round(px / 14.f));
            if (r.underline && pen > runStart)
                renderer_.FillRect({runStart, baseline + std::max(1.f, px * 0.08f), pen - runStart, thickness}, color,
                                   transform);
            if (r.strikethrough && pen > runStart)
                renderer_.FillRect({runStart, baseline - runAscent * 0.33f - thickness / 2, pen - runStart, thickness},
                                   color, transform);
        }
        y += line.height;
    }
}

} // namespace eng
