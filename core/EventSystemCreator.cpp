/*
 * Asks the engine for its event system at start when none is found.
 */
#include "core/EventSystemCreator.h"

#include "engine/core/Engine.h"
#include "engine/ui/EventSystem.h"

void EventSystemCreator::Start() {
    eng::Engine& e = eng::Engine::Current();
    if (!e.FindService<eng::EventSystem>()) e.GetService<eng::EventSystem>();
}
