#pragma once
// One cell of a level grid, on an interface object: its id and grid index,
// the criminal flag, the clue, the slots the clue points to, its record text
// and its state. It judges the rules of one cell (is a tap right, is the clue
// answered, may it be cleared) and offers the animations every cell view
// shares; it draws nothing. Card views and witnesses override the virtual
// look and animation hooks. The level owns and sets up the slots.
#include <cstdint>
#include <string>
#include <vector>

#include "core/L10NString.h"
#include "engine/core/Json.h"
#include "engine/core/Multicast.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/UiBehaviour.h"
#include "level/LevelSlotUtil.h"

enum class SlotState : int32_t {
    None = 0,
    Empty = 50,          // a hole: no person, never tapped, counts for nothing
    Closed = 100,        // closed means 100 to 199
    ClosedMarked = 150,  // closed, and counts as answered
    Opened = 200,
    Cleared = 300,       // opened and its clue fully answered
};

constexpr bool JsonEnumValid(SlotState v) {
    switch (v) {
    case SlotState::None:
    case SlotState::Empty:
    case SlotState::Closed:
    case SlotState::ClosedMarked:
    case SlotState::Opened:
    case SlotState::Cleared:
        return true;
    }
    return false;
}

class SlotMono : public eng::UiBehaviour {
public:
    const std::string& SlotId() const { return _slotId; }
    void SetSlotId(std::string id) { _slotId = std::move(id); }
    GridIndex SlotIndex() const { return _slotIndex; }
    void SetSlotIndex(GridIndex index) { _slotIndex = index; }
    bool IsCriminal() const { return _isCriminal; }
    void SetIsCriminal(bool value) { _isCriminal = value; }
    const L10NString& RawL10NString() const { return _rawL10NString; }
    void SetRawL10NString(L10NString text) { _rawL10NString = std::move(text); }
    // The live slots of the answer list, in order.
    std::vector<SlotMono*> AnswerSlots() const;
    void SetAnswerSlots(const std::vector<SlotMono*>& slots);
    const std::string& DataString() const { return _dataString; }
    void SetDataString(std::string text) { _dataString = std::move(text); }
    // The record parsed anew on every read.
    LevelSlotUtil::DataMap DataMap() const { return LevelSlotUtil::ParseSlotDataMap(_dataString); }
    ::SlotState SlotState() const { return _slotState; }
    bool IsGiveReward() const { return _isGiveReward; }
    void SetIsGiveReward(bool value) { _isGiveReward = value; }

    // Raised at the start of the criminal highlight.
    eng::Multicast<SlotMono*> HighlightCriminalCallback;
    // Slot, old state, new state.
    eng::Multicast<SlotMono*, ::SlotState, ::SlotState> SlotStateChangedCallback;

    // ---- hooks the views override ----
    // Where the opening effect spawns.
    virtual eng::Transform* GetTopSpawnRef() { return &transform(); }
    // Where a reward slot's coins spawn.
    virtual eng::Transform* GetClueSpawnRef() { return &transform(); }
    // The rectangle's size, interface pixels.
    virtual eng::Vec2 GetSlotSize() const { return rectTransform().size(); }
    virtual void SetGridLabel(const std::string& /*label*/) {}
    virtual std::string GetGridLabel() const { return {}; }
    virtual void SetClueText(const std::string& /*text*/) {}
    virtual void SetPromptText(const std::string& /*text*/) {}
    // Applies the look of a state at once.
    virtual void InternalSetStateTo(::SlotState /*state*/) {}
    // The view's transition between two states; the base has none (an empty sequence).
    virtual eng::Sequence InternalAnimateChangeState(::SlotState from, ::SlotState to);
    virtual eng::Tween AnimateOpenWrong();
    virtual eng::Tween AnimatePressActive(bool isOpenMode = true);
    virtual eng::Tween AnimatePressAbort();
    virtual eng::Tween AnimateHighlightAnswer();
    virtual eng::Tween AnimateHighlightCriminal();
    // A bob that loops for ever; a second call replaces the first.
    virtual eng::Tween AnimateWin();

    // The slot on the object or its nearest ancestor, looking at 10 objects at most.
    static SlotMono* GetFromRaycast(eng::GameObject* hit);

    bool HasAnswerSlot(const SlotMono* slot) const;
    // The record has an "answer" field.
    bool IsAnswerSet() const;
    // Every answer slot is a hole or at least ClosedMarked (true for an empty list).
    bool IsCompleted() const;
    bool IsClearable() const { return _slotState == ::SlotState::Opened && IsCompleted(); }
    bool IsEmptySlot() const { return _slotState == ::SlotState::Empty; }
    bool IsClosed() const { return IsClosedState(_slotState); }
    bool IsOpened() const { return static_cast<int32_t>(_slotState) >= static_cast<int32_t>(::SlotState::Opened); }
    // Open mode is the innocent call: right when it equals "not a criminal".
    bool IsOpenCorrect(bool isOpenMode) const { return isOpenMode == !_isCriminal; }

    // No look change, no callback.
    void SetStateOnly(::SlotState state) { _slotState = state; }
    // The look at once, then SlotStateChangedCallback.
    void SetState(::SlotState state);
    // The state changes and the callback is raised at once; the returned
    // transition is the caller's to play.
    eng::Sequence AnimateChangeState(::SlotState state);
    void SetAnchorPos(float x, float y);
    void DestroySlot();

    static bool IsClosedState(::SlotState s) {
        auto v = static_cast<int32_t>(s);
        return v >= 100 && v <= 199;
    }

protected:
    void Start() override {}
    void OnDestroy() override;

private:
    std::string _slotId;
    GridIndex _slotIndex;
    bool _isCriminal = false;
    L10NString _rawL10NString;
    std::vector<eng::Ref<SlotMono>> _answerSlots;
    std::string _dataString;
    ::SlotState _slotState = ::SlotState::None;
    bool _isGiveReward = false;
    eng::Tween _winTween;
};
