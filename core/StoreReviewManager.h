#pragma once
// Store-review requests. This edition has no review prompt, so a request ends
// at once and never holds up the result screen.
#include "engine/core/Component.h"
#include "engine/core/Json.h"
#include "engine/core/Routine.h"

class StoreReviewManager : public eng::Component {
public:
    struct Values {
        bool _isInitializeOnAwake = true;
        void Read(eng::JsonReader& r) { r.Read("_isInitializeOnAwake", _isInitializeOnAwake); }
    };
    void ApplyValues(const Values& values) { _isInitializeOnAwake = values._isInitializeOnAwake; }

    void Initialize() {}
    // The handle lets a caller wait; the request is already over when it returns.
    eng::RoutineHandle ShowStoreReview();

protected:
    void Awake() override {}

private:
    eng::Routine ShowStoreReviewCoroutine();

    bool _isInitializeOnAwake = true;
};
