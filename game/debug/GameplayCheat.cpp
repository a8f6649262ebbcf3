/*
 * Turns at most one key press per frame into a call on the gameplay target or its current level.
 * PressedCheatKey chooses the key, Target finds the manager, and Update dispatches; without
 * either, the frame does nothing.
 */
#include "game/debug/GameplayCheat.h"

#include "engine/core/GameObject.h"
#include "level/Level.h"
#include "level/LevelCard.h"

void GameplayCheat::Awake() {
    if (!DebugTools::IsDebugBuild()) eng::Destroy(&gameObject());
}

DebugTools::GameplayTarget* GameplayCheat::Target() const {
    if (auto* t = _gameplayManager.Get()) return t;
    return DebugTools::Gameplay().Get();
}

const std::vector<eng::Key>& GameplayCheat::CheatKeys() {
    using eng::Key;
    static const std::vector<Key> keys = {Key::W, Key::L, Key::R, Key::N, Key::P, Key::O};
    return keys;
}

// Scans in list order: if W and L go down in the same frame, W acts and L is dropped.
eng::Key GameplayCheat::PressedCheatKey() {
    for (eng::Key k : CheatKeys())
        if (eng::Input::GetKeyDown(k)) return k;
    return eng::Key::None;
}

void GameplayCheat::Update() {
    const eng::Key key = PressedCheatKey();
    if (key == eng::Key::None) return;
    DebugTools::GameplayTarget* gameplay = Target();
    if (!gameplay) return;
    Level* level = gameplay->CurrentLevel();
    switch (key) {
    case eng::Key::W:
        if (level) level->CompleteLevel(true);
        break;
    case eng::Key::L:
        if (level) level->CompleteLevel(false);
        break;
    case eng::Key::R:
        // Cleared first, so that the restart finds no saved progress to resume.
        gameplay->ClearSaveLevelProgress();
        gameplay->ResetThenStartLevel();
        break;
    case eng::Key::N: gameplay->IncrementLevelNumberThenRestartLevel(1); break;
    case eng::Key::P: gameplay->IncrementLevelNumberThenRestartLevel(-1); break;
    case eng::Key::O:
        // The cast gives null both for no level and for a level of another type. The flag is
        // cleared before the slots open, so the opening already sees it.
        if (auto* card = dynamic_cast<LevelCard*>(level)) card->SetLastSlotForceTemplate(false);
        gameplay->OpenAllSlots();
        break;
    default: break;
    }
}
