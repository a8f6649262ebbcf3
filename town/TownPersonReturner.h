#pragma once
// Flies people back into the people bar: the drag card back to its bar
// place when a drag ends without a drop, and a copy of a person taken out of
// a balloon slot to the new bar card. The real bar card never moves: it is
// hidden in its final place and shown when the flying card arrives.
#include "engine/core/Object.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/core/Component.h"

class TownPerson;
class TownPersonBar;
class TownPersonFactory;

class TownPersonReturner : public eng::Component {
public:
    eng::Ref<TownPerson> _dummyDragPerson;
    float _personReturnSpeed = 35;  // world units per second
    float _personReturnMaxDuration = 0.3f;
    eng::Ref<TownPersonFactory> _personFactory;
    eng::Ref<eng::Transform> _parentTransform;
    eng::Ref<TownPersonBar> _personBar;
    float _scrollDuration = 0.2f;
    float _personMoveDuration = 0.3f;

    // The distance over the speed, at most the longest return.
    float DragReturnDuration(float distance) const;
    // Ends a return still running first (drag card hidden, its bar card
    // shown); then the drag card flies to the bar card.
    eng::Tween AnimateDragPersonReturn(TownPerson* barPerson);
    void CompleteDragReturn();
    // A copy of the bar card where the slot's card is shakes while the bar
    // scrolls to its end, then flies to the bar card and goes.
    eng::Sequence AnimateSlotPersonReturn(TownPerson* slotPerson, TownPerson* barPerson);

protected:
    void OnDestroy() override { _dragReturn.Kill(); }

private:
    eng::Tween _dragReturn;
};
