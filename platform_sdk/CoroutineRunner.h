#pragma once
// The layer's host for routines that no scene object starts: an object named
// "CoroutineRunner" that survives scene loads, made on first use and made
// again after something destroyed it (routines that ran on the old one end
// with it).
#include "engine/core/Component.h"
#include "engine/core/Multicast.h"
#include "engine/core/Routine.h"

namespace Brelith {

class CoroutineRunnerMb : public eng::Component {
public:
    eng::Multicast<> onDestroy;

protected:
    void Awake() override;
    void OnDestroy() override;
};

class CoroutineRunner {
public:
    static eng::RoutineHandle StartCoroutine(eng::Routine routine);
    static void StopCoroutine(const eng::RoutineHandle& handle);
    static void StopAllCoroutines();
    // The runner of the current engine, made when there is none (or only one
    // already on its way out).
    static CoroutineRunnerMb& Runner();
};

} // namespace Brelith
