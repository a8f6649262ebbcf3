#pragma once
// The birth of a person: a copy of the new card grows where the chosen
// candidate was (with a glow and a bigger swell for a paid birth) and flies
// into the people bar, where the real card, hidden until then, appears.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/CanvasGroup.h"

class AudioManager;
class TownPerson;
class TownPersonBar;
class TownPersonFactory;

class TownBirthAnimator : public eng::Component {
public:
    eng::Ref<TownPersonFactory> _personFactory;
    eng::Ref<eng::Transform> _parentTransform;
    eng::Ref<TownPersonBar> _personBar;
    eng::Ref<eng::CanvasGroup> _shineCanvasGroup;
    float _shineFadeInDuration = 0.2f;
    float _personUpscale = 1.2f;
    float _personUpscaleDuration = 0.45f;
    float _personIdleDuration = 0.1f;
    float _personDownscaleDuration = 0.2f;
    float _scrollDuration = 0.25f;
    float _personMoveDuration = 0.25f;
    float _shineFadeOutDuration = 0.25f;
    eng::Ref<AudioManager> _audioManager;

    // The glow's object on, transparent.
    void Initialize();
    // `refPerson` is the chosen card of the birth choice, `person` the new
    // bar card, already in its place.
    eng::Sequence AnimateBirth(TownPerson* refPerson, TownPerson* person, bool isHighlight);
};
