#pragma once
// How many columns and rows a child of a flexible grid takes.
#include "engine/ui/UiBehaviour.h"
#include "ui_kit/RectExtensions.h"

class FlexibleLayoutElement : public eng::UiBehaviour {
public:
    Vector2Int span{1, 1};
    void SetDirty();
};
