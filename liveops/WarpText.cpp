/*
 * Bends a text along a curve by drawing it as one small text object per visible character, each
 * lifted and turned to follow the curve. Once Start has run, Update watches for changes and calls
 * Rebuild, which works out the glyph positions from the measured lines; ShowGlyphs then applies
 * them to a reused pool of children. The source text stays in place with zero alpha, so its
 * visible colour lives on in color_.
 */
#include "liveops/WarpText.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextMeasure.h"

void WarpText::Start() {
    if (!_text) _text = eng::Ref<eng::Text>(GetComponent<eng::Text>());
    changed_ = true;
    // Applied once, to the value set before Start: 2 becomes 20. Values written to CurveScale
    // later are used as they are.
    CurveScale *= 10;
    scale_ = CurveScale;
    rememberedScale_ = scale_;
    rememberedCurve_ = VertexCurve;
    if (eng::Text* t = _text.Get()) color_ = t->color();
    started_ = true;
}

float WarpText::Curve(float x) const {
    // Clamped outside 0 to 1, straight between keys.
    return eng::EaseCurve(VertexCurve).Evaluate(std::clamp(x, 0.f, 1.f));
}

void WarpText::Update() {
    if (!started_) return;
    wait_ -= eng::Time::deltaTime();
    if (wait_ > 0) return;
    eng::Text* text = _text.Get();
    if (!text) return;
    if (text->text() != rememberedText_) changed_ = true;
    // Curves with two or more keys are compared by the value of their second key, shorter ones by
    // their number of keys.
    const bool curveSame = VertexCurve.size() > 1 && rememberedCurve_.size() > 1 ?
                               VertexCurve[1].value == rememberedCurve_[1].value :
                               VertexCurve.size() == rememberedCurve_.size();
    if (!changed_ && CurveScale == rememberedScale_ && curveSame) return;
    rememberedScale_ = CurveScale;
    rememberedCurve_ = VertexCurve;
    rememberedText_ = text->text();
    changed_ = false;
    Rebuild();
    // The pause follows a rebuild only; while nothing changes, the check runs every frame.
    wait_ = CheckInterval;
}

