/*
 * Rewrites one card's clue once the level exists, choosing the text by where witnesses are shown
 * and making every slot an answer; nothing changes while witnesses are inactive.
 */
#include "gameplay/WitnessCheckLevelAddon.h"

#include "gameplay/GameplayLinks.h"
#include "level/GameMainLevelManager.h"
#include "level/Level.h"

using namespace eng;

void WitnessCheckLevelAddon::ReadValues(JsonReader& values) {
    values.Read("_witnessTutorialSlotId", _witnessTutorialSlotId);
    values.Read("_witnessUIL10N", _witnessUIL10N);
    values.Read("_witnessCardL10N", _witnessCardL10N);
}

void WitnessCheckLevelAddon::OnGameplayAndLevelCreated(Ref<GameplayManager> gpManager, Level* level) {
    BaseLevelAddon::OnGameplayAndLevelCreated(gpManager, level);
    IGameplayGameManager* gm = GameplayLinks::GameManager();
    GameMainLevelManager* main = gm ? gm->MainLevelManager() : nullptr;
    // Falls back to a scene search when the game manager can't supply the level manager.
    if (!main) main = FindObjectOfType<GameMainLevelManager>(true);
    if (!level || !main || !main->WitnessActiveFlag) return;
    SlotMono* card = level->GetSlot(_witnessTutorialSlotId);
    if (!card) return;
    card->SetRawL10NString(main->WitnessViewType == WitnessViewType::UI ? _witnessUIL10N : _witnessCardL10N);
    card->SetAnswerSlots(level->Slots());
    // A card that starts open is prepared again with its new clue and answers, then set to Opened
    // whatever state the preparation returned.
    if (card->IsOpened()) {
        const SlotState state = level->PrepareOpenSlot(card, true);
        (void)state;
        card->SetState(SlotState::Opened);
    }
}
