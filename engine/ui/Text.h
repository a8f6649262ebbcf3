#pragma once
// A string drawn in its rectangle: colour, font size, alignment, optional
// rich-text tags, wrapping to the rectangle's width, and a strikethrough of
// the whole text. Reports its measured size to layouts.
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/TextMeasure.h"

namespace eng {

class Text : public Graphic, public ILayoutElement {
public:
    enum class HorizontalWrap { Wrap, Overflow };
    enum class VerticalWrap { Truncate, Overflow };

    const std::string& text() const { return text_; }
    void SetText(std::string s);
    float fontSize() const { return fontSize_; }
    void SetFontSize(float s);
    const std::string& font() const { return font_; }
    void SetFont(std::string path) { font_ = std::move(path); SetLayoutDirty(); }
    TextAnchor alignment() const { return alignment_; }
    void SetAlignment(TextAnchor a) { alignment_ = a; }
    bool supportRichText() const { return richText_; }
    void SetSupportRichText(bool v) { richText_ = v; SetLayoutDirty(); }
    bool strikethrough() const { return strikethrough_; }
    void SetStrikethrough(bool v) { strikethrough_ = v; }
    bool bold() const { return bold_; }
    void SetBold(bool v) { bold_ = v; SetLayoutDirty(); }
    HorizontalWrap horizontalOverflow() const { return horizontalOverflow_; }
    void SetHorizontalOverflow(HorizontalWrap w) { horizontalOverflow_ = w; SetLayoutDirty(); }
    VerticalWrap verticalOverflow() const { return verticalOverflow_; }
    void SetVerticalOverflow(VerticalWrap w) { verticalOverflow_ = w; }

    // The styled runs, tags parsed when rich text is on.
    std::vector<TextRun> Runs() const;
    // The lines as drawn in the current rectangle.
    std::vector<TextLine> Lines() const;

    float minWidth() const override { return 0; }
    float preferredWidth() const override;
    float minHeight() const override { return 0; }
    // At the current width when the text wraps.
    float preferredHeight() const override;

private:
    float WrapWidth() const;
    std::string text_;
    std::string font_;
    float fontSize_ = 36;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    bool richText_ = true;
    bool strikethrough_ = false;
    bool bold_ = false;
    HorizontalWrap horizontalOverflow_ = HorizontalWrap::Wrap;
    VerticalWrap verticalOverflow_ = VerticalWrap::Truncate;
};

// Draws its object's graphic a second time behind it, offset and tinted.
class Shadow : public UiBehaviour {
public:
    Color effectColor() const { return effectColor_; }
    void SetEffectColor(Color c) { effectColor_ = c; }
    Vec2 effectDistance() const { return effectDistance_; }
    void SetEffectDistance(Vec2 d) { effectDistance_ = d; }
    // The shadow's alpha is multiplied by the graphic's.
    bool useGraphicAlpha() const { return useGraphicAlpha_; }
    void SetUseGraphicAlpha(bool v) { useGraphicAlpha_ = v; }

private:
    Color effectColor_{0, 0, 0, 0.5f};
    Vec2 effectDistance_{1, -1};
    bool useGraphicAlpha_ = true;
};

} // namespace eng
