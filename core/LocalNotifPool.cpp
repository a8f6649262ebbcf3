/*
 * Picks one notification of the pool at random.
 */
#include "core/LocalNotifPool.h"

#include "engine/core/Random.h"

const LocalNotifData* LocalNotifPool::RandomNotifData() const {
    if (_notifsData.empty()) return nullptr;
    int index = eng::Random::Shared().Range(0, static_cast<int>(_notifsData.size()));
    // Points into _notifsData, so it is valid only until that vector changes.
    return &_notifsData[static_cast<size_t>(index)];
}
