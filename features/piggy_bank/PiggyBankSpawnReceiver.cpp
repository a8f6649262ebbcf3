/*
 * Joins the flying coins to the piggy button: a landing twitches the icon, and a new count runs
 * the bar on from the last one. SetFromValue has to give the starting count before the first
 * update, or the bar starts from 0.
 */
#include "features/piggy_bank/PiggyBankSpawnReceiver.h"

#include "engine/core/Engine.h"
#include "features/FeatureLinks.h"
#include "features/piggy_bank/GamePiggyBankManager.h"

PiggyBankSpawnReceiver* PiggyBankSpawnReceiver::AddTo(PiggyBankButton& button) {
    eng::Engine::BuildScope scope(eng::Engine::Current());
    auto* receiver = button.gameObject().AddComponent<PiggyBankSpawnReceiver>();
    receiver->_piggyBankButton = &button;
    receiver->_targetRectTransform = button._iconTransform.Get();
    return receiver;
}

void PiggyBankSpawnReceiver::OnSpawnFlyReachedTarget() {
    if (PiggyBankButton* button = _piggyBankButton.Get()) button->AnimateTwitch();
}

void PiggyBankSpawnReceiver::OnSpawnFlyUpdateValue(int32_t toValue) {
    PiggyBankButton* button = _piggyBankButton.Get();
    FeatureLinks::GameManager* game = FeatureLinks::GetGameManager();
    GamePiggyBankManager* piggy = game ? game->PiggyBankManager() : nullptr;
    if (!button || !piggy) return;
    // From 100, updates to 150 and 200 run 100 to 150, then 150 to 200.
    button->AnimateBarFromTo(_fromValue, toValue, piggy->GetPiggyBankData().TargetValue(), 1.f);
    // A later update goes on from here instead of starting the bar over.
    _fromValue = toValue;
}
