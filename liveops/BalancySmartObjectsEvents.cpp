/*
 * Answers a profile conflict with true while the client exists.
 */
#include "liveops/BalancySmartObjectsEvents.h"

void BalancySmartObjectsEvents::OnSystemProfileConflictAppeared() {
    if (auto* c = client_.Get()) c->ResolveProfileConflict(true);
}
