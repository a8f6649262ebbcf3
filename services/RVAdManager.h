#pragma once
// The game's rewarded videos. The game manager holds one manager (the
// concrete TavixRVAdManager) and asks it for every video the game itself
// wants; the base keeps the callbacks of the latest request, the displayed
// count and the per-label counts the shop prices read.
#include <string>
#include <vector>

#include "core/GameItem.h"
#include "core/IAnalyticsExtraDataProvider.h"
#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/Multicast.h"

class RVAdManager : public eng::Component {
public:
    using Callback = eng::Delegate<void()>;
    using ManagerCallback = eng::Multicast<RVAdManager*>;

    // Raised with the manager. The game manager listens to show, reward, end
    // and revenue; the interstitial cooldown extender to end.
    static inline ManagerCallback GlobalLoadCallback;
    static inline ManagerCallback GlobalLoadFailCallback;
    static inline ManagerCallback GlobalShowCallback;
    static inline ManagerCallback GlobalShowFailCallback;
    static inline ManagerCallback GlobalEndCallback;
    static inline ManagerCallback GlobalClickCallback;
    static inline ManagerCallback GlobalReceiveRewardEvent;
    static inline ManagerCallback GlobalRevenuePaidCallback;
    static inline ManagerCallback GlobalRvCallShowback;

    // Reads the displayed count.
    virtual void Initialize();
    virtual void Load() {}
    // Stores the request as the current one; the base shows nothing.
    virtual bool Show(const std::string& placement, const std::vector<GameItem>& rewards, Callback rewardCallback,
                      Callback showFailedCallback, Callback hiddenCallback, const AddiData& addiData);
    virtual bool IsReady() { return false; }
    virtual std::string GetAdUnitId() { return ""; }

    int ShowCount() const { return _showCount; }
    int AddWatchCounter(int n);
    int SetWatchCounter(int n);

    // The stored count of videos watched under a label ("RV_COUNT_" + label),
    // 0 when none (or stored below 0); the shop's ad-paid items keep theirs here.
    static int GetRvCount(const std::string& label);
    static void SetRvCount(const std::string& label, int count);

    // The latest request; kept after its video has ended.
    const std::string& CurrentPlacement() const { return _currentPlacement; }
    const std::vector<GameItem>& CurrentRewards() const { return _currentRewards; }
    const AddiData& CurrentAddiData() const { return _currentAddiData; }

protected:
    void StoreRequest(const std::string& placement, const std::vector<GameItem>& rewards, Callback rewardCallback,
                      Callback showFailedCallback, Callback hiddenCallback, const AddiData& addiData);

    const std::string _prefKeyShowCount = "RVAdManager_ShowCount";
    int _showCount = 0;
    Callback _rewardCallback;
    Callback _showFailedCallback;
    Callback _hiddenCallback;

private:
    std::string _currentPlacement;
    std::vector<GameItem> _currentRewards;
    AddiData _currentAddiData;
};
