#include "liveops/RemoteShopService.h"

#include "liveops/BalancyService.h"

RemoteShopService::RemoteShopService(BalancyService* bridge) : bridge_(bridge) {
    bridge->OnProfileLoaded.Add(this, [this] { OnRemoteShopStatusChanged.Invoke(); });
}
