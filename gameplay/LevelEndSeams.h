#pragma once
// The least of the on-screen witness, which the card level's witness data
// brings: wired in its place by the gameplay manager, it does nothing yet.
#include "engine/core/Component.h"
#include "engine/core/Multicast.h"

class WitnessManager : public eng::Component {
public:
    eng::Multicast<> WitnessClickedCallback;
    virtual void Initialize() {}
    // The witness's clue is answered: the opening hides it.
    virtual bool IsWitnessClueCompleted() const { return false; }
    virtual void ImmediateHide() {}
    // The attention animation while the hint button asks to be noticed.
    virtual void SetHighlightWitness(bool /*value*/) {}
};
