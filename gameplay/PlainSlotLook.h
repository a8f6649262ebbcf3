#pragma once
// A stand-in look for a slot that has no card view: a rounded square in the
// colour of its state with its grid label, and its clue once it is open. It
// is the surface a finger or the automation driver taps (the one raycast
// target of the slot). Slots whose template brings its own look keep theirs.
#include "engine/core/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "level/SlotMono.h"

class PlainSlotLook : public eng::Component {
public:
    // Adds the look to a slot that has no graphic of its own.
    static void AddTo(SlotMono& slot);
    void Refresh();

protected:
    void OnDestroy() override { stateChanged_.Disconnect(); }

private:
    eng::Ref<SlotMono> slot_;
    eng::Ref<eng::Image> face_;
    eng::Ref<eng::Text> label_;
    eng::Ref<eng::Text> clue_;
    eng::Connection stateChanged_;
};
