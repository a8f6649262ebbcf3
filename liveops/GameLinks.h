#pragma once
// What the live-operations layer reads of game features built elsewhere: the
// game manager (the main-level number, whether the daily challenge's month
// pass can be bought) and the ad-free-time missions (a reward waiting to be
// claimed). The game installs its objects here when it starts; until then
// (and once they are gone) there is no game manager and no waiting reward.
#include "core/LiveOpsAdapters.h"

class IGameManager {
public:
    virtual ~IGameManager() = default;
    // The number of the next main level to play.
    virtual int GetMainLevelNumber() const = 0;
    // GameDailyChallengeManager.CanPurchase: the feature is unlocked and this
    // device month has no pass yet.
    virtual bool DailyChallengeCanPurchase() const = 0;
};

class IRemoveIntAdManager {
public:
    virtual ~IRemoveIntAdManager() = default;
    virtual bool HasReward() const = 0;
};

class LiveOpsGameLinks {
public:
    static void SetGameManager(InterfaceRef<IGameManager> gameManager) { gameManager_ = gameManager; }
    static IGameManager* GameManager() { return gameManager_.Get(); }
    static void SetRemoveIntAdManager(InterfaceRef<IRemoveIntAdManager> manager) { removeIntAd_ = manager; }
    static IRemoveIntAdManager* RemoveIntAdManager() { return removeIntAd_.Get(); }

private:
    static inline InterfaceRef<IGameManager> gameManager_;
    static inline InterfaceRef<IRemoveIntAdManager> removeIntAd_;
};
