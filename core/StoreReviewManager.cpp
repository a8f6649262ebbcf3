/*
 * Runs an empty coroutine, because StartRoutine needs a routine to start.
 */
#include "core/StoreReviewManager.h"

eng::RoutineHandle StoreReviewManager::ShowStoreReview() { return StartRoutine(ShowStoreReviewCoroutine()); }

eng::Routine StoreReviewManager::ShowStoreReviewCoroutine() { co_return; }
