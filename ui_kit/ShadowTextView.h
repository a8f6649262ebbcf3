#pragma once
// A text drawn twice, a coloured copy over a shadow copy.
#include <string>

#include "engine/ui/Text.h"

class ShadowTextView : public eng::UiBehaviour {
public:
    eng::Ref<eng::Text> _shadowText;
    eng::Ref<eng::Text> _contentText;

    void SetText(const std::string& text) {
        if (eng::Text* t = _shadowText.Get()) t->SetText(text);
        if (eng::Text* t = _contentText.Get()) t->SetText(text);
    }
    void SetContentColor(eng::Color color) {
        if (eng::Text* t = _contentText.Get()) t->SetColor(color);
    }
};
