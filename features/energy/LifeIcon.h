#pragma once
// One energy of the refill popup's row: lit (its picture in its own colours)
// or empty (the picture black), and a cooldown mark that always rests hidden.
#include "engine/core/GameObject.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiBehaviour.h"

class LifeIcon : public eng::UiBehaviour {
public:
    eng::Ref<eng::Image> _lifeImage;
    eng::Ref<eng::GameObject> _cooldownGO;

    // Lit or empty at once; the cooldown flag changes nothing.
    void UpdateView(bool isActive, bool isCooldown);
    // Lights up: the picture jumps to 1.5 times its size and settles back
    // over `duration` (overshooting a little) while it takes its colours.
    eng::Sequence AnimateLifeActive(float duration);
};
