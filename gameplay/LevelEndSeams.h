#pragma once
// The least of the parts of play that the level's end brings: the on-screen
// witness, and the health (A/B group B) and countdown (groups D, E, F)
// failure modes. Each is wired in its place by the gameplay manager and does
// nothing yet; the parts that build them fill these classes in.
#include "engine/core/Component.h"
#include "engine/core/Multicast.h"
#include "level/LevelDifficulty.h"

class Level;
class GameplayManager;

class WitnessManager : public eng::Component {
public:
    eng::Multicast<> WitnessClickedCallback;
    virtual void Initialize() {}
    // The witness's clue is answered: the opening hides it.
    virtual bool IsWitnessClueCompleted() const { return false; }
    virtual void ImmediateHide() {}
};

// A failure mode that runs out by itself (health draining, time counting
// down). Its owner completes the level as lost on CheckLoseCallback; the
// gameplay manager refuses that while an opening is being decided or once the
// opening that wins the level has been.
class GameplayFailTimer : public eng::Component {
public:
    eng::Multicast<> CheckLoseCallback;
    eng::Multicast<> OnRVShow;
    eng::Multicast<> OnClose;
    eng::Ref<GameplayManager> gameplayManager;
    virtual void InitValue(LevelDifficulty /*difficulty*/) {}
    virtual bool CheckLose() const { return false; }
    // What is left (health or seconds); above 0 while the mode allows a tap.
    virtual float CurrentValue() const { return 1; }
};

class HealthManager : public GameplayFailTimer {
public:
    float minusPerWrong = 0;
    float minusPerSecond = 0;
    bool isPause = false;
    virtual void MinusHealth(float /*amount*/) {}
};

class CountDownManager : public GameplayFailTimer {
public:
    eng::Multicast<> OnCoinShow;
};
