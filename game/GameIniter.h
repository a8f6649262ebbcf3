#pragma once
// Every playable scene's initialiser: its handlers cover the scene, then it
// finds the game manager (building it from the template when the scene was
// opened without the boot), waits a bounded time for it to be ready, polling
// every 0.1 s, and lets every handler reveal its part, ready or not.
#include <vector>

#include "engine/core/Routine.h"
#include "engine/core/Template.h"
#include "game/BaseGameInitHandler.h"

class GameManager;

class GameIniter : public eng::Component {
public:
    static constexpr float PollInterval = 0.1f;

    // The standard game manager template unless a test hands another.
    eng::Prefab gameManagerTemplate;
    std::vector<eng::Ref<BaseGameInitHandler>> initHandlers;
    float _withGameManagerWaitDuration = 1.5f;
    float _noGameManagerWaitDuration = 6.f;

    GameManager* gameManager() const;
    // Whether the handlers' initialised step has run.
    bool IsInitialized() const { return initialized_; }
    // The polls made before the handlers ran.
    int Polls() const { return polls_; }

protected:
    void Start() override;

private:
    eng::Routine WaitForReady(float limit);
    void RunInitialized();

    eng::Ref<eng::Component> _gameManager;
    bool initialized_ = false;
    int polls_ = 0;
};
