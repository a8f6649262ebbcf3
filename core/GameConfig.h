#pragma once
// Publishes the scene's daily-challenge switch to code that has no scene reference.
#include "core/SimpleSingleton.h"
#include "engine/core/Json.h"

class GameConfig : public SimpleSingletonMB<GameConfig> {
public:
    struct Values {
        bool dailyChallengeEnable = true;
        void Read(eng::JsonReader& r) { r.Read("dailyChallengeEnable", dailyChallengeEnable); }
    };
    void ApplyValues(const Values& values) { dailyChallengeEnable = values.dailyChallengeEnable; }

    // False until a GameConfig has woken; the last one to wake wins.
    static inline bool DailyChallengeEnable = false;

    bool dailyChallengeEnable = true;

protected:
    // Skips the single-instance step on purpose: every scene's GameConfig stays
    // with its scene, and Instance() stays null.
    void Awake() override { DailyChallengeEnable = dailyChallengeEnable; }
};
