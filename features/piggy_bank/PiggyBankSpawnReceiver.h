#pragma once
// Where the win view flies the piggy-bank coins won: each token that lands
// twitches the piggy button, and the count reached runs the button's bar on
// from where it stood, at one full bar a second, against the bank's target.
#include <cstdint>

#include "engine/core/Json.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBehaviour.h"
#include "features/piggy_bank/PiggyBankButton.h"
#include "ui_kit/ISpawnFlyReceiver.h"

class PiggyBankSpawnReceiver : public eng::UiBehaviour, public ISpawnFlyReceiver {
public:
    // A receiver on the button's object, the tokens aiming at its icon.
    static PiggyBankSpawnReceiver* AddTo(PiggyBankButton& button);

    eng::Ref<PiggyBankButton> _piggyBankButton;
    eng::Ref<eng::RectTransform> _targetRectTransform;

    // The bank's coins before the ones flying in.
    void SetFromValue(int32_t value) { _fromValue = value; }
    int32_t FromValue() const { return _fromValue; }

    eng::Transform* SpawnFlyTargetTransform() const override { return _targetRectTransform.Get(); }
    void OnSpawnFlyReachedTarget() override;
    // Runs the bar from the last count shown to `toValue`; nothing without
    // the button or the game manager's piggy bank.
    void OnSpawnFlyUpdateValue(int32_t toValue) override;

private:
    int32_t _fromValue = 0;
};
