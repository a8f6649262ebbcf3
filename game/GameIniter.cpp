/*
 * Brings a scene from covered to revealed in one pass: Start covers it, finds or builds the game
 * manager and waits through WaitForReady if needed, and both ways end in RunInitialized.
 */
#include "game/GameIniter.h"

#include "engine/core/StateBoard.h"
#include "game/GameManager.h"
#include "game/GameManagerTemplate.h"

// The cast is valid because Start stores nothing but a GameManager in this reference.
GameManager* GameIniter::gameManager() const { return static_cast<GameManager*>(_gameManager.Get()); }

void GameIniter::Start() {
    for (auto& handler : initHandlers)
        if (BaseGameInitHandler* h = handler.Get()) h->OnPreInit();

    GameManager* game = GameManager::Instance();
    float limit = _withGameManagerWaitDuration;
    if (!game) {
        eng::GameObject* go = eng::Instantiate(gameManagerTemplate.build ? gameManagerTemplate
                                                                         : GameManagerTemplate::Prefab());
        game = go ? go->GetComponent<GameManager>() : nullptr;
        // A manager built here has only just started, so it gets 6 s instead of 1.5 s.
        limit = _noGameManagerWaitDuration;
    }
    _gameManager = eng::Ref<eng::Component>(game);
    // A manager that is ready already lets the handlers run within Start, with no polls.
    if (game && game->IsReady()) {
        RunInitialized();
        return;
    }
    eng::StateBoard::Set(this, "GameIniter", "waiting");
    StartRoutine(WaitForReady(limit));
}

eng::Routine GameIniter::WaitForReady(float limit) {
    // Counted in polls, so that float steps never add a sixteenth poll to 1.5 s.
    const int maxPolls = static_cast<int>(limit / PollInterval + 0.5f);
    while (polls_ < maxPolls) {
        GameManager* game = gameManager();
        if (game && game->IsReady()) break;
        ++polls_;
        co_await eng::WaitForSeconds(PollInterval);
    }
    RunInitialized();
}

void GameIniter::RunInitialized() {
    initialized_ = true;
    GameManager* game = gameManager();
    eng::StateBoard::Set(this, "GameIniter", game && game->IsReady() ? "ready" : "not ready");
    for (auto& handler : initHandlers)
        if (BaseGameInitHandler* h = handler.Get()) h->HandleInitialized();
}
