/*
 * Builds slots in a test level and checks how a slot's state, answer list, listeners, tweens and
 * raycast lookup behave. The states serve as the input: a test puts slots into a state silently,
 * then asks the predicates about it or calls an animating method. Where a tween is involved, the
 * tests move engine time on between the call and the check, because the end values are reached
 * only after enough time has run.
 */
#include <gtest/gtest.h>

#include "engine/tween/TweenManager.h"
#include "level/LevelFixture.h"

using namespace eng;
using leveltest::LevelTest;

namespace {

class SlotTest : public LevelTest {
protected:
    // Uses SetStateOnly, so the starting state is set without a state change being reported.
    // Without a parent the object is created with a null one.
    SlotMono* MakeSlot(const std::string& id, SlotState state, GameObject* parent = nullptr) {
        auto* s = GameObject::Create<RectTransform>(id, parent)->AddComponent<SlotMono>();
        s->SetSlotId(id);
        s->SetStateOnly(state);
        return s;
    }
};

TEST_F(SlotTest, CompletionAndClearing) {
    SlotMono* self = MakeSlot("S0-0", SlotState::Closed);
    EXPECT_TRUE(self->IsCompleted());  // no answer list
    // A slot may be part of its own answer list. While it is Closed the list is incomplete; once
    // it is Opened the list is complete and the slot can be cleared.
    self->SetAnswerSlots({self});
    EXPECT_FALSE(self->IsCompleted());
    self->SetStateOnly(SlotState::Opened);
    EXPECT_TRUE(self->IsClearable());

    SlotMono* hole = MakeSlot("S0-1", SlotState::Empty);
    SlotMono* other = MakeSlot("S0-2", SlotState::Closed);
    // The list mixes an Empty slot, a Closed one and the opened slot itself, so the Closed one
    // alone decides the result. The Empty slot never holds completion back, as the true cases
    // below show.
    self->SetAnswerSlots({hole, other, self});
    EXPECT_FALSE(self->IsCompleted());
    struct Case {
        SlotState state;
        bool completed;
    };
    // ClosedMarked already counts as done for completion, although IsClosed is still true for it
    // further down. Changing either rule must leave the other as it is.
    for (auto c : std::vector<Case>{{SlotState::Closed, false},
                                    {SlotState::ClosedMarked, true},
                                    {SlotState::Opened, true},
                                    {SlotState::Cleared, true}}) {
        other->SetStateOnly(c.state);
        EXPECT_EQ(self->IsCompleted(), c.completed) << static_cast<int>(c.state);
    }
    // Cleared still counts as opened but can't be cleared a second time.
    self->SetStateOnly(SlotState::Cleared);
    EXPECT_TRUE(self->IsOpened());
    EXPECT_FALSE(self->IsClearable());
    EXPECT_FALSE(self->IsClosed());
    other->SetStateOnly(SlotState::ClosedMarked);
    EXPECT_TRUE(other->IsClosed());
    EXPECT_TRUE(self->HasAnswerSlot(hole));
    // Membership runs one way: being in another slot's list doesn't put that slot in one's own.
    EXPECT_FALSE(hole->HasAnswerSlot(self));
}

TEST_F(SlotTest, RightAndWrongCalls) {
    SlotMono* innocent = MakeSlot("S0-0", SlotState::Closed);
    SlotMono* criminal = MakeSlot("S0-1", SlotState::Closed);
    criminal->SetIsCriminal(true);
    // The argument is the player's call: true is right for an innocent slot, false for a criminal
    // one. All four combinations are covered.
    EXPECT_TRUE(innocent->IsOpenCorrect(true));
    EXPECT_FALSE(innocent->IsOpenCorrect(false));
    EXPECT_FALSE(criminal->IsOpenCorrect(true));
    EXPECT_TRUE(criminal->IsOpenCorrect(false));
}

TEST_F(SlotTest, StateChangesReachListenersAtOnce) {
    SlotMono* s = MakeSlot("S0-0", SlotState::Closed);
    std::vector<std::string> seen;
    // The listener reads the slot's state as well as its arguments, which shows that the new state
    // is stored before the callback runs.
    s->SlotStateChangedCallback.Add(s, [&](SlotMono* slot, SlotState from, SlotState to) {
        seen.push_back(std::to_string(static_cast<int>(from)) + ">" + std::to_string(static_cast<int>(to)) + " now " +
                       std::to_string(static_cast<int>(slot->SlotState())));
    });
    // No frame runs before the check, so the callback can't be waiting for the transition to play.
    // In the text, 100 is Closed, 200 Opened and 300 Cleared.
    Sequence transition = s->AnimateChangeState(SlotState::Opened);
    EXPECT_EQ(seen, (std::vector<std::string>{"100>200 now 200"}));
    s->SetState(SlotState::Cleared);
    // This takes the slot from 300 back to 100 with no new entry in the list, unlike SetState just
    // above.
    s->SetStateOnly(SlotState::Closed);
    EXPECT_EQ(seen, (std::vector<std::string>{"100>200 now 200", "200>300 now 300"}));
    EXPECT_TRUE(s->IsAnswerSet() == false);
    s->SetDataString("id: S0-0\nanswer: 0-1");
    EXPECT_TRUE(s->IsAnswerSet());
}

TEST_F(SlotTest, AnimationsEndWhereTheyBegan) {
    SlotMono* s = MakeSlot("S0-0", SlotState::Closed);
    s->AnimateOpenWrong();
    // At 0.25 s the slot is still tilted; at 0.65 s in total it must be back at exactly no
    // rotation, as the comparison has no tolerance.
    Seconds(0.25);
    EXPECT_NE(s->transform().localEulerAngles(), Vec3(0, 0, 0));
    Seconds(0.4);
    EXPECT_EQ(s->transform().localRotation(), Quat());
    s->AnimatePressActive();
    Seconds(0.2);
    EXPECT_FLOAT_EQ(s->transform().localScale().x, 0.9f);
    // The press holds at 0.9 until it is aborted, and only then does the scale return to 1.
    s->AnimatePressAbort();
    Seconds(0.2);
    EXPECT_FLOAT_EQ(s->transform().localScale().x, 1.f);
    s->AnimateHighlightAnswer();
    EXPECT_FLOAT_EQ(s->transform().localScale().x, 1.1f);  // at once
    Seconds(1);
    EXPECT_FLOAT_EQ(s->transform().localScale().x, 1.f);
}

TEST_F(SlotTest, OneWinBobAtATimeAndNoneAfterTheSlot) {
    SlotMono* s = MakeSlot("S0-0", SlotState::Opened);
    Tween first = s->AnimateWin();
    // Starting the bob again ends the earlier one, so two tweens never move the same slot
    // together.
    Tween second = s->AnimateWin();
    EXPECT_FALSE(first.IsActive());
    EXPECT_TRUE(second.IsActive());
    EXPECT_EQ(TweenManager::Current()->ActiveCount(), 1);
    float y = s->transform().position().y;
    Seconds(30);
    EXPECT_TRUE(second.IsActive());  // for ever
    // After 30 s the height is compared with the one at the start, so a bob that drifted with
    // every loop would fail here.
    EXPECT_NEAR(s->transform().position().y, y, 0.21f);
    s->DestroySlot();
    // The frames let the destruction take effect; the endless tween has to end with its slot.
    Frames(2);
    EXPECT_FALSE(second.IsActive());
}

TEST_F(SlotTest, RaycastFindsTheSlotWithinTenObjects) {
    SlotMono* s = MakeSlot("S0-0", SlotState::Closed);
    GameObject* g = &s->gameObject();
    std::vector<GameObject*> chain;
    // Makes a single line of descendants: chain[i] lies i + 1 levels below the slot.
    for (int i = 0; i < 10; ++i) {
        g = GameObject::Create<RectTransform>("child" + std::to_string(i), g);
        chain.push_back(g);
    }
    EXPECT_EQ(SlotMono::GetFromRaycast(&s->gameObject()), s);
    EXPECT_EQ(SlotMono::GetFromRaycast(chain[8]), s);  // 9 levels below: the tenth object looked at
    // From chain[9] the slot would be the eleventh object, one past the limit, so the lookup gives
    // null.
    EXPECT_EQ(SlotMono::GetFromRaycast(chain[9]), nullptr);
    EXPECT_EQ(SlotMono::GetFromRaycast(nullptr), nullptr);
}

} // namespace
