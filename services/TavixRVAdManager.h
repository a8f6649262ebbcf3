#pragma once
// The game's rewarded-video manager: plays each video through the porting
// layer under the label of its placement, and when it closes reports it to
// the A/B-testing client, runs the reward and credits the ad-free-time
// missions (completed) or the hidden callback (not completed), then raises
// the end callback. While a video is pending the personal-data store's
// IsPlayingRV is set, which holds back cloud uploads.
#include <string>

#include "services/RVAdManager.h"

class TavixRVAdManager : public RVAdManager {
public:
    void Initialize() override;
    // Always true: the video's outcome arrives through the callbacks, and a
    // refused or failed video ends like one closed early.
    bool Show(const std::string& placement, const std::vector<GameItem>& rewards, Callback rewardCallback,
              Callback showFailedCallback, Callback hiddenCallback, const AddiData& addiData) override;
    // Whether the porting layer has a video to show now.
    bool IsReady() override;
    std::string GetAdUnitId() override { return ""; }

    // The label a placement's video is shown and counted under.
    static std::string GetRvLabelByPlacement(const std::string& placement);

    // Entry points for a network's display and revenue events; this
    // edition's porting layer reports neither.
    void OnRewardedAdDisplayedEvent(const std::string& adUnitId);
    void OnRewardedAdRevenuePaidEvent(const std::string& adUnitId);
};
