/*
 * Start destroys the whole game object outside debug builds; otherwise Update turns each press of
 * D into a step of one day on the game manager's offset.
 */
#include "game/debug/GameCheat.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "game/GameManager.h"
#include "services/debug/DebugTools.h"

void GameCheat::Start() {
    if (!DebugTools::IsDebugBuild()) eng::Destroy(&gameObject());
}

void GameCheat::Update() {
    if (!eng::Input::GetKeyDown(eng::Key::D)) return;
    GameManager* gm = GameManager::Instance();
    if (!gm) return;
    // Alt is read as held, D as newly pressed, so Alt has to be down already when D is hit.
    const bool back = eng::Input::GetKey(eng::Key::LeftAlt) || eng::Input::GetKey(eng::Key::RightAlt);
    gm->AddDebugDayAdd(back ? -1 : 1);
}
