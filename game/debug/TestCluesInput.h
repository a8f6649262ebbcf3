#pragma once
// The clue test scene's touch input over the level's slots: a finger down
// on a slot presses it, a drag pans (and aborts the press), a finger held
// still holds the slot, a release on the pressed slot clicks it, two
// fingers pinch to zoom (the arrow keys zoom too). It stands in for the
// gameplay scene's input manager with the same callbacks.
#include "engine/core/Component.h"
#include "engine/core/Multicast.h"
#include "engine/core/Object.h"
#include "engine/scene/Camera.h"
#include "level/Level.h"
#include "level/SlotMono.h"

namespace QORTest {

class TestCluesInput : public eng::Component {
public:
    eng::Ref<Level> _level;
    float _holdDuration = 0.5f;
    float _dragThreshold = 16;  // screen pixels before a press becomes a pan

    eng::Multicast<SlotMono*> SlotPressActiveCallback;
    eng::Multicast<SlotMono*> SlotPressAbortCallback;
    eng::Multicast<SlotMono*> SlotClickCallback;
    eng::Multicast<SlotMono*> SlotHoldCallback;
    eng::Multicast<eng::Vec2> PanCallback;
    eng::Multicast<float> ZoomCallback;

    void SetInputEnabled(bool enabled);
    bool IsInputEnabled() const { return enabled_; }
    // The live slot under a screen point, none over a hole or nothing.
    SlotMono* SlotAt(eng::Vec2 screen) const;

protected:
    void Update() override;

private:
    void EndPress(bool click);

    bool enabled_ = false;
    bool down_ = false;
    bool dragging_ = false;
    bool held_ = false;
    float downTime_ = 0;
    eng::Vec2 downPos_{}, lastPos_{};
    float lastPinch_ = -1;
    eng::Ref<SlotMono> pressed_;
};

} // namespace QORTest