void WarpText::Rebuild() {
    ++rebuilds_;
    glyphs_.clear();
    eng::Text* text = _text.Get();
    auto* rt = gameObject().transformAs<eng::RectTransform>();
    if (!text || !rt) return;
    const std::vector<eng::TextLine> lines = text->Lines();
    const eng::TextMeasure& measure = eng::TextMeasure::Current();
    const float size = text->fontSize();
    const eng::Rect box = rt->rect();
    float total = 0;
    for (const auto& line : lines) total += line.height;
    // y grows upwards, and the alignment fraction splits the spare height. For a box of 100, lines
    // totalling 40 and a fraction of 0.5, the first line starts 70 above the bottom.
    float top = box.y + box.height - (box.height - total) * eng::VerticalFractionFromTop(text->alignment());
    struct Placed {
        std::string text;
        float x0, x1, baseline;
    };
    std::vector<Placed> placed;
    for (const auto& line : lines) {
        float x = box.x + (box.width - line.width) * eng::HorizontalFraction(text->alignment());
        // The baseline lies 0.8 of the line height below its top, which matches the 0.2 pivot
        // height in ShowGlyphs; change both together.
        const float baseline = top - line.height * 0.8f;
        for (const auto& run : line.runs) {
            for (const auto& [cp, bytes] : eng::DecodeUtf8(run.text)) {
                (void)bytes;
                const float w = measure.GlyphWidth(cp, size * run.sizeScale, run.bold || text->bold());
                std::string utf8;
                // Re-encode the code point for its own text.
                if (cp < 0x80) {
                    utf8 += static_cast<char>(cp);
                } else if (cp < 0x800) {
                    // Six low bits go into the second byte: U+00E9 becomes C3 A9.
                    utf8 += static_cast<char>(0xC0 | (cp >> 6));
                    utf8 += static_cast<char>(0x80 | (cp & 0x3F));
                } else if (cp < 0x10000) {
                    utf8 += static_cast<char>(0xE0 | (cp >> 12));
                    utf8 += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
                    utf8 += static_cast<char>(0x80 | (cp & 0x3F));
                } else {
                    utf8 += static_cast<char>(0xF0 | (cp >> 18));
                    utf8 += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
                    utf8 += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
                    utf8 += static_cast<char>(0x80 | (cp & 0x3F));
                }
                // Spaces still advance x but need no object of their own.
                if (cp != U' ') placed.push_back({utf8, x, x + w, baseline});
                x += w;
            }
        }
        top -= line.height;
    }
    if (placed.empty()) {
        // Still called with no glyphs, so that the children of the previous string are hidden.
        ShowGlyphs();
        return;
    }
    float minX = placed.front().x0, maxX = placed.front().x1;
    for (const Placed& p : placed) {
        minX = std::min(minX, p.x0);
        maxX = std::max(maxX, p.x1);
    }
    // The floor prevents a division by zero when the glyphs have no width.
    const float span = std::max(maxX - minX, 1e-4f);
    const float scale = CurveScale;
    for (const Placed& p : placed) {
        const eng::Vec2 anchor{(p.x0 + p.x1) / 2, p.baseline};
        // The glyph's middle as a fraction of the text's width: 50 in a text from 0 to 200 gives
        // 0.25. A second point just beyond it gives the curve's slope there.
        const float x0 = (anchor.x - minX) / span;
        const float x1 = x0 + 0.0001f;
        const float y0 = Curve(x0) * scale;
        const float y1 = Curve(x1) * scale;
        eng::Vec2 tangent{x1 * span + minX - anchor.x, y1 - y0};
        const float len = std::sqrt(tangent.x * tangent.x + tangent.y * tangent.y);
        tangent = len <= 0.00001f ? eng::Vec2{0, 0} : eng::Vec2{tangent.x / len, tangent.y / len};
        float angle = std::acos(std::clamp(tangent.x, -1.f, 1.f)) * 57.2957795f;
        // acos yields 0 to 180 only, so the sign of y picks the side: a falling direction of (0.8,
        // -0.6) gives about 36.9 and becomes 323.1. A level one becomes 360, which the next line
        // turns into 0.
        if (tangent.y <= 0) angle = 360 - angle;
        if (angle >= 360) angle -= 360;
        glyphs_.push_back({p.text, {anchor.x, anchor.y + y0}, angle});
    }
    ShowGlyphs();
}

void WarpText::ShowGlyphs() {
    eng::Text* text = _text.Get();
    // Zero alpha is normally this method's own doing from the last pass; only a visible colour is
    // taken as new.
    if (!text) return;
    // The text keeps its string for layout and readers; the glyphs draw it.
    if (text->color().a > 0) color_ = text->color();
    text->SetColor(color_.WithAlpha(0));
    // The pool grows but never shrinks: going from eight glyphs to five keeps three children
    // inactive for later use.
    while (glyphTexts_.size() < glyphs_.size()) {
        auto* go = eng::GameObject::Create<eng::RectTransform>("Glyph" + std::to_string(glyphTexts_.size()), &gameObject());
        auto* g = go->AddComponent<eng::Text>();
        g->SetRaycastTarget(false);
        g->SetAlignment(eng::TextAnchor::LowerCenter);
        g->SetHorizontalOverflow(eng::Text::HorizontalWrap::Overflow);
        glyphTexts_.emplace_back(g);
    }
    const eng::TextMeasure& measure = eng::TextMeasure::Current();
    for (size_t i = 0; i < glyphTexts_.size(); ++i) {
        eng::Text* g = glyphTexts_[i].Get();
        if (!g) continue;
        g->gameObject().SetActive(i < glyphs_.size());
        if (i >= glyphs_.size()) continue;
        const Glyph& glyph = glyphs_[i];
        g->SetText(glyph.text);
        g->SetFont(text->font());
        g->SetFontSize(text->fontSize());
        g->SetBold(text->bold());
        g->SetColor(color_);
        const float h = measure.LineHeight(text->fontSize());
        // Pivot on the baseline's middle: the glyph turns about its own anchor.
        g->gameObject().transformAs<eng::RectTransform>()->Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.2f},
                                                              glyph.position, {text->fontSize() * 1.4f, h});
        g->gameObject().transform().SetLocalEulerAngles({0, 0, glyph.angle});
    }
}
