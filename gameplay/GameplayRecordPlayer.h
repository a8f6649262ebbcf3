#pragma once
// A replay tool: opens the current level's slots in the order a text of slot
// ids gives, one every interval. Nothing in play calls it.
#include <string>

#include "engine/core/Component.h"
#include "engine/tween/Sequence.h"

class GameplayManager;

class GameplayRecordPlayer : public eng::Component {
public:
    eng::Ref<GameplayManager> _gameplayManager;
    // The slot ids, one a line.
    std::string _textAsset;
    float _perSlotInterval = 1;

    eng::Sequence AnimatePlay();
    void Stop() { _playTween.Kill(); }

protected:
    void OnDestroy() override { _playTween.Kill(); }

private:
    eng::Sequence _playTween;
};
