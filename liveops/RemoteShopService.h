#pragma once
// Remembers which shop window host exists, so that the pages and buttons that
// open the shop can reach it. Until a host registers, no shop is available.
#include "engine/core/Multicast.h"
#include "engine/core/Object.h"

class BalancyService;

class RemoteShopService : public eng::Object {
public:
    explicit RemoteShopService(BalancyService* bridge);

    // Raised when the host changes and when the player profile has loaded.
    eng::Multicast<> OnRemoteShopStatusChanged;
    bool IsRemoteShopAvailable() const { return false; }

private:
    eng::Ref<BalancyService> bridge_;
};
