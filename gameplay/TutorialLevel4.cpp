/*
 * Puts a notice over the board when the level's intro ends and holds health and card input until
 * it is tapped away. Level creation fills the health, clears its start flag and hooks the tap to
 * the first button found under the blocker. The intro's end shows the notice, turns input off and
 * starts a two-second wait for the button; the tap then starts health, hides the notice, turns
 * input on and publishes the state.
 */
#include "gameplay/TutorialLevel4.h"

#include "core/ABTestManager.h"
#include "engine/core/GameObject.h"
#include "gameplay/GameplayInputManager.h"
#include "gameplay/GameplayManager.h"
#include "gameplay/GameplayViewManager.h"
#include "gameplay/HealthManager.h"
#include "level/Level.h"

using namespace eng;

namespace {

void SetActive(const Ref<GameObject>& go, bool value) {
    if (GameObject* g = go.Get()) g->SetActive(value);
}

} // namespace

void TutorialLevel4::OnGameplayAndLevelCreated(Ref<GameplayManager> gpManager, Level* level) {
    BaseLevelAddon::OnGameplayAndLevelCreated(gpManager, level);
    GameplayManager* gm = gpManager.Get();
    if (!gm) return;
    if (HealthManager* health = gm->healthManager.Get()) {
        // The fill depends on the level's difficulty, so without a level only the start flag is
        // cleared.
        if (level) health->InitValue(level->Difficulty());
        health->isStart = false;
    }
    GameplayViewManager* vm = gm->ViewManager.Get();
    if (!vm || !vm->tutorialBlocker) return;
    auto buttons = vm->tutorialBlocker->GetComponentsInChildren<Button>(true);
    if (buttons.empty()) return;
    maskButton = buttons.front();
    maskButton->onClick += Delegate<void()>::Method(this, &TutorialLevel4::OnMaskClicked);
}

void TutorialLevel4::OnMaskClicked() {
    GameplayManager* gm = _gpManager.Get();
    if (!gm) return;
    if (HealthManager* health = gm->healthManager.Get()) health->isStart = true;
    if (GameplayViewManager* vm = gm->ViewManager.Get()) {
        SetActive(vm->tutorialFoucus, false);
        SetActive(vm->tutorialBlocker, false);
    }
    if (GameplayInputManager* input = gm->_inputManager.Get()) input->SetInputEnabled(true);
    // The state board says when taps are taken again.
    gm->PublishState();
}

void TutorialLevel4::OnLevelIntroEnd() {
    GameplayManager* gm = _gpManager.Get();
    if (!gm) return;
    if (GameplayViewManager* vm = gm->ViewManager.Get()) {
        SetActive(vm->tutorialFoucus, true);
        SetActive(vm->tutorialBlocker, true);
        ABTestManager* ab = ABTestManager::Instance();
        // Without a test manager the player counts as group A, which falls through to the
        // three-chances text; B gets the health text, and C, E and F get two chances.
        const AbGroup group = ab ? ab->AbGroup() : AbGroup::A;
        const char* notice = group == AbGroup::B ? HealthNotice
                             : (group == AbGroup::C || group == AbGroup::E || group == AbGroup::F) ? TwoChancesNotice
                                                                                                   : ThreeChancesNotice;
        if (Text* t = vm->tutorialBlockerText.Get()) t->SetText(notice);
    }
    if (GameplayInputManager* input = gm->_inputManager.Get()) input->SetInputEnabled(false);
    StartRoutine(ActiveButton());
}

Routine TutorialLevel4::ActiveButton() {
    co_await WaitForSeconds(2);
    // The button is looked up again after the wait, as it may have gone during those two seconds.
    if (Button* b = maskButton.Get()) b->SetInteractable(true);
}
