#pragma once
// A text bent along a curve: each glyph is lifted by the curve's value at its
// place across the text and turned with the curve's slope there. The glyphs
// are drawn by small texts of their own under the text, which hides its own
// drawing; they are laid out again only when the text, the scale or the
// curve's second key changed, checked every 0.025 s.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Text.h"

class WarpText : public eng::Component {
public:
    static constexpr float CheckInterval = 0.025f;

    eng::Ref<eng::Text> _text;
    std::vector<eng::EaseCurve::Key> VertexCurve{{0, 0}, {0.25f, 2}, {0.5f, 0}, {0.75f, 2}, {1, 0}};
    float CurveScale = 1;

    // Marks the text changed (a new string is noticed without it).
    void SetChanged() { changed_ = true; }
    // How often the glyphs were laid out (tests).
    int Rebuilds() const { return rebuilds_; }

    struct Glyph {
        std::string text;
        eng::Vec2 position;  // its anchor, from the text's pivot
        float angle = 0;     // degrees about the screen axis
    };
    const std::vector<Glyph>& Glyphs() const { return glyphs_; }

protected:
    void Start() override;
    void Update() override;

private:
    float Curve(float x) const;
    void Rebuild();
    void ShowGlyphs();

    bool started_ = false;
    bool changed_ = false;
    float scale_ = 0, rememberedScale_ = 0;
    std::vector<eng::EaseCurve::Key> rememberedCurve_;
    std::string rememberedText_;
    float wait_ = 0;
    int rebuilds_ = 0;
    std::vector<Glyph> glyphs_;
    std::vector<eng::Ref<eng::Text>> glyphTexts_;
    eng::Color color_ = eng::Color::White();
};
